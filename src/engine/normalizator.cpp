#include "engine/normalizator.h"

namespace narvoA {

// Texts already in the canonical notation pass unchanged until the school
// notation stages are written.
void NormalizujWzor(std::string& wzor) { (void)wzor; }

}  // namespace narvoA
