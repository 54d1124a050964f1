#pragma once
// The main window ready for a drawing: the plane cleared, the zero and
// intersection keys raised; a formula is typed into the y= box and the draw
// key clicked as a user does, and the canvas is read back.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "common/kolory.h"
#include "mainwindow/glowne_okno.h"
#include "mainwindow/statystyka.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

class OknoRysowaniaTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
        QApplication::processEvents();
        okno->plaszczyzna().cmdstart_Click();
        for (int i : {1, 2})
            if (okno->kolumnaPrawa.rib_pole[i]) okno->kolumnaPrawa.rib_pole[i]->UstawWcisniety(false);
    }
    void Rysuj(const QString& wzor)
    {
        okno->pasek.Text3->clear();
        okno->pasek.Text3->setFocus();
        QTest::keyClicks(okno->pasek.Text3, wzor);
        QTest::mouseClick(okno->kolumnaPrawa.cmdrysujf, Qt::LeftButton);
    }
    // The vector table opened, [x; y] typed into its first column and Enter
    // pressed there; the table.
    Siatka* WektorZTabeli(const char* x, const char* y)
    {
        okno->kolumnaPrawa.rezerwa->Wcisnij();
        okno->statystyka().rezerwaclick();
        Siatka* t = okno->tabeleStatystyki.grid2;
        t->UstawTextMatrix(0, 1, x);
        t->UstawTextMatrix(1, 1, y);
        t->setCurrentCell(0, 1);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Return);
        return t;
    }
    // The colour a typed formula is drawn in.
    long KolorWykresu() const
    {
        return static_cast<long>(okno->kolumnaPrawa.param[3]->isChecked() ? KolorWykresu1 : KolorWykresu2);
    }
    // The colour at (x, y) or one pixel beside it.
    bool Blisko(double x, double y, long kolor) const
    {
        const Plotno& c = *okno->pic1;
        const QPointF p = c.NaPiksele(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPointF q = c.NaJednostki(p + QPointF(dx, dy));
                if (c.Punkt(q.x(), q.y()) == kolor) return true;
            }
        return false;
    }
};

}  // namespace narvoA
