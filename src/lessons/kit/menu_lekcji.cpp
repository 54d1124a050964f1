/*
 * Creates a window's menu bar and its items, giving each an object name so that it can be found
 * apart from its caption.
 */
#include "lessons/kit/menu_lekcji.h"

#include <QAction>
#include <QMenuBar>

#include "platform/napisy.h"

namespace narvoA {

QMenuBar* MenuLekcji(QWidget* okno)
{
    auto* m = new QMenuBar(okno);
    m->setObjectName("menu");
    return m;
}

QAction* PozycjaMenu(QMenuBar* menu, const char* nazwa, const char* napis)
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    UstawNapis(a, napis);
    return a;
}

}  // namespace narvoA
