#pragma once
// The main window ready for drawing with the mouse on its real canvas: a
// press, moves and a release at plane points, and a stroke as the hand
// draws it, with a modifier key held when asked.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "graphs/okno_rysowania.h"

namespace narvoA {

class OknoMyszyTest : public OknoRysowaniaTest {
protected:
    QPoint Piksel(double x, double y) const { return okno->pic1->NaPiksele(x, y).toPoint(); }
    void Nacisnij(double x, double y, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(okno->pic1, Qt::LeftButton, m, Piksel(x, y));
    }
    void Przesun(double x, double y, Qt::KeyboardModifiers m = {})
    {
        const QPointF p = Piksel(x, y);
        QMouseEvent e(QEvent::MouseMove, p, okno->pic1->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, m);
        QApplication::sendEvent(okno->pic1, &e);
    }
    void Pusc(double x, double y, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseRelease(okno->pic1, Qt::LeftButton, m, Piksel(x, y));
    }
    // Press, a few moves, release.
    void Kreska(double x1, double y1, double x2, double y2, Qt::KeyboardModifiers m = {})
    {
        Nacisnij(x1, y1, m);
        for (int k = 1; k <= 4; ++k)
            Przesun(x1 + (x2 - x1) * k / 4, y1 + (y2 - y1) * k / 4, m);
        Pusc(x2, y2, m);
    }
};

}  // namespace narvoA
