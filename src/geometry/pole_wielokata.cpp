// The area key row_pow: what the pupil has just drawn is closed into a
// polygon and hatched (or the region between a graph and a line, or two
// graphs), and the polygon is stored, so that every redraw hatches it again
// with the same lines.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "geometry/litery.h"
#include "geometry/tolerancja.h"
#include "geometry/wielokaty.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The comparison is exact, with no tolerance, and a segment drawn from the other end counts as the
// same one.
bool TeSameKonce(const Odcinek& d, const Odcinek& b)
{
    return (d.x1 == b.x1 && d.y1 == b.y1 && d.x2 == b.x2 && d.y2 == b.y2) ||
           (d.x1 == b.x2 && d.y1 == b.y2 && d.x2 == b.x1 && d.y2 == b.y1);
}

}  // namespace

// Both the polygon and the graph hatching take their spacing from here, so it follows the layout
// scale and the range at the moment of drawing.
double Geometria::OdstepKresek() const
{
    return okno_->stan.OdstepKreskowania * SkalaUkladu * MnoznikZakresu;
}

// Leaves the pen one unit wide and in the polygon's line style; a caller that draws afterwards has
// to set its own pen again.
void Geometria::RysujKreskowanie(const Wielokat& w)
{
    Plotno& p = *okno_->pic1;
    p.UstawStylLinii(w.styl ? StylLinii::Kropkowana : StylLinii::Ciagla);
    p.UstawGruboscPiora(1);
    for (const LiniaKreskowania& l : Kreskowanie(w, OdstepKresek()))
        p.Linia(l.x1, l.y1, l.x2, l.y2, static_cast<long>(w.kolor));
}

// The list is counted from 1: the counter is raised before the copy, so slot 0 stays unused and
// the last polygon lies at LiczbaWielokatow. A refused polygon is not in the list that
// PrzerysujWielokaty walks.
bool Geometria::ZapiszWielokat(const Wielokat& w)
{
    if (obiekty.LiczbaWielokatow >= kMaksWielokatow || w.liczbaBokow > kMaksBokowWielokata) return false;
    obiekty.Wielokaty[static_cast<std::size_t>(++obiekty.LiczbaWielokatow)] = w;
    return true;
}

// A side of the figure becomes a segment unless a segment with its ends
// (a stroke that drew it) is there already.
void Geometria::BokJakoOdcinek(const Odcinek& b, Kolor kolor)
{
    for (int i = 0; i < obiekty.LiczbaOdcinkow; ++i)
        if (TeSameKonce(obiekty.Odcinki[static_cast<std::size_t>(i)], b)) return;
    const int styl = static_cast<int>(okno_->pic1->Styl());
    // A negative result means no segment was added, and then JestObraz keeps its value.
    if (narvoA::NowyOdcinek(obiekty, b.x1, b.y1, b.x2, b.y2, styl, kolor, 0, false) < 0) return;
    obiekty.JestObraz = false;
}

void Geometria::row_pow_Click()
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    Obiekty& f = obiekty;
    const bool wektorowo = Zaznaczony(o.narzedzia.check_wektor);
    // In vector mode the key hatches only with a graph present or a regular polygon; with pan
    // pressed it does not hatch at all. Otherwise just the side count is written.
    if (!Wcisniety(o.kolumnaPrawa.pan) && (!wektorowo || JestWykres || f.WielokatForemny == -1)) {
        f.ZmianaObiektow = -1;
        Pokaz(o.pasek.Text5, false);
        PioroKreski();
        if (f.KatDwaBoki == -1)
            RysujRownoleglobok();
        else
            ZamknijIWypelnij();
        PiszLiczbeBokow();
        if (f.FiguraDomknieta == -1) {
            // The same side may close a triangle with the next point.
            f.LiczbaBokow = 1;
            // Without this the next press would skip Zamknij and hatch without closing the new
            // triangle.
            f.FiguraZamknieta = 0;
            Odcinek& b = f.BokiFigury[1];
            b.x1 = f.TrojkatOdc[0];
            b.y1 = f.TrojkatOdc[1];
            b.x2 = f.TrojkatOdc[2];
            b.y2 = f.TrojkatOdc[3];
        }
    } else {
        PiszLiczbeBokow();
    }
    // Runs on both paths, so the radio button decides the colour of the next stroke even when
    // nothing was hatched.
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    Fokus();
}

// Closes the sides drawn so far, then hatches either the region of a graph, when at most one side
// is left, or the polygon itself. The order matters: two verticals are first reduced to one side,
// and the closing may change the number of sides on which the choice rests.
void Geometria::ZamknijIWypelnij()
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    Obiekty& f = obiekty;
    const Odcinek& s1 = f.BokiFigury[1];
    if ((IndeksWykresu == 0 || DrugiWykres) && f.LiczbaBokow == 2 && s1.x1 == s1.x2) {
        // Two verticals bound an interval of the x axis.
        const float a = s1.x1, b = f.BokiFigury[2].x2;
        // s1 refers into this array, so both x values had to be copied before the clearing.
        // Verticals at x = 3 and then x = -1 leave one side running from -1 to 3.
        f.BokiFigury.fill({});
        f.LiczbaBokow = 1;
        Odcinek& os = f.BokiFigury[1];
        os.x1 = std::min(a, b);
        os.x2 = std::max(a, b);
        f.PoczatekX = os.x1;
        f.PoczatekY = 0;
    }
    if (f.LiczbaBokow == 0 && LiczbaPunktowWykresu <= 0) {
        PokazKomunikat(PoJezyku("Narysuj najpierw wykres funkcji, \xB3"
                                "aman\xB9, odcinek i punkt, trzy punkty albo "
                                "dwa odcinki.\n(Je\xBF"
                                "eli narysujesz tylko odcinek to musi by\xE6 wpierw narysowany "
                                "wykres funkcji.)",
                                "Draw a graph of the function first, broken, and stretch the point, three points "
                                "or two episodes."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    // A figure already closed is not closed again, so repeated presses only add hatching.
    if (f.FiguraZamknieta == 0) Zamknij();
    // Read after Zamknij, which can add a side.
    const int n = f.LiczbaBokow;
    const bool w0 = Wcisniety(o.pasek.wypel[0]), w1 = Wcisniety(o.pasek.wypel[1]);
    const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
    if (n <= 1 && LiczbaPunktowWykresu > 0) {
        WypelnijWykres();
        return;
    }
    Wielokat w = WielokatFigury(f, n, w0, w1, kropki ? 1 : 0, KolorRysowania);
    RysujKreskowanie(w);
    // The sides are drawn over the hatching, and PioroKreski comes first because the hatching has
    // changed the pen's width and style.
    if (n == 3 || w.czworokat) {
        PioroKreski();
        for (int i = 1; i <= n; ++i) {
            const Odcinek& b = f.BokiFigury[static_cast<std::size_t>(i)];
            p.Linia(b.x1, b.y1, b.x2, b.y2, static_cast<long>(KolorRysowania));
        }
    }
    if (n > 1) ZapiszWielokat(w);
    // Sides 1, 2, 3 become 2, 3, 1. The polygon was stored above, before the turn, so its redraw
    // keeps the direction just used.
    if (n == 3) {
        // The next press hatches parallel to the next side.
        std::rotate(f.BokiFigury.begin() + 1, f.BokiFigury.begin() + 2, f.BokiFigury.begin() + 4);
    }
}

void Geometria::Zamknij()
{
    Obiekty& f = obiekty;
    int n = f.LiczbaBokow;
    const Odcinek& s1 = f.BokiFigury[1];
    const Odcinek& s3 = f.BokiFigury[3];
    // Fewer than three sides, or three whose last end comes within 0.1 of the start in both x and
    // y, go to DomknijWielokat. With the start at (0, 0), a third side ending at (0.05, -0.08)
    // counts as closed, while one ending at (1, 2) gets a fourth side below.
    if (n < 3 || (n == 3 && std::fabs(s1.x1 - s3.x2) <= 0.1 && std::fabs(s1.y1 - s3.y2) <= 0.1)) {
        DomknijWielokat(f);
    } else {
        f.CzworokatDomkniety = false;
        Odcinek& ostatni = f.BokiFigury[static_cast<std::size_t>(n)];
        // An end that falls in the starting place is moved exactly onto it, so no tiny extra side
        // arises.
        if (JednoMiejsce(ostatni.x2, ostatni.y2, s1.x1, s1.y1)) {
            ostatni.x2 = s1.x1;
            ostatni.y2 = s1.y1;
        } else if (n < kMaksBokow) {
            // ostatni was bound before n grows and still means the previous last side, from whose
            // end the new one starts. At kMaksBokow sides none is added.
            Odcinek& zamykajacy = f.BokiFigury[static_cast<std::size_t>(++n)];
            zamykajacy = Odcinek{};
            zamykajacy.x1 = ostatni.x2;
            zamykajacy.y1 = ostatni.y2;
            zamykajacy.x2 = s1.x1;
            zamykajacy.y2 = s1.y1;
            okno_->pic1->Linia(zamykajacy.x1, zamykajacy.y1, zamykajacy.x2, zamykajacy.y2,
                               static_cast<long>(KolorRysowania));
            BokJakoOdcinek(zamykajacy, KolorRysowania);
            f.LiczbaBokow = n;
        }
    }
    // Sides that DomknijWielokat supplied have no stroke behind them; BokJakoOdcinek adds those
    // and skips the drawn ones. Figures closed in the branch above have CzworokatDomkniety false
    // and have recorded their closing side already.
    if (f.LiczbaBokow == 3 || (f.LiczbaBokow == 4 && f.CzworokatDomkniety))
        for (int i = 1; i <= f.LiczbaBokow; ++i)
            BokJakoOdcinek(f.BokiFigury[static_cast<std::size_t>(i)], KolorRysowania);
    f.FiguraZamknieta = -1;
}

// Gathers the interval, the bounding line, the view and the pressed region keys into one record;
// KreskowanieWykresu works out the lines and dots from it, and only the drawing is done here.
void Geometria::WypelnijWykres()
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const Obiekty& f = obiekty;
    ObszarWykresu w;
    const Odcinek& s1 = f.BokiFigury[1];
    // With no side drawn the whole drawing domain is hatched; otherwise the side's ends bound it,
    // in either order.
    if (f.LiczbaBokow == 0) {
        w.x1 = DziedzinaRysowania.Lewy;
        w.x2 = DziedzinaRysowania.Prawy;
    } else {
        w.x1 = std::min(s1.x1, s1.x2);
        w.x2 = std::max(s1.x1, s1.x2);
        // The side becomes the line y = a·x + b: ends (0, 1) and (2, 5) give a = 2, b = 1. A
        // vertical side would divide by zero, so a and b keep their initial values.
        if (s1.x2 != s1.x1) {
            w.a = (s1.y2 - s1.y1) / (s1.x2 - s1.x1);
            w.b = s1.y1 - w.a * s1.x1;
        }
    }
    w.h = OdstepKresek();
    w.krokX = KrokX;
    w.skala = SkalaUkladu * MnoznikZakresu;
    w.lewo = o.plaszczyzna.lg.x;
    w.gora = o.plaszczyzna.lg.y;
    w.prawo = o.plaszczyzna.pd.x;
    w.dol = o.plaszczyzna.pd.y;
    w.liczba = LiczbaPunktowWykresu;
    w.indeks = IndeksWykresu;
    w.drugi = DrugiWykres;
    const auto& rib = o.kolumnaPrawa.rib_pole;
    w.doGory = Wcisniety(rib[3]);
    w.doDolu = Wcisniety(rib[4]);
    w.ponizej = Wcisniety(rib[5]);
    w.powyzej = Wcisniety(rib[6]);
    // The flag is the reverse of the box: ticking it turns the dots off.
    w.kropkiRozwiazan = !Zaznaczony(o.kolumnaPrawa.Check[3]);
    const KreskowanieObszaru k = KreskowanieWykresu(w, PunktyWykresuX, PunktyWykresuY);
    p.UstawGruboscPiora(1);
    const long kolor = static_cast<long>(KolorRysowania);
    for (const LiniaKreskowania& l : k.linie)
        p.Linia(l.x1, l.y1, l.x2, l.y2, kolor);
    if (k.kropki.empty()) return;
    p.UstawGruboscPiora(2);
    for (const Pkt& d : k.kropki)
        p.PunktRysuj(d.x, d.y, kolor);
}

// Completes two drawn sides to a parallelogram, hatches and stores it. The sides are filled in by
// hand, so WielokatFigury is asked for 0 sides and the count is set to 4 afterwards.
void Geometria::RysujRownoleglobok()
{
    OknoGeometrii& o = *okno_;
    Obiekty& f = obiekty;
    const Kolor kolor = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorDrugi : KolorWykresu1;
    const Odcinek &s1 = f.BokiFigury[1], &s2 = f.BokiFigury[2];
    Wielokat w = WielokatFigury(f, 0, Wcisniety(o.pasek.wypel[0]), Wcisniety(o.pasek.wypel[1]),
                                Zaznaczony(o.kolumnaPrawa.styl) ? 1 : 0, kolor);
    w.liczbaBokow = 4;
    // Set for every parallelogram made here, whatever its angles.
    w.prostokat = true;
    // A-B and B-C drawn, D = A + C - B.
    const float ax = s1.x1, ay = s1.y1, bx = s1.x2, by = s1.y2, cx = s2.x2, cy = s2.y2;
    // A = (0, 0), B = (2, 0), C = (3, 1) give D = (1, 1).
    const float dx = ax + cx - bx, dy = ay + cy - by;
    w.boki[1] = {ax, ay, bx, by};
    w.boki[2] = {bx, by, cx, cy};
    w.boki[3] = {cx, cy, dx, dy};
    w.boki[4] = {dx, dy, ax, ay};
    RysujKreskowanie(w);
    ZapiszWielokat(w);
    // The two sides are used up, so the side count starts again from zero.
    f.LiczbaBokow = 0;
    o.pic1->UstawStylLinii(StylLinii::Ciagla);
}

void Geometria::PrzerysujWielokaty()
{
    if (!okno_ || !okno_->pic1) return;
    Plotno& p = *okno_->pic1;
    // Style and width are kept because each RysujKreskowanie changes them; the colour is set from
    // KolorRysowania at the end instead.
    const StylLinii styl = p.Styl();
    const int grubosc = p.GruboscPiora();
    for (int i = 1; i <= obiekty.LiczbaWielokatow; ++i)
        RysujKreskowanie(obiekty.Wielokaty[static_cast<std::size_t>(i)]);
    p.UstawStylLinii(styl);
    p.UstawGruboscPiora(grubosc);
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    // With a graph present, a redraw also drops the sides counted so far and shows the new count.
    if (JestWykres) {
        obiekty.LiczbaBokow = 0;
        PiszLiczbeBokow();
    }
}

}  // namespace narvoA
