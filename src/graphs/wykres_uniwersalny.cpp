#include "graphs/wykres_uniwersalny.h"

namespace narvoA {

// Later work draws it; until then the request draws nothing.
void WykresUniwersalny::Rysuj(double) {}

}  // namespace narvoA
