/*
 * Does the arithmetic of the modulo window and returns it as ready text, with no widget involved.
 * UlamekCalkowity turns typed decimals into whole numbers, which Rozwiniecie divides digit by
 * digit. LosujZadanie makes a rounding task as two strings, and OczekiwanaOdpowiedz later reads
 * those same strings to find the answer, so their format binds both. The functions share no state
 * of their own.
 */
#include "lessons/modulo/modulo_liczby.h"

#include <cmath>
#include <cstdio>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"

namespace narvoA::reszty {

namespace {

std::string Tekst(Liczba n)
{
    return std::to_string(n);
}

// The whole-number remainder 0 <= y < |m|.
Liczba Reszta(Liczba v, Liczba m)
{
    // The sign of % follows the dividend: -7 % 5 is -2, and adding 5 gives 3. m must not be 0.
    const Liczba r = v % m;
    return r < 0 ? r + (m < 0 ? -m : m) : r;
}

// How many digits come before the period of p/q in lowest terms: the larger
// power of 2 or of 5 in q.
int DlugoscPrzedOkresem(Liczba q)
{
    // q must not be 0, or the first loop would never end. For q = 12 = 2*2*3 the answer is 2, as
    // in 1/12 = 0.08(3).
    int dwojki = 0, piatki = 0;
    while (q % 2 == 0) {
        q /= 2;
        ++dwojki;
    }
    while (q % 5 == 0) {
        q /= 5;
        ++piatki;
    }
    return dwojki > piatki ? dwojki : piatki;
}

int Losuj(int od, int doLiczby)
{
    const int n = doLiczby - od + 1;
    const int k = static_cast<int>(LiczbaLosowa() * static_cast<float>(n));
    // Both ends can be drawn. The test keeps the result within doLiczby should the float product
    // round up to n.
    return od + (k < n ? k : n - 1);
}

}  // namespace

std::optional<std::string> LiniePseudolosowe(Liczba x0, Liczba m, Liczba a, Liczba b)
{
    if (m == 0) return std::nullopt;
    std::string linie;
    // Both bounds count, which makes 101 lines.
    for (Liczba i = 0; i <= 100; ++i) {
        const Liczba x = x0 + i;
        const Liczba v = a * x + b;
        linie += "x=" + Tekst(x) + "      y=" + Tekst(a) + "*" + Tekst(x) + "+" + Tekst(b) + "=" + Tekst(v) +
                 "       " + Tekst(v) + "  mod   " + Tekst(m) + "   =   " + Tekst(Reszta(v, m)) + "\r\n";
    }
    return linie;
}

std::optional<std::string> Rozwiniecie(Liczba p, Liczba q, std::string_view separator,
                                       const std::function<bool()>& dalej)
{
    // Zero gets no sign, whatever the sign of q, which must not be 0.
    const bool ujemny = (p < 0) != (q < 0) && p != 0;
    p = p < 0 ? -p : p;
    q = q < 0 ? -q : q;
    const auto d = static_cast<Liczba>(nwd(static_cast<double>(p), static_cast<double>(q)));
    p /= d;
    q /= d;
    const std::string znak = ujemny ? "-" : "";
    const Liczba calosci = p / q;
    Liczba r = p % q;
    if (r == 0) return znak + Tekst(calosci);

    // In lowest terms the remainder after the digits before the period is the
    // first one met twice, so the division needs no table of remainders.
    const int przedOkresem = DlugoscPrzedOkresem(q);
    std::string cyfry;
    // No remainder is negative, so -1 matches nothing until the period begins.
    Liczba poczatekOkresu = -1;
    // For 1/12 the remainders run 1, 10, 4, 4. The period starts at the 4 met with i = 2, the
    // digits are 083, and the result is 0.08(3)=0.08333... A finite decimal reaches remainder 0
    // before any period is marked.
    for (int i = 0;; ++i) {
        if (i == przedOkresem) poczatekOkresu = r;
        if (dalej && !dalej()) return std::nullopt;
        r *= 10;
        cyfry += static_cast<char>('0' + r / q);
        r %= q;
        if (r == 0 || r == poczatekOkresu) break;
    }
    const std::string przed = znak + Tekst(calosci) + std::string(separator);
    if (r == 0) return przed + cyfry;
    const std::string okres = cyfry.substr(przedOkresem);
    const std::string nieokresowe = przed + cyfry.substr(0, przedOkresem);
    std::string wynik = nieokresowe + "(" + okres + ")";
    // The written-out form with three periods is added only while the digits are few.
    if (przed.size() + cyfry.size() < 31) wynik += "=" + nieokresowe + okres + okres + okres + "...";
    return wynik;
}

std::optional<std::pair<Liczba, Liczba>> UlamekCalkowity(double p, double q)
{
    for (int skala = 0; skala <= 7; ++skala) {
        const double mnoznik = std::pow(10.0, skala);
        const double pp = p * mnoznik, qq = q * mnoznik;
        const double bladP = std::fabs(pp - std::round(pp)), bladQ = std::fabs(qq - std::round(qq));
        // The tolerance grows with the scale, so the error stays under a millionth of a unit in
        // the typed value. This absorbs binary rounding; 0.125 passes at scale 3 as 125.
        if (bladP < 1e-6 * mnoznik && bladQ < 1e-6 * mnoznik)
            return std::pair{static_cast<Liczba>(std::llround(pp)), static_cast<Liczba>(std::llround(qq))};
    }
    return std::nullopt;
}

ZadanieZaokraglenia LosujZadanie(std::string_view separator)
{
    // The kind sets the shape and the accuracy together: one periodic digit to 0.1, two to 0.01,
    // or one digit before a period of two to 0.001.
    const int rodzaj = Losuj(1, 3);
    const int d1 = Losuj(1, 9);
    const int d2 = rodzaj >= 2 ? Losuj(1, 9) : 0;
    const int d3 = rodzaj == 3 ? Losuj(1, 9) : 0;
    const int w = Losuj(0, 9);
    const std::string sep(separator);
    const std::string calosci = Tekst(w) + sep;
    switch (rodzaj) {
    case 1: return {calosci + "(" + Tekst(d1) + ")", "0" + sep + "1"};
    case 2: return {calosci + "(" + Tekst(d1) + Tekst(d2) + ")", "0" + sep + "01"};
    default: return {calosci + Tekst(d1) + "(" + Tekst(d2) + Tekst(d3) + ")", "0" + sep + "001"};
    }
}

std::string OczekiwanaOdpowiedz(const std::string& ulamek, const std::string& dokladnosc, std::string_view separator)
{
    // Takes off the leading 0 and a separator of one character: 0.01 has four characters and gives
    // 2 places.
    const int miejsca = static_cast<int>(Trim(dokladnosc).size()) - 2;
    const auto nawias = ulamek.find('(');
    const auto zamkniecie = ulamek.find(')');
    std::string liczba = ulamek.substr(0, nawias);
    if (nawias != std::string::npos && zamkniecie != std::string::npos) {
        const std::string okres = ulamek.substr(nawias + 1, zamkniecie - nawias - 1);
        // Three periods give enough digits for these tasks: 0.5(27) becomes 0.5272727, which
        // rounds to 0.527.
        liczba += okres + okres + okres;
    }
    // Val is given a dot whatever the separator, and the separator is put back at the end.
    if (const auto poz = liczba.find(separator); poz != std::string::npos && !separator.empty())
        liczba.replace(poz, separator.size(), ".");
    const double skala = std::pow(10.0, miejsca);
    const double zaokraglona = std::round(Val(liczba) * skala) / skala;
    char bufor[64];
    // The fixed number of places keeps closing zeros: 0.(99) to 0.01 comes out as 1.00.
    std::snprintf(bufor, sizeof bufor, "%.*f", miejsca, zaokraglona);
    std::string wynik = bufor;
    if (const auto kropka = wynik.find('.'); kropka != std::string::npos) wynik.replace(kropka, 1, separator);
    return wynik;
}

}  // namespace narvoA::reszty
