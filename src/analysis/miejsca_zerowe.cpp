#include "analysis/miejsca_zerowe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA {

float PunktyWzoruX[kMaksPunktowWzoru + 1];
float PunktyWzoruY[kMaksPunktowWzoru + 1];
Waluta XStartu;
float PoprzednieX = 0, PoprzednieY = 0;
int PionowaDruga = 0;
bool ArgumentyCalkowite = false;

namespace {

constexpr const char* kOdstepWspolrzednych = "      ";

std::string Liczba(double x, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(x, cyfry));
}

// The value at x of the formula the main engine holds (compiling `wzor`
// first when the cache mark is clear), in the reading asked for.
struct Probka {
    double f;
    bool okreslona;
};
Probka Wartosc(std::string wzor, double x, Odczyt odczyt)
{
    WartoscFunkcji(wzor, x);
    return {odczyt == Odczyt::Posredni ? WynikPosredni : Wynik, !(WynikTekst == "#")};
}

// [a, b] with one end outside the domain: the zero can only be the end
// point of the domain (that of a root form), found by halving towards it.
bool ZeroNaKoncuDziedziny(const std::string& wzor, double a, double b, Probka pa, Probka pb, Odczyt odczyt, double& x)
{
    if (pa.okreslona == pb.okreslona) return false;
    double okreslony = pa.okreslona ? a : b, poza = pa.okreslona ? b : a;
    double f = pa.okreslona ? pa.f : pb.f;
    for (int runda = 1; runda <= 36 && ZaokraglijParzyscie(f, 5) != 0; ++runda) {
        const double c = (okreslony + poza) / 2;
        const Probka pc = Wartosc(wzor, c, odczyt);
        if (pc.okreslona)
            okreslony = c, f = pc.f;
        else
            poza = c;
    }
    if (ZaokraglijParzyscie(f, 5) != 0) return false;
    x = okreslony;
    return true;
}

// Ends of one sign, whose product only rounded to 0: the graph may touch
// the axis between them. The vertex of the parabola through the ends and
// the midpoint is taken when it lies between them and the value there
// rounds to 0.
bool PunktStyczny(const std::string& wzor, double a, double b, double fa, double fb, Odczyt odczyt, double& x)
{
    const double m = (a + b) / 2, h = (b - a) / 2;
    const Probka pm = Wartosc(wzor, m, odczyt);
    const double krzywizna = fa - 2 * pm.f + fb;
    if (!pm.okreslona || krzywizna == 0) return false;
    const double v = m + h * (fa - fb) / (2 * krzywizna);
    if (!(v >= std::min(a, b) && v <= std::max(a, b))) return false;
    const Probka pv = Wartosc(wzor, v, odczyt);
    if (!pv.okreslona || ZaokraglijParzyscie(pv.f, 5) != 0) return false;
    x = v;
    return true;
}

// Whether pasuje(key, exact x) holds for an entry of a point list: "+key*x||"
// for an excluded point, "+key*..." for a boundary point, whose exact x is
// then empty.
template <class Warunek>
bool JestWpis(std::string_view lista, Warunek pasuje)
{
    for (size_t p = lista.find('+'); p != std::string_view::npos; p = lista.find('+', p + 1)) {
        const std::string_view wpis = lista.substr(p + 1, lista.find('+', p + 1) - p - 1);
        const size_t gwiazdka = wpis.find('*');
        if (gwiazdka == std::string_view::npos) continue;
        std::string_view dokladny = wpis.substr(gwiazdka + 1);
        if (dokladny.ends_with("||"))
            dokladny.remove_suffix(2);
        else
            dokladny = {};
        if (pasuje(wpis.substr(0, gwiazdka), dokladny)) return true;
    }
    return false;
}

// A plot sample's x in hundredths, the half to the even one, as
// ZaokraglijParzyscie decides on the decimal text of x * 100; none past
// twelve digits, where that text would lose its last cents.
std::optional<std::int64_t> SetneProbki(Waluta x)
{
    const std::int64_t u = x.Jednostki();
    if (u > 100'000'000'000'000 || u < -100'000'000'000'000) return std::nullopt;
    constexpr std::int64_t kNaSetna = Waluta::kSkala / 100;
    std::int64_t setne = u / kNaSetna;
    std::int64_t reszta = u % kNaSetna;
    if (reszta < 0) reszta += kNaSetna, --setne;
    if (2 * reszta > kNaSetna || (2 * reszta == kNaSetna && setne % 2 != 0)) ++setne;
    return setne;
}

std::string_view SeparatorTekstu()
{
    return SeparatorDziesietny.empty() ? std::string_view(".") : std::string_view(SeparatorDziesietny);
}

// Hundredths in the format 0.00.
std::string TekstSetnych(std::int64_t setne)
{
    std::string t = setne < 0 ? "-" : "";
    const std::int64_t m = setne < 0 ? -setne : setne;
    t += std::to_string(m / 100);
    t += SeparatorTekstu();
    t += static_cast<char>('0' + m / 10 % 10);
    t += static_cast<char>('0' + m % 10);
    return t;
}

// The hundredths whose text a key is; none for a key that no sample within
// twelve digits gives.
std::optional<std::int64_t> SetneKlucza(std::string_view klucz)
{
    const bool ujemne = klucz.starts_with('-');
    const std::string_view liczba = klucz.substr(ujemne ? 1 : 0);
    const std::string_view separator = SeparatorTekstu();
    const size_t p = liczba.find(separator);
    if (p == std::string_view::npos || p > 12 || liczba.size() != p + separator.size() + 2) return std::nullopt;
    std::int64_t m = 0;
    for (const std::string_view cyfry : {liczba.substr(0, p), liczba.substr(p + separator.size())})
        for (const char c : cyfry) {
            if (c < '0' || c > '9') return std::nullopt;
            m = 10 * m + (c - '0');
        }
    const std::int64_t setne = ujemne ? -m : m;
    // Only the very text of a sample: not "01,00" nor "-0,00".
    if (TekstSetnych(setne) != klucz) return std::nullopt;
    return setne;
}

void DopiszPunkt(int n, const std::string& x, const std::string& y)
{
    TekstWzoru += kSeparatorPunktow;
    TekstWzoru += Zmienna + std::to_string(n) + "=" + x + kOdstepWspolrzednych + ZmiennaY + std::to_string(n) + "=" +
                  y + "\r\n";
}

void ZapiszPunkt(int n, double x, double y)
{
    if (n < 1 || n > kMaksPunktowWzoru) return;  // listed, but the table is full
    PunktyWzoruX[n] = static_cast<float>(x);
    PunktyWzoruY[n] = static_cast<float>(y);
}

}  // namespace

std::string FormulyTekstuWzoru(const std::string& tekst)
{
    const size_t koniecPierwszej = tekst.find("\r\n");
    if (koniecPierwszej == std::string::npos) return tekst;
    std::string wynik = tekst.substr(0, koniecPierwszej + 2);
    const std::string y = ZmiennaY + "=";
    size_t p = tekst.find(y, koniecPierwszej);
    for (int i = 0; i < 2 && p != std::string::npos; ++i) {
        const size_t koniec = tekst.find("\r\n", p);
        wynik += tekst.substr(p, koniec == std::string::npos ? std::string::npos : koniec - p) + "\r\n";
        p = koniec == std::string::npos ? koniec : tekst.find(y, koniec);
    }
    return wynik;
}

std::string FormatDwaMiejsca(double x)
{
    double r = ZaokraglijParzyscie(x, 2);
    if (r == 0) r = 0;  // no "-0.00"
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.2f", r);
    std::string t = bufor;
    if (!SeparatorDziesietny.empty() && SeparatorDziesietny != ".") t = Replace(t, ".", SeparatorDziesietny);
    return t;
}

std::string FormatDwaMiejsca(Waluta x)
{
    if (const auto setne = SetneProbki(x)) return TekstSetnych(*setne);
    return FormatDwaMiejsca(x.Wartosc());
}

bool ProbkaNaLiscie(const std::string& lista, Waluta x)
{
    if (lista.empty()) return false;
    const std::string tekst = FormatDwaMiejsca(x);
    return JestWpis(lista, [&](std::string_view klucz, std::string_view) { return klucz == tekst; });
}

bool KluczeListy::Zawiera(const std::string& lista, Waluta x)
{
    if (lista.empty()) return false;
    const auto setne = SetneProbki(x);
    if (!setne) return ProbkaNaLiscie(lista, x);
    if (!wczytane_ || lista != lista_ || SeparatorDziesietny != separator_) Wczytaj(lista);
    return std::find(setne_.begin(), setne_.end(), *setne) != setne_.end();
}

void KluczeListy::Wczytaj(const std::string& lista)
{
    wczytane_ = true;
    lista_ = lista;
    separator_ = SeparatorDziesietny;
    setne_.clear();
    JestWpis(lista, [&](std::string_view klucz, std::string_view) {
        if (const auto setne = SetneKlucza(klucz)) setne_.push_back(*setne);
        return false;
    });
}

bool PunktNaLiscie(const std::string& lista, double x, int miejsca)
{
    if (lista.empty()) return false;
    const double r = ZaokraglijParzyscie(x, miejsca);
    return JestWpis(lista, [&](std::string_view, std::string_view dokladny) {
        if (dokladny.empty()) return false;
        std::string liczba(dokladny);
        if (SeparatorDziesietny != ".") liczba = Replace(liczba, SeparatorDziesietny, ".");
        return ZaokraglijParzyscie(Val(liczba), miejsca) == r;
    });
}

bool PunktWykluczony(double x, int miejsca)
{
    return PunktNaLiscie(PunktyWykluczone, x, miejsca) || PunktNaLiscie(PunktyWykluczoneStare, x, miejsca);
}

bool WPrzedzialeRysowania(double x)
{
    return x >= DziedzinaRysowania.Lewy && x <= DziedzinaRysowania.Prawy;
}

bool MiejsceZerowe(double& a, double& b, double& x, Odczyt odczyt)
{
    std::string wzor;
    if (ProstaPionowa) {
        wzor = WzorBiezacy;
        WzorGotowy = false;
    }
    if (!ProstaPionowa || (!PionowaDruga && DrugiWykres)) {
        for (int runda = 1;; ++runda) {
            const Probka pa = Wartosc(wzor, a, odczyt);
            const Probka pb = Wartosc(wzor, b, odczyt);
            if (!pa.okreslona || !pb.okreslona) return ZeroNaKoncuDziedziny(wzor, a, b, pa, pb, odczyt, x);
            const double fa = pa.f, fb = pb.f;
            if (fa == fb) return false;
            if (fa * fb > 0) return PunktStyczny(wzor, a, b, fa, fb, odczyt, x);
            // The secant's root lies between the ends but for rounding; the
            // zero must.
            double c = (a * fb - b * fa) / (fb - fa);
            if (!(c >= std::min(a, b) && c <= std::max(a, b))) c = (a + b) / 2;
            const Probka pc = Wartosc(wzor, c, odczyt);
            // A trial point outside the domain: the bracket closes on a pole
            // or a hole, not on a zero.
            if (!pc.okreslona) return false;
            if (runda == 36 || ZaokraglijParzyscie(pc.f, 5) == 0) {
                x = c;
                return true;
            }
            if (pc.f * fa < 0)
                b = c;
            else
                a = c;
        }
    }
    const int przecinek = InStr(WzorBiezacy, ",");
    if (przecinek > 0) WzorBiezacy[przecinek - 1] = '.';
    x = Val(WzorBiezacy);
    return true;
}

int SzukajMiejscZerowych(std::string& wzorRoznicy, const std::string& wzor, double krok, const Obiekty& obiekty)
{
    if (WzorPoprzedni.empty()) DrugiWykres = false;
    const double h = 2 * krok;
    double koniec = DziedzinaRysowania.Prawy;
    WartoscX = XStartu;
    if (LiczbaWzorowPrzeciec >= 2) {
        WartoscX = ZaokraglijParzyscie(std::max<double>(obiekty.OkragX - obiekty.OkragR, DziedzinaRysowania.Lewy) - h);
        koniec = static_cast<float>(std::min<double>(obiekty.OkragX + obiekty.OkragR, DziedzinaRysowania.Prawy) + h);
    }
    WzorGotowy = false;
    WartoscFunkcji(wzorRoznicy, WartoscX);
    Wzor drugi = Wzor::N(wzor);
    drugi.Wartosc(WartoscX);

    std::string poprzedniTekst;
    bool wSerii = false;
    double z = 0;
    int k = 0;  // the zeros of one graph are numbered by this call
    int wypisane = 0;
    std::string pusty;
    while (koniec >= WartoscX.Wartosc()) {
        PoprzednieY = static_cast<float>(Wynik);
        Nieokreslone = false;
        pusty.clear();
        WartoscFunkcji(pusty, WartoscX);
        if (!WzorBiezacy.empty() && !ArgumentyCalkowite) {
            const bool zmiana = poprzedniTekst != "#" && !(WynikTekst == "#") &&
                                ZaokraglijParzyscie(PoprzednieY * Wynik, 6) <= 0;
            if (!zmiana) {
                wSerii = false;
            } else if (!wSerii) {
                // A step whose product only rounds to 0 may hold no zero (a
                // flat crossing): the run then starts at the next step, unless
                // the graphs coincide here, where a run lists at most its
                // first point.
                const bool wspolne = ZaokraglijParzyscie(PoprzednieY, 6) == 0 && ZaokraglijParzyscie(Wynik, 6) == 0;
                const double wynik = Wynik;
                const std::string tekst = WynikTekst;
                double a = WartoscX.Wartosc() - h, b = WartoscX.Wartosc();
                const bool zero = MiejsceZerowe(a, b, z);
                wSerii = zero || wspolne;
                if (zero && WPrzedzialeRysowania(z) && !PunktWykluczony(z, 4) && std::fabs(Wynik) < 0.01) {
                    if (DrugiWykres) {
                        const Waluta zachowane = WartoscX;
                        drugi.Wartosc(z);
                        WartoscX = zachowane;
                        const double y = Wzor::Ostatni();
                        const int n = ++LiczbaPunktowWzoru;
                        DopiszPunkt(n, Liczba(z, 2), Liczba(y, 2));
                        TekstWzoru += kSeparatorPunktow;
                        NrPunktuWzoru = n;
                        ZapiszPunkt(n, ZaokraglijParzyscie(z, 2), ZaokraglijParzyscie(y, 2));
                    } else {
                        TekstWzoru += kSeparatorPunktow;
                        TekstWzoru += Zmienna + std::to_string(++k) + "=" + Liczba(z, 2) + "\r\n";
                    }
                    ++wypisane;
                }
                // The next step compares with this step's value, not with the
                // refinement's last one.
                Wynik = wynik;
                WynikTekst = tekst;
            }
        }
        WartoscX += Waluta(h);
        poprzedniTekst = WynikTekst;
    }
    if (!DrugiWykres && IndeksWykresu == 0) IndeksWykresu = -1;
    return wypisane;
}

bool DopiszPunktWzoru(const std::string& wzor, double x)
{
    if (PionowaPierwsza && PionowaDruga) return false;
    Wzor w = Wzor::N(wzor);
    if (!w.Wartosc(x) || PunktWykluczony(x, 4)) return false;
    const double y = Wzor::Ostatni();
    const int n = ++LiczbaPunktowWzoru;
    DopiszPunkt(n, Liczba(x, 4), Liczba(y, 6));
    NrPunktuWzoru = n;
    ZapiszPunkt(n, x, y);
    return true;
}

int DopiszPunktyWzoru()
{
    int wypisane = 0;
    for (int i = 1; i <= NrPunktuWzoru && i <= kMaksPunktowWzoru; ++i) {
        if (PunktWykluczony(PunktyWzoruX[i], 4)) continue;
        DopiszPunkt(i, Liczba(PunktyWzoruX[i], 4), Liczba(PunktyWzoruY[i], 4));
        LiczbaPunktowWzoru = i;
        ++wypisane;
    }
    return wypisane;
}

std::string NazwaMiejscaZerowego(double z)
{
    std::string nazwa = Liczba(std::fabs(z), 2);
    const std::string klucz = "!" + nazwa + "!";
    if (const int p = InStr(ListaStalychPi, klucz); p > 0)
        nazwa = NazwyStalychPi[(p - 1) / 5 + 1];
    else if (const int q = InStr(ListaStalychE, klucz); q > 0)
        nazwa = NazwyStalychE[(q - 1) / 5 + 1];
    // A zero that rounds to 0 is written without a sign: never "-0".
    if (z < 0 && ZaokraglijParzyscie(std::fabs(z), 2) != 0) nazwa = "-" + nazwa;
    return nazwa;
}

void DopiszMiejsceZerowe(int k, const std::string& nazwa)
{
    TekstWzoru += Zmienna + std::to_string(k) + "=" + nazwa + "\r\n";
}

}  // namespace narvoA
