// The task flow of the rational-numbers lesson: the Start / Next button, the
// levels, the kind of the level-3 comparison, the check and the timers of
// the number-line animations. The screens they act on are prepared by the
// type choice and the exercises check box.
#include "lessons/ujemne/ujemne.h"

namespace narvoA {

void ujemne::klawisz_Click() {}

void ujemne::trud_Click(int) {}

void ujemne::Opt_Click(int) {}

void ujemne::Sprawdzenie_Click() {}

// numer 1 is zegar, 2..8 zegar2..zegar8.
void ujemne::zegar_Timer(int) {}

}  // namespace narvoA
