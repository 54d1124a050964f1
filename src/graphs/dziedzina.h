#pragma once
// The domain analysis before a plot: the excluded points of a formula
// (denominators, roots, logarithms, poles of tg and ctg) and the boundary
// points of its relations, in PunktyWykluczone and PunktyGraniczne.
#include <string>

namespace narvoA {

// Analyses a copy of the current formula (and stores its rewritten form in
// WzorBiezacy); graphs/analiza_dziedziny.h holds its lists and steps.
void AnalizaDziedziny(std::string& wzor);

}  // namespace narvoA
