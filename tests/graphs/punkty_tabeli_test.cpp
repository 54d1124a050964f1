// The data table read as points: formulas in its cells, Space marking the
// current column's point on the real main window.
#include <gtest/gtest.h>

#include <QTest>

#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "graphs/punkty_tabeli.h"
#include "okno_rysowania.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// Fills cells of the data table on a real drawing window, sends key strokes to the grid and reads
// the outcome from the window title, the count of dots and the pixels. SetUp must run the base
// set-up first, since the grid is taken from the window it provides. The grid is then shown and
// the window made active, so that the keys reach a focused grid. The conversion of a cell's text
// to a number is tested apart from this, with no window.
class PunktyTabeliTest : public OknoRysowaniaTest {
protected:
    void SetUp() override
    {
        OknoRysowaniaTest::SetUp();
        SeparatorDziesietny = ",";
        g = okno->tabeleStatystyki.Grid1;
        g->show();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    void Kolumna(int k, const char* x, const char* y)
    {
        g->UstawTextMatrix(0, k, x);
        g->UstawTextMatrix(1, k, y);
    }
    Siatka* g = nullptr;
};

TEST(TekstPunktuTabeli, LiczbyIWzory)
{
    SeparatorDziesietny = ",";
    EXPECT_EQ(TekstPunktuTabeli("1,5"), "1,5");
    EXPECT_EQ(TekstPunktuTabeli("-2"), "-2");
    // Only the first six characters are compared, which leaves the number of decimals free: pi/2
    // is 1,570796...
    EXPECT_EQ(TekstPunktuTabeli("pi/2").substr(0, 6), "1,5707");
    EXPECT_EQ(TekstPunktuTabeli("#"), "#");
    EXPECT_EQ(TekstPunktuTabeli("1/0"), "#");
    EXPECT_EQ(TekstPunktuTabeli(""), "#");
}

TEST_F(PunktyTabeliTest, SpacjaZaznaczaPunktKolumny)
{
    Kolumna(1, "pi/2", "1");
    g->setCurrentCell(0, 1);
    g->setFocus();
    const int kropki = obiekty().LiczbaKropek;
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(okno->windowTitle(), QString("x1=1,57   y1=1"));
    EXPECT_EQ(obiekty().LiczbaKropek, kropki + 1);
    // The title rounds x to 1,57, but the marked point keeps the unrounded value.
    EXPECT_NEAR(obiekty().ZaznaczonyX, 1.5707963, 1e-6);
    EXPECT_TRUE(Blisko(1.5708, 1, KolorRysowania));
    EXPECT_EQ(g->currentRow(), 0);
}

TEST_F(PunktyTabeliTest, NieokreslonyYNicNieZaznacza)
{
    // The x can be read but the y is "#", so Return must leave the count of dots as it was.
    Kolumna(2, "1", "#");
    g->setCurrentCell(1, 2);
    g->setFocus();
    const int kropki = obiekty().LiczbaKropek;
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(obiekty().LiczbaKropek, kropki);
}

TEST_F(PunktyTabeliTest, CyfryDopisywaneLiteryNie)
{
    Kolumna(3, "", "");
    g->setCurrentCell(0, 3);
    g->setFocus();
    QTest::keyClicks(g, "1a,5");
    EXPECT_EQ(g->TextMatrix(0, 3), "1,5");
}

}  // namespace
}  // namespace narvoA
