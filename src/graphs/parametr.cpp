/*
 * Prepares range texts, step counts and branch tests for the walk of a curve, in functions that
 * keep no state between calls.
 */
#include "graphs/parametr.h"

#include <algorithm>
#include <cmath>

#include "engine/tekst.h"

namespace narvoA {

std::string TekstZakresu(std::string tekst)
{
    const int p = InStr(tekst, "p");
    if (p == 0) return tekst;
    // The i goes in first, so that p still marks the place for the star: "12p" becomes "12pi",
    // then "12*pi".
    WstawZnaki(tekst, "i", p + 1);
    if (p > 1 && tekst[static_cast<std::size_t>(p - 2)] >= '0' && tekst[static_cast<std::size_t>(p - 2)] <= '9')
        WstawZnaki(tekst, "*", p);
    return tekst;
}

int KrokiParametru(double t0, double t1, double dt)
{
    if (dt == 0) return 0;
    const double n = (t1 - t0) / dt;
    // 0..0.3 by 0.1 divides to just under 3, and the 1e-9 lifts it to 3 steps. A step leading away
    // from t1 gives -1.
    return n < 0 ? -1 : static_cast<int>(std::min(std::floor(n + 1e-9), double{kMaksKrokowParametru}));
}

namespace {

bool SkokY(double yp, double y, const ZakresWidoku& v)
{
    const double d = std::fabs(y - yp);
    return d >= std::fabs(v.ymax) && d >= std::fabs(v.ymin);
}

}  // namespace

bool SkokParametryczny(double xp, double yp, double x, double y, const ZakresWidoku& v)
{
    return (y * yp < 0 && SkokY(yp, y, v)) || std::fabs(xp - x) >= v.xmax - v.xmin;
}

bool SkokBiegunowy(double xp, double yp, double x, double y, const ZakresWidoku& v)
{
    // The negated comparison also breaks at a NaN x.
    return !(std::fabs(xp - x) < v.xmax - v.xmin) || (y * yp <= 0 && SkokY(yp, y, v));
}

}  // namespace narvoA
