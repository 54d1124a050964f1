#pragma once
// The rounding test: a drawn number and accuracy, and the expected answer,
// found by rounding the digits of the number as written (so 2,675 at 0,01
// is 2,68, as the rule on the digits says, whatever its double is).
#include <string>
#include <string_view>

namespace narvoA {

struct ZadaniePrzyblizenia {
    std::string liczba;      // the number to round, with the separator
    std::string dokladnosc;  // "1", "10", "100" or "0,1", "0,01", "0,001"
    int liczbaMiejsc = 1;    // 1..3
    int trybCalkowity = 0;   // 1 for the whole accuracies
};
// From the program's random generator.
ZadaniePrzyblizenia LosujZadanie(std::string_view separator);

// A single-precision number in its shortest form, up to 7 significant digits.
std::string FormatPojedynczy(float x, std::string_view separator);

// What the check reads of the accuracy box, and the answer it expects.
struct Oczekiwanie {
    std::string dokladnosc;      // the accuracy box afterwards
    int liczbaMiejsc = 0;        // decimals of a fractional accuracy, else 0
    bool calkowita = false;      // the accuracy is 1 or more
    bool pierwszyMonit = false;  // the accuracy had no decimals: the prompt is shown again
    std::string wynik;           // the expected text, with the separator
};
// `liczba` and `dokladnosc` as typed (a leading line break and blanks go).
Oczekiwanie Oczekiwany(std::string_view liczba, std::string_view dokladnosc, std::string_view separator);

// The text the answer is compared with, and the answer, both trimmed of
// blanks and of one leading line break.
std::string OczyscPole(std::string_view t);

}  // namespace narvoA
