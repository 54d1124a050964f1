// The entry routines of the standard engine that other work fills in: the
// point and vector entry and the definitions panel. Until then they do
// nothing.
#include "graphs/wykresy.h"

namespace narvoA {

std::string Wykresy::WpisWektora(int, const std::string&) { return {}; }
void Wykresy::DefinicjeIZlozenie() {}
void Wykresy::DefinicjeZbiorow() {}
void Wykresy::PrzelaczPanelInfo() {}

}  // namespace narvoA
