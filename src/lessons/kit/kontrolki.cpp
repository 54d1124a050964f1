/*
 * Paints a control in its design colours: copies its palette, sets the back and text colour for
 * three roles each, and turns on background filling.
 */
#include "lessons/kit/kontrolki.h"

#include <QPalette>
#include <QWidget>

namespace narvoA {

void UstawKolory(QWidget* w, const QColor& tlo, const QColor& tekst)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(r, tlo);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, tekst);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace narvoA
