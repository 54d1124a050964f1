// The figure of the transformations panel and its image on the canvas: the
// figure in the drawing colour, the image in the second colour, the dotted
// connectors between them while the panel is open.
#include <QFrame>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/obetnij_prosta.h"
#include "geometry/geometria.h"
#include "geometry/panel_przek.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// An image never computed: its slope 0 and its two points one.
bool BezObrazu(const Prosta& l)
{
    // A true image can have slope 0 as well, so the points decide: a horizontal image through (-3,
    // 2) and (3, 2) fails the x test and is drawn. The y test matters too, since equal x alone is
    // what LiniaProstej takes for a vertical line.
    return l.a == 0 && l.x1 == l.x2 && l.y1 == l.y2;
}

}  // namespace

int PanelPrzeksztalcen::Pisak()
{
    // The added half rounds a width to the nearest whole number: 1.4 gives 1 and 1.5 gives 2,
    // where the cast alone would cut both to 1.
    return static_cast<int>(GruboscPiora + 0.5f);
}

// Sets width and style together, because dots change the width and connectors leave a thin dotted
// pen. The earlier pen is not restored.
void PanelPrzeksztalcen::PioroFigury() const
{
    if (Plotno* p = okno_.pic1) {
        p->UstawGruboscPiora(Pisak());
        p->UstawStylLinii(StylLinii::Ciagla);
    }
}

void PanelPrzeksztalcen::Linia(double x1, double y1, double x2, double y2, long kolor)
{
    if (okno_.pic1) okno_.pic1->Linia(x1, y1, x2, y2, kolor);
}

void PanelPrzeksztalcen::LiniaProstej(const Prosta& l, long kolor)
{
    const Plaszczyzna& pl = okno_.plaszczyzna;
    // A vertical line has no usable slope, so it runs straight between the two y limits of the
    // view.
    if (l.x1 == l.x2) return Linia(l.x1, pl.lg.y, l.x1, pl.pd.y, kolor);
    double x1 = pl.lg.x, x2 = pl.pd.x, y1, y2;
    // y1 and y2 hold no value until this call fills them from the slope and the line's second
    // point, so the drawing has to follow it.
    ObetnijProsta(l.a, x1, x2, y1, y2, pl.pd.y, pl.lg.y, l.x2, l.y2);
    Linia(x1, y1, x2, y2, kolor);
}

// Connectors go first, so that the segment and its image cover them. With the panel closed, a
// segment of some length is shown by its image alone.
void PanelPrzeksztalcen::RysujOdcinekPrzek(int t, int i)
{
    Plotno* p = okno_.pic1;
    if (!p || i < 0 || i > kMaksOdcinkow) return;
    const Odcinek& f = ob().Odcinki[static_cast<std::size_t>(i)];
    const Odcinek& g = ob().OdcinkiObrazu[static_cast<std::size_t>(i)];
    const bool panel = Widoczny(okno_.boczny.Panel_przek);
    // The shared drawing colour stays changed after the return, so the lines and circles that
    // RysujFigurePrzek draws after the segments take it too.
    KolorRysowania = KolorWykresu1;
    p->UstawGruboscPiora(1);
    p->UstawStylLinii(StylLinii::Ciagla);
    // RysujLacznikiObrazu uses this shared colour for its first pass, which in the background
    // colour works as an eraser; it leaves the second colour here.
    KolorRoboczy = static_cast<long>(KolorTla);
    if (panel) RysujLacznikiObrazu(t, i);
    // A segment shrunk to a point becomes a dot, and one end of its image is enough. The figure's
    // dot comes last, so it stays on top where the two coincide.
    if (JedenPunkt(f)) {
        p->UstawGruboscPiora(okno_.stan.RozmiarKropki);
        p->PunktRysuj(g.x1, g.y1, static_cast<long>(KolorDrugi));
        p->PunktRysuj(f.x1, f.y1, static_cast<long>(KolorRysowania));
        return;
    }
    // The connectors may have left a dotted pen of width 1.
    PioroFigury();
    if (panel) Linia(f.x1, f.y1, f.x2, f.y2, static_cast<long>(KolorRysowania));
    Linia(g.x1, g.y1, g.x2, g.y2, static_cast<long>(KolorDrugi));
}

void PanelPrzeksztalcen::RysujLacznikiObrazu(int t, int i)
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    const auto linie = LacznikiObrazu(t, ob().Odcinki[static_cast<std::size_t>(i)],
                                      ob().OdcinkiObrazu[static_cast<std::size_t>(i)], {SrodekPrzekX, SrodekPrzekY},
                                      SkalaK);
    // KolorRoboczy is read at the moment of the call, so the same list can be drawn once in the
    // caller's colour and again in the one set below.
    const auto rysuj = [&] {
        for (const OdcinekFigury& l : linie)
            Linia(l.a.x, l.a.y, l.b.x, l.b.y, KolorRoboczy);
    };
    // The rotation's connectors meet at the centre: they are drawn once,
    // every other kind first erases the connectors an earlier image left.
    if (t != przek::Obrot) rysuj();
    p->UstawGruboscPiora(1);
    p->UstawStylLinii(StylLinii::Kropkowana);
    KolorRoboczy = static_cast<long>(KolorDrugi);
    rysuj();
}

void PanelPrzeksztalcen::RysujProstaFigury(int i)
{
    if (i < 0 || i > kMaksProstych) return;
    // The image goes first, so the figure's line covers it where they coincide. Width and style
    // are whatever the caller set.
    LiniaProstej(ob().ProsteObrazu[static_cast<std::size_t>(i)], static_cast<long>(KolorDrugi));
    LiniaProstej(ob().Proste[static_cast<std::size_t>(i)], static_cast<long>(KolorRysowania));
}

// Three cases: without an image the open panel shows the bare figure, with one the image is drawn
// (and the figure too while the panel is open), and with neither only the captions are refreshed.
void PanelPrzeksztalcen::RysujFigurePrzek()
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    const Obiekty& b = ob();
    const bool panel = Widoczny(okno_.boczny.Panel_przek);
    const int t = b.WykonanePrzek;
    // Before the first image (a key only pressed, or a stroke since the
    // last one) the figure alone: an image left from before would not be
    // the figure's.
    const bool obraz = t >= 0 && b.JestObraz;
    if (!obraz && panel) {
        for (int i = 0; i < b.LiczbaOdcinkow && i <= kMaksOdcinkow; ++i) {
            const Odcinek& f = b.Odcinki[static_cast<std::size_t>(i)];
            if (JedenPunkt(f)) {
                p->UstawGruboscPiora(okno_.stan.RozmiarKropki);
                p->PunktRysuj(f.x1, f.y1, static_cast<long>(KolorRysowania));
            } else {
                // Set again for each segment, because a dot before it leaves the pen at
                // RozmiarKropki.
                PioroFigury();
                Linia(f.x1, f.y1, f.x2, f.y2, static_cast<long>(KolorRysowania));
            }
        }
        PioroFigury();
        for (int i = 0; i < b.LiczbaProstych && i <= kMaksProstych; ++i)
            LiniaProstej(b.Proste[static_cast<std::size_t>(i)], static_cast<long>(KolorRysowania));
        for (int i = 0; i < b.LiczbaOkregow && i <= kMaksOkregow; ++i) {
            const Okrag& c = b.Okregi[static_cast<std::size_t>(i)];
            p->Elipsa(c.sx, c.sy, c.r, c.aspekt, static_cast<long>(KolorRysowania));
        }
    } else if (obraz) {
        if (t == przek::SymetriaOsiowa && panel) RysujOs();
        for (int i = 0; i < b.LiczbaOdcinkow && i <= kMaksOdcinkow; ++i)
            RysujOdcinekPrzek(t, i);
        // The last segment may have been a dot, whose width would otherwise carry over to the
        // lines.
        PioroFigury();
        for (int i = 0; i < b.LiczbaProstych && i <= kMaksProstych; ++i) {
            if (panel) LiniaProstej(b.Proste[static_cast<std::size_t>(i)], static_cast<long>(KolorRysowania));
            const Prosta& g = b.ProsteObrazu[static_cast<std::size_t>(i)];
            // An image line not yet computed has equal x values and would appear as a vertical
            // line across the view.
            if (!BezObrazu(g)) LiniaProstej(g, static_cast<long>(KolorDrugi));
        }
        PioroFigury();
        for (int i = 0; i < b.LiczbaOkregow && i <= kMaksOkregow; ++i) {
            const Okrag& c = b.Okregi[static_cast<std::size_t>(i)];
            const Okrag& g = b.OkregiObrazu[static_cast<std::size_t>(i)];
            if (panel) p->Elipsa(c.sx, c.sy, c.r, c.aspekt, static_cast<long>(KolorRysowania));
            p->Elipsa(g.sx, g.sy, g.r, g.aspekt, static_cast<long>(KolorDrugi));
        }
    }
    // Captions come last so that the lines drawn above do not cross them out.
    okno_.plaszczyzna.RysujNapisy();
}

}  // namespace narvoA
