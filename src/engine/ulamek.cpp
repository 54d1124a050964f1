/*
 * Finds the common divisor by repeated remainders, then divides both parts of a fraction by it.
 */
#include "engine/ulamek.h"

#include <cmath>
#include <utility>

#include "engine/liczby.h"

namespace narvoA {

double nwd(double a, double b)
{
    double x = std::fabs(ZaokraglijParzyscie(a));
    double y = std::fabs(ZaokraglijParzyscie(b));
    if (x < y) std::swap(x, y);
    if (y == 0) return x == 0 ? 1 : x;
    for (;;) {
        const double r = std::fmod(x, y);
        if (r <= 0) return y;
        x = y;
        y = r;
    }
}

void skroc_ulamek(double& a, double& b)
{
    if (a != 0) {
        // Only the divisor comes from rounded values; a and b themselves are not rounded.
        const double g = nwd(a, b);
        a /= g;
        b /= g;
    } else {
        b = 1;
    }
    // For 6/-4 the divisor 2 gives 3/-2, which becomes -3/2 here.
    if (a < 0 && b < 0) {
        a = -a;
        b = -b;
    } else if (a > 0 && b < 0) {
        b = -b;
        a = -a;
    }
}

}  // namespace narvoA
