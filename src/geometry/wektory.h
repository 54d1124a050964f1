#pragma once
// The arrow head of a vector: two barbs from the head, set back along the
// vector by a length that keeps its size on the screen whatever the zoom.
#include <optional>
#include <string>

#include "common/kolory.h"

namespace narvoA {

class Obiekty;
struct Wektor;

struct Grot {
    double lewyX, lewyY, prawyX, prawyY;
};

// The barbs of the vector from (x1, y1) to (x2, y2); none when both
// components are 0 at 3 decimals (the vector is then a dot at its tail).
// gruby: a pen wider than 1, whose barbs are longer and narrower; jednostka:
// the screen-constant unit (the plane's scale times the range multiplier).
std::optional<Grot> GrotWektora(double x1, double y1, double x2, double y2, bool gruby, double jednostka);

// The sum of the current series (the vectors drawn since the side count was
// last 0): every vector after the first is placed head to tail from the head
// of the first, each copy stored in `kolor` and `styl`; the sum runs from the
// first tail to the last head and is stored in `kolorSumy`, or, when it is 0
// at 2 decimals, a dot of size `kropka` at the last head. The series ends.
// None when there is no series to sum.
struct SumaSerii {
    double x1, y1, x2, y2;
    bool zerowa;
    // Where the chained copies begin in Wektory.
    int pierwszaKopia;
};
std::optional<SumaSerii> SumujSerie(Obiekty& o, Kolor kolor, int styl, Kolor kolorSumy, int kropka);

// A formula text negated by rewriting its signs: a bracket in front takes a
// minus, a leading minus before a bracket turns to plus, else every sign
// flips ("2*(1+3)" gives "-2*(1-3)"); "-0" stays "0".
std::string NegujZnaki(std::string t);

// The normal vector of the current line as the two texts of the vector
// entry. The line is the drawn linear function (whose direction the texts
// already hold), else the keypad's line by its entry form (1 explicit with
// slope text a, inverse drawn when odwrotna; 2 general with A and B, whose
// normal they are).
struct LiniaBiezaca {
    bool liniowa = false;
    int trybProstej = 0;
    std::string a, A, B;
    bool odwrotna = false;
};
struct TekstyWektora {
    std::string x, y;
};
TekstyWektora WektorNormalny(const LiniaBiezaca& l, const TekstyWektora& biezace);

// The vector appended to Wektory and, as the next side, to the current
// series (the first side records where the series begins in Wektory); false,
// and nothing changed, when either list is full.
bool WektorDoSerii(Obiekty& o, const Wektor& w);

// The window caption that describes a vector: its tail, its head, its
// components and its length, the tail's coordinates and the head's rounded
// to the places given, the components and the length to 2.
std::string OpisWektora(double x1, double y1, double x2, double y2, int miejscaOgona, int miejscaX2, int miejscaY2);

// An entry box's text as a formula: lower case, without the "v" that a
// component label such as "vx" leaves in front of the variable's name.
std::string TekstSkladowej(std::string t);

}  // namespace narvoA
