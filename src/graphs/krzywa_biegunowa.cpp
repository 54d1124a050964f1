#include "graphs/krzywa_biegunowa.h"

namespace narvoA {

// Later work draws it; until then the request draws nothing.
void KrzywaBiegunowa::Rysuj(double) {}

}  // namespace narvoA
