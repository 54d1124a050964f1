#include "lessons/ujemne/z_wlasnosci.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "lessons/ujemne/ujemne.h"
#include "panels/tworzenie.h"

namespace narvoA {

void PokazUjemneDlaPrawa(int prawo, bool arytmetyka)
{
    ujemne& u = JednoOkno<ujemne>();
    u.Zaladuj();
    // The first layout would undo the widened boxes: it comes first.
    if (!u.isVisible()) u.show();
    // The type frame goes before the choices, so that their handlers leave
    // the level and the kind of comparison hidden too.
    u.Frame1->hide();
    if (arytmetyka) {
        u.cwicz[0]->setChecked(true);
        u.trud[2]->setChecked(true);
        u.Opt[prawo == 9 ? 0 : 1]->setChecked(true);
        if (prawo == 10) {
            u.licz_ba[0]->show();
            u.licz_ba[1]->show();
        }
    } else {
        u.cwicz[5]->setChecked(true);
        u.trud[0]->setChecked(true);
        const double w = 2 * Szer(u.text_liczba[0]);
        for (QLineEdit* p : u.licz_ba)
            UstawSzer(p, w);
        UstawLewo(u.licz_ba[0], Lewo(u.znak) - w);
        u.text_war_bez[1]->show();
        u.text_war_bez[2]->show();
    }
    u.Frame2->hide();
    u.Frame4->hide();
    u.raise();
    u.activateWindow();
}

}  // namespace narvoA
