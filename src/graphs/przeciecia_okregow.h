#pragma once
// The common points of two circles, computed exactly rather than by
// sampling. Circles that are apart, one inside the other or concentric have
// none, and no coordinate is then made up.

namespace narvoA {

struct PunktyWspolne {
    int Liczba = 0;  // 0, 1 or 2
    double X[2] = {0, 0};
    double Y[2] = {0, 0};
};

// Centres (x1, y1), (x2, y2) and radii r1, r2. The distance of the centres,
// the sum and the difference of the radii are compared at two decimals, so
// circles that touch within a hundredth have one point.
PunktyWspolne PunktyWspolneOkregow(double x1, double y1, double r1, double x2, double y2, double r2);

}  // namespace narvoA
