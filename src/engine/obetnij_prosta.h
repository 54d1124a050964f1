#pragma once
// The visible piece of a straight line: every routine that draws a whole
// line across the plane clips it to the view first.

namespace narvoA {

// The line y = m(x - x0) + y0 from x1 to x2, cut to the heights ymin..ymax:
// on return (x1, y1) and (x2, y2) are the ends of the piece to draw.
void ObetnijProsta(double m, double& x1, double& x2, double& y1, double& y2, double ymin, double ymax, double x0,
                   double y0);

}  // namespace narvoA
