#pragma once
// The Pythagoras figure without a window: a right triangle with a square
// drawn outwards on each side, the squares ruled into cells, the values
// written into them and the calculator lines that find the hidden one.
#include <array>
#include <string>
#include <vector>

#include "geometry/figury.h"
#include "geometry/wielokaty.h"

namespace narvoA {

// The built-in triangle: the hypotenuse A-B on the x axis, the right angle
// C above it; sides 2.5, 2 and 1.5.
constexpr Pkt kPitagorasA{-1, 0}, kPitagorasB{1.5, 0}, kPitagorasC{0.6, 1.2};

// The square on one side: from its first end a, to P, to P + (b - a), to
// its second end b; P is the first end turned away from the opposite vertex.
struct KwadratBoku {
    Pkt a, b, P;
    Pkt Czwarty() const { return {P.x + b.x - a.x, P.y + b.y - a.y}; }
    Pkt Srodek() const { return {(a.x + Czwarty().x) / 2, (a.y + Czwarty().y) / 2}; }
};
// The squares on c = A-B, a = A-C and b = B-C, in that order.
std::array<KwadratBoku, 3> KwadratyPitagorasa(Pkt A, Pkt B, Pkt C);

// The square ruled into n x n equal cells: the inner lines of both directions.
std::vector<LiniaKreskowania> SiatkaKwadratu(const KwadratBoku& k, int n);

// The texts of c, a and b (wariant 2: their squares), each rounded to one
// decimal.
std::array<std::string, 3> WartosciPitagorasa(double a, double b, int wariant);

// The calculator lines that find the value hidden (0 c, 1 a, 2 b) from the
// two shown: the lines marked pisana are written (some emptied), the
// others are left as they are.
struct LinieKalkulatoraPitagorasa {
    std::array<std::string, 10> tekst;
    std::array<bool, 10> pisana{};
};
LinieKalkulatoraPitagorasa LiniePitagorasa(int ukryty, const std::array<std::string, 3>& wartosci, int wariant);

}  // namespace narvoA
