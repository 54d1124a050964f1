// The handles of the active tool's objects, drawn after every redraw: small
// circles at segment ends and at circle centres and tops, dots over the
// labelled points, and the selected line drawn thicker. The marks of the
// segments and circles then run the calculator, whose measurement lines
// follow the figure.
#include <algorithm>
#include <cmath>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/obetnij_prosta.h"
#include "geometry/geometria.h"
#include "geometry/okregi.h"
#include "geometry/przywiazania.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

constexpr Kolor kCiemnoczerwony = RGB(128, 0, 0);
constexpr Kolor kJasnoszary = RGB(192, 192, 192);
constexpr Kolor kJasnozielony = RGB(0, 255, 0);

// Markers keep their size on the screen whatever the zoom, but not with the
// window's layout scale.
double PromienZnacznika()
{
    // The radius is in the drawing's own units and grows with both factors: SkalaUkladu 1 and
    // MnoznikZakresu 2 give 0.06.
    return 0.03 * SkalaUkladu * MnoznikZakresu;
}

int Grubosc()
{
    // Rounds halves away from zero, so 1.5 gives a pen of 2 and 0.4 gives 0.
    return static_cast<int>(std::lround(GruboscPiora));
}

void Znacznik(Plotno& p, double x, double y, Kolor kolor)
{
    p.Okrag(x, y, PromienZnacznika(), static_cast<long>(kolor));
}

// Leaves the canvas with a solid fill in this colour. A caller must set the transparent style
// again before it draws hollow markers, or they come out filled.
void PelnyZnacznik(Plotno& p, double x, double y, Kolor kolor)
{
    p.UstawStylWypelnienia(StylWypelnienia::Pelne);
    p.UstawKolorWypelnienia(static_cast<long>(kolor));
    Znacznik(p, x, y, kolor);
}

void PrzygotujZnaczniki(Plotno& p)
{
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawGruboscPiora(Grubosc());
}

}  // namespace

// Paints in layers, later ones covering earlier: hollow ends of every segment, filled ends of the
// grabbed one, then grey ends of the selected one. A segment both grabbed and selected therefore
// shows grey. Without a canvas it returns before the calculator runs.
void Geometria::ZaznaczOdcinki()
{
    if (!okno_ || !okno_->pic1) return;
    Plotno& p = *okno_->pic1;
    PrzygotujZnaczniki(p);
    const auto konce = [&](int i, Kolor kolor, bool pelny) {
        // The range check lets a caller pass an index that points at no segment, such as -1 for
        // OdcinekWybrany; nothing is drawn then.
        if (i < 0 || i >= obiekty.LiczbaOdcinkow) return;
        const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(i)];
        for (const auto& [x, y] : {std::pair{d.x1, d.y1}, std::pair{d.x2, d.y2}})
            pelny ? PelnyZnacznik(p, x, y, kolor) : Znacznik(p, x, y, kolor);
    };
    for (int i = 0; i < obiekty.LiczbaOdcinkow; ++i)
        konce(i, kCiemnoczerwony, false);
    // Only slot 1 is read, so one segment gets filled ends however many are counted as grabbed.
    if (obiekty.LiczbaChwyconychOdc > 0) konce(obiekty.OdcinkiChwycone[1], kCiemnoczerwony, true);
    // The grey ends of the selected segment, which the help text speaks of.
    konce(obiekty.OdcinekWybrany, kJasnoszary, true);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    PoliczKalkulator();
}

void Geometria::ZaznaczOkregi()
{
    if (!okno_ || !okno_->pic1) return;
    Plotno& p = *okno_->pic1;
    PrzygotujZnaczniki(p);
    const auto uchwyty = [&](int i, bool pelne) {
        if (i < 0 || i >= obiekty.LiczbaOkregow) return;
        const Okrag& c = obiekty.Okregi[static_cast<std::size_t>(i)];
        // The second handle shares the centre's x and lies ry away in y: sy 2 and ry 3 put it at y
        // 5.
        const double gora = c.sy + PolosieOkregu(c).ry;
        if (pelne) {
            PelnyZnacznik(p, c.sx, c.sy, kCiemnoczerwony);
            PelnyZnacznik(p, c.sx, gora, kJasnozielony);
        } else {
            Znacznik(p, c.sx, c.sy, kCiemnoczerwony);
            Znacznik(p, c.sx, gora, kJasnozielony);
        }
    };
    // The hollow handles must come first, while the fill is still transparent; the filled pair
    // below switches it to solid.
    for (int i = 0; i < obiekty.LiczbaOkregow; ++i)
        uchwyty(i, false);
    if (obiekty.LiczbaZmienianychOkr > 0) uchwyty(obiekty.OkregiZmieniane[1], true);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    // The filled handles changed the fill colour, so it goes back to the drawing colour.
    p.UstawKolorWypelnienia(static_cast<long>(KolorRysowania));
    PoliczKalkulator();
}

void Geometria::ZaznaczPunkt()
{
    if (!okno_ || !okno_->pic1) return;
    Plotno& p = *okno_->pic1;
    const int rozmiar = okno_->stan.RozmiarKropkiNorm;
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    p.UstawGruboscPiora(rozmiar);
    for (int i = 0; i < obiekty.LiczbaPunktow; ++i) {
        // Runs before the coordinates are read, so that a position it updates is the one drawn.
        UstawPKTIfPrzywiaz(obiekty, i);
        const Punkt& k = obiekty.Punkty[static_cast<std::size_t>(i)];
        p.PunktRysuj(k.x, k.y, static_cast<long>(KolorRysowania));
    }
    const int w = obiekty.PunktWybrany;
    if (w < 0 || w > kMaksPunktow) return;
    const Punkt& k = obiekty.Punkty[static_cast<std::size_t>(w)];
    // Drawn after the loop at the same pen width, so the dark red dot covers the ordinary one.
    p.PunktRysuj(k.x, k.y, static_cast<long>(kCiemnoczerwony));
    p.UstawGruboscPiora(Grubosc());
}

void Geometria::ZaznaczProsta()
{
    if (!okno_ || !okno_->pic1) return;
    Plotno& p = *okno_->pic1;
    // Set ahead of the selection check, so the pen has its normal width even when no line is
    // selected.
    p.UstawGruboscPiora(Grubosc());
    const int w = obiekty.ProstaWybrana;
    if (w < 0 || w >= obiekty.LiczbaProstych) return;
    p.UstawGruboscPiora(Grubosc() + 1);
    const Prosta& l = obiekty.Proste[static_cast<std::size_t>(w)];
    const double lewo = p.SkalaLewo(), prawo = lewo + p.SkalaSzerokosc();
    const double gora = p.SkalaGora(), dol = gora + p.SkalaWysokosc();
    // These values already suit a vertical line, which has no slope: x stays at l.x1 and y runs
    // from edge to edge.
    double x1 = l.x1, x2 = l.x1, y1 = gora, y2 = dol;
    if (l.x1 != l.x2) {
        x1 = lewo;
        x2 = prawo;
        // The vertical extent may be negative, so the limits are put in order: gora 5 and a height
        // of -10 give dol -5, passed as -5 and 5.
        ObetnijProsta(l.a, x1, x2, y1, y2, std::min(gora, dol), std::max(gora, dol), l.x2, l.y2);
    }
    // KrokSymetriiOsiowych takes its axis from this vector as (-WektorVy, WektorVx). A vertical
    // line from y 5 to -5 stores (0, -10), which becomes (10, 0). With no line selected the
    // earlier vector stays.
    okno_->stan.WektorVx = static_cast<float>(x2 - x1);
    okno_->stan.WektorVy = static_cast<float>(y2 - y1);
    p.UstawStylLinii(static_cast<StylLinii>(l.styl));
    p.Linia(x1, y1, x2, y2, static_cast<long>(l.kolor));
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    p.UstawGruboscPiora(Grubosc());
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
}

}  // namespace narvoA
