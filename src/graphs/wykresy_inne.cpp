// Routines of the standard engine that other work fills in: the parametric
// and polar curves, the universal engine, the point and vector entry, the
// definitions panel and the statistics charts. Until then a request for them
// draws nothing.
#include "graphs/wykresy.h"

namespace narvoA {

void Wykresy::RysujKrzywaParametryczna(double) {}
void Wykresy::RysujKrzywaBiegunowa(double) {}
void Wykresy::RysujUniwersalny() {}
std::string Wykresy::WpisWektora(int, const std::string&) { return {}; }
void Wykresy::DefinicjeIZlozenie() {}
void Wykresy::DefinicjeZbiorow() {}
void Wykresy::RysujWykresStatystyczny() {}
void Wykresy::AnimacjaKrok(int) {}

}  // namespace narvoA
