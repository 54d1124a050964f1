// The expressions of a normalised formula whose zeros bound its domain:
// arguments of roots and logarithms, denominators, the cosine under a tangent
// and the sine under a cotangent, bases of powers with a variable exponent,
// and one difference of the two sides for every relation sign.
#include <cmath>

#include "engine/kompilator.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "common/tablice.h"
#include "analysis/analiza_dziedziny.h"

namespace narvoA {

namespace {

// Position of the ")" that closes the "(" at `otw` (1-based); 0 when none.
int Zamkniecie(const std::string& s, int otw)
{
    int glebokosc = 0;
    for (int i = otw; i <= static_cast<int>(s.size()); ++i) {
        const char c = s[static_cast<size_t>(i - 1)];
        if (c == '(')
            ++glebokosc;
        else if (c == ')' && --glebokosc == 0)
            return i;
    }
    return 0;
}

// The bracket group that opens at `otw`, with its brackets; empty when the
// character there is no "(" or the group never closes.
std::string Grupa(const std::string& s, int otw)
{
    if (otw < 1 || otw > static_cast<int>(s.size()) || s[static_cast<size_t>(otw - 1)] != '(') return {};
    const int zam = Zamkniecie(s, otw);
    return zam > 0 ? Mid(s, otw, zam - otw + 1) : std::string();
}

bool KonczySie(const std::string& s, int dlugosc, const char* koniec)
{
    const std::string k(koniec);
    return dlugosc >= static_cast<int>(k.size()) &&
           Mid(s, dlugosc - static_cast<int>(k.size()) + 1, static_cast<int>(k.size())) == k;
}

// An occurrence at p is written in a denominator.
bool WMianowniku(const std::string& s, int p)
{
    const int przed = p - 1;
    if (p == 3) return KonczySie(s, przed, "/") || KonczySie(s, przed, "/(");
    if (p >= 4)
        return KonczySie(s, przed, "/") || KonczySie(s, przed, "/(") || KonczySie(s, przed, "/(-") ||
               KonczySie(s, przed, "/-(");
    return false;
}

// Every occurrence of name's argument, in brackets (outside denominators
// only when `poza`), or without its brackets.
void Argumenty(const std::string& s, const char* nazwa, bool tylkoPozaMianownikiem, bool zNawiasami,
               std::vector<std::string>& wynik, int& licznik)
{
    for (int p = InStr(s, nazwa); p > 0; p = InStr(s, nazwa, p + 1)) {
        if (tylkoPozaMianownikiem && WMianowniku(s, p)) continue;
        std::string g = Grupa(s, p + 3);
        if (g.empty()) continue;
        if (!zNawiasami) g = Mid(g, 2, static_cast<int>(g.size()) - 2);
        wynik.push_back(g);
        ++licznik;
    }
}

struct Relacja {
    const char* znak;
    const char* kod;
};
constexpr Relacja kRelacje[] = {{"`", "wm"}, {"@", "mm"}, {"~", "nm"}, {"<", "ms"}, {">", "ws"}, {"=", "rm"}};

}  // namespace

int LiczbaGranicznych = 0;
std::array<double, kMaksGranicznych + 1> PunktyGraniczneX{};
std::string KodyRelacji;
int LiczbaAsymptotPionowych = 0;
std::array<std::string, kMaksWyrazen + 1> WyrazeniaGraniczne;
std::array<Wzor, kMaksWyrazen + 1> WyrazeniaSkompilowane;

std::string KodujRelacje(const std::string& tekst, std::vector<std::string>& roznice)
{
    std::string kody;
    int n = 0;
    for (const Relacja& r : kRelacje) {
        for (int a = InStr(tekst, r.znak); a > 0; a = InStr(tekst, r.znak, a + 1)) {
            // The innermost group about the sign: from the group that closes
            // at the first ")" after it towards the outer ones.
            int grupa = 0;
            if (const int z = InStr(tekst, ")", a + 1); z > 0) {
                int k = 0;
                for (int i = 1; i <= LiczbaNawiasow && i <= kNajwiecejNawiasow; ++i)
                    if (NawiasZam[static_cast<size_t>(i)] == z) k = i;
                for (; k >= 1; --k)
                    if (NawiasOtw[static_cast<size_t>(k)] <= a && NawiasZam[static_cast<size_t>(k)] >= a) {
                        grupa = k;
                        break;
                    }
            }
            ++n;
            kody += "=" + std::to_string(n) + "=" + r.kod;
            if (grupa == 0) {
                GrupyNawiasow[1] = tekst;
                grupa = 1;
            }
            const std::string& wnetrze = GrupyNawiasow[static_cast<size_t>(grupa)];
            const int i = InStr(wnetrze, r.znak);
            roznice.push_back(i > 0 ? Left(wnetrze, i - 1) + "-(" + Mid(wnetrze, i + 1) + ")" : wnetrze);
        }
    }
    return kody;
}

WyrazeniaDziedziny ZbierzWyrazenia(const std::string& wzor, const std::string& nieznormalizowany)
{
    WyrazeniaDziedziny w;
    std::vector<std::string>& e = w.wyrazenia;
    Argumenty(wzor, "sqr", true, true, e, w.pierwiastki);
    Argumenty(wzor, "log", true, true, e, w.logarytmy);

    int pominiete = 0;
    for (int p = InStr(wzor, "tan("); p > 0; p = InStr(wzor, "tan(", p + 1))
        if (const std::string g = Grupa(wzor, p + 3); !g.empty()) e.push_back("cos" + g);
    for (int p = InStr(wzor, "ctg("); p > 0; p = InStr(wzor, "ctg(", p + 1))
        if (const std::string g = Grupa(wzor, p + 3); !g.empty()) e.push_back("sin" + g);

    // Functions in a denominator, and the argument of a root or logarithm there.
    const std::string funkcje = "sin(cos(tan(ctg(log(sqr(int(atn({_}(abs(";
    for (int p = InStr(wzor, "/"); p > 0; p = InStr(wzor, "/", p + 1)) {
        const std::string trzy = Mid(wzor, p + 1, 3);
        if (trzy.size() < 3 || InStr(funkcje, trzy) == 0) continue;
        const int otw = InStr(wzor, "(", p + 1);
        if (otw == 0) continue;
        if (const int zam = Zamkniecie(wzor, otw); zam > 0) e.push_back(Mid(wzor, p + 1, zam - p));
        if (trzy == "log" || trzy == "sqr")
            if (const std::string g = Grupa(wzor, p + 4); !g.empty()) e.push_back(g);
    }
    // Bracketed denominators, and the roots and logarithms inside them.
    for (int p = InStr(wzor, "/("); p > 0; p = InStr(wzor, "/(", p + 1)) {
        const std::string g = Grupa(wzor, p + 1);
        if (g.empty()) continue;
        e.push_back(g);
        Argumenty(g, "sqr", false, false, e, pominiete);
        Argumenty(g, "log", false, false, e, pominiete);
    }

    const std::string& x = Zmienna;
    if (InStr(wzor, ")^" + x) > 0 || InStr(wzor, "^(") > 0) {
        std::string tablica = wzor;
        TablicaNawiasow(tablica);
        if (tablica == "!") {
            w.odrzucony = true;
            return w;
        }
        w.potegi = true;
        auto grupaZamykana = [](int z) {
            for (int k = 1; k <= LiczbaNawiasow && k <= kNajwiecejNawiasow; ++k)
                if (NawiasZam[static_cast<size_t>(k)] == z) return GrupyNawiasow[static_cast<size_t>(k)];
            return std::string();
        };
        auto grupaOtwierana = [](int o) {
            for (int k = 1; k <= LiczbaNawiasow && k <= kNajwiecejNawiasow; ++k)
                if (NawiasOtw[static_cast<size_t>(k)] == o) return GrupyNawiasow[static_cast<size_t>(k)];
            return std::string();
        };
        for (const std::string& znak : {")^" + x, std::string(")^(")})
            for (int p = InStr(wzor, znak); p > 0; p = InStr(wzor, znak, p + 1))
                if (const std::string g = grupaZamykana(p); !g.empty()) e.push_back(g);
        for (int p = InStr(wzor, x + "^(-"); p > 0; p = InStr(wzor, x + "^(-", p + 1))
            e.push_back(x + "^(" + Mid(grupaOtwierana(p + 2), 2) + ")");
    }

    for (const char* po : {"^x", "^sin", "^tan", "^(sin", "^(tan", "^(-", "^atn"})
        if (InStr(wzor, x + po) > 0) {
            e.push_back(x);
            break;
        }
    for (int p = InStr(wzor, "/" + x); p > 0; p = InStr(wzor, "/" + x, p + 1))
        e.push_back(x);
    for (int p = InStr(wzor, x + "^(-"); p > 0; p = InStr(wzor, x + "^(-", p + 1)) {
        const int zam = InStr(wzor, ")", p);
        if (zam == 0) continue;
        std::string potega = Replace(Mid(wzor, p, zam - p + 1), "-", "");
        if (potega == x + "^(" + x + ")") potega = x;
        e.push_back(potega);
    }

    if (InStr(nieznormalizowany, "=") > 0 || InStr(nieznormalizowany, "<") > 0 || InStr(nieznormalizowany, ">") > 0) {
        std::string tekst = wzor;
        TablicaNawiasow(tekst);
        if (tekst != "!") {
            std::vector<std::string> roznice;
            w.kody = KodujRelacje(wzor, roznice);
            w.relacje = static_cast<int>(roznice.size());
            e.insert(e.end(), roznice.begin(), roznice.end());
        }
    }
    return w;
}

double KluczSiatki(double x, int krokiNaJednostke)
{
    const double s = krokiNaJednostke > 0 ? krokiNaJednostke : 25;
    // The small margin keeps a grid point that two decimals give exactly
    // (0.12 * 25 = 3) from falling to the point before it.
    return ZaokraglijParzyscie(std::floor(s * ZaokraglijParzyscie(x, 2) + 1e-9) / s, 2);
}

double PrzyciagnijStala(double x)
{
    const double r = ZaokraglijParzyscie(std::fabs(x), 2);
    const double znak = x < 0 ? -1 : 1;
    if (r >= 3.06 && r < 3.2) return znak * Pi;
    if (r >= 1.57 && r < 1.58) return znak * Pi / 2;
    if (r >= 2.62 && r < 2.74) return znak * StalaE;
    if (r >= 1.31 && r < 1.37) return znak * StalaE / 2;
    return x;
}

}  // namespace narvoA
