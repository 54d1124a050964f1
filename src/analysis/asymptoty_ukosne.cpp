// The last pass of the asymptote routine: a line y = m x + b that the graph
// approaches as x grows to +inf and falls to -inf. The slope f(x)/x and the
// remainder f(x) - m x are read at powers of ten; a candidate is kept only
// when the graph's distance to it is seen fading along a walk out.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "analysis/asymptoty.h"
#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/obetnij_prosta.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA {

namespace {

constexpr double kNieokreslonaN = 99999999;
constexpr double kBrak = 9999999999;

bool Zawiera(const std::string& s, const char* t)
{
    return InStr(s, t) > 0;
}
bool Logarytm(const std::string& s)
{
    return Zawiera(s, "ln") || Zawiera(s, "log");
}
double Zaokr(double x, int cyfry)
{
    return ZaokraglijParzyscie(x, cyfry);
}
// Two numbers alike to `cyfry` decimals. The same number needs no rounding,
// nor do two further apart than a unit of the last decimal and what the
// 15 digits of the rounding can move each of them.
bool RowneDo(double a, double b, int cyfry)
{
    if (a == b) return true;
    if (std::fabs(a - b) > 1 / PotegaDziesieciu(cyfry) + 1e-13 * (std::fabs(a) + std::fabs(b))) return false;
    return Zaokr(a, cyfry) == Zaokr(b, cyfry);
}
bool Litera(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The constant at position p becomes its value; a "*" keeps an implied
// product a product.
void Podstaw(std::string& w, int p, int dlugosc, double wartosc, char poprzedniaLitera)
{
    UsunZnaki(w, dlugosc, p);
    std::string wstawka = FormatOgolny(Zaokr(wartosc, 4), ".");
    if (p > 1) {
        const char c = w[static_cast<size_t>(p - 2)];
        if ((c >= '0' && c <= '9') || c == ')' || c == poprzedniaLitera) wstawka = "*" + wstawka;
    }
    WstawZnaki(w, wstawka, p);
}

// The e of a formula that stands for the constant: not part of a word such
// as exp, nie or true.
int StalaEW(const std::string& w)
{
    for (int p = InStr(w, "e"); p > 0; p = InStr(w, "e", p + 1)) {
        const char przed = p > 1 ? w[static_cast<size_t>(p - 2)] : ' ';
        const char po = p < static_cast<int>(w.size()) ? w[static_cast<size_t>(p)] : ' ';
        if (Mid(w, p, 3) == "exp" || (Litera(przed) && przed != 'x') || (Litera(po) && po != 'x')) continue;
        return p;
    }
    return 0;
}

std::string PodstawStale(std::string w)
{
    for (int p = InStr(w, "pi"); p > 0; p = InStr(w, "pi"))
        Podstaw(w, p, 2, Pi, 'e');
    for (int p = StalaEW(w); p > 0; p = StalaEW(w))
        Podstaw(w, p, 1, StalaE, 'i');
    return w;
}

// What the probes ask of the formula's text, read once for both sides.
struct Cechy {
    explicit Cechy(const std::string& w)
        : logarytm(Logarytm(w)),
          przezLogarytm(Zawiera(w, "/ln") || Zawiera(w, "/log")),
          pierwiastek(Zawiera(w, "sqr")),
          potegaUlamka(Zawiera(w, "^(0")),
          arc(Zawiera(w, "arc")),
          iloraz(Zawiera(w, "/"))
    {
    }
    bool logarytm, przezLogarytm, pierwiastek, potegaUlamka, arc, iloraz;
};

// An evaluation of the twin engine in its row: the value (99999999 when
// undefined) and whether it is defined.
struct Wynik2 {
    double v;
    bool okreslona;
};

Wynik2 Oblicz(Wzor& wzor, double x)
{
    const bool okreslona = wzor.Wartosc(x).has_value();
    return {wzor.Wynik(), okreslona};
}

// One side's slope from f(x)/x: +1 for x -> +inf, -1 for x -> -inf.
double Nachylenie(Wzor& iloraz, int znak, int kmax)
{
    // Far out a step is lost in x (1E30 + 10 is 1E30): the same x again
    // straight after gives the same value and leaves the engine as it was,
    // so it is not asked again.
    double ostatnieX = std::numeric_limits<double>::quiet_NaN();
    Wynik2 ostatni{};
    auto w = [&](double x) {
        if (x != ostatnieX) {
            ostatnieX = x;
            ostatni = Oblicz(iloraz, znak * x);
        }
        return ostatni;
    };
    // The probes go on from the nearest power of ten that has a value, or
    // from 1 when none down to 10 has one.
    int k = kmax;
    double baza = PotegaDziesieciu(k);
    Wynik2 v = w(baza);
    while (!v.okreslona && --k > 0)
        v = w(baza = PotegaDziesieciu(k));
    if (k == 0) baza = 1;
    double m = v.v;
    int i = 1;
    for (; i < 10; ++i) {
        const Wynik2 n = w(baza + PotegaDziesieciu(i));
        if (!n.okreslona || n.v == m) break;
        m = n.v;
    }
    int j = 1;
    for (; j < 10; ++j) {
        const Wynik2 n = w(baza + PotegaDziesieciu(i - 1) + 100.0 * j);
        if (!n.okreslona || n.v == m) break;
        m = n.v;
    }
    for (int l = 1; l < 10; ++l) {
        const Wynik2 n = w(baza + PotegaDziesieciu(i - 1) + 100.0 * (j - 1) + l);
        if (!n.okreslona || n.v == m) break;
        m = n.v;
    }
    return m;
}

struct Strona {
    int znak;  // +1 right, -1 left
    double m = 0, b = 0;
    double bOdczytane = 0;  // b as read off, before it is rounded for the list
    int k = 0;
    bool kandydat = false, przyjeta = false;
};

// The intercept b of a candidate side (steps of the remainder formula).
void Wyraz(Strona& st, const std::string& W, const Cechy& c, const WidokAsymptot& widok)
{
    std::string czlon;
    if (st.m > 0) czlon = "-" + LiczbaDoWzoru(st.m) + Zmienna;
    if (st.m < 0) czlon = "+" + LiczbaDoWzoru(std::fabs(st.m)) + Zmienna;
    Wzor reszta = Wzor::N(W + czlon, kWierszReszty);
    // The power of ten b is read at. A root's slope is read at 10^10 only
    // and keeps a part b/10^10 of the remainder: at 10^6 the graph is near
    // its line and that part still small.
    int kb = c.pierwiastek || (st.m == 0 && c.potegaUlamka) ? 6 : 10;
    if (c.logarytm) kb = 15;
    if (c.przezLogarytm) kb = 10;
    if (c.arc) kb = 7;
    int k = kb;
    auto r = [&](double x) { return Oblicz(reszta, st.znak * x); };
    // b is compared to one decimal at each step.
    Wynik2 v = r(PotegaDziesieciu(k));
    st.b = v.v;
    if (!v.okreslona) {
        for (;;) {
            if (--k == 0) break;
            v = r(PotegaDziesieciu(k));
            if (v.okreslona && RowneDo(v.v, st.b, 1)) break;
            st.b = v.v;
        }
        ++k;
    }
    for (int i = 1; i < 10; ++i) {
        const Wynik2 n = r(PotegaDziesieciu(k) + 10.0 * i);
        if (!n.okreslona || RowneDo(n.v, st.b, 1)) break;
        st.b = n.v;
    }
    if (c.logarytm && k == kb) {
        if (st.m == 0 && !c.przezLogarytm) k = 30;
        for (;;) {
            k += 40;
            if (k > 300) break;
            const Wynik2 n = r(PotegaDziesieciu(k));
            if (!n.okreslona || n.v == st.b) break;
            if ((st.b > 0 && n.v > st.b) || (st.b < 0 && n.v < st.b)) st.b = n.v;
            if (k >= 300) break;
        }
        if (st.m == 0 && k >= 40 && (st.b < widok.pdy || st.b > widok.lgy)) st.kandydat = false;
        k = kb;
    }
    st.k = k;
}

// The walk out along a candidate side: stretches each twice as far out as
// the one before it, their points on one geometric sequence, so that no
// period of the graph keeps step with them.
constexpr int kOdcinkiMarszu = 6, kPunktyOdcinka = 12;

// The graph's distance to the line of a candidate side fades toward 0 as x
// moves out: the largest distance over each stretch of the walk is below
// the one before, also where the graph swings about the line, and the last
// is at most half the first, so that a graph creeping toward some other
// level does not pass. A graph that is the line itself where the walk
// starts (a straight graph, a constant) has no asymptote of its own. The
// line is the one read off far out, before its numbers are rounded for the
// list.
bool Zbliza(const Strona& st, const std::string& W)
{
    Wzor wykres = Wzor::N(W, kWierszWzoru);
    const int z = st.znak;
    double x = z * std::max(2.0, ZaokraglijParzyscie(st.k / 2.0, 0));
    // The walk starts where the graph is not yet constant, coming back
    // toward the view over values that are all the same; a hole ends it on
    // the last defined point.
    Wynik2 g = Oblicz(wykres, x);
    while (z * x > 1) {
        const Wynik2 v = Oblicz(wykres, x - z);
        if (!v.okreslona || !g.okreslona) break;
        x -= z;
        if (v.v != g.v) break;
        g = v;
    }
    double poprzednia = 0, pierwsza = 0;
    int odcinki = 0;
    for (int j = 0; j < kOdcinkiMarszu; ++j) {
        double najwieksza = -1;
        for (int i = 0; i < kPunktyOdcinka; ++i) {
            const double p = x * std::exp2(j + static_cast<double>(i) / kPunktyOdcinka);
            const Wynik2 v = Oblicz(wykres, p);
            if (v.okreslona) najwieksza = std::max(najwieksza, std::fabs(v.v - (st.m * p + st.bOdczytane)));
        }
        // A stretch where the graph has no point tells nothing.
        if (najwieksza < 0) continue;
        if (odcinki == 0) {
            if (!(najwieksza > 0)) return false;
            pierwsza = najwieksza;
        } else if (!(najwieksza < poprzednia || najwieksza == 0)) {
            return false;
        }
        poprzednia = najwieksza;
        ++odcinki;
    }
    return odcinki > 1 && poprzednia <= pierwsza / 2;
}

// Draws an accepted side and writes its equation; false when the clipped
// line leaves the view at once.
bool RysujStrone(Strona& st, const WidokAsymptot& w, RysunekAsymptot& r, GraniceAsymptot& g)
{
    double x1 = w.lgx, x2 = w.pdx;
    double y1 = st.b + st.m * x1, y2 = st.b + st.m * x2;
    ObetnijProsta(st.m, x1, x2, y1, y2, w.pdy, w.lgy, 0, st.b);
    if (RowneDo(x1, x2, 2)) return false;
    if (std::fabs(y2) < 100 && !RowneDo(x1, x2, 1) && RowneDo(y1, y2, 1))
        (st.znak > 0 ? g.GranicaPlusNiesk : g.GranicaMinusNiesk) = static_cast<float>(st.b);
    const double m = Zaokr(st.m, 2);
    if (m == 0) {
        if (std::fabs(y2) >= 200) return true;
        r.Asymptota(x1, y1, x2, y2);
        DopiszAsymptote(ZmiennaY + "=" + PostacSymboliczna(st.b));
    } else {
        r.Asymptota(x1, y1, x2, y2);
        const std::string mt = m == 1 ? "" : m == -1 ? "-" : PostacSymboliczna(m);
        const std::string bt = st.b > 0 ? "+" + PostacSymboliczna(st.b) : st.b < 0 ? PostacSymboliczna(st.b) : "";
        DopiszAsymptote(ZmiennaY + "=" + mt + Zmienna + bt);
    }
    return true;
}

}  // namespace

std::string LiczbaDoWzoru(double v)
{
    char bufor[64];
    // Below 1E30 the digits fit; to_chars writes the exact value rounded as
    // printf does, without its cost. Above, printf's text cut at the buffer.
    size_t dlugosc = 0;
    if (std::fabs(v) < 1e30) {
        const char* koniec = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, 14).ptr;
        dlugosc = static_cast<size_t>(koniec - bufor);
    } else {
        dlugosc = std::min(static_cast<size_t>(std::snprintf(bufor, sizeof bufor, "%.14f", v)), sizeof bufor - 1);
    }
    std::string t(bufor, dlugosc);
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t == "-0" ? "0" : t;
}

void AsymptotyUkosne(const std::string& wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r,
                     GraniceAsymptot& g)
{
    if (wzor.empty() || Zawiera(wzor, "[") || Zawiera(wzor, "int(")) return;
    const std::string W = PodstawStale(wzor);
    WzorGotowy = WzorGotowyN = false;

    Wzor iloraz = Wzor::N("(" + W + ")/" + Zmienna, kWierszReszty);
    const Cechy c(W);
    const bool pierwiastek = c.pierwiastek;
    const int kmax = pierwiastek ? 10 : 30;
    Strona prawa{1}, lewa{-1};
    prawa.m = Nachylenie(iloraz, 1, kmax);
    lewa.m = Nachylenie(iloraz, -1, kmax);
    for (Strona* st : {&prawa, &lewa})
        if (std::fabs(st->m) <= 0.01) st->m = 0;
    prawa.kandydat = std::fabs(prawa.m) < 30 && std::fabs(lewa.m) != 30 && prawa.m != kNieokreslonaN;
    lewa.kandydat = std::fabs(lewa.m) < 30 && std::fabs(prawa.m) != 30 && lewa.m != kNieokreslonaN;
    // A piecewise sum is 0 outside its pieces: a side where the condition
    // no longer holds has no graph to approach a line.
    // The condition is compiled afresh for each side.
    if (!WarunekDziedziny.empty())
        for (Strona* st : {&prawa, &lewa})
            if (Wzor::N(WarunekDziedziny, kWierszWarunku).Wartosc(st->znak * 1e6) != 1) st->kandydat = false;
    const int cyfry = c.logarytm ? 1 : (pierwiastek || c.iloraz) ? 2 : 5;
    // Only a candidate's line is read on: the other side's numbers are left
    // unrounded.
    for (Strona* st : {&prawa, &lewa}) {
        if (st->kandydat) {
            st->m = Zaokr(st->m, 14);
            Wyraz(*st, W, c, w);
        }
        st->bOdczytane = st->b;
        st->b = st->kandydat ? Zaokr(st->b, cyfry) : kBrak;
    }
    for (Strona* st : {&prawa, &lewa})
        if (st->kandydat) st->przyjeta = Zbliza(*st, W);
    for (Strona* st : {&prawa, &lewa})
        if (std::fabs(st->b) < 0.025) st->b = 0;
    if (prawa.kandydat && lewa.kandydat && prawa.m == lewa.m && prawa.b == lewa.b && (prawa.przyjeta || lewa.przyjeta))
        prawa.przyjeta = lewa.przyjeta = true;
    if (prawa.przyjeta || lewa.przyjeta) NaglowekAsymptot();
    for (Strona* st : {&prawa, &lewa})
        if (st->przyjeta) st->m = Zaokr(st->m, 4);
    if (prawa.przyjeta) {
        if (RysujStrone(prawa, w, r, g) && lewa.przyjeta) RysujStrone(lewa, w, r, g);
    } else if (lewa.przyjeta) {
        RysujStrone(lewa, w, r, g);
    }

    if (prawa.kandydat) {
        // The constants' values to two decimals never change: rounded once.
        struct Nazwana {
            double b;
            const char* nazwa;
        };
        static const std::array<Nazwana, 4> stale{{{Zaokr(StalaE, 2), "e"},
                                                   {Zaokr(StalaE * StalaE, 2), "e^2"},
                                                   {Zaokr(std::sqrt(StalaE), 2), "sqr(e)"},
                                                   {Zaokr(StalaE / 2, 2), "e/2"}}};
        const double b = Zaokr(std::fabs(prawa.b), 2);
        for (const Nazwana& s : stale)
            if (b == s.b) {
                r.Napis(2 * krok, prawa.b, (prawa.b < 0 ? "-" : "") + std::string(s.nazwa));
                break;
            }
    }
}

}  // namespace narvoA
