#pragma once
// The digits of pi from the series pi = 2 + 1/3 (2 + 2/5 (2 + 3/7 (2 + ...))),
// evaluated from the innermost term out in base 100000: every element of
// the number holds five decimals, so the 64-bit intermediate values stay
// below 2E11 for every count the window allows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace narvoA {

// The largest count: the work grows with its square, and 32000 digits take
// seconds where the 320000 of old would take many minutes.
constexpr int kMaksCyfrPi = 32000;

// The count typed into the window: the integer part of the size of the
// leading number, to the nearest ten (halves upwards) from 10 on, at most
// kMaksCyfrPi, at least 1. A huge or infinite number is the largest count.
int LiczbaCyfrPi(std::string_view tekst);

// The first n digits of pi ("31415..."), computed with a margin of ten
// digits and more terms, so that every digit shown is right. `przerwij` is
// asked after every term; when it answers true the computation ends with
// nothing.
std::optional<std::string> CyfryPi(int n, const std::function<bool()>& przerwij = {});

// Digits as the window shows them: the first, the separator, the rest.
std::string TekstPi(const std::string& cyfry, std::string_view separator);

}  // namespace narvoA
