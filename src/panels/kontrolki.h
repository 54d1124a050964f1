#pragma once
// Small steps on the controls of the main window that go on when a control
// is missing: the window's routines skip a statement that cannot be done
// (a control not built, a hidden box that cannot take the focus) and go on.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

#include "common/kolory.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/straz_fokusu.h"

namespace narvoA::kontrolki {

inline void Pokaz(QWidget* w, bool widoczny)
{
    if (w) w->setVisible(widoczny);
}
inline void Pokaz(KlawiszObrazkowy* k, bool widoczny)
{
    if (k) k->UstawWidoczny(widoczny);
}
// Visible as the window sees it: not hidden itself, whatever its parents.
inline bool Widoczny(const QWidget* w)
{
    return w && !w->isHidden();
}

inline void Wlacz(QWidget* w, bool wlacz)
{
    if (w) w->setEnabled(wlacz);
}
inline void Wlacz(QAction* a, bool wlacz)
{
    if (a) a->setEnabled(wlacz);
}
inline void Wlacz(QMenu* m, bool wlacz)
{
    if (m) m->menuAction()->setEnabled(wlacz);
}
inline void Wlacz(KlawiszObrazkowy* k, bool wlacz)
{
    if (k) k->UstawWlaczony(wlacz);
}

inline bool Zaznaczony(const QAbstractButton* b)
{
    return b && b->isChecked();
}
inline bool Zaznaczony(const QAction* a)
{
    return a && a->isChecked();
}
inline void Zaznacz(QAbstractButton* b, bool z)
{
    if (b) b->setChecked(z);
}
inline void Zaznacz(QAction* a, bool z)
{
    if (a) a->setChecked(z);
}

// A key is pressed while its raised image is hidden.
inline bool Wcisniety(const KlawiszObrazkowy* k)
{
    return k && k->JestWcisniety();
}
inline void Wcisnij(KlawiszObrazkowy* k, bool wcisniety)
{
    if (k) k->UstawWcisniety(wcisniety);
}

// The focus request of a hidden or disabled control fails, and in a shown
// window so does one of a control in a hidden panel or under another; true
// when taken.
inline bool Fokus(QWidget* w)
{
    if (!w || w->isHidden() || !w->isEnabled()) return false;
    if (w->window()->isVisible() && !WidacKontrolke(w)) return false;
    w->setFocus();
    return true;
}

// The caption colour of a box, as the colour options paint it.
inline void UstawKolorNapisu(QWidget* w, Kolor kolor)
{
    if (!w) return;
    QPalette paleta = w->palette();
    const QColor c = KolorZWin(kolor);
    paleta.setColor(QPalette::WindowText, c);
    paleta.setColor(QPalette::ButtonText, c);
    paleta.setColor(QPalette::Text, c);
    w->setPalette(paleta);
}

}  // namespace narvoA::kontrolki
