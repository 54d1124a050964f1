#pragma once
// A piecewise formula y=f dla c lub y=g dla d: its pieces are counted, the
// conditions of every two pieces must never hold together, and their union
// becomes the domain condition WarunekDziedziny that the plot loop tests.
#include <string>
#include <vector>

namespace narvoA {

// More pieces make the formula bad.
constexpr int kMaksCzesci = 2000;

// The conditions of the pieces, each the text after its "dla" up to the
// "lub" before the next y name and "=" (the last to the end).
std::vector<std::string> WarunkiCzesci(const std::string& wzor, const std::string& y);
// The joint test of every two conditions: ((ci)and(cj)) joined by "+".
std::string SumaPrzeciec(const std::vector<std::string>& warunki);

// Counts the pieces into LiczbaCzesci, sets bladyk when two conditions hold
// at one x of the plotting interval, and otherwise fills WarunekDziedziny and
// columns 21 and 22 of the graph row NrWierszaWykresu (raised by one, at
// most 2). "or" in the text becomes "lub".
void policz_dziedzine(std::string& txt2, bool& bladyk);

}  // namespace narvoA
