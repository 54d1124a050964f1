#pragma once
// Filled polygons without a window: the completion of one or two drawn
// sides into a triangle or a quadrilateral, and the one hatcher that gives
// the lines of a polygon's fill, for its first fill and for every redraw.
#include <vector>

#include "common/obiekty.h"
#include "geometry/figury.h"

namespace narvoA {

// A segment's ends set from two points (its other fields stay).
void UstawKonce(Odcinek& d, Pkt a, Pkt b);

struct LiniaKreskowania {
    double x1, y1, x2, y2;
};

// Completes the figure of Obiekty: two sides that join become a triangle,
// two that do not the quadrilateral with the second as its opposite side
// (CzworokatDomkniety); one side and a press point (PoczatekX, PoczatekY)
// away from its start a triangle (FiguraDomknieta, the side kept in
// TrojkatOdc, the bisector at its second vertex). Anything else stays.
void DomknijWielokat(Obiekty& o);

// The polygon of the current figure's first n sides, as the fill keys and
// the options are now.
Wielokat WielokatFigury(const Obiekty& o, int n, bool wypel0, bool wypel1, int styl, Kolor kolor);

// The hatch lines of a stored polygon, h apart: a triangle or a completed
// quadrilateral parallel to its first side while a fill key is pressed; a
// rectangle of two axis-parallel sides by the pressed key; any other
// polygon horizontally (key 0 alone) from its top vertex down or vertically
// (key 1 alone) from its leftmost vertex right, by the even-odd rule, so a
// polygon that is not convex is hatched inside only.
std::vector<LiniaKreskowania> Kreskowanie(const Wielokat& w, double h);

// The region between a graph and a line or between two graphs: the sample
// arrays (PunktyWykresuX / Y, slot 0 or 1, kBezWartosci where undefined).
struct ObszarWykresu {
    // The interval and the base line y = a x + b of the drawn side.
    double x1 = 0, x2 = 0, a = 0, b = 0;
    double h = 0, krokX = 0, skala = 1;
    double lewo = 0, gora = 0, prawo = 0, dol = 0;
    int liczba = 0, indeks = 0;
    bool drugi = false;
    // The mode keys rib_pole(3..6): to the top edge, to the bottom edge,
    // where the second graph is below the first, where it is above.
    bool doGory = false, doDolu = false, ponizej = false, powyzej = false;
    // Dots of the solution set on the x axis.
    bool kropkiRozwiazan = false;
};
struct KreskowanieObszaru {
    std::vector<LiniaKreskowania> linie;
    std::vector<Pkt> kropki;
};
KreskowanieObszaru KreskowanieWykresu(const ObszarWykresu& o, const double (*X)[2], const double (*Y)[2]);

}  // namespace narvoA
