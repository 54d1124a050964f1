#pragma once
// The vector buttons of the special-functions panel share it with "abs"
// and "int": in vector mode the entry boxes hold components, so the two
// formula options give way to the buttons.
#include <QCheckBox>
#include <QPushButton>

#include "panels/kolumna_prawa.h"
#include "panels/kontrolki.h"
#include "panels/nakladki.h"
#include "platform/przycisk.h"

namespace narvoA {

inline void PokazPrzyciskiWektorow(KolumnaPrawa& k, Przybornik& n, bool wektorowo)
{
    for (QWidget* w : {static_cast<QWidget*>(n.suma_wek), static_cast<QWidget*>(n.wektory_row[0]),
                       static_cast<QWidget*>(n.wektory_pros[0])})
        kontrolki::Pokaz(w, wektorowo);
    kontrolki::Pokaz(k.Check[0], !wektorowo);
    kontrolki::Pokaz(k.Check[2], !wektorowo);
}

}  // namespace narvoA
