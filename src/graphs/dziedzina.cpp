#include "graphs/dziedzina.h"

namespace narvoA {

}  // namespace narvoA
