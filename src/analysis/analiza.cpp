#include "analysis/analiza.h"

namespace narvoA {

// The asymptotes, the truth-value plot and the vector walk come with their
// own work; until then a drawing ends without them.
void Analiza::RysujAsymptoty(const std::string&, double) {}
void Analiza::AnalizaPrzebiegu(const std::string&) {}
void Analiza::ZerujPunktNaKrzywej() {}

}  // namespace narvoA
