// The frame of the asymptote routine and its vertical pass: at every
// excluded point the one-sided values decide between a vertical asymptote,
// a jump, a hole and the open end of a branch; the ends of square-root
// domains get a dot joined to the graph, or an asymptote.
#include <cmath>

#include "analysis/asymptoty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "analysis/analiza_dziedziny.h"

namespace narvoA {

namespace {

// Decides, from values of the formula taken close to each excluded point, what the graph does
// there, and draws and lists the result. PoliczAsymptoty runs the passes in a fixed order over the
// lists left by the domain analysis: boundary points of the condition first, then excluded points,
// then the ends of square-root domains, then the oblique pass. Entries of WykluczoneX count from 1
// and the square-root ones come first, which is how two passes divide that list. F supplies value
// and definedness together, and this constant is the value that marks an undefined result.
constexpr double kNieokreslona = 1e10;

// f(x) with the main engine: the value (1E10 when undefined) and whether it
// is defined. A pass takes the formula the engine holds, compiled from its
// text when the routine has cleared the cache mark before it.
struct Wartosc {
    double v;
    bool okreslona;
};

Wartosc F(Wzor& f, double x)
{
    // Wartosc must run before Wynik is read, because Wynik gives the result of the latest
    // evaluation.
    const bool okreslona = f.Wartosc(x).has_value();
    return {f.Wynik(), okreslona};
}

bool Zawiera(const std::string& s, const char* t)
{
    return InStr(s, t) > 0;
}
bool Logarytm(const std::string& s)
{
    return Zawiera(s, "log") || Zawiera(s, "ln");
}
bool Calkowita(double x)
{
    return x == std::floor(x);
}

void AsymptotaPionowa(double a, const WidokAsymptot& w, RysunekAsymptot& r)
{
    // The line is drawn at three decimals while its equation shows two: -2.3333 is drawn at -2.333
    // and listed with 2.33 after the minus.
    a = ZaokraglijParzyscie(a, 3);
    r.Asymptota(a, w.lgy, a, w.pdy);
    DopiszAsymptote(Zmienna + "=" + PostacSymboliczna(a));
}

// The condition of the pieces, in its row of the twin engine: 1 where it
// holds.
Wzor Warunek()
{
    return Wzor::N(WarunekDziedziny, kWierszWarunku);
}

}  // namespace

std::string PostacSymboliczna(double v)
{
    std::string t = FormatOgolny(ZaokraglijParzyscie(std::fabs(v), 2));
    const std::string klucz = "!" + t + "!";
    // Keys start five characters apart and share their "!" marks, so a match at position 6 gives
    // index (6 - 1) / 5 + 1 = 2. The marks on both sides keep 1.57 from matching inside 11.57.
    if (const int p = InStr(ListaStalychPi, klucz); p > 0)
        t = NazwyStalychPi[static_cast<size_t>((p - 1) / 5 + 1)];
    else if (const int q = InStr(ListaStalychE, klucz); q > 0)
        t = NazwyStalychE[static_cast<size_t>((q - 1) / 5 + 1)];
    return v < 0 ? "-" + t : t;
}

void NaglowekAsymptot()
{
    if (InStr(TekstAsymptot, "asymptoty") == 0) TekstAsymptot += "asymptoty:\r";
}

void DopiszAsymptote(const std::string& linia)
{
    NaglowekAsymptot();
    const std::string wiersz = linia + "\r";
    // The search includes the closing CR, so "x=1" is still added when only "x=12" is listed.
    if (InStr(TekstAsymptot, wiersz) == 0) TekstAsymptot += wiersz;
}

// Draws the end circles at the boundary points of the condition. W0, Wm and Wp tell whether the
// condition holds at the point, left and right of it; F0, Fm and Fp give the heights there.
void KonceCzesci(const std::string& wzor, RysunekAsymptot& r)
{
    Wzor f = Wzor::Biezacy(wzor), warunek = Warunek();
    const auto wartoscWarunku = [&warunek](double x) {
        warunek.Wartosc(x);
        return warunek.Wynik();
    };
    for (int i = 1; i <= LiczbaGranicznych && i <= kMaksGranicznych; ++i) {
        // The "=" on both sides keeps number 1 from matching 12; the two characters after the
        // marker are the relation code, empty when the marker is missing.
        const std::string znacznik = "=" + std::to_string(i) + "=";
        const int p = InStr(PunktyGraniczne, znacznik);
        const std::string c = p > 0 ? Mid(PunktyGraniczne, p + static_cast<int>(znacznik.size()), 2) : "";
        double x0 = PunktyGraniczneX[static_cast<size_t>(i)];
        // A zero found as 1.9999997 becomes 2; otherwise a condition such as x>=2 would fail at
        // its own boundary.
        if (std::fabs(x0 - std::round(x0)) < 1e-6) x0 = std::round(x0);
        const bool okreslonyW0 = warunek.Wartosc(x0).has_value();
        const double W0 = warunek.Wynik();
        const double F0 = F(f, x0).v;
        if (!(DziedzinaRysowania.Lewy < x0 && x0 < DziedzinaRysowania.Prawy) || !okreslonyW0) continue;
        const double Fp = F(f, x0 + 0.002).v, Fm = F(f, x0 - 0.002).v;
        const double Wp = wartoscWarunku(x0 + 0.022), Wm = wartoscWarunku(x0 - 0.022);
        if ((c != "nm" && Wm == 1 && Wp == 1) || (W0 == 1 && F0 == 0) || F0 != 0) {
            if (Wp == 1) r.Kolko(x0, Fp, false);
            if (Wm == 1) r.Kolko(x0, Fm, false);
            // The filled circle comes after the open ones, so that on a continuous graph it covers
            // them. With F0 = 1 and Fp = 1.004, an included end finishes filled at 1 and an
            // excluded one stays open at 1.004.
            if (W0 == 1) r.Kolko(x0, F0, true);
        } else if (W0 == 0) {
            if (Wp == 1) r.Kolko(x0, Fp, false);
            if (Wm == 1) r.Kolko(x0, Fm, false);
            if (F0 == 0 && Fm == 0 && Fp == 0 && ((Wm == 1 && Wp == 0) || (Wm == 0 && Wp == 1))) r.Kolko(x0, 0, false);
        }
        // A single point taken out of the graph: the condition fails only here and both neighbours
        // have nearly the same height, compared by magnitude.
        if (W0 == 0 && c == "nm" && std::fabs(std::fabs(F0) - std::fabs(Fp)) < 0.01 &&
            std::fabs(std::fabs(F0) - std::fabs(Fm)) < 0.01)
            r.Kolko(x0, F0, false);
        const bool nieostra = !c.empty() && c[0] != 'n' && c.back() != 's';
        if (W0 == 1 && nieostra) r.Kolko(x0, F0, true);
    }
}

void AsymptotyPionowe(const std::string& wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r,
                      GraniceAsymptot& g)
{
    if (LiczbaWykluczonych <= 0) return;
    const bool log = Logarytm(wzor);
    const bool arc = Zawiera(wzor, "arctg") || Zawiera(wzor, "arcctg");
    // The pass normally starts after the square-root points, but in a formula with a logarithm it
    // also takes the last of them. With 2 roots and 5 excluded points it starts at 3, or at 2 with
    // a logarithm.
    const int s0 = LiczbaPierwiastkow > 0 && LiczbaWykluczonych >= LiczbaPierwiastkow && log ? 0 : 1;
    NaglowekAsymptot();
    Wzor f = Wzor::Biezacy(wzor);
    // The value just right of the previously examined point; a point left by continue does not
    // update it.
    double P = 0;
    const int ostatni = std::min(LiczbaWykluczonych, static_cast<int>(WykluczoneX.size()) - 1);
    for (int j = std::max(1, LiczbaPierwiastkow + s0); j <= ostatni; ++j) {
        const double x0 = WykluczoneX[static_cast<size_t>(j)];
        // The sweep starts a unit left of the plot: a point it found outside
        // the plotted interval is no asymptote of the drawn graph.
        if (x0 < DziedzinaRysowania.Lewy || x0 > DziedzinaRysowania.Prawy) continue;
        // The condition is compiled afresh at each point.
        if (!WarunekDziedziny.empty() && Warunek().Wartosc(x0) != 1) continue;
        double h = 0.001;
        if ((!F(f, x0 + 0.001).okreslona && !F(f, x0 - 0.001).okreslona) ||
            (Zawiera(WzorBiezacy, "^") && Zawiera(WzorBiezacy, "/(")))
            h = 0.1;
        const Wartosc r1 = F(f, x0 + 0.1), l1 = F(f, x0 - 0.1);
        const double R1 = r1.v, L1 = l1.v;
        const bool ktoras = r1.okreslona || l1.okreslona;
        const bool obieNieokr = R1 == kNieokreslona && L1 == kNieokreslona;
        double A = 0, Lq = 0, B = 0, Rq = 0;
        bool dA = false, dB = false;
        // A and B lie h away from the point, Rq and Lq ten times closer, so comparing each pair
        // shows whether a side is still climbing. While both sides are undefined, h grows by 0.01
        // until it reaches 1. An undefined side then counts as 1e6; if both remain undefined,
        // nothing is drawn.
        for (;;) {
            const Wartosc a = F(f, x0 + h), lq = F(f, x0 - h / 10), b = F(f, x0 - h), rq = F(f, x0 + h / 10);
            A = a.v, Lq = lq.v, B = b.v, Rq = rq.v, dA = a.okreslona, dB = b.okreslona;
            if (!dA) A = Rq = 1e6;
            if (!dB) B = Lq = 1e6;
            if (!dA && !dB && h < 1) {
                h += 0.01;
                continue;
            }
            break;
        }
        const bool kolkaWolno = !(w.calkowite && !Calkowita(x0));
        auto roznica = [](double p, double q) { return std::fabs(ZaokraglijParzyscie(p - q, 15)); };
        if (dA && dB) {
            // For 1/x at 0, h is 0.001, A is 1000 and Rq is 10000; the difference exceeds 1, so
            // the right side makes an asymptote. With a logarithm, which climbs slowly, 0.1 is
            // enough.
            if (ktoras &&
                ((std::fabs(A) > 1e5 && std::fabs(Rq) > 1e5) || roznica(Rq, A) > 1 || (log && roznica(Rq, A) > 0.1))) {
                AsymptotaPionowa(x0, w, r);
                // The asymptote may belong to the right side alone. When the left side levels off
                // at a finite height, its branch gets an open end there.
                if (std::fabs(L1 - Rq) > 10 &&
                    ((std::fabs(Lq - L1) < 0.1 && std::fabs(Rq) > 15000) || (L1 < 1e6 && Rq == kNieokreslona)))
                    r.Kolko(x0, L1, false);
            } else if (ktoras && !(B == 1e100 && Lq == 1e100) &&
                       ((std::fabs(B) > 1e5 && std::fabs(Lq) > 1e5) || roznica(Lq, B) > 1 ||
                        (log && roznica(Lq, B) > 0.1))) {
                AsymptotaPionowa(x0, w, r);
                if (std::fabs(R1 - B) > 10 && std::fabs(A - R1) < 0.1 &&
                    (std::fabs(Lq) > 100 || (R1 < 1e6 && Lq == kNieokreslona)))
                    r.Kolko(x0, R1, false);
            } else if (Rq != P && std::fabs(Rq - P) < 0.1 * krok && std::fabs(Lq - Rq) > 1) {
                if (kolkaWolno) r.Kolko(x0, Rq, false);
            } else if (std::fabs(Lq - Rq) > 0.3 * krok && Lq != 1e100) {
                if (kolkaWolno) {
                    r.Kolko(ZaokraglijParzyscie(x0, 3), Rq, false);
                    r.Kolko(ZaokraglijParzyscie(x0, 3), Lq, false);
                }
            } else {
                bool znaleziona = false;
                double a = 0, b = 0;
                // Both sides nearly agree, so this is a hole. The search moves outwards until the
                // sum of the two values is no larger in size than at distance 0.1, and their mean
                // is the height. For x^3/x at 0 the first try gives 2e-8 against 0.02, so the
                // circle is at 1e-8.
                for (double s = h; s < 1e50; s *= 10) {
                    a = F(f, x0 + s / 10).v;
                    b = F(f, x0 - s / 10).v;
                    if (std::fabs(a + b) <= std::fabs(R1 + L1)) {
                        znaleziona = true;
                        break;
                    }
                }
                if (!znaleziona) continue;
                if (kolkaWolno) r.Kolko(x0, (a + b) / 2, false);
            }
        } else if (dA != dB) {
            // The graph ends at x0 from one side only.
            const bool zLewej = dB;
            double xa = ZaokraglijParzyscie(x0, 3);
            // A neighbour closer than 0.1 lends its own x, so that two nearly equal points do not
            // give two separate lines.
            if (j > 1 && std::fabs(WykluczoneX[static_cast<size_t>(j - 1)] - xa) < 0.1)
                xa = WykluczoneX[static_cast<size_t>(j - 1)];
            const double brzeg = zLewej ? B : A, blisko = zLewej ? Lq : Rq;
            const double progStromy = zLewej ? 1 : 3;
            // For ln(x) at 0 the right side has -6.91 at 0.001 and -9.21 at 0.0001; the difference
            // of 2.3 exceeds 0.3, so it is steep. Arc formulas must also be higher than 5 in size.
            const bool stromy = (!arc && (log || std::fabs(brzeg) > progStromy) && std::fabs(blisko - brzeg) > 0.3) ||
                                (arc && std::fabs(brzeg) > 5 && std::fabs(blisko - brzeg) > 0.3);
            const bool drugaStrona = zLewej ? r1.okreslona : l1.okreslona;
            if (stromy) {
                if (!obieNieokr) AsymptotaPionowa(xa, w, r);
            } else if (drugaStrona && !obieNieokr) {
                AsymptotaPionowa(xa, w, r);
            } else if (kolkaWolno) {
                double y = blisko;
                // Moves towards the point by powers of ten and keeps the last defined value as the
                // height of the end. With h = 0.001 the right side goes from 1e-4 down to 1e-15.
                for (int i = zLewej ? -1 : 1; i < 13; ++i) {
                    const double d = h / std::pow(10.0, i);
                    const Wartosc v = F(f, zLewej ? x0 - d : x0 + d);
                    if (!v.okreslona) break;
                    y = v.v;
                }
                if (y == kNieokreslona) y = brzeg;
                // The end stays open only where the formula is undefined; KolkoKonca reports the
                // circle to the limit tool.
                if (!F(f, xa).okreslona && !obieNieokr) {
                    r.Kolko(xa, y, false);
                    g.KolkoKonca = true;
                }
            }
        }
        P = Rq;
    }
}

// Handles the first one or two excluded points, the second only when it differs from the first. It
// compares the value at the point with those one plotting step away.
void KoncePierwiastkowFormuly(const std::string& wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r)
{
    if (LiczbaPierwiastkow <= 0 || WykluczoneX.size() < 2) return;
    NaglowekAsymptot();
    Wzor f = Wzor::Biezacy(wzor);
    const int n = LiczbaPierwiastkow > 1 && WykluczoneX.size() > 2 && WykluczoneX[1] != WykluczoneX[2] ? 2 : 1;
    for (int k = 1; k <= n; ++k) {
        const double x0 = WykluczoneX[static_cast<size_t>(k)];
        const double s = krok;
        const Wartosc b = F(f, x0 - s);
        Wartosc a = F(f, x0 + s);
        const Wartosc wx = F(f, x0);
        const bool kolkaWolno = !(w.calkowite && !Calkowita(x0));
        if (wx.v != kNieokreslona && (a.okreslona || b.okreslona) && !wx.okreslona &&
            (std::fabs(a.v - wx.v) > 1 || std::fabs(wx.v - b.v) > 1)) {
            AsymptotaPionowa(x0, w, r);
        } else if (!wx.okreslona) {
            if (!kolkaWolno) continue;
            const bool wPrawo = F(f, x0 + 0.00001).okreslona;
            double y = a.v;
            bool doKonca = false;
            // Follows the defined side down to 1e-15; doKonca stays false if a value on the way is
            // undefined, and then no circle is drawn.
            for (int i = 2; i <= 15; ++i) {
                const double d = std::pow(10.0, -i);
                const Wartosc v = F(f, wPrawo ? x0 + d : x0 - d);
                if (!v.okreslona) break;
                y = v.v;
                if (i == 15) doKonca = true;
            }
            if (a.v == kNieokreslona) a.v = b.v;
            // For one over the square root of x with a step of 0.01, a is 10 and y about 3.2e7, so
            // an asymptote is drawn; a change below 1 means a finite end.
            if (std::fabs(a.v - y) < 1) {
                if (doKonca) r.Kolko(x0, y, false);
            } else if (a.v != kNieokreslona) {
                AsymptotaPionowa(x0, w, r);
            }
        } else if (kolkaWolno) {
            r.Kropka(x0, wx.v);
            if (w.czescCalkowita == 0) {
                // The root of x at 0 with a step of 0.001 rises by 0.03 and is joined; with a step
                // of 0.04 it rises by 0.2 and only the dot appears.
                if (b.okreslona && std::fabs(wx.v - b.v) < 0.1)
                    r.Odcinek(x0, wx.v, x0 - s, b.v);
                else if (a.okreslona && std::fabs(wx.v - a.v) < 0.1)
                    r.Odcinek(x0, wx.v, x0 + s, a.v);
            }
        }
    }
}

void PoliczAsymptoty(std::string wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r,
                     GraniceAsymptot& g)
{
    if (InStr(wzor, "rnd") > 0) return;
    // Reset before the check below, so a relation or statement leaves no limits of an earlier
    // graph behind.
    g.Zeruj();
    if (!WzorRelacja && !WzorZdanie) {
        WzorGotowy = WzorGotowyN = false;
        NrWzoru = kWierszWarunku;
        KonceCzesci(wzor, r);
        // The marks are cleared again so that the next pass compiles the formula from its text.
        WzorGotowy = WzorGotowyN = false;
        AsymptotyPionowe(wzor, krok, w, r, g);
        KoncePierwiastkowFormuly(wzor, krok, w, r);
        AsymptotyUkosne(wzor, krok, w, r, g);
    }
    WzorBiezacy = wzor;
}

}  // namespace narvoA
