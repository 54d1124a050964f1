#pragma once
// The figures that the toolbox's construction buttons build on a segment or
// between segments: squares and equilateral triangles on either side, the
// foot of a perpendicular, the bisector of two segments' angle and the
// perpendicular bisector across the view. Plain arithmetic; the buttons
// store and draw the results.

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

// The foot of the perpendicular from p onto the line through (x1, y1) and
// (x2, y2).
Punkt2 SpodekProstopadlej(double x1, double y1, double x2, double y2, Punkt2 p);

// The bisector of the angle of two segments that share an end: its vertex
// and the far end at the first segment's length from it. False when either
// segment has no length.
struct Polprosta {
    Punkt2 v, e;
};
bool DwusiecznaKata(const Odcinek& s1, const Odcinek& s2, Polprosta& wynik);

// A line's two ends and its slope (0 for both axis-parallel cases).
struct KonceProstej {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, a = 0;
};
// The bisector as a segment from V to E, cut at the view's left and right
// edges lewo..prawo, its left end first.
KonceProstej OdcinekDwusiecznej(const Polprosta& d, double lewo, double prawo);
// The perpendicular bisector of the segment across the view lewo..prawo,
// gora..dol, clipped to the view's heights.
KonceProstej Symetralna(const Odcinek& ab, double lewo, double prawo, double gora, double dol);

}  // namespace narvoA
