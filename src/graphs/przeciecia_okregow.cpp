/*
 * Finds the shared points of two circles by elimination: rounded distances sort out separate,
 * nested and concentric pairs, touching circles get one point, and the rest get a quadratic for y,
 * with x recovered from the first circle.
 */
#include "graphs/przeciecia_okregow.h"

#include <algorithm>
#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

PunktyWspolne PunktyWspolneOkregow(double x1, double y1, double r1, double x2, double y2, double r2)
{
    PunktyWspolne w;
    const double a = x2 - x1, b = y2 - y1;
    const double odleglosc = std::sqrt(a * a + b * b);
    const double d = ZaokraglijParzyscie(odleglosc, 2);
    const double suma = ZaokraglijParzyscie(r1 + r2, 2);
    const double roznica = ZaokraglijParzyscie(std::fabs(r1 - r2), 2);
    if (d == 0 || odleglosc == 0 || d > suma || d < roznica) return w;
    if (d == suma || d == roznica) {
        w.Liczba = 1;
        w.X[0] = x1 + r1 * a / odleglosc;
        w.Y[0] = y1 + r1 * b / odleglosc;
        return w;
    }
    // t is y - y1 of a common point: the root of A·t² + B·t + C = 0 that the
    // two circle equations leave once subtracted.
    const double K = a * a + b * b + r1 * r1 - r2 * r2;
    const double A = 4 * (a * a + b * b), B = -4 * b * K, C = K * K - 4 * a * a * r1 * r1;
    const double pierwiastek = std::sqrt(std::max(0.0, B * B - 4 * A * C));
    w.Liczba = 2;
    for (int i = 0; i < 2; ++i) {
        const double t = (-B + (i == 0 ? -pierwiastek : pierwiastek)) / (2 * A);
        // Squaring lost the sign of x - x1, so the linear equation decides it; with a = 0 both
        // roots t are equal and the points take opposite signs. Centres (0, 0) and (6, 0) with
        // radii 5 give t = -4 and 4, and x = 3 for both.
        const bool plus = a == 0 ? i == 0 : K / (2 * a) - b * t / a >= 0;
        const double u = std::sqrt(std::max(0.0, r1 * r1 - t * t));
        w.X[i] = x1 + (plus ? u : -u);
        w.Y[i] = y1 + t;
    }
    return w;
}

}  // namespace narvoA
