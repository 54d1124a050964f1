/*
 * Draws the axes, names, ticks and grid of the standard and the universal system, in plane
 * coordinates. Sizes come in two kinds: twips, turned into plane units by the view's units per
 * twip, and multiples of the scale, which grow in plane units as the view is zoomed out. Both
 * system routines first set copy mode and the axis font, then pen width, style and colour, which
 * the strokes after them rely on. They leave the font and pen changed, so the caller has to set
 * its own again. The standard system is drawn over what the canvas holds, while the universal one
 * clears it first.
 */
#include "plane/osie.h"

#include <cmath>

#include "platform/plotno.h"

namespace narvoA {

namespace {

// Sizes given in twips of the canvas, in plane units of each axis.
struct Twipy {
    // Plane units per twip, kept apart for x and y so that a length in twips keeps its size on the
    // canvas when the axes are scaled differently.
    double jx, jy;
    double X(double twipy) const { return twipy * jx; }
    double Y(double twipy) const { return twipy * jy; }
};

Twipy TwipyWidoku(const Widok& w)
{
    return {w.JednNaTwip.x.Wartosc(), w.JednNaTwip.y.Wartosc()};
}

// Puts the pen colour back, because the arrow heads and ticks drawn between the texts name no
// colour and take the pen's. The current position is not put back.
void Napis(Plotno& p, double x, double y, const std::string& tekst, long kolor)
{
    const long pioro = p.KolorPiora();
    p.UstawKolorPiora(kolor);
    p.UstawBiezace(x, y);
    p.Pisz(tekst);
    p.UstawKolorPiora(pioro);
}

void CzcionkaOsi(Plotno& p, const OpcjeOsi& o)
{
    p.UstawCzcionke(o.czcionka);
    p.UstawRozmiarCzcionki(o.rozmiar);
    p.UstawPogrubienie(false);
    p.UstawKursywe(false);
    p.UstawPrzekreslenie(false);
    p.UstawPodkreslenie(false);
}

// The arrow head: two strokes from the tip, each by its own offset.
void Grot(Plotno& p, double x, double y, double dx1, double dy1, double dx2, double dy2)
{
    p.Linia(x, y, x + dx1, y + dy1);
    p.Linia(x, y, x + dx2, y + dy2);
}

// The stroke is uneven: 20 twips on the positive side of the axis and 10 on the negative side.
void KreskaX(Plotno& p, const Twipy& tw, float t)
{
    p.Linia(t, tw.Y(20), t, tw.Y(-10));
}

void KreskaY(Plotno& p, const Twipy& tw, float t)
{
    p.Linia(tw.X(-20), t, tw.X(10), t);
}

// In the polar mode the axis is a ray from the pole: a view starting at x = -4 gives 0, one
// starting at 2 gives 2. Otherwise the axis starts at the left edge.
double PoczatekOsiX(const Widok& w, const OpcjeOsi& o)
{
    return o.biegunowy && w.lg.x < Waluta() ? 0.0 : w.lg.x.Wartosc();
}

}  // namespace

void RysujSiatke(Plotno& p, const Widok& w, bool liniami, long kolor)
{
    // Edges are rounded, not cut, so a view from -3.6 starts the grid at -4, just outside, and one
    // from -3.4 starts it at -3. The lower right corner gives the smallest y, the upper left the
    // largest.
    const int x0 = static_cast<int>(ZaokraglijParzyscie(w.lg.x.Wartosc()));
    const int x1 = static_cast<int>(ZaokraglijParzyscie(w.pd.x.Wartosc()));
    const int y0 = static_cast<int>(ZaokraglijParzyscie(w.pd.y.Wartosc()));
    const int y1 = static_cast<int>(ZaokraglijParzyscie(w.lg.y.Wartosc()));
    if (liniami) {
        // The dotted style would otherwise carry over to whatever the caller draws next.
        const StylLinii styl = p.Styl();
        p.UstawStylLinii(StylLinii::Kropkowana);
        for (int x = x0; x <= x1; ++x)
            p.Linia(x, w.lg.y, x, w.pd.y, kolor);
        for (int y = y0; y <= y1; ++y)
            p.Linia(w.lg.x, y, w.pd.x, y, kolor);
        p.UstawStylLinii(styl);
    } else {
        // One point for each pair of whole numbers, so a view of -4 to 4 by -3 to 3 takes 9 * 7 =
        // 63 points.
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                p.PunktRysuj(x, y, kolor);
    }
}

void RysujLinieOsi(Plotno& p, const Widok& w, const OpcjeOsi& o)
{
    const Twipy tw = TwipyWidoku(w);
    // The lines stop 100 and 85 twips short of the edge, and the colour is passed with each line,
    // so the pen's colour is left alone. The polar mode has no y axis.
    if (WidacOsX(w)) p.Linia(PoczatekOsiX(w, o), 0, w.pd.x.Wartosc() - tw.X(100), 0, o.kolorOsi);
    if (WidacOsY(w) && !o.biegunowy) p.Linia(0, w.pd.y, 0, w.lg.y.Wartosc() - tw.Y(85), o.kolorOsi);
}

bool RysujOsieStandardowe(Plotno& p, const Widok& w, const OpcjeOsi& o, long kolor1, long kolor2, bool siatka)
{
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    CzcionkaOsi(p, o);
    p.UstawGruboscPiora(1);

    if (o.osieWylaczone || o.obrazWczytany) {
        // On a blank sheet the grid limit is a plain 8, while with a pasted picture it shrinks
        // with the multiplier, to 4 for a multiplier of 2. The axes key wins when both hold, and
        // the siatka argument is not asked here.
        const double prog = o.osieWylaczone ? 8 : 8 / o.mnoznik;
        if (o.siatkaZaznaczona && SiatkaWidoczna(o.skala, prog)) RysujSiatke(p, w, o.siatkaLiniami, o.kolorOsi);
        p.UstawStylLinii(StylLinii::Ciagla);
        return false;
    }

    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawKolorPiora(kolor1);
    const Twipy tw = TwipyWidoku(w);
    // Axis ends, heads and label drops follow this product. At scale 2 and multiplier 1 the x axis
    // ends 0.2 before the edge and the head strokes reach back 0.34.
    const double sm = o.skala * o.mnoznik;
    const bool osX = WidacOsX(w);
    const bool osY = WidacOsY(w) && !o.biegunowy;
    const double xs = PoczatekOsiX(w, o);

    if (osX) {
        const double koniec = w.pd.x.Wartosc() - 0.1 * sm;
        p.Linia(xs, 0, koniec, 0);
        // A longer name starts further left, by 80 twips for each char of the string: "x" starts
        // 330 twips before the end of the line.
        if (!o.wykresStatystyczny)
            Napis(p, koniec - tw.X(250 + 80.0 * static_cast<double>(o.zmienna.size())), 0, o.zmienna, kolor2);
        Grot(p, w.pd.x.Wartosc() - 0.02 * sm, 0, -0.17 * sm, -0.06 * sm, -0.17 * sm, 0.06 * sm);
    }
    if (osY) {
        const double koniec = w.lg.y.Wartosc() - 0.09 * sm;
        p.Linia(0, w.pd.y, 0, koniec);
        if (!o.wykresStatystyczny) Napis(p, 0, koniec - tw.Y(120), "  " + o.zmiennaY, kolor2);
        Grot(p, 0, w.lg.y, -0.06 * sm, -0.18 * sm, 0.06 * sm, -0.18 * sm);
    }
    // The origin is numbered only when both axes are in view. The tick loops below skip the text
    // "0", so they do not print it a second time.
    if (osX && osY) Napis(p, tw.X(50), -0.04 * sm, "0", kolor1);

    if (!o.wykresStatystyczny) {
        // The animation of a trigonometric family counts its ticks from 0, whatever the left edge
        // of the view is.
        const double pierwszaX = o.animacjaTrygonometryczna ? 0 : PierwszaKreska(xs, o.skala);
        for (float t : Kreski(pierwszaX, o.skala, w.pd.x)) {
            KreskaX(p, tw, t);
            const std::string opis = OpisKreski(t, 2);
            if (opis != "0") Napis(p, t - tw.X(100), -0.04 * sm, opis, kolor1);
        }
        if (!o.biegunowy) {
            for (float t : Kreski(PierwszaKreska(w.pd.y, o.skala), o.skala, w.lg.y)) {
                KreskaY(p, tw, t);
                const std::string opis = OpisKreski(t, 2);
                if (opis != "0") Napis(p, tw.X(60), t + tw.Y(130), opis, kolor1);
            }
        }
    }

    // The grid comes after the axes and texts. Lines take the axis colour from the options, dots
    // the colour passed in for the axes.
    if (siatka && o.siatkaZaznaczona && SiatkaWidoczna(o.skala, 8 / o.mnoznik))
        RysujSiatke(p, w, o.siatkaLiniami, o.siatkaLiniami ? o.kolorOsi : kolor1);
    return true;
}

void RysujOsieUniwersalne(Plotno& p, const Widok& w, const OpcjeOsi& o)
{
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    CzcionkaOsi(p, o);
    // With the axes switched off the canvas keeps its contents, since the return comes before the
    // clearing. Only the drawing mode and the font have changed by then.
    if (o.osieWylaczone) return;

    p.Czysc();
    p.UstawGruboscPiora(1);
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawKolorPiora(o.kolorOsi);
    const Twipy tw = TwipyWidoku(w);
    // Window scale factors stretch the heads and the gap before the edge: at a factor of 2 the x
    // line ends 234 twips short instead of 117.
    const double sx = o.skalaOknaX, sy = o.skalaOknaY;

    if (WidacOsX(w)) {
        const double koniec = w.pd.x.Wartosc() - tw.X(117 * sx);
        p.Linia(w.lg.x, 0, koniec, 0);
        Napis(p, koniec - tw.X(330), 0, o.zmienna, o.kolorDrugi);
        Grot(p, w.pd.x.Wartosc() - tw.X(27), 0, -tw.X(170.1 * sx), -tw.Y(56 * sy), -tw.X(170.1 * sx), tw.Y(56 * sy));
    }
    if (WidacOsY(w)) {
        const double koniec = w.lg.y.Wartosc() - tw.Y(88 * sy);
        p.Linia(0, w.pd.y, 0, koniec);
        Napis(p, 0, koniec - tw.Y(120), "  " + o.zmiennaY, o.kolorDrugi);
        Grot(p, 0, w.lg.y, -tw.X(56 * sx), -tw.Y(184 * sy), tw.X(56 * sx), -tw.Y(184 * sy));
    }
    // Written even when one of the axes lies outside the view.
    Napis(p, tw.X(50), -tw.Y(30), "0", o.kolorOsi);

    for (float t : Kreski(PierwszaKreska(w.lg.x, o.skala), o.skala, w.pd.x)) {
        KreskaX(p, tw, t);
        if (ZaokraglijParzyscie(t, 1) != 0)
            Napis(p, t - tw.X(100), -0.04 * o.skala * o.mnoznik, OpisKreski(t, 2), o.kolorOsi);
    }
    // The y ticks have a step of their own, worked out from the height of the view and not from
    // the scale. The list is kept because the grid below reuses it.
    const double h = KrokUniwersalnyY(w.lg.y, w.pd.y);
    const auto poziomy = KreskiUniwersalneY(w.lg.y, w.pd.y, h);
    for (float t : poziomy) {
        KreskaY(p, tw, t);
        // The limit follows the step, so a tick that float sums leave near 0 stays unnumbered:
        // with h = 2 the rounded value must exceed 0.2.
        if (std::abs(ZaokraglijParzyscie(t, 1)) > 0.1 * h)
            Napis(p, tw.X(60), t + tw.Y(130), OpisKreski(t, 1), o.kolorOsi);
    }
    // This grid is made of dots whatever siatkaLiniami says: whole numbers across, but the y ticks
    // upwards. Rounding down puts the first column of a view from -3.2 at -4.
    if (o.siatkaZaznaczona && SiatkaWidoczna(o.skala, 8 / o.mnoznik)) {
        const int x0 = static_cast<int>(std::floor(w.lg.x.Wartosc()));
        const int x1 = static_cast<int>(std::floor(w.pd.x.Wartosc()));
        for (int x = x0; x <= x1; ++x)
            for (float t : poziomy)
                p.PunktRysuj(x, t, o.kolorOsi);
    }
}

}  // namespace narvoA
