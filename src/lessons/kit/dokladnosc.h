#pragma once
// The accuracy eps of the lessons that iterate to a limit (the bisection
// and the square root), read from its box by one rule.
#include <string>

namespace narvoA {

// The accuracy typed into an eps box, always brought to the form 0,0…01:
// the box only takes "0" and the separator, and a last digit other than 1
// becomes 1.
struct Dokladnosc {
    std::string tekst;  // what the box shows afterwards
    double eps = 0;     // its leading number, the first "," read as the point
    int miejsca = 0;    // characters after the first "," (or ".")
};
Dokladnosc CzytajDokladnosc(std::string tekst);
// A typed number with "." for its first ",", as the lessons read it.
std::string ZKropka(std::string t);

}  // namespace narvoA
