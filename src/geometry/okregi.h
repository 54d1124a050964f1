#pragma once
// The half-axes of a stored circle or ellipse: r is the larger one, aspekt
// the vertical to horizontal ratio.
#include "common/obiekty.h"

namespace narvoA {

struct Polosie {
    double rx, ry;
};

inline Polosie PolosieOkregu(const Okrag& c)
{
    if (c.aspekt > 1) return {c.r / c.aspekt, c.r};
    return {c.r, c.r * c.aspekt};
}

}  // namespace narvoA
