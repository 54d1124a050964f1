/*
 * Angles come from squared side lengths and new segment ends from the slope, with the vertical and
 * degenerate cases handled apart to avoid dividing by zero.
 */
#include "geometry/miary.h"

#include <algorithm>
#include <cmath>

#include "common/obiekty.h"
#include "engine/liczby.h"

namespace narvoA {

std::optional<double> KatWierzcholka(Punkt2 p, Punkt2 v, Punkt2 q)
{
    const double a2 = std::pow(p.x - v.x, 2) + std::pow(p.y - v.y, 2);
    const double b2 = std::pow(v.x - q.x, 2) + std::pow(v.y - q.y, 2);
    const double c2 = std::pow(p.x - q.x, 2) + std::pow(p.y - q.y, 2);
    if (a2 == 0 || b2 == 0) return std::nullopt;
    // Rounding can take the cosine of a straight angle past -1.
    const double c = std::clamp((a2 + b2 - c2) / (2 * std::sqrt(b2 * a2)), -1.0, 1.0);
    const double pi = 4 * std::atan(1.0);
    if (c == 1) return 0.0;
    if (c == -1) return pi;
    if (c == 0) return pi / 2;
    // For an obtuse angle the arctangent is negative and pi brings it into range: c = -0.5 gives
    // -pi/3, so 2 pi/3.
    const double k = std::atan(std::sqrt(1 - c * c) / c);
    return k < 0 ? k + pi : k;
}

std::string TekstKata(double radiany, bool stopnie)
{
    const double pi = 4 * std::atan(1.0);
    return FormatOgolny(stopnie ? ZaokraglijParzyscie(radiany * 180 / pi, 1) : ZaokraglijParzyscie(radiany, 2));
}

void UstawDlugosc(Odcinek& d, double L)
{
    if (d.x1 == d.x2) {
        d.y2 = static_cast<float>(d.y1 + L);
        return;
    }
    const double m = (static_cast<double>(d.y2) - d.y1) / (static_cast<double>(d.x2) - d.x1);
    const double sinus = m / std::sqrt(1 + m * m), cosinus = std::sqrt(1 - sinus * sinus);
    // The cosine is never negative, so the sign of L carries the direction: (0, 0) to (-3, -4)
    // with L = 10 ends at (-6, -8).
    if (d.x1 > d.x2) L = -L;
    d.x2 = static_cast<float>(d.x1 + cosinus * L);
    d.y2 = static_cast<float>(d.y1 + sinus * L);
}

}  // namespace narvoA
