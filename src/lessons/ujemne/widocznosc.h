#pragma once
// The task types by their option's index, and showing and hiding groups of
// the window's controls at once.
#include <QWidget>
#include <initializer_list>

namespace narvoA::ujemne_kontrolki {

enum Typ { Porownanie, Dodawanie, Odejmowanie, Mnozenie, Dzielenie, Rownania };

inline void Ukryj(std::initializer_list<QWidget*> w)
{
    for (QWidget* k : w)
        k->hide();
}
inline void Pokaz(std::initializer_list<QWidget*> w)
{
    for (QWidget* k : w)
        k->show();
}

}  // namespace narvoA::ujemne_kontrolki
