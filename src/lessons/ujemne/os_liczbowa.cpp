/*
 * Holds the arithmetic and the text rules of the number line, without touching a widget. Typed
 * text becomes a number through LiczbaZPola or Wartosc, SkalaOsi picks a scale at which the
 * largest number fits, and Pozycja turns a number into a marker position at that scale. Other
 * functions build the captions, and ZdaniePrzeciwnej also depends on the current Jezyk.
 */
#include "lessons/ujemne/os_liczbowa.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA::ujemne_liczby {

namespace {
constexpr std::string_view kUjemny =
    "-20<-19<-18<-17<-16<-15<-14<-13<-12<-11<-10< -9< -8< -7< -6< -5< -4< -3< -2< -1<  0";
constexpr std::string_view kDodatni =
    " 0 < 1 < 2 < 3 < 4 < 5 < 6 < 7 < 8 < 9 <10 <11 <12 <13 <14 <15 <16 <17 <18 <19 <20 ";

long long CalaNaPoczatku(std::string_view t)
{
    std::size_t i = 0;
    const bool minus = !t.empty() && t[0] == '-';
    if (minus) i = 1;
    long long n = 0;
    // The cap keeps a very long row of digits from overflowing; the first other character ends the
    // number.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (t[i] - '0'), 1'000'000'000'000LL);
    return minus ? -n : n;
}
}  // namespace

std::string LancuchPorzadku(int x)
{
    // Each number takes 4 characters and the closing one 3, so x = -2 takes the last 11: " -2< -1<
    // 0". Below -20 the offset would wrap and substr would throw.
    if (x < 0) return std::string(kUjemny.substr(kUjemny.size() - (4 * -x + 3)));
    if (x > 0) return std::string(kDodatni.substr(0, 4 * x + 3));
    return {};
}

double SzerokoscLancucha(int x)
{
    return x == 0 ? 570 : 295.0 * std::abs(x) + 275;
}

long long LiczbaZPola(std::string_view tekst)
{
    if (!tekst.empty() && tekst.front() == '|' && tekst.back() == '|')
        return std::llabs(CalaNaPoczatku(tekst.substr(1)));
    return CalaNaPoczatku(tekst);
}

std::string TekstModulu(std::string_view tekstPola, int x)
{
    return "|" + Trim(tekstPola) + "| = " + std::to_string(std::abs(x));
}

bool KlawiszLiczby(int KeyAscii)
{
    return (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == '-' || KeyAscii == '|';
}

std::string ZdaniePrzeciwnej(int v)
{
    if (v == 0) return "x = 0  i  -x = 0";
    const std::string x = std::to_string(v), minusX = std::to_string(-v);
    return Jezyk == 1 ? "Je\xBF"
                        "eli  x = " +
                            x + "  to  -x = " + minusX
                      : "If  x = " + x + "  then  -x = " + minusX;
}

std::string ModulPrzeciwnej(int v)
{
    return "|" + std::to_string(v) + "|=" + std::to_string(std::abs(v));
}

int Pozycja(double v, double skala)
{
    // One unit is ten positions at scale 1: the number 35 at scale 2 gives 175. Scale 0 counts as
    // 1.
    return static_cast<int>(ZaokraglijParzyscie(10 * v / (skala == 0 ? 1 : skala)));
}

int SkalaOsi(std::initializer_list<double> wartosci)
{
    double m = 0;
    for (double v : wartosci)
        m = std::max(m, std::abs(v));
    // Rounding down and adding one gives 2 for 1.75 * kZakres and 3 for exactly twice kZakres.
    return m <= kZakres ? 1 : static_cast<int>(std::floor(m / kZakres)) + 1;
}

std::string Tekst(double v)
{
    // Comparing with 0 also turns a negative zero into a plain "0".
    return v == 0 ? "0" : FormatOgolny(v);
}

std::string WNawiasie(double v)
{
    return v < 0 ? "(" + Tekst(v) + ")" : Tekst(v);
}

double Wartosc(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    std::string liczba;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) liczba += t[i++];
    bool kropka = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        // The first decimal separator becomes a point; a second one ends the number.
        const bool separator = ZnakDziesietny(static_cast<unsigned char>(c));
        if (c >= '0' && c <= '9')
            liczba += c;
        else if (separator && !kropka) {
            kropka = true;
            liczba += '.';
        } else
            break;
    }
    return Val(liczba);
}

}  // namespace narvoA::ujemne_liczby
