// The monotonicity laws have no exercise boxes here: their exercises are
// set, shown and judged by the rational-numbers lesson.
#include <QRadioButton>

#include "lessons/ujemne/z_wlasnosci.h"
#include "lessons/wlasnosci/wlasnosci.h"

namespace narvoA {

void wlasnosci::cwicz9()
{
    PokazUjemneDlaPrawa(9, zastosowanie[0]->isChecked());
}

void wlasnosci::cwicz10()
{
    PokazUjemneDlaPrawa(10, zastosowanie[0]->isChecked());
}

}  // namespace narvoA
