#include "demos/pokazy.h"

namespace narvoA {

// The built-in sets come with the mapping panel's exercises.
void Pokazy::gromadka() {}

}  // namespace narvoA
