#pragma once
// The main window with the drawing toolbox on and the drawing mode "rys"
// ticked; strokes are drawn on the real canvas as the hand draws them, with
// a modifier key held when asked.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>

#include "graphs/okno_rysowania.h"

namespace narvoA {

class GestyPlotna : public OknoRysowaniaTest {
protected:
    void SetUp() override
    {
        OknoRysowaniaTest::SetUp();
        okno->kolumnaPrawa.Check[3]->setChecked(true);
        okno->menus.funkcje_rysowania->trigger();
    }
    QPoint Piksel(double x, double y) const { return okno->pic1->NaPiksele(x, y).toPoint(); }
    // The plane point that a pixel stands for, as the canvas reports it.
    QPointF Jednostki(double x, double y) const { return okno->pic1->NaJednostki(Piksel(x, y)); }
    void Kreska(double x1, double y1, double x2, double y2, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(okno->pic1, Qt::LeftButton, m, Piksel(x1, y1));
        for (int k = 1; k <= 4; ++k) {
            const QPointF p = Piksel(x1 + (x2 - x1) * k / 4, y1 + (y2 - y1) * k / 4);
            QMouseEvent e(QEvent::MouseMove, p, okno->pic1->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, m);
            QApplication::sendEvent(okno->pic1, &e);
        }
        QTest::mouseRelease(okno->pic1, Qt::LeftButton, m, Piksel(x2, y2));
    }
    void WyjdzZEdycji() { QTest::mouseClick(okno->pic1, Qt::RightButton, {}, Piksel(-3, -2)); }
};

}  // namespace narvoA
