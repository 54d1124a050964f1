#include "graphs/krzywa_parametryczna.h"

namespace narvoA {

// Later work draws it; until then the request draws nothing.
void KrzywaParametryczna::Rysuj(double) {}

}  // namespace narvoA
