/*
 * Gives a control one background and one text colour by setting the palette roles that windows,
 * boxes and buttons each draw with.
 */
#include "lessons/kit/kolory_lekcji.h"

#include <QWidget>

namespace narvoA {

void UstawKolory(QWidget* w, const QColor& tlo, const QColor& tekst)
{
    QPalette p = w->palette();
    for (auto rola : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(rola, tlo);
    for (auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rola, tekst);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace narvoA
