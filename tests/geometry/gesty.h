#pragma once
// The main window with the drawing toolbox on and the drawing mode "rys"
// ticked, drawn on with the mouse (geometry/mysz_plotna.h).
#include <QAction>
#include <QCheckBox>

#include "geometry/mysz_plotna.h"

namespace narvoA {

class GestyPlotna : public OknoMyszyTest {
protected:
    void SetUp() override
    {
        OknoMyszyTest::SetUp();
        okno->kolumnaPrawa.Check[3]->setChecked(true);
        okno->menus.funkcje_rysowania->trigger();
    }
    // The plane point that a pixel stands for, as the canvas reports it.
    QPointF Jednostki(double x, double y) const { return okno->pic1->NaJednostki(Piksel(x, y)); }
    void WyjdzZEdycji() { QTest::mouseClick(okno->pic1, Qt::RightButton, {}, Piksel(-3, -2)); }
};

}  // namespace narvoA
