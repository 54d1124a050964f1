#pragma once
// What the pupil sees of a control: the window's own hit test names the
// topmost shown control at a point, so a sibling drawn above the control, or
// a holder that clips it, shows up as another control there.
#include <QRect>
#include <QWidget>
#include <string>

namespace narvoA {

// The control seen at point p of w (w's coordinates) when that is not w or a
// control inside it; null when w itself is seen there.
inline const QWidget* Zaslania(const QWidget* w, QPoint p)
{
    const QWidget* okno = w->window();
    const QWidget* widac = okno->childAt(w->mapTo(okno, p));
    for (const QWidget* u = widac; u; u = u->parentWidget())
        if (u == w) return nullptr;
    return widac ? widac : okno;
}

// The first control that covers w somewhere in r (w's coordinates), tried
// on a grid of the given step; null when w is seen all over r.
inline const QWidget* ZaslaniaObszar(const QWidget* w, QRect r, int krok = 4)
{
    for (int y = r.top(); y <= r.bottom(); y += krok)
        for (int x = r.left(); x <= r.right(); x += krok)
            if (const QWidget* z = Zaslania(w, {x, y})) return z;
    return nullptr;
}

inline std::string Nazwa(const QWidget* w)
{
    return w ? w->objectName().toStdString() : std::string("nothing");
}

}  // namespace narvoA
