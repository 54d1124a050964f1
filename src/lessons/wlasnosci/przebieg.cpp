// The exercise flow: the exercise switch, the worked solutions, the level,
// Start and the check. The flow and the generators of the laws come next;
// until then these handlers leave the window as it is.
#include "lessons/wlasnosci/wlasnosci.h"

namespace narvoA {

void wlasnosci::CWICZENIA_Click() {}
void wlasnosci::komputer_Click() {}
void wlasnosci::trud_Click(int) {}
void wlasnosci::klawisz_Click() {}
void wlasnosci::Sprawdzenie_Click() {}

}  // namespace narvoA
