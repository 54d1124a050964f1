// A typed formula drawn by Enter in the y= box after every mode of the main
// window: each mode that shows the point boxes hides them when it ends.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include "engine/zmienne.h"
#include "graphs/okno_rysowania.h"
#include "graphs/wykresy.h"
#include "demos/pokazy.h"
#include "mainwindow/pliki_okna.h"

namespace narvoA {
namespace {

// Each test takes the window into one mode and out again, then ends with ParabolaNarysowana, which
// works only if that exit left the y= box ready for typing.
class DrogaWzoruTest : public OknoRysowaniaTest {
protected:
    void RysujEnterem(const QString& wzor)
    {
        // Key clicks insert into whatever text the box already holds, so a formula left from the
        // earlier mode would run together with the new one.
        okno->pasek.Text3->clear();
        okno->pasek.Text3->setFocus();
        QTest::keyClicks(okno->pasek.Text3, wzor);
        QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    }
    // x^2-4 passes (1,5; -1,75), (2,2; 0,84) and (-2,5; 2,25).
    void ParabolaNarysowana()
    {
        // A failed ASSERT returns from this helper only, not from the calling test, so the helper
        // stays the last step of each test.
        ASSERT_FALSE(okno->pasek.Text3->isHidden());
        RysujEnterem("x^2-4");
        const long kolor = KolorWykresu();
        EXPECT_TRUE(Blisko(1.5, -1.75, kolor));
        EXPECT_TRUE(Blisko(2.2, 0.84, kolor));
        EXPECT_TRUE(Blisko(-2.5, 2.25, kolor));
    }
};

TEST_F(DrogaWzoruTest, AfterTheHistogramEnds)
{
    okno->menus.wykres_statyk[2]->trigger();
    okno->boczny.statyk_koniec->click();
    ParabolaNarysowana();
}

TEST_F(DrogaWzoruTest, AfterTheLineChartIsUnticked)
{
    // One action serves both ways: the first trigger enters the mode, the second leaves it.
    okno->menus.wykres_statyk[1]->trigger();
    okno->menus.wykres_statyk[1]->trigger();
    ParabolaNarysowana();
}

TEST_F(DrogaWzoruTest, AfterAStatisticsFileIsOpenedAndItsChartEnded)
{
    QDir().mkpath(QString::fromStdString(Sciezka + "graf"));
    QFile f(QString::fromStdString(Sciezka + "graf/d.tab"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray tresc(2240, ' ');
    // Replacing one byte with one byte keeps the length at 2240; the 4 lands at offset 60, the
    // 61st byte.
    tresc.replace(60, 1, "4");
    f.write(tresc);
    // Closing flushes the buffered bytes to disk before the window opens the same path.
    f.close();
    okno->pliki().UstawDialog([this](bool, std::string&, const std::string&, const std::string&, const std::string&) {
        return Sciezka + "graf/d.tab";
    });
    okno->menus.zapisodczyttabeli[1]->trigger();
    // Shows that opening the file really started the chart; otherwise the click that ends it would
    // test nothing.
    ASSERT_TRUE(okno->menus.wykres_statyk[2]->isChecked());
    okno->boczny.statyk_koniec->click();
    ParabolaNarysowana();
}

TEST_F(DrogaWzoruTest, AfterTheAnimationWithItsAxesSwitchedOff)
{
    okno->menus.animacja->trigger();
    QTest::mouseClick(okno->kolumnaPrawa.rib_pole[0]->Podniesiony(), Qt::LeftButton);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(okno->pic1, Qt::Key_Left);
    // The animation ends while rib_pole[0] is still switched over; the key is put back only
    // afterwards, through its other face.
    okno->menus.animacja->trigger();
    QTest::mouseClick(okno->kolumnaPrawa.rib_pole[0]->Wcisniety(), Qt::LeftButton);
    QTest::mouseClick(okno->pasek.fun_dowolna->Podniesiony(), Qt::LeftButton);
    ParabolaNarysowana();
}

TEST_F(DrogaWzoruTest, AfterTheDrawingToolboxWhichKeepsThePointBoxesWhileOn)
{
    okno->menus.funkcje_rysowania->trigger();
    // Without this check the test would also pass if the toolbox had never shown the boxes.
    EXPECT_FALSE(okno->pasek.t_row[0]->isHidden());
    okno->menus.funkcje_rysowania->trigger();
    ParabolaNarysowana();
}

TEST_F(DrogaWzoruTest, AfterADemonstrationMenuAndTheFreeFormulaKey)
{
    okno->pokazy().wybor_Click();
    QTest::mouseClick(okno->pasek.fun_dowolna->Podniesiony(), Qt::LeftButton);
    ParabolaNarysowana();
}

}  // namespace
}  // namespace narvoA
