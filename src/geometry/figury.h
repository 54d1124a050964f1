#pragma once
// The arithmetic of the figures that a stroke with a modifier key or a
// function key builds: the rhombus of two equilateral triangles, the
// parallelogram completed from two sides, the right triangle on a stroke,
// regular polygons in a circle, and the circles through and inside a
// triangle.
#include <optional>
#include <string>
#include <vector>

#include "engine/liczby.h"

namespace narvoA {

struct Pkt {
    double x = 0, y = 0;
};
inline bool operator==(Pkt a, Pkt b)
{
    return a.x == b.x && a.y == b.y;
}

struct OdcinekFigury {
    Pkt a, b;
};

// A number rounded (halves to even) and written as the program writes it.
inline std::string Zaokraglony(double v, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(v, cyfry));
}

// The rhombus on the stroke P-R: A the right end, B the left, C the third
// corner of the equilateral triangle on AB (above a horizontal stroke), D
// the fourth corner, M the centre and rho the radius of the inscribed
// circle (the distance from M to the line of direction v through B).
struct Romb {
    Pkt A, B, C, D, M;
    double rho = 0;
};
Romb RombNaKresce(Pkt P, Pkt R, Pkt v);

// The angle of the next right triangle: the counter goes 1..7 and back to
// 0, giving pi/3, pi/4, pi/2, pi/6, 2pi/3, 3pi/4, 5pi/6 in turn.
double KatTrojkataProstego(int& licznik);
// The corner of the right angle over the hypotenuse P-R at angle alfa from
// its direction about its midpoint.
Pkt WierzcholekKataProstego(Pkt P, Pkt R, double alfa);

// The parallelogram on side 1 and the second stroke ending at R: side 2
// runs from the end of side 1 to R; axis-parallel sides meeting at a right
// angle grow to the next whole number of hatch steps h (a side of no extent
// keeps its ends). D is the fourth corner; prosty tells the axis-parallel
// right angle (coordinates compared at two decimals).
struct Rownoleglobok {
    OdcinekFigury bok1, bok2;
    Pkt D;
    bool prosty = false;
};
Rownoleglobok RownoleglobokNaBokach(OdcinekFigury bok1, Pkt R, double h);

// The n + 1 vertices of the regular n-gon of circumradius r about c (the
// last is the first again): an odd polygon has a vertex at the top, an even
// one a horizontal top side when n/2 is even.
std::vector<Pkt> WierzcholkiForemnego(int n, Pkt c, double r);

struct Kolo {
    Pkt S;
    double r = 0;
};
// The circle through the triangle P1 P2 P3, and the circle inscribed in
// it; none for a degenerate triangle.
std::optional<Kolo> OkragOpisany(Pkt p1, Pkt p2, Pkt p3);
std::optional<Kolo> OkragWpisany(Pkt p1, Pkt p2, Pkt p3);

}  // namespace narvoA
