#pragma once
// Every hit test, snap and attachment test of the toolbox measures in
// multiples of one unit that grows with the zoom, the window's layout scale
// and the range multiplier, so that a press hits the same on-screen distance
// however the plane is shown.
#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"

namespace narvoA {

// Ends this many units apart are one point and share a letter.
constexpr double kStykLiter = 0.03;

inline double Tolerancja(double k)
{
    return k * SkalaUkladu * SkalaOknaX * MnoznikZakresu;
}

// The box test: Q lies within t of P in x and in y (strictly).
inline bool WPoblizu(double px, double py, double qx, double qy, double t)
{
    return (qx - px < t && px - qx < t) && (qy - py < t && py - qy < t);
}

// Two points that agree to a tenth in x and in y are one place: two clicks
// make one point, a side's end meets the next side's start.
inline bool JednoMiejsce(double x1, double y1, double x2, double y2)
{
    return ZaokraglijParzyscie(x1, 1) == ZaokraglijParzyscie(x2, 1) &&
           ZaokraglijParzyscie(y1, 1) == ZaokraglijParzyscie(y2, 1);
}

// The option "C": every pointer position to the nearest half.
inline double DoPolowek(double v)
{
    return ZaokraglijParzyscie(2 * v) / 2;
}

}  // namespace narvoA
