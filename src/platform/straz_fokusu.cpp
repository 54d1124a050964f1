/*
 * Watches focus changes in the application and moves the focus away from a control that other
 * controls cover. Visibility is worked out with regions in window pixels: the control's visible
 * part, less what later siblings at each level up to the window paint over. If nothing is left,
 * the handler looks for another control that passes the same test, and leaves the focus alone when
 * there is none.
 */
#include "platform/straz_fokusu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegion>
#include <QWidget>

namespace narvoA {

bool Przezroczysty(const QWidget* w)
{
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return false;
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->pixmap().isNull()) return false;
    const QMetaObject* m = w->metaObject();
    // The class must match exactly: a plain QFrame lets things through, but a subclass of it
    // counts as covering, since it may paint anything.
    for (const QMetaObject* k :
         {&QWidget::staticMetaObject, &QFrame::staticMetaObject, &QLabel::staticMetaObject,
          &QGroupBox::staticMetaObject, &QCheckBox::staticMetaObject, &QRadioButton::staticMetaObject})
        if (m == k) return true;
    return false;
}

namespace {

QRect WOknie(const QWidget* w, const QWidget* okno)
{
    return QRect(w->mapTo(okno, QPoint(0, 0)), w->size());
}

// What a shown control and its shown children paint over, in the window's
// pixels, within the part its ancestors leave in sight.
QRegion Zakrywa(const QWidget* w, const QWidget* okno, const QRect& wSwoimRodzicu)
{
    const QRect widoczny = WOknie(w, okno) & wSwoimRodzicu;
    if (widoczny.isEmpty()) return {};
    // An opaque control covers its whole visible part, children included, as they are clipped to
    // it; a transparent one covers only what its children do.
    if (!Przezroczysty(w)) return widoczny;
    QRegion r;
    for (const QObject* o : w->children()) {
        const auto* d = qobject_cast<const QWidget*>(o);
        if (d && !d->isWindow() && !d->isHidden()) r += Zakrywa(d, okno, widoczny);
    }
    return r;
}

// The part the ancestors leave in sight, in the window's pixels.
QRect WidocznyWRodzicach(const QWidget* w, const QWidget* okno)
{
    // The window must stop here, as the walk below starts at the parent and would leave the
    // window.
    if (w == okno) return okno->rect();
    QRect r = WOknie(w, okno);
    for (const QWidget* a = w->parentWidget(); a && a != okno; a = a->parentWidget())
        r &= WOknie(a, okno);
    return r & okno->rect();
}

bool PrzyjmujeFokus(const QWidget* w, const QWidget* okno)
{
    return w && w->window() == okno && w->isEnabled() && WidacKontrolke(w);
}

}  // namespace

bool WidacKontrolke(const QWidget* w)
{
    if (!w || !w->isVisible()) return false;
    if (w->isWindow()) return true;
    const QWidget* okno = w->window();
    QRegion r(WidocznyWRodzicach(w, okno));
    // This must come before the subtraction, so that an empty region afterwards can only mean
    // covered, not cut off.
    if (r.isEmpty()) return true;
    for (const QWidget* n = w; n != okno && !r.isEmpty(); n = n->parentWidget()) {
        const QWidget* rodzic = n->parentWidget();
        const QObjectList& rodzenstwo = rodzic->children();
        const QRect wRodzicu = WidocznyWRodzicach(rodzic, okno);
        // Qt keeps children in stacking order, so only later siblings lie above. A 100 by 20
        // control under a sibling covering its left 60 pixels keeps 40 by 20 and is in sight.
        for (auto i = rodzenstwo.indexOf(n) + 1; i < rodzenstwo.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(rodzenstwo[i]);
            if (s && !s->isWindow() && !s->isHidden()) r -= Zakrywa(s, okno, wRodzicu);
        }
    }
    return !r.isEmpty();
}

void ZainstalujStrazFokusu()
{
    static bool przenosi = false;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* stary, QWidget* nowy) {
        // setFocus below emits focusChanged again before it returns; the flag keeps that nested
        // call from moving the focus once more.
        if (przenosi || !nowy || WidacKontrolke(nowy)) return;
        const QWidget* okno = nowy->window();
        QWidget* cel = nullptr;
        if (PrzyjmujeFokus(stary, okno)) {
            cel = stary;
        } else {
            // The chain is a ring, so the search ends on returning to nowy. Controls with a focus
            // proxy are passed over, because the focus would land on the proxy, which was not
            // tested.
            for (QWidget* w = nowy->nextInFocusChain(); w != nowy && !cel; w = w->nextInFocusChain())
                if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && PrzyjmujeFokus(w, okno))
                    cel = w;
        }
        if (!cel) return;
        przenosi = true;
        cel->setFocus(Qt::OtherFocusReason);
        przenosi = false;
    });
}

}  // namespace narvoA
