#include "graphs/dziedzina.h"

namespace narvoA {

void AnalizaDziedziny(std::string&) {}

}  // namespace narvoA
