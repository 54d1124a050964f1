// The moves between a press and its release: what the press grabbed is
// dragged, or the new stroke's rubber band follows the pointer. Every band
// is drawn in invert mode, so drawing the previous shape again erases it.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "geometry/geometria.h"
#include "geometry/okregi.h"
#include "geometry/tolerancja.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The texts written into the boxes during a move are rounded the same way as on release, so they
// do not jump when the button goes up.
std::string Dwa(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 2));
}

// The y of line l at x.
double YNaProstej(const Prosta& l, double x)
{
    return l.y1 - (l.y1 - l.y2) * (l.x1 - x) / (l.x1 - l.x2);
}

}  // namespace

// Corrects the pointer position, then moves whatever is held; several kinds of object can move at
// once, and the rubber band appears only when none did. Radii and whole segments are written into
// the records here, while aspects and circle centres wait for the release.
void Geometria::pic1_MouseMove(int Button, int, double X, double Y)
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    if (obiekty.NarzedziePunkt || BlokadaMyszy) {
        // The first move after the lock only picks the tool and lifts the lock; until then
        // pic1_MouseUp ignores releases.
        if (BlokadaMyszy) {
            WybierzNarzedzieKlawiszy(OkragPoWczytaniu ? Narzedzie::Okrag : Narzedzie::Odcinek);
            BlokadaMyszy = false;
        }
        return;
    }
    // With the drawing mode off a move changes nothing.
    if (!Zaznaczony(o.kolumnaPrawa.Check[3])) return;
    if ((Button & kPrzyciskLewy) == 0) {
        PioroKreski();
        return;
    }
    // The position before this move is kept, because each held object must erase itself from there
    // although the ones handled earlier have already changed gest.
    const float px = gest.BiezacyX, py = gest.BiezacyY;
    if (!o.plaszczyzna.UkladR()) {
        X = std::max(X, 0.0);
        Y = std::max(Y, 0.0);
    }
    p.UstawTrybRysowania(TrybRysowania::Odwroc);
    if (Zaznaczony(o.kolumnaPrawa.Check[4])) {
        X = DoPolowek(X);
        Y = DoPolowek(Y);
    }
    // A filled shape would invert its whole inside along with the outline.
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    bool przeciagniete = false;
    if (obiekty.OkragAspekt >= 0 && obiekty.OkragAspekt < obiekty.LiczbaOkregow) {
        const Okrag& c = obiekty.Okregi[static_cast<std::size_t>(obiekty.OkragAspekt)];
        // The record still has the old aspect, so the shape to erase is worked out again from the
        // old pointer position, and the new one from the position stored in between.
        RysujOkrag(c, c.sx, c.sy, c.r, std::hypot(gest.BiezacyX - c.sx, gest.BiezacyY - c.sy) / c.r);
        gest.BiezacyX = static_cast<float>(X);
        gest.BiezacyY = static_cast<float>(Y);
        RysujOkrag(c, c.sx, c.sy, c.r, std::hypot(gest.BiezacyX - c.sx, gest.BiezacyY - c.sy) / c.r);
        przeciagniete = true;
    } else if (obiekty.LiczbaZmienianychOkr > 0) {
        // Saved before the loop, whose first pass overwrites this radius. When the reference
        // circle grows from 2 to 3, a concentric one of 4 becomes 4 * 3 / 2 = 6.
        const float r0 = obiekty.Okregi[static_cast<std::size_t>(obiekty.OkregiZmieniane[1])].r;
        for (int k = 1; k <= obiekty.LiczbaZmienianychOkr; ++k) {
            Okrag& c = obiekty.Okregi[static_cast<std::size_t>(obiekty.OkregiZmieniane[static_cast<std::size_t>(k)])];
            // Has to come before the radius is changed, because the old outline can be erased only
            // with the old value.
            RysujOkrag(c, c.sx, c.sy, c.r, c.aspekt);
            const float wzorzec = obiekty.Okregi[static_cast<std::size_t>(obiekty.OkregiZmieniane[1])].r;
            // Circles sharing the reference circle's centre keep their ratio.
            c.r = obiekty.WspolnySrodek[static_cast<std::size_t>(k)] == -1 && r0 != 0
                      ? c.r * wzorzec / r0
                      : static_cast<float>(std::hypot(X - c.sx, Y - c.sy));
            RysujOkrag(c, c.sx, c.sy, c.r, c.aspekt);
        }
        gest.BiezacyX = static_cast<float>(X);
        gest.BiezacyY = static_cast<float>(Y);
        const Okrag& ostatni = obiekty.Okregi[static_cast<std::size_t>(
            obiekty.OkregiZmieniane[static_cast<std::size_t>(obiekty.LiczbaZmienianychOkr)])];
        DanieOkregu(4, std::hypot(gest.BiezacyX - ostatni.sx, gest.BiezacyY - ostatni.sy));
        przeciagniete = true;
    }
    // Not an else branch: a centre may be held together with the ends of segments, and both have
    // to follow the pointer.
    if (obiekty.LiczbaPrzesuwanychOkr > 0) {
        PrzeciagnijSrodki(px, py, X, Y);
        DanieOkregu(0, X);
        DanieOkregu(1, Y);
        przeciagniete = true;
    }
    if (obiekty.LiczbaChwyconychOdc > 0) {
        for (int k = 1; k <= obiekty.LiczbaChwyconychOdc; ++k) {
            const int j = obiekty.OdcinkiChwycone[static_cast<std::size_t>(k)];
            // Reset for each segment, since the circles and the previous pass may have advanced
            // the position already.
            gest.BiezacyX = px;
            gest.BiezacyY = py;
            p.UstawStylLinii(static_cast<StylLinii>(obiekty.Odcinki[static_cast<std::size_t>(j)].styl));
            MouseMoveOdc(j, X, Y);
        }
        przeciagniete = true;
    } else if (obiekty.OdcinekPrzesuwany >= 0) {
        PrzesunOdcinek(X, Y);
        przeciagniete = true;
    }
    if (!przeciagniete) Gumka(X, Y);
    obiekty.RuchMyszy = 1;
    PioroKreski();
}

// Draws the circles at the pointer without touching their records; KoniecOkregow writes the
// centres. The circles are held still in some cases where the segment dragged with them is tied to
// a line.
void Geometria::PrzeciagnijSrodki(float px, float py, double X, double Y)
{
    gest.RuchOkregowWstrzymany = false;
    if (obiekty.LiczbaProstych > 0 && obiekty.LiczbaChwyconychOdc > 0) {
        const int j = obiekty.OdcinkiChwycone[1];
        const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(j)];
        const bool naProstej1 = obiekty.ProstaKonca[j][1] >= 0, naProstej2 = obiekty.ProstaKonca[j][2] >= 0;
        // Holding an end of the first held segment stops the circles if either of its ends lies on
        // a line. The next test lifts the stop when the opposite end is the one on a line and the
        // ends differ in x, so the order of the two matters.
        if ((px == d.x1 && py == d.y1) || (px == d.x2 && py == d.y2))
            gest.RuchOkregowWstrzymany = naProstej1 || naProstej2;
        if (d.x1 != d.x2 && ((px == d.x1 && naProstej2) || (px == d.x2 && naProstej1)))
            gest.RuchOkregowWstrzymany = false;
    }
    for (int k = 1; k <= obiekty.LiczbaPrzesuwanychOkr; ++k) {
        const Okrag& c =
            obiekty.Okregi[static_cast<std::size_t>(obiekty.OkregiPrzesuwane[static_cast<std::size_t>(k)])];
        gest.BiezacyX = px;
        gest.BiezacyY = py;
        // Comes after the reset above, so a stopped circle leaves the old position in gest and its
        // outline on the canvas.
        if (gest.RuchOkregowWstrzymany) continue;
        RysujOkrag(c, gest.BiezacyX, gest.BiezacyY, c.r, c.aspekt);
        gest.BiezacyX = static_cast<float>(X);
        gest.BiezacyY = static_cast<float>(Y);
        RysujOkrag(c, gest.BiezacyX, gest.BiezacyY, c.r, c.aspekt);
    }
}

// A segment moved as a whole; ends that lie on lines stay on them.
void Geometria::PrzesunOdcinek(double X, double Y)
{
    Plotno& p = *okno_->pic1;
    const int j = obiekty.OdcinekPrzesuwany;
    Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(j)];
    // Gives null both for an end without a line and for an index outside the present lines, so the
    // code below needs to test only the pointer.
    const auto prosta = [&](int e) -> const Prosta* {
        const int l = obiekty.ProstaKonca[j][e];
        return l >= 0 && l < obiekty.LiczbaProstych ? &obiekty.Proste[static_cast<std::size_t>(l)] : nullptr;
    };
    const Prosta *L1 = prosta(1), *L2 = prosta(2);
    // Each end moves by its own target minus the grab point. With no lines involved both targets
    // are the pointer, and the segment shifts unchanged.
    const double gx = gest.ChwytX, gy = gest.ChwytY;
    double t1x = X, t1y = Y, t2x = X, t2y = Y;
    // The target of an end on line l keeps that end on it.
    const auto naProstej = [&](const Prosta& l, double ex, double ey, double& tx, double& ty) {
        if (l.x1 != l.x2)
            ty = gy + (YNaProstej(l, ex) - ey);
        else
            tx = gx;
    };
    if (L1 && L2 && obiekty.ProstaKonca[j][1] != obiekty.ProstaKonca[j][2]) {
        // Both lines are put in the form ax + by = c and solved by determinants. For y = 0 through
        // (0, 0), (1, 0) and x = 2 through (2, 0), (2, 1) the determinant is 1 and the crossing is
        // (2, 0). A determinant near zero means parallel lines, which have no crossing to scale
        // from.
        const double a1 = L1->y2 - L1->y1, b1 = L1->x1 - L1->x2, c1 = a1 * L1->x1 + b1 * L1->y1;
        const double a2 = L2->y2 - L2->y1, b2 = L2->x1 - L2->x2, c2 = a2 * L2->x1 + b2 * L2->y1;
        const double D = a1 * b2 - a2 * b1;
        if (std::fabs(D) > 0.001) {
            const double ix = (c1 * b2 - c2 * b1) / D, iy = (c2 * a1 - c1 * a2) / D;
            naProstej(*L1, d.x1, d.y1, t1x, t1y);
            const double nx1 = d.x1 + (t1x - gx), ny1 = d.y1 + (t1y - gy);
            // An end at the crossing leaves no factor: the segment stays.
            if (d.x1 == ix || d.y1 == iy) return;
            // The second end is scaled from the crossing by the same factor as the first. With the
            // crossing at x = 0, a first end going from 2 to 3 takes the second from 4 to 6.
            const double nx2 = ix + (d.x2 - ix) * (nx1 - ix) / (d.x1 - ix);
            const double ny2 = iy + (d.y2 - iy) * (ny1 - iy) / (d.y1 - iy);
            t2x = gx + (nx2 - d.x2);
            t2y = gy + (ny2 - d.y2);
        } else if (L2->x1 != L2->x2) {
            t1y = gy + (YNaProstej(*L1, d.x1) - d.y1);
            t2y = gy + (YNaProstej(*L2, d.x2) - d.y2);
        } else {
            t1x = t2x = gx;
        }
    } else if (L1) {
        naProstej(*L1, d.x1, d.y1, t1x, t1y);
        // The free end takes the same target, so the segment keeps its length and direction.
        t2x = t1x;
        t2y = t1y;
    } else if (L2) {
        naProstej(*L2, d.x2, d.y2, t1x, t1y);
        t2x = t1x;
        t2y = t1y;
    }
    // Erased before the record changes and drawn again after it, both times from the stored
    // floats, so the next move can erase exactly this line.
    p.Linia(d.x1, d.y1, d.x2, d.y2);
    d.x1 = static_cast<float>(d.x1 + (t1x - gx));
    d.y1 = static_cast<float>(d.y1 + (t1y - gy));
    d.x2 = static_cast<float>(d.x2 + (t2x - gx));
    d.y2 = static_cast<float>(d.y2 + (t2y - gy));
    p.Linia(d.x1, d.y1, d.x2, d.y2);
    // The grab point advances to the target of the first end, not to the pointer, so the next
    // shift is counted from there.
    gest.ChwytX = static_cast<float>(t1x);
    gest.ChwytY = static_cast<float>(t1y);
}

// The rubber band of a new stroke: a circle around the press point with the
// circle tool, else a line from it; the boxes follow.
void Geometria::Gumka(double X, double Y)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const double cx = gest.BiezacyX, cy = gest.BiezacyY;
    if (obiekty.NarzedzieOkrag) {
        // Here gest keeps the centre and PoczatekX, PoczatekY carry the pointer; KoniecOkregow
        // relies on this when it measures the radius.
        p.Okrag(cx, cy, std::hypot(obiekty.PoczatekX - cx, obiekty.PoczatekY - cy));
        obiekty.PoczatekX = static_cast<float>(X);
        obiekty.PoczatekY = static_cast<float>(Y);
        const double r = std::hypot(obiekty.PoczatekX - cx, obiekty.PoczatekY - cy);
        p.Okrag(cx, cy, r);
        if (r > 0.01) DanieOkregu(4, r, true);
        return;
    }
    p.Linia(obiekty.PoczatekX, obiekty.PoczatekY, cx, cy);
    gest.BiezacyX = static_cast<float>(X);
    gest.BiezacyY = static_cast<float>(Y);
    // The band is drawn from the same stored values that will erase it.
    p.Linia(obiekty.PoczatekX, obiekty.PoczatekY, gest.BiezacyX, gest.BiezacyY);
    const double d = std::hypot(obiekty.PoczatekX - X, obiekty.PoczatekY - Y);
    if (d >= 0.1) DanieOkregu(4, d, true);
    if (!Widoczny(o.pasek.t_row[0]) || !o.pasek.row_param || o.pasek.row_param->Podniesiony()->isHidden()) return;
    // Pads with the given width less half the length of the text, and never with a negative count:
    // width 25 and a text of four characters give 23 spaces.
    const auto odstep = [](int szerokosc, const std::string& t) {
        return std::string(static_cast<std::size_t>(std::max(0.0, ZaokraglijParzyscie(szerokosc - t.size() / 2.0))),
                           ' ');
    };
    if (!Zaznaczony(o.narzedzia.check_wektor)) {
        const std::string y = Dwa(Y);
        UstawNapis(o.pasek.t_row[0], Dwa(X));
        UstawNapis(o.pasek.t_row[1], y + odstep(25, y) + "d=" + Dwa(d));
    } else if (!obiekty.NarzedzieOdcinek) {
        const std::string y = Dwa(Y - obiekty.PoczatekY);
        UstawNapis(o.pasek.t_row[0], Dwa(X - obiekty.PoczatekX));
        UstawNapis(o.pasek.t_row[1], y + odstep(24, y) + "|v|=" + Dwa(d));
    }
}

}  // namespace narvoA
