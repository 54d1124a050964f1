#pragma once
// NormalizujWzor rewrites a formula in the school notation into the canonical
// notation the compiler accepts, in place; a rejected formula becomes "!".
// A text normalised again in the same settings comes back, with the marks
// normalising it sets, from a short memory of the recent ones.
#include <string>

namespace narvoA {

void NormalizujWzor(std::string& wzor);

}  // namespace narvoA
