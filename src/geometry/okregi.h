#pragma once
// Circles and ellipses of the store: their half-axes, and the common points
// of two circles.
#include "common/obiekty.h"

namespace narvoA {

struct Polosie {
    double rx, ry;
};

// r is the larger half-axis, aspekt the vertical to horizontal ratio.
inline Polosie PolosieOkregu(const Okrag& c)
{
    if (c.aspekt > 1) return {c.r / c.aspekt, c.r};
    return {c.r, c.r * c.aspekt};
}

// The common points of two circles by their centres and plain radii r: none
// (apart, one inside the other, concentric), one where they touch, or two,
// P1 the lower. Distances and radii agree when equal to two decimals.
struct PunktyWspolne {
    int liczba = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PunktyWspolne WspolnePunkty(const Okrag& c1, const Okrag& c2);

}  // namespace narvoA
