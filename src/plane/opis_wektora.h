#pragma once
// The texts the Enter key of the canvas writes for a vector from the marked
// point (x1, y1) to the end point (x2, y2): the window caption and the two
// description lines printed on the canvas. Numbers in the locale's form.
#include <string>

namespace narvoA {

struct OpisWektora {
    std::string tytul, linia1, linia2;
};

// dlugosc is the length the caption shows (that of the current vector).
OpisWektora OpiszWektor(double x1, double y1, double x2, double y2, double dlugosc);

}  // namespace narvoA
