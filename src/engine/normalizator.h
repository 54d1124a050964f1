#pragma once
// NormalizujWzor rewrites a formula in the school notation into the canonical
// notation the compiler accepts, in place; a rejected formula becomes "!".
#include <string>

namespace narvoA {

void NormalizujWzor(std::string& wzor);

}  // namespace narvoA
