#include "platform/pasek_menu.h"

#include <QAccessible>
#include <QAction>
#include <QActionEvent>
#include <QIcon>
#include <QStyle>

namespace narvoA {

PasekMenu::PasekMenu(QWidget* rodzic) : QMenuBar(rodzic) {}

PasekMenu::Uklad PasekMenu::Odczytaj(const QAction* a)
{
    return {a->text(), a->icon().cacheKey(), a->font(), a->menu(), a->isVisible(), a->isSeparator(), a->isCheckable()};
}

// The plain bar stays in charge wherever it does more than measure: while
// it is hidden (it lays out when shown), when a platform's menu bar shows
// the items, for the accessibility clients it tells of the change, and while
// an item is highlighted or open (it drops the highlight). A style sheet may
// give a disabled item another size.
bool PasekMenu::WystarczyOdmalowac(const QAction* a) const
{
    if (!isVisible() || isNativeMenuBar() || QAccessible::isActive() || activeAction()) return false;
    if (style()->inherits("QStyleSheetStyle")) return false;
    const auto u = uklady_.constFind(a);
    return u != uklady_.cend() && *u == Odczytaj(a);
}

void PasekMenu::actionEvent(QActionEvent* e)
{
    QAction* a = e->action();
    if (e->type() == QEvent::ActionChanged && WystarczyOdmalowac(a)) {
        update(actionGeometry(a));
        return;
    }
    QMenuBar::actionEvent(e);
    if (e->type() == QEvent::ActionRemoved)
        uklady_.remove(a);
    else
        uklady_.insert(a, Odczytaj(a));
}

}  // namespace narvoA
