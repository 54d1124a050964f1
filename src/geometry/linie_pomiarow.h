#pragma once
// The calculator's measurement lines: a line that begins with two letters of
// the figure (AB) gets their distance, one with three (ABC) the angle at the
// middle letter, one with r and a circle number (r2) that circle's radius.
// The name, an equals sign and the value are written into the line and its
// saved copy, so that the name becomes a variable of the other lines, whose
// lower-case mentions of it take its capitals.
#include <array>
#include <string>

namespace narvoA {

class Obiekty;

struct UstawieniaPomiarow {
    // Angles in degrees (else radians); the formula face is "Gothic", whose
    // equals sign is the code 134.
    bool Stopnie = true;
    bool Gotycka = false;
};

// Letters are looked up in the records themselves: segment ends in list
// order (first end before second), then labelled points.
void LiniePomiarow(Obiekty& o, std::array<std::string, 10>& pola, std::array<std::string, 10>& zapisane,
                   const UstawieniaPomiarow& u);

}  // namespace narvoA
