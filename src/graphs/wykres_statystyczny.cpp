#include "graphs/wykres_statystyczny.h"

namespace narvoA {

// Later work draws it; until then the request draws nothing.
void WykresStatystyczny::Rysuj(double) {}

}  // namespace narvoA
