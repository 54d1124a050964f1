// The figures of a stroke drawn with a modifier key: Alt builds a rhombus of
// two equilateral triangles, Shift on the second side completes the
// parallelogram (a rectangle when the sides are axis-parallel), Ctrl a right
// triangle on the stroke as hypotenuse.
#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <cmath>

#include "common/stan_okna.h"
#include "common/tablice.h"
#include "geometry/figury.h"
#include "geometry/geometria.h"
#include "geometry/tolerancja.h"
#include "geometry/wielokaty.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Shorter strokes are slips of the hand: their figure stores no segments.
constexpr double kNajkrotszy = 0.05;

}  // namespace

// The segment tool must be chosen, and then one of two options decides: the transformations
// panel's own while that panel is visible, otherwise the one in the right column.
bool Geometria::OdcinkiRysowane() const
{
    const OknoGeometrii& o = *okno_;
    if (!Zaznaczony(o.narzedzia.check_odcinek)) return false;
    return Widoczny(o.boczny.Panel_przek) ? Zaznaczony(o.boczny.rys_przek) : Zaznaczony(o.kolumnaPrawa.Check[3]);
}

// The boxes receive the full values and only the texts are rounded. Index 4 is the radius in both,
// next to the centre at 0 and 1.
void Geometria::TekstyOkregu(double x, double y, double r, int cyfryPromienia)
{
    DanieOkregu(0, x);
    DanieOkregu(1, y);
    DanieOkregu(4, r);
    TekstyWspolczynnikow[11][0] = Zaokraglony(x, 5);
    TekstyWspolczynnikow[11][1] = Zaokraglony(y, 5);
    TekstyWspolczynnikow[11][4] = Zaokraglony(r, cyfryPromienia);
}

// Shift is compared as a whole value, so anything but these three leaves the stroke's ends alone.
// The null checks here cover the three workers, which use the window and the canvas without
// testing them.
void Geometria::FiguraZKlawiszem(int Shift, double& px, double& py, double& rx, double& ry)
{
    if (!okno_ || !okno_->pic1) return;
    if (Shift == kAlt) {
        RombKreski(px, py, rx, ry);
    } else if (Shift == kShift && obiekty.LiczbaBokow == 1) {
        RownoleglobokKreski(px, py, rx, ry);
    } else if (Shift == kCtrl) {
        TrojkatProstokatny(px, py, rx, ry);
    }
}

void Geometria::RombKreski(double& px, double& py, double& rx, double& ry)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const long kolor = static_cast<long>(KolorRysowania);
    const bool dluga = std::hypot(rx - px, ry - py) >= Tolerancja(kNajkrotszy);
    PioroKreski();
    p.Linia(px, py, rx, ry, kolor);
    // The direction comes from the current vector, not from the stroke's ends, so rho is the
    // inscribed radius only while that vector runs along the stroke.
    const Romb r = RombNaKresce({px, py}, {rx, ry}, {o.stan.WektorVx, o.stan.WektorVy});
    // The stroke is handed back as running from A to B, that is from right to left: one drawn from
    // (0, 0) to (2, 0) returns as (2, 0) to (0, 0).
    px = r.A.x;
    py = r.A.y;
    rx = r.B.x;
    ry = r.B.y;
    p.Linia(r.B.x, r.B.y, r.C.x, r.C.y, kolor);
    p.Linia(r.C.x, r.C.y, r.D.x, r.D.y, kolor);
    p.Linia(r.D.x, r.D.y, r.A.x, r.A.y, kolor);
    TekstyOkregu(r.M.x, r.M.y, r.rho, 7);
    p.PunktRysuj(r.M.x, r.M.y, kolor);
    obiekty.RuchMyszy = 0;
    obiekty.KatDwaBoki = 0;
    obiekty.KoniecX = obiekty.KlikX = r.M.x;
    obiekty.KoniecY = obiekty.KlikY = r.M.y;
    obiekty.PunktBazowyX = static_cast<float>(r.M.x);
    obiekty.PunktBazowyY = static_cast<float>(r.M.y);
    UstawBok(1, r.A, r.B);
    // A stroke too short still gets its drawing, circle texts and side 1, but stores no segments
    // and leaves the transformation parameters untouched.
    if (OdcinkiRysowane() && dluga) {
        // The side opposite AB, kept from D to C so that it points the same way as AB.
        obiekty.DrugiBok[1] = static_cast<float>(r.D.x);
        obiekty.DrugiBok[2] = static_cast<float>(r.D.y);
        obiekty.DrugiBok[3] = static_cast<float>(r.C.x);
        obiekty.DrugiBok[4] = static_cast<float>(r.C.y);
        // AB is not among the segments stored here. A new segment takes the canvas's current
        // style, so the sides have to be stored before the pen turns dotted for the diagonals.
        NowyOdcinek(r.B.x, r.B.y, r.C.x, r.C.y);
        NowyOdcinek(r.C.x, r.C.y, r.D.x, r.D.y);
        NowyOdcinek(r.D.x, r.D.y, r.A.x, r.A.y);
        p.UstawStylLinii(StylLinii::Kropkowana);
        p.UstawGruboscPiora(1);
        p.Linia(r.B.x, r.B.y, r.D.x, r.D.y, kolor);
        p.Linia(r.A.x, r.A.y, r.C.x, r.C.y, kolor);
        NowyOdcinek(r.B.x, r.B.y, r.D.x, r.D.y);
        NowyOdcinek(r.A.x, r.A.y, r.C.x, r.C.y);
        // Back to the style of the option and the width of the gesture, so that the dotted pen
        // does not carry over to later drawing.
        p.UstawStylLinii(Zaznaczony(o.kolumnaPrawa.styl) ? StylLinii::Kreskowana : StylLinii::Ciagla);
        p.UstawGruboscPiora(static_cast<int>(std::lround(gest.SzerokoscLinii)));
        // The transformations of the panel start from the rhombus: the
        // diagonal AC as the axis, the centre for the other three.
        const auto cztery = [](double v) { return Zaokraglony(v, 4); };
        // The axis is kept as a, b, c of a·x + b·y = c, with c taken at C. For A (2, 0) and C (1,
        // 1.7321) the texts are 0.866, 0.5 and 1.7321, and A fits as well: 0.866 · 2 is about
        // 1.732.
        ParametryPrzek[1][1] = cztery(r.M.y - r.A.y);
        ParametryPrzek[1][2] = cztery(r.A.x - r.M.x);
        ParametryPrzek[1][3] = cztery(r.C.x * (r.M.y - r.A.y) + r.C.y * (r.A.x - r.M.x));
        for (int t : {2, 3, 4}) {
            // The centre starts at place 1 for transformation 2 but at place 2 for 3 and 4, whose
            // first place holds another parameter; that of 3 is left as it was.
            const int w = t == 2 ? 1 : 2;
            ParametryPrzek[t][w] = cztery(r.M.x);
            ParametryPrzek[t][w + 1] = cztery(r.M.y);
        }
        ParametryPrzek[4][1] = "-1";
        // At 2 the count no longer meets the test for the parallelogram, which wants exactly one
        // side.
        obiekty.LiczbaBokow = 2;
    }
    obiekty.OkragX = static_cast<float>(r.M.x);
    obiekty.OkragY = static_cast<float>(r.M.y);
    obiekty.PromienWielokata = static_cast<float>(r.rho);
}

void Geometria::RownoleglobokKreski(double& px, double& py, double& rx, double& ry)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const long kolor = static_cast<long>(KolorRysowania);
    const Odcinek& b1 = obiekty.BokiFigury[1];
    // The hatch spacing in the units of the plane. A value of 0 or less turns the growing of the
    // sides off.
    const double h = o.stan.OdstepKreskowania * SkalaUkladu * MnoznikZakresu;
    const Rownoleglobok w = RownoleglobokNaBokach({{b1.x1, b1.y1}, {b1.x2, b1.y2}}, {rx, ry}, h);
    const Pkt S = w.bok1.a, R = w.bok2.b, D = w.D;
    UstawBok(1, w.bok1.a, w.bok1.b);
    UstawBok(2, w.bok2.a, w.bok2.b);
    PioroKreski();
    p.Linia(S.x, S.y, w.bok1.b.x, w.bok1.b.y, kolor);
    p.Linia(w.bok2.a.x, w.bok2.a.y, R.x, R.y, kolor);
    p.Linia(R.x, R.y, D.x, D.y, kolor);
    p.Linia(D.x, D.y, S.x, S.y, kolor);
    if (OdcinkiRysowane()) {
        // Only the segments that the two strokes made take the snapped sides.
        const auto przenies = [this](int i, const OdcinekFigury& bok, const OdcinekFigury& kreska) {
            // An index of -1 means that the stroke made no segment, and the list may have become
            // shorter since.
            if (i < 0 || i >= obiekty.LiczbaOdcinkow) return;
            Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(i)];
            if (d.x1 != static_cast<float>(kreska.a.x) || d.y1 != static_cast<float>(kreska.a.y) ||
                d.x2 != static_cast<float>(kreska.b.x) || d.y2 != static_cast<float>(kreska.b.y))
                return;
            d.x1 = static_cast<float>(bok.a.x);
            d.y1 = static_cast<float>(bok.a.y);
            d.x2 = static_cast<float>(bok.b.x);
            d.y2 = static_cast<float>(bok.b.y);
        };
        przenies(gest.OdcinkiKresek[0], w.bok1, {{b1.x1, b1.y1}, {b1.x2, b1.y2}});
        przenies(gest.OdcinkiKresek[1], w.bok2, {{px, py}, {rx, ry}});
        NowyOdcinek(R.x, R.y, D.x, D.y);
        NowyOdcinek(D.x, D.y, S.x, S.y);
    }
    p.UstawGruboscPiora(1);
    const Pkt M{(S.x + R.x) / 2, (S.y + R.y) / 2};
    // Half the diagonal from the start of the second stroke to D. In a rectangle both diagonals
    // are equal, so this is the radius of the circle through all four corners.
    const double rho = std::hypot(D.x - px, D.y - py) / 2;
    TekstyOkregu(M.x, M.y, rho, 5);
    p.PunktRysuj(M.x, M.y, kolor);
    obiekty.RuchMyszy = 0;
    obiekty.KatDwaBoki = w.prosty ? -1 : 0;
    rx = R.x;
    ry = R.y;
    // A rectangle returns the second side, ending at the possibly moved R. Any other parallelogram
    // goes on to return the side from R to D, and D becomes the marked, end and base point.
    if (w.prosty) return;
    px = R.x;
    py = R.y;
    rx = D.x;
    ry = D.y;
    obiekty.ZaznaczonyX = obiekty.KoniecX = D.x;
    obiekty.ZaznaczonyY = obiekty.KoniecY = D.y;
    obiekty.PunktBazowyX = static_cast<float>(D.x);
    obiekty.PunktBazowyY = static_cast<float>(D.y);
}

void Geometria::TrojkatProstokatny(double& px, double& py, double& rx, double& ry)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const long kolor = static_cast<long>(KolorRysowania);
    obiekty.KatDwaBoki = 0;
    obiekty.PitagorasNowy = 0;
    // The counter advances on each call, even for a stroke too short to be stored, so repeating
    // the same stroke gives the next shape of triangle.
    const double alfa = KatTrojkataProstego(obiekty.LicznikKataProstego);
    const Pkt P{px, py}, R{rx, ry};
    const Pkt C = WierzcholekKataProstego(P, R, alfa);
    // The midpoint and half the length of the hypotenuse describe the circle through all three
    // corners.
    TekstyOkregu((px + rx) / 2, (py + ry) / 2, std::hypot(rx - px, ry - py) / 2, 7);
    PioroKreski();
    p.Linia(P.x, P.y, R.x, R.y, kolor);
    p.Linia(R.x, R.y, C.x, C.y, kolor);
    p.Linia(C.x, C.y, P.x, P.y, kolor);
    obiekty.RuchMyszy = 0;
    // Entry 0 is the hypotenuse, entries 1 and 2 are the legs that meet at C.
    UstawKonce(obiekty.BokiPitagorasa[0], P, R);
    UstawKonce(obiekty.BokiPitagorasa[1], P, C);
    UstawKonce(obiekty.BokiPitagorasa[2], R, C);
    UstawBok(1, P, R);
    // Only the start of the stroke moves, so the caller gets the leg from C to R. P and R were
    // copied above because px and py are lost here.
    px = C.x;
    py = C.y;
    // With one side counted, a following Shift stroke can complete a parallelogram on side 1,
    // which is the hypotenuse P-R.
    obiekty.LiczbaBokow = 1;
    obiekty.KoniecX = C.x;
    obiekty.KoniecY = C.y;
    obiekty.PunktBazowyX = static_cast<float>(C.x);
    obiekty.PunktBazowyY = static_cast<float>(C.y);
    // The length is measured from P, since px and py already hold C and would give the leg. The
    // hypotenuse is not stored here.
    if (OdcinkiRysowane() && std::hypot(rx - P.x, ry - P.y) >= Tolerancja(kNajkrotszy)) {
        NowyOdcinek(C.x, C.y, R.x, R.y);
        NowyOdcinek(C.x, C.y, P.x, P.y);
    }
}

void Geometria::UstawBok(int i, Pkt a, Pkt b)
{
    UstawKonce(obiekty.BokiFigury[static_cast<std::size_t>(i)], a, b);
}

}  // namespace narvoA
