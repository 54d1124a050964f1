#pragma once
// The arithmetic of the modular-arithmetic window without a widget: the
// lines of (a·x + b) mod m, a fraction written as a finite or periodic
// decimal by long division, and the rounding exercise on periodic decimals.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace narvoA::reszty {

using Liczba = std::int64_t;

// The 101 lines for x = x0 … x0 + 100, each closed by CR LF; none when m is 0.
std::optional<std::string> LiniePseudolosowe(Liczba x0, Liczba m, Liczba a, Liczba b);

// The decimal of p/q: «0,58(3)=0,58333...», the period in brackets and, while
// the digits before it are fewer than 31 characters, written out three
// times. q is not 0. `dalej` is asked before every digit and stops the
// division (no result) when it says false; a long period then stays
// responsive and can be abandoned. The whole part is 64-bit.
std::optional<std::string> Rozwiniecie(Liczba p, Liczba q, std::string_view separator,
                                       const std::function<bool()>& dalej = {});

// A fraction p/q of two typed numbers, which may have decimals, as whole
// numbers with the same value (1,5 / 2 gives 15 / 20); none when the
// numbers cannot be made whole within the boxes' seven digits.
std::optional<std::pair<Liczba, Liczba>> UlamekCalkowity(double p, double q);

// A task of the rounding exercise: a periodic decimal and the accuracy.
struct ZadanieZaokraglenia {
    std::string ulamek;      // «3,7(89)»
    std::string dokladnosc;  // «0,001»
};
// Kinds 1, 2 and 3 with equal chances: w,(d1) to 0.1, w,(d1d2) to 0.01,
// w,d1(d2d3) to 0.001.
ZadanieZaokraglenia LosujZadanie(std::string_view separator);
// The expected answer: the decimal rounded to the accuracy and written with
// exactly that many decimals («3,790» for 3,7(89) to 0,001).
std::string OczekiwanaOdpowiedz(const std::string& ulamek, const std::string& dokladnosc, std::string_view separator);

}  // namespace narvoA::reszty
