#pragma once
// The domain analysis before a plot: the excluded points of a formula
// (denominators, roots, logarithms, poles of tg and ctg) and the boundary
// points of its relations, in PunktyWykluczone and PunktyGraniczne.
#include <optional>
#include <string>
#include <vector>

#include "analysis/analiza_dziedziny.h"

namespace narvoA {

struct OknoWykresow;

// The expressions collected from a formula, with what they were collected
// from, for a caller that analyses the same formula again. A collection
// that matched the brackets of its formula keeps the bracket tables as it
// left them (the count and groups 1..nawiasy), so that taking it leaves them
// as collecting again would.
struct ZebraneWyrazenia {
    std::string wzor, nieznormalizowany, zmienna;
    WyrazeniaDziedziny wyrazenia;
    int nawiasy = -1;  // LiczbaNawiasow; -1 when the tables were left alone
    std::vector<int> otwarcia, zamkniecia;
    std::vector<std::string> grupy;
};

// Analyses a copy of the current formula (and stores its rewritten form in
// WzorBiezacy); analysis/analiza_dziedziny.h holds its lists and steps. The
// window's domain boxes follow a relation or a set; without a window (null)
// the interval stays as it is. `pamiec`, the caller's own, keeps the
// collection of the expressions from one call to the next.
void AnalizaDziedziny(OknoWykresow* o, std::string& wzor, std::optional<ZebraneWyrazenia>* pamiec = nullptr);

}  // namespace narvoA
