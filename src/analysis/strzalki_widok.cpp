// The arrow-key tasks on the plane itself: Ctrl shifts the view, Shift moves
// or turns the last line, and on the plain plane the point along the current
// direction and the rectangle of perimeter 6.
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
#include "engine/tekst.h"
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
// Handles the arrow keys that act on the plane itself: shifting the view, moving the line kept
// last, resizing a rectangle and pushing a point along the current direction.
// PrzesunWidokKlawiszem changes the corners of the view and sets PoPrzerysowaniu, which makes
// RuchWzdluzKierunku pick a new starting point. The other methods draw in invert or XOR mode: the
// old shape is repeated to remove it, the state changes and the new shape is drawn. The
// coordinates behind a shape must therefore stay untouched between two key presses.
std::string Liczba(double v, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(v, cyfry));
}
}  // namespace

// Returns true when the key was handled and false when a limit or an unknown key stopped it. The
// key names the way the picture travels, so the window goes the opposite way: Left adds S to both
// x edges and the graph slides left.
bool Analiza::PrzesunWidokKlawiszem(int KeyCode)
{
    Plaszczyzna& pl = okno_.plaszczyzna;
    const Waluta S(SkalaUkladu);
    const double SM = SkalaUkladu * MnoznikZakresu;
    const bool standardowy = pl.UkladStandardowy();
    const bool rPlus = !pl.UkladR();
    // This and the call below come before the limits are checked, so they happen even for a key
    // that is then refused.
    okno_.plaszczyzna.rysunek.PrzesuniecieKreskowania = 0;
    okno_.uslugi.wzor_teksty();
    auto poziomo = [&](Waluta dx) {
        pl.lg.x += dx;
        pl.pd.x += dx;
        Fokus(okno_.pic1);
        okno_.uslugi.DziedzinaZWidoku();
    };
    switch (KeyCode) {
    case kod::Lewo:
        if (pl.AnimacjaWlaczona() && !(pl.lg.x.Wartosc() < -2)) return false;
        poziomo(S);
        break;
    case kod::Prawo:
        if (rPlus && DziedzinaRysowania.Prawy <= 7.5 * SM) return false;
        poziomo(-S);
        break;
    case kod::Gora:
    case kod::Dol:
        // Outside the standard layout a vertical key leaves the corners alone, calls CzyscUklad
        // and still counts as handled.
        if (!standardowy) {
            pl.CzyscUklad();
            return true;
        }
        // The limit is tested before the move: with S and SM both 1, a top edge at 6 drops to 5,
        // and the next Up is refused because 5 is not above 5.5.
        if (KeyCode == kod::Gora && rPlus && pl.lg.y.Wartosc() <= 5.5 * SM) return false;
        pl.lg.y += KeyCode == kod::Gora ? -S : S;
        pl.pd.y += KeyCode == kod::Gora ? -S : S;
        break;
    default: return false;
    }
    // The canvas must take over the new corners before the axes are drawn, or they would be placed
    // by the old range.
    pl.UstawSkalePlotna();
    if (!standardowy)
        pl.CzyscUklad();
    else if (Zaznaczony(okno_.menus.przesun_wsp))
        pl.RysujUkladWsp(KolorOsi, KolorDrugi, true);
    else
        pl.NowyUklad();
    // The old markers went with the redraw. With the index at 0 and the flag set, the parametric
    // walk and RuchWzdluzKierunku start anew instead of erasing a marker that is gone.
    NrPunktuNaKrzywej = 0;
    okno_.plaszczyzna.rysunek.PoPrzerysowaniu = true;
    return true;
}

void Analiza::PrzesunProsta(int KeyCode)
{
    Plotno& p = *okno_.pic1;
    // Needs at least one kept line: with LiczbaProstych at 0 the index would be -1.
    const int n = okno_.obiekty.LiczbaProstych - 1;
    p.UstawTrybRysowania(TrybRysowania::Odwroc);
    Fokus(okno_.pic1);
    // ProstaZPunktu tells that an inverted line from an earlier step is on the canvas. Inverting
    // it again removes it; without one, this call would add a line instead.
    if (ProstaZPunktu) okno_.uslugi.RysujProstaPrzezPunkt(n);
    Prosta& L = okno_.obiekty.Proste[static_cast<std::size_t>(n)];
    const float krok = static_cast<float>(0.05 * SkalaUkladu * MnoznikZakresu);
    if (KeyCode == kod::Lewo || KeyCode == kod::Prawo) {
        const float dx = KeyCode == kod::Lewo ? -krok : krok;
        // Equal steps on both x values shift the line without turning it; with SM = 1 the step is
        // 0.05. L is a reference, so the kept line itself changes.
        L.x1 += dx;
        L.x2 += dx;
    } else {
        L.a = static_cast<float>(ObrocNachylenie(L.a, KeyCode == kod::Gora));
        // Keeps the direction vector parallel to the turned line: with WektorVx = 2 and a slope of
        // 0.5, WektorVy becomes 1.
        okno_.stan.WektorVy = okno_.stan.WektorVx * L.a;
        L.x1 = 1;
        L.x2 = 0;
        L.y2 = 0;
    }
    okno_.uslugi.RysujProstaPrzezPunkt(n);
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    ProstaZPunktu = true;
}

// The rectangle with sides x and 3 - x and the point (x, x(3 - x)) of its
// area, which runs over a parabola with its top at x = 1.5.
void Analiza::Prostokat(int KeyCode, long kolor)
{
    Plotno& p = *okno_.pic1;
    Plaszczyzna& pl = okno_.plaszczyzna;
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawTrybRysowania(TrybRysowania::XorPiora);
    p.UstawKolorPiora(kolor);
    p.UstawKolorWypelnienia(kolor);
    p.UstawStylWypelnienia(Zaznaczony(okno_.kolumnaPrawa.styl) ? StylWypelnienia::Pelne : StylWypelnienia::KrzyzUkosny);
    const int d = KeyCode == kod::Lewo || KeyCode == kod::Dol ? -1 : 1;
    // Two zeros mean a fresh start, because after a step RuchKat and RuchY1 add up to 3. Forward
    // then begins at 3, where the step to 3.05 wraps to width 0; backward from 0 wraps to 3.
    if (RuchKat == 0 && RuchY1 == 0 && d > 0) RuchKat = 3;
    RuchY1 = 3 - RuchKat;
    // The corner depends on the view alone, so both figura calls share it: a view from -6 to 6
    // gives (-24 + 12) / 3 = -4.
    const double x0 = (4 * pl.lg.x.Wartosc() + 2 * pl.pd.x.Wartosc()) / 3;
    const double y0 = (4 * pl.pd.y.Wartosc() + 2 * pl.lg.y.Wartosc()) / 3;
    // Erases or draws, depending on whether the same figure is already there, and leaves the point
    // in KlikX and KlikY. For x = 1 the sides are 1 and 2 and the point is (1, 2); for x = 1.5 it
    // is (1.5, 2.25).
    auto figura = [&] {
        p.UstawGruboscPiora(1);
        p.Prostokat(x0, y0, x0 + RuchKat, y0 + RuchY1);
        okno_.obiekty.KlikX = RuchKat;
        okno_.obiekty.KlikY = RuchKat * (3 - RuchKat);
        p.UstawStylLinii(StylLinii::Kropkowana);
        p.Linia(okno_.obiekty.KlikX, okno_.obiekty.KlikY, okno_.obiekty.KlikX, 0);
        p.Linia(okno_.obiekty.KlikX, okno_.obiekty.KlikY, 0, okno_.obiekty.KlikY);
        p.UstawStylLinii(StylLinii::Ciagla);
        p.UstawGruboscPiora(okno_.stan.RozmiarKropki);
        p.PunktRysuj(okno_.obiekty.KlikX, okno_.obiekty.KlikY);
    };
    figura();
    RuchKat += d * 0.05;
    // The width runs in a ring over 0..3: a step past 3 gives 0, and a step down to 0 or below
    // gives 3.
    if (RuchKat <= 0)
        RuchKat = 3;
    else if (RuchKat > 3)
        RuchKat = 0;
    RuchY1 = RuchY2 = 3 - RuchKat;
    RuchX2 = RuchKat;
    figura();
    // KlikY holds the new area here because the second figura call has just set it.
    const std::string x = Liczba(RuchKat, 2), pole = Liczba(okno_.obiekty.KlikY, 3), bok = Liczba(RuchY1, 2);
    if (Zaznaczony(okno_.narzedzia.check_odcinek) && Widoczny(okno_.pasek.t_row[0])) {
        UstawNapis(okno_.pasek.t_row[0], x);
        UstawNapis(okno_.pasek.t_row[1], pole);
        Fokus(okno_.pasek.t_row[0]);
    }
    if (Widoczny(okno_.panelDefinicji.info_tekst[0])) {
        // The Polish literal is cut after its hex escapes because an escape swallows the hex
        // digits that follow: joined up, the d after \xF3 would become part of the character code.
        if (Jezyk == 1)
            PiszTekstyInfo(
                "obw\xF3"
                "d prostok\xB9"
                "ta=2(bok1+bok2)=6",
                "bok1 =: x = " + x, "bok2 =: 3-x = " + bok);
        else
            PiszTekstyInfo("circuit of rectangle=2(side1+side2)=6", "side1 =: x = " + x, "side2 =: 3-x = " + bok);
    }
}

// The point moved along the current direction or across it (right Alt),
// the anchor of the next line or circle.
void Analiza::RuchWzdluzKierunku(int KeyCode, bool stromy, long kolor)
{
    Plotno& p = *okno_.pic1;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x, xmax = pl.pd.x, ymin = pl.pd.y, ymax = pl.lg.y;
    const double SM = SkalaUkladu * MnoznikZakresu;
    const double mg = SM * KrokX;
    const double vx = okno_.stan.WektorVx, vy = okno_.stan.WektorVy;
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawTrybRysowania(TrybRysowania::XorPiora);
    p.UstawKolorPiora(kolor);
    p.UstawGruboscPiora(okno_.stan.RozmiarKropki);
    // The point starts from PoczatekX and PoczatekY, or from SrodekX and SrodekY once there are
    // segments. It is drawn once here so that the erasing call below cancels it.
    if (okno_.plaszczyzna.rysunek.PoPrzerysowaniu) {
        RuchX2 = okno_.obiekty.LiczbaOdcinkow == 0 ? okno_.obiekty.PoczatekX : okno_.obiekty.SrodekX;
        RuchY2 = okno_.obiekty.LiczbaOdcinkow == 0 ? okno_.obiekty.PoczatekY : okno_.obiekty.SrodekY;
        okno_.plaszczyzna.rysunek.PoPrzerysowaniu = false;
        p.PunktRysuj(RuchX2, RuchY2);
        KierunekRuchu = 1;
    }
    p.PunktRysuj(RuchX2, RuchY2);
    const int k = KierunekRuchu;
    const bool poziomo = KeyCode == kod::Lewo || KeyCode == kod::Prawo;
    // A direction parallel to an axis has no usable slope for one of the two key pairs, so the
    // point moves straight along x or y and the other coordinate is held at the anchor.
    if (vx == 0 || vy == 0) {
        const double krok = 0.1 * SM * k;
        if (poziomo) {
            RuchX2 += KeyCode == kod::Prawo ? krok : -krok;
            RuchY2 = okno_.obiekty.PoczatekY;
        } else {
            RuchY2 += KeyCode == kod::Gora ? krok : -krok;
            RuchX2 = okno_.obiekty.PoczatekX;
        }
        // Past the margin mg the point comes back at the opposite margin: with limits -5 and 5 and
        // mg = 0.5, a value of 5.6 becomes -5.5.
        auto zawin = [&](double& v, double lo, double hi) {
            if (v > hi + mg)
                v = lo - mg;
            else if (v < lo - mg)
                v = hi + mg;
        };
        zawin(RuchY2, ymin, ymax);
        zawin(RuchX2, xmin, xmax);
    } else {
        // Left and Right follow the vector, Up and Down its perpendicular; b puts that line
        // through the present point.
        const double m = poziomo ? vy / vx : -vx / vy;
        const double b = RuchY2 - RuchX2 * m;
        // The cosine turns a step along the line into a step in x, so the point covers the same
        // distance at any slope. For m = 0.75 it is 0.8: with SM = 1, x changes by 0.08, y by 0.06
        // and the distance is 0.1.
        const double c = std::fabs(std::cos(std::atan(std::fabs(m))));
        const double krok = 0.1 * SM * c * k;
        // For a falling line the default already suits Up, as a smaller x means a larger y. With
        // stromy unset and m > 0 the two vertical keys swap sign to keep that; with stromy set, Up
        // goes towards larger x and Down towards smaller x for both signs of m.
        double s = KeyCode == kod::Prawo || KeyCode == kod::Dol ? krok : -krok;
        if (stromy && m != 0 && KeyCode == kod::Dol) s = -krok;
        if (stromy && m != 0 && KeyCode == kod::Gora) s = krok;
        if (!stromy && m > 0 && KeyCode == kod::Gora) s = krok;
        if (!stromy && m > 0 && KeyCode == kod::Dol) s = -krok;
        RuchX2 += s;
        RuchY2 = RuchX2 * m + b;
        // On a slanted line the point does not wrap: the stored sign flips, so pressing the same
        // key next time walks back along the line.
        if (RuchY2 > ymax + mg || RuchY2 < ymin - mg || RuchX2 > xmax + mg || RuchX2 < xmin - mg)
            KierunekRuchu = -KierunekRuchu;
    }
    p.PunktRysuj(RuchX2, RuchY2);
    const std::string tx = Liczba(RuchX2, 2), ty = Liczba(RuchY2, 2);
    if (!Zaznaczony(okno_.narzedzia.check_wektor) && Widoczny(okno_.pasek.t_row[0])) {
        UstawNapis(okno_.pasek.t_row[0], tx);
        UstawNapis(okno_.pasek.t_row[1], ty);
    }
    TekstyXY[0][0] = TekstyWspolczynnikow[11][0] = tx;
    TekstyXY[0][1] = TekstyWspolczynnikow[11][1] = ty;
    Fokus(okno_.pic1);
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    // The shared anchors get float copies, while RuchX2 and RuchY2 keep the full values the next
    // step needs to erase this very dot.
    okno_.obiekty.PoczatekX = okno_.obiekty.PunktBazowyX = static_cast<float>(RuchX2);
    okno_.obiekty.PoczatekY = okno_.obiekty.PunktBazowyY = static_cast<float>(RuchY2);
    okno_.obiekty.KlikX = okno_.obiekty.OdcinekX2 = okno_.obiekty.KoniecX = RuchX2;
    okno_.obiekty.KlikY = okno_.obiekty.OdcinekY2 = okno_.obiekty.KoniecY = RuchY2;
}

}  // namespace narvoA
