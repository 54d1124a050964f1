#include "platform/program.h"

#include <cstdio>
#include <cstdlib>

namespace narvoA {

void ZakonczProgram(int kod)
{
    // No destructor runs: the windows and the application object may still be
    // half set up when a second copy of the program ends in its first load.
    std::fflush(nullptr);
    std::_Exit(kod);
}

}  // namespace narvoA
