#include "engine/obetnij_prosta.h"

namespace narvoA {

void ObetnijProsta(double m, double& x1, double& x2, double& y1, double& y2, double ymin, double ymax, double x0,
                   double y0)
{
    y1 = m * (x1 - x0) + y0;
    y2 = m * (x2 - x0) + y0;
    if (m == 0) return;
    auto xNaWysokosci = [&](double y) { return (y - y0) / m + x0; };
    // A falling line leaves through the top on the left and the bottom on the right.
    if (y1 > ymax) {
        y1 = ymax;
        x1 = xNaWysokosci(y1);
    }
    if (y2 < ymin) {
        y2 = ymin;
        x2 = xNaWysokosci(y2);
    }
    // A rising one the other way round.
    if (y1 < ymin) {
        y1 = ymin;
        x1 = xNaWysokosci(y1);
    }
    if (y2 > ymax) {
        y2 = ymax;
        x2 = xNaWysokosci(y2);
    }
}

}  // namespace narvoA
