// The arrow-key tasks on the curves: the point on a polar curve, the point
// or the velocity vector on a parametric curve, and the rolling circles of
// the cycloid and astroid demonstrations.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "analysis/analiza.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/reguly_klawiszy.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Walks a marker along a curve already on the canvas, one step for an arrow key, and rolls the
// circle of the cycloid and astroid lessons. Markers are drawn in XOR mode, so a second drawing
// with the same position and pen removes one: a step repeats the old marker, moves the state and
// draws the new one. The state lasts between key presses in RuchKat, RuchY1 and NrPunktuNaKrzywej.
// RuchKat changes meaning with the task: an angle on a polar curve, x on a parametric one, the
// rolling parameter in Toczenie. PoPrzerysowaniu tells that the canvas is fresh and holds no
// marker to remove.
constexpr int kRzutUkosny = 56, kCykloida = 54;
std::string Liczba(double v, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(v, cyfry));
}
// Left and Down are the backward keys; the callers take the rest as forward, so Up steps like
// Right.
bool WLewo(int KeyCode)
{
    return KeyCode == kod::Lewo || KeyCode == kod::Dol;
}

// The polar angle of (x, y) in degrees, 0..360.
double KatBiegunowy(double x, double y)
{
    // The 1e-20 keeps x = 0 from dividing by zero: (0, 2) gives a huge quotient and so 90 degrees,
    // and the origin gives 0.
    const double a = std::atan(y / (x + 1e-20)) * 180 / Pi;
    // atan covers just -90..90, so the signs pick the quadrant: (-1, 1) gives 180 - 45 = 135, (-1,
    // -1) gives 180 + 45 = 225 and (1, -1) gives 360 - 45 = 315.
    if (x < 0 && y > 0) return 180 - std::fabs(a);
    if (y < 0 && x <= 0) return 180 + std::fabs(a);
    if (x > 0 && y < 0) return 360 - std::fabs(a);
    return a;
}

}  // namespace

void Analiza::RuchPoKrzywej(int KeyCode, int Shift, long kolor)
{
    Plotno& p = *okno_.pic1;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x, xmax = pl.pd.x, ymin = pl.pd.y, ymax = pl.lg.y;
    const int kropka = okno_.stan.RozmiarKropki;
    const int pioro = static_cast<int>(std::lround(GruboscPiora));
    const int grubosc = p.GruboscPiora();
    p.UstawKolorPiora(kolor);
    if (okno_.stan.RodzajWykresu == 27) {
        // Polar: the arrows turn the angle; Right clockwise.
        p.UstawGruboscPiora(pioro);
        p.UstawStylLinii(StylLinii::Ciagla);
        // At the first step there is no marker to erase. The formula is copied here because later
        // steps recompute the old point from it; if WzorXodT were read each time, an edit in
        // between would put the erasing mark in the wrong place.
        const bool pierwszy = RuchKat == 0 && RuchY1 == 0 && okno_.plaszczyzna.rysunek.PoPrzerysowaniu;
        if (pierwszy) {
            wzorBiegunowy_ = WzorXodT;
            okno_.plaszczyzna.rysunek.PoPrzerysowaniu = false;
            WzorGotowy = false;
        }
        auto punkt = [&] {
            // WartoscFunkcji gets a local copy, so wzorBiegunowy_ stays intact whatever the call
            // does to its argument; the radius comes back in Wynik.
            std::string wzor = wzorBiegunowy_;
            WartoscFunkcji(wzor, Waluta(RuchKat).Wartosc());
            return Punkt2{Waluta(Wynik * std::cos(RuchKat)).Wartosc(), Wynik * std::sin(RuchKat)};
        };
        auto znacznik = [&](Punkt2 q) {
            p.UstawGruboscPiora(pioro);
            p.Linia(0, 0, q.x, q.y);
            p.UstawGruboscPiora(kropka);
            p.PunktRysuj(q.x, q.y);
        };
        p.UstawTrybRysowania(TrybRysowania::XorPiora);
        if (!pierwszy) znacznik(punkt());
        Fokus(okno_.pic1);
        // One step is 3 degrees, so 120 steps make a full turn; RuchKat itself is not wrapped.
        RuchKat += (WLewo(KeyCode) ? 1 : -1) * Pi / 60;
        const Punkt2 q = punkt();
        znacznik(q);
        okno_.obiekty.KlikX = okno_.obiekty.PoczatekX = static_cast<float>(q.x);
        okno_.obiekty.KlikY = okno_.obiekty.PoczatekY = static_cast<float>(q.y);
        // fmod keeps the sign: 363 degrees becomes 3, while one step Right from the start gives
        // -3.
        okno_.obiekty.KatObrotu = std::fmod(ZaokraglijParzyscie(RuchKat * 180 / Pi), 360.0);
        if (Widoczny(okno_.panelDefinicji.Frame6))
            PiszTekstyInfo("alfa=" + Liczba(okno_.obiekty.KatObrotu, 2) + "'", "r=" + Liczba(std::hypot(q.x, q.y), 2),
                           "");
        p.UstawGruboscPiora(grubosc);
        return;
    }

    // Parametric: the stored samples, x in PunktyWykresuY and y in PunktyWykresuX.
    const int n = std::min(LiczbaPunktowKrzywej, kMaksPunktowWykresu + 1);
    // Without samples there is nothing to walk on. The pen width has not been changed yet on this
    // path, so leaving here needs no restoring.
    if (n < 1) return;
    const bool predkosc = Shift == kAlt && NrLekcji == kRzutUkosny;
    p.UstawTrybRysowania(TrybRysowania::XorPiora);
    KolorRysowania = KolorWykresu2;
    p.UstawGruboscPiora(Shift == kAlt ? pioro : kropka);
    const float& vx = okno_.stan.WektorVx;
    // Uses RuchKat, RuchY1 and the velocity as they are at the moment of the call, so they must
    // still hold the old values when it erases and the new ones when it draws.
    auto znacznik = [&] {
        if (predkosc) {
            p.UstawGruboscPiora(pioro);
            p.Linia(RuchKat, RuchY1, RuchKat + vx, RuchY1 + okno_.stan.WektorVy);
            okno_.uslugi.RysujWektor(RuchKat, RuchY1, RuchKat + vx, RuchY1 + okno_.stan.WektorVy);
        } else {
            p.UstawGruboscPiora(1);
            p.Linia(0, 0, RuchKat, RuchY1);
            p.UstawGruboscPiora(kropka);
            p.PunktRysuj(RuchKat, RuchY1);
        }
    };
    auto wez = [&](int k) {
        RuchKat = PunktyWykresuY[k][0];
        RuchY1 = PunktyWykresuX[k][0];
    };
    int& k = NrPunktuNaKrzywej;
    // A start puts the walk on sample 0. The marker drawn here is taken away again by the next
    // znacznik call, which lets the common path erase without asking. For the velocity, RuchY2 is
    // the elapsed time and RuchX2 the whole time read from the text box.
    if (okno_.plaszczyzna.rysunek.PoPrzerysowaniu || (predkosc && RuchX2 == 0)) {
        k = 0;
        wez(0);
        okno_.plaszczyzna.rysunek.PoPrzerysowaniu = false;
        if (predkosc) {
            RuchY2 = 0;
            RuchX2 = ZaokraglijParzyscie(LiczbaWpisana(Napis(okno_.pasek.td_rowd[1])), 2);
        }
        znacznik();
    }
    znacznik();
    const int d = WLewo(KeyCode) ? 1 : -1;
    auto zawin = [&] {
        // Closes the samples into a ring: with 100 of them, forward from 99 goes to 0 and back
        // from 0 goes to 99. The time jumps along, to 0 or to RuchX2.
        if (k > n - 1) {
            k = 0;
            RuchY2 = 0;
        } else if (k < 0) {
            k = n - 1;
            RuchY2 = RuchX2;
        }
    };
    k += d;
    zawin();
    // Past the view the walk goes on, at most once round the curve; with no
    // sample in the view the point stays where it is.
    auto poza = [&](int i) {
        const double x = PunktyWykresuY[i][0], y = PunktyWykresuX[i][0];
        return y < ymin || y > ymax || x < xmin || x > xmax;
    };
    // The krok counter ends the search after n samples; without it a curve lying wholly outside
    // the view would loop forever.
    for (int krok = 0; krok < n && k >= 0 && k < n && poza(k); ++krok) {
        k += d;
        zawin();
    }
    wez(k);
    okno_.obiekty.PoczatekX = static_cast<float>(RuchKat);
    okno_.obiekty.PoczatekY = static_cast<float>(RuchY1);
    okno_.obiekty.KlikX = okno_.obiekty.KoniecX = RuchKat;
    okno_.obiekty.KlikY = okno_.obiekty.KoniecY = RuchY1;
    if (predkosc) {
        RuchY2 += d * Pi / 180;
        // Vertical speed under gravity, with RuchNachylenie as the launch speed: at time 0.1 the
        // falling part is 9.81 * 0.1 = 0.981. It may change only after the old arrow has been
        // erased, because znacznik draws with it.
        okno_.stan.WektorVy = static_cast<float>(RuchNachylenie * std::sin(okno_.obiekty.KatObrotu) - 9.81 * RuchY2);
        znacznik();
        okno_.obiekty.LiczbaWektorow = okno_.obiekty.LiczbaWektorowSkladowych =
            okno_.obiekty.LiczbaPunktowPomocniczych = 0;
    } else {
        okno_.obiekty.KatObrotu = KatBiegunowy(RuchKat, RuchY1);
        if (Widoczny(okno_.panelDefinicji.Frame6))
            PiszTekstyInfo(Zmienna + "=" + Liczba(RuchKat, 2), ZmiennaY + "=" + Liczba(RuchY1, 2),
                           "(t)=" + Liczba(okno_.obiekty.KatObrotu, 1) + "'");
        znacznik();
    }
    p.UstawGruboscPiora(grubosc);
}

// A circle rolling on the x axis (cycloid) or inside the circle of radius 2
// (astroid); the curve its point traces stays on the canvas.
void Analiza::Toczenie(int KeyCode, long kolor)
{
    Plotno& p = *okno_.pic1;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x, xmax = pl.pd.x;
    const double SM = MnoznikZakresu * SkalaUkladu;
    // The step follows the scale of the view: with SM = 1 it is about 0.0524. Its sign carries the
    // direction into the wrap and the trace below.
    const double delta = (WLewo(KeyCode) ? -1 : 1) * SM * Pi / 60;
    const int kropka = okno_.stan.RozmiarKropki;
    const long staly = static_cast<long>(KolorWykresu1);
    const bool cykloida = NrLekcji == kCykloida;
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawKolorPiora(kolor);
    p.UstawKolorWypelnienia(kolor);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    // Both curves begin at (0, 2) for t = 0: the top of the circle centred at (0, 1), or the place
    // where the small circle centred at (0, 1.5) touches the big one.
    auto Q = [&](double t) {
        if (cykloida) return Punkt2{t + std::sin(t), 1 + std::cos(t)};
        return Punkt2{2 * std::pow(std::sin(t), 3), 2 * std::pow(std::cos(t), 3)};
    };
    auto kolo = [&](double t) {
        p.UstawTrybRysowania(TrybRysowania::XorPiora);
        p.UstawGruboscPiora(1);
        if (cykloida)
            p.Okrag(t, 1, 1);
        else
            p.Okrag(1.5 * std::sin(t), 1.5 * std::cos(t), 0.5);
    };
    auto kropkaQ = [&](double t) {
        p.UstawTrybRysowania(TrybRysowania::XorPiora);
        p.UstawGruboscPiora(kropka);
        const Punkt2 q = Q(t);
        p.PunktRysuj(q.x, q.y);
    };
    double& t = RuchKat;
    // The circle and dot drawn at the start are cancelled by the common pair of calls that
    // follows. The fixed circle is drawn in copy mode because no later step erases it.
    if (t == 0 && okno_.plaszczyzna.rysunek.PoPrzerysowaniu) {
        if (!cykloida) {
            p.UstawTrybRysowania(TrybRysowania::Kopiuj);
            p.UstawGruboscPiora(1);
            p.Okrag(0, 0, 2, staly);
        }
        kolo(0);
        kropkaQ(0);
        okno_.plaszczyzna.rysunek.PoPrzerysowaniu = false;
    }
    kolo(t);
    kropkaQ(t);
    t += delta;
    if (cykloida) {
        // The product of floor and delta keeps t on a multiple of the step. With SM = 1 and xmin =
        // -5, going right, -6 / 0.05236 is about -114.6, floor makes it -115 and t is about -6.02.
        // Going left delta is negative, and the same form lands just past xmax + 1.
        if (t < xmin - 2 * SM)
            t = std::floor((xmax + 1) / delta) * delta;
        else if (t >= xmax + 2 * SM)
            t = std::floor((xmin - 1) / delta) * delta;
    }
    kolo(t);
    kropkaQ(t);
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    // The start of the trace is computed from t - delta, not from the previous t, since after a
    // wrap the previous t lies at the other edge and the line would cross the whole view.
    const Punkt2 a = Q(t - delta), b = Q(t);
    p.Linia(a.x, a.y, b.x, b.y, staly);
}

}  // namespace narvoA
