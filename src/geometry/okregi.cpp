/*
 * Finds where two circles meet: the rounded distance of the centres sorts out the cases without a
 * crossing first, and a quadratic then gives the heights of two crossing points, lower root first.
 */
#include "geometry/okregi.h"

#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

PunktyWspolne WspolnePunkty(const Okrag& c1, const Okrag& c2)
{
    PunktyWspolne w;
    const double x1 = c1.sx, y1 = c1.sy, r1 = c1.r, x2 = c2.sx, y2 = c2.sy, r2 = c2.r;
    const double dx = x1 - x2, dy = y1 - y2;
    const double d = ZaokraglijParzyscie(std::hypot(dx, dy), 2);
    const double S = ZaokraglijParzyscie(r2 + r1, 2), D = ZaokraglijParzyscie(std::fabs(r2 - r1), 2);
    if (d == 0 || d > S || d < D) return w;
    if (S == d || D == d) {
        const double h = std::hypot(dx, dy);
        w.liczba = 1;
        w.x1 = x2 + dx * r2 / h;
        w.y1 = y2 + dy * r2 / h;
        return w;
    }
    // For a point (u, q) measured from the second centre, subtracting the circle equations gives
    // 2*dx*u + 2*dy*q = k. Eliminating u leaves A*q*q + B*q + C = 0.
    const double k = r2 * r2 + dx * dx + dy * dy - r1 * r1;
    const double A = 4 * dx * dx + 4 * dy * dy, B = -4 * k * dy, C = k * k - 4 * r2 * r2 * dx * dx;
    const double wyroznik = B * B - 4 * A * C;
    // Written as a negation so that a NaN discriminant is rejected too.
    if (!(wyroznik >= 0) || A == 0) return w;
    const double R = std::sqrt(wyroznik);
    const double q[2] = {(-B - R) / (2 * A), (-B + R) / (2 * A)};
    double x[2];
    for (int i = 0; i < 2; ++i) {
        // Rounding may leave the chord a hair beyond the rim: it lies on it.
        const double h = std::sqrt(std::fmax(0.0, r2 * r2 - q[i] * q[i]));
        // The sign of u picks the half of the circle. With dx 0 both heights are equal, so each
        // side gets one point.
        const bool prawy = dx == 0 ? i == 0 : -dy * q[i] / dx + k / (2 * dx) >= 0;
        x[i] = prawy ? x2 + h : x2 - h;
    }
    w.liczba = 2;
    w.x1 = x[0];
    w.y1 = y2 + q[0];
    w.x2 = x[1];
    w.y2 = y2 + q[1];
    return w;
}

}  // namespace narvoA
