#include "geometry/konstrukcje.h"

#include <algorithm>
#include <cmath>

#include "common/obiekty.h"
#include "engine/liczby.h"
#include "engine/obetnij_prosta.h"

namespace narvoA {

namespace {

// The normal of B - A on the chosen side, as long as the segment.
Punkt2 Normalna(const Odcinek& ab, bool zPrawej)
{
    const double dx = ab.x2 - ab.x1, dy = ab.y2 - ab.y1;
    return zPrawej ? Punkt2{dy, -dx} : Punkt2{-dy, dx};
}

}  // namespace

Kwadrat KwadratNaOdcinku(const Odcinek& ab, bool zPrawej)
{
    const Punkt2 n = Normalna(ab, zPrawej);
    return {{ab.x2 + n.x, ab.y2 + n.y}, {ab.x1 + n.x, ab.y1 + n.y}};
}

Punkt2 WierzcholekTrojkata(const Odcinek& ab, bool zPrawej)
{
    const Punkt2 n = Normalna(ab, zPrawej);
    const double h = std::sqrt(3.0) / 2;
    return {(ab.x1 + ab.x2) / 2 + h * n.x, (ab.y1 + ab.y2) / 2 + h * n.y};
}

}  // namespace narvoA
