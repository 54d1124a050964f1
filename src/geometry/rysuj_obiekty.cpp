/*
 * Walks the stored arrays of an Obiekty in a fixed order and sends each object to the canvas, with
 * one helper for each kind of shape. The helpers set the style and width they need instead of
 * relying on what the previous one left, so the order mainly decides what covers what. Width and
 * colour also come from the shared GruboscPiora and KolorRysowania; the vector helper changes both
 * while it works and restores only the colour. The objects themselves are read and never changed.
 */
#include "geometry/rysuj_obiekty.h"

#include <cmath>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "engine/obetnij_prosta.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

// Worked out at each call, so a width lowered by a dashed vector applies to everything drawn after
// it. Halves round away from zero: 1.5 gives 2.
int Grubosc()
{
    return static_cast<int>(std::lround(GruboscPiora));
}

// Solid lines take the window's pen width, dashed and dotted ones width 1.
void UstawStyl(Plotno& p, int styl)
{
    p.UstawStylLinii(static_cast<StylLinii>(styl));
    p.UstawGruboscPiora(styl != 0 ? 1 : Grubosc());
}

// Stored ends are not reused as the visible ends: each line is cut again to the present view, so
// it still reaches the edges after a zoom or shift.
void RysujProste(Plotno& p, const Obiekty& o)
{
    const double lewo = p.SkalaLewo(), prawo = lewo + p.SkalaSzerokosc();
    const double gora = p.SkalaGora(), dol = gora + p.SkalaWysokosc();
    for (int i = 0; i < o.LiczbaProstych; ++i) {
        const Prosta& l = o.Proste[static_cast<std::size_t>(i)];
        UstawStyl(p, l.styl);
        // A vertical line is known by its equal x values and drawn from edge to edge; its stored
        // slope is only a large number and is not used.
        if (l.x1 == l.x2) {
            p.Linia(l.x1, gora, l.x1, dol, static_cast<long>(l.kolor));
            continue;
        }
        double x1 = lewo, x2 = prawo, y1 = 0, y2 = 0;
        // The height of the scale can be negative when y grows upwards, so the limits are sorted:
        // top 5 and height -10 give a bottom of -5 and the range -5 to 5.
        ObetnijProsta(l.a, x1, x2, y1, y2, std::min(gora, dol), std::max(gora, dol), l.x2, l.y2);
        p.Linia(x1, y1, x2, y2, static_cast<long>(l.kolor));
    }
}

void RysujOkregi(Plotno& p, const Obiekty& o, const OpcjeRysowania& opcje)
{
    for (int i = 0; i < o.LiczbaOkregow; ++i) {
        const Okrag& c = o.Okregi[static_cast<std::size_t>(i)];
        // The diagonal fills of an inequality's disk are not drawn again.
        const int wypelnienie = c.wypelnienie >= 4 ? 1 : c.wypelnienie;
        p.UstawStylWypelnienia(static_cast<StylWypelnienia>(wypelnienie));
        p.UstawStylLinii(static_cast<StylLinii>(c.styl));
        p.UstawKolorWypelnienia(static_cast<long>(c.kolor));
        p.UstawGruboscPiora(wypelnienie == 1 && c.styl != 2 ? Grubosc() : 1);
        // A rim in the background's colour would not be seen.
        const Kolor obwod = c.kolor == KolorTla ? KolorRysowania : c.kolor;
        p.Elipsa(c.sx, c.sy, c.r, c.aspekt, static_cast<long>(obwod));
        // Centres are marked only with the toolbox on and the circle tool off.
        if (opcje.przybornik && !opcje.narzedzieOkrag) {
            p.UstawGruboscPiora(opcje.rozmiarKropki);
            p.PunktRysuj(c.sx, c.sy);
        }
    }
    // The fill style belongs to the canvas and would otherwise carry over to the next closed shape
    // drawn there.
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
}

void RysujOdcinki(Plotno& p, const Obiekty& o)
{
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
        UstawStyl(p, d.styl);
        p.Linia(d.x1, d.y1, d.x2, d.y2, static_cast<long>(d.kolor));
    }
}

template <std::size_t N>
void RysujWektory(Plotno& p, const std::array<Wektor, N>& lista, int liczba, const RysujGrot& grot)
{
    if (liczba <= 0) return;
    // The head callback gets only coordinates, so each vector's colour is passed to it through
    // KolorRysowania. The old colour is put back after the loop, or later drawing would take that
    // of the last vector.
    const Kolor zapamietany = KolorRysowania;
    for (int i = 0; i < liczba && i < static_cast<int>(N); ++i) {
        const Wektor& w = lista[static_cast<std::size_t>(i)];
        p.UstawStylLinii(static_cast<StylLinii>(w.styl));
        // A dashed vector thins the window's pen for good, as it always has.
        if (w.styl >= 1) GruboscPiora = 1;
        p.UstawGruboscPiora(Grubosc());
        p.Linia(w.x1, w.y1, w.x2, w.y2, static_cast<long>(w.kolor));
        KolorRysowania = w.kolor;
        if (grot) grot(w.x1, w.y1, w.x2, w.y2);
    }
    KolorRysowania = zapamietany;
}

void RysujPomocnicze(Plotno& p, const Obiekty& o)
{
    p.UstawStylLinii(StylLinii::Kropkowana);
    p.UstawGruboscPiora(1);
    for (int i = 0; i < o.LiczbaPunktowPomocniczych; ++i) {
        const PunktPomocniczy& h = o.PunktyPomocnicze[static_cast<std::size_t>(i)];
        // Two dotted lines lead to the axes: from (3, 2) one goes to (3, 0) and the other to (0,
        // 2).
        p.Linia(h.x, h.y, h.x, 0, static_cast<long>(KolorDrugi));
        p.Linia(h.x, h.y, 0, h.y, static_cast<long>(KolorDrugi));
    }
}

template <std::size_t N>
void RysujKropki(Plotno& p, const std::array<Punkt, N>& lista, int liczba, bool zNazwa)
{
    for (int i = 0; i < liczba && i < static_cast<int>(N); ++i) {
        const Punkt& k = lista[static_cast<std::size_t>(i)];
        // A size below 1 hides the whole entry, its letter included.
        if (k.grubosc < 1) continue;
        p.UstawGruboscPiora(k.grubosc);
        p.PunktRysuj(k.x, k.y, static_cast<long>(k.kolor));
        if (!zNazwa) continue;
        p.UstawBiezace(k.x, k.y);
        p.Pisz(k.nazwa);
    }
    // The dots leave their own sizes in the pen, so the line width is set again, even for an empty
    // list.
    p.UstawGruboscPiora(Grubosc());
}

}  // namespace

void RysujObiekty(Plotno& p, const Obiekty& o, const OpcjeRysowania& opcje, const RysujGrot& grot)
{
    RysujProste(p, o);
    RysujOkregi(p, o, opcje);
    RysujOdcinki(p, o);
    RysujWektory(p, o.Wektory, o.LiczbaWektorow, grot);
    // Component vectors are left out while the toolbox is on.
    if (!opcje.przybornik) RysujWektory(p, o.WektorySkladowe, o.LiczbaWektorowSkladowych, grot);
    if (opcje.pomocniczePunkty) RysujPomocnicze(p, o);
    RysujKropki(p, o.Kropki, o.LiczbaKropek, false);
    // Font, size and pen colour serve the letters, so they are set only when there are labelled
    // points. Only the colour is put back afterwards.
    if (o.LiczbaPunktow > 0) {
        p.UstawCzcionke(CzcionkaLiter);
        p.UstawKolorPiora(static_cast<long>(KolorDrugi));
        p.UstawRozmiarCzcionki(RozmiarMaly);
        RysujKropki(p, o.Punkty, o.LiczbaPunktow, true);
        p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    }
}

}  // namespace narvoA
