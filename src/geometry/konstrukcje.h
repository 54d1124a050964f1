#pragma once
// The figures that the toolbox's construction buttons build on a segment:
// squares and equilateral triangles on either side. Plain arithmetic; the
// buttons store and draw the results.

namespace narvoA {

struct Odcinek;

struct Punkt2 {
    double x = 0, y = 0;
};

// Walking from the first end A to the second end B with the y axis up, the
// right side is the one of B - A turned clockwise.
// The square on AB: C next to B, D next to A.
struct Kwadrat {
    Punkt2 c, d;
};
Kwadrat KwadratNaOdcinku(const Odcinek& ab, bool zPrawej);
// The apex of the equilateral triangle on AB.
Punkt2 WierzcholekTrojkata(const Odcinek& ab, bool zPrawej);

}  // namespace narvoA
