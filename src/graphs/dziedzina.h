#pragma once
// The domain analysis before a plot: the excluded points of a formula
// (denominators, roots, logarithms, poles of tg and ctg) and the boundary
// points of its relations, in PunktyWykluczone and PunktyGraniczne.
#include <string>

namespace narvoA {

struct OknoWykresow;

// Analyses a copy of the current formula (and stores its rewritten form in
// WzorBiezacy); analysis/analiza_dziedziny.h holds its lists and steps. The
// window's domain boxes follow a relation or a set; without a window (null)
// the interval stays as it is.
void AnalizaDziedziny(OknoWykresow* o, std::string& wzor);

}  // namespace narvoA
