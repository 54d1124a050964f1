#pragma once
// The domain analysis before a plot: the excluded points of a formula
// (denominators, roots, logarithms, poles of tg and ctg) and the boundary
// points of its relations, in PunktyWykluczone and PunktyGraniczne.
#include <string>

namespace narvoA {

// Analyses a copy of the current formula (and may store its rewritten form
// in WzorBiezacy). Until the analysis is built it finds nothing: the lists
// stay empty and the plot lifts its pen only at undefined samples.
void AnalizaDziedziny(std::string& wzor);

}  // namespace narvoA
