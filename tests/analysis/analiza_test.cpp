#include "analysis/analiza.h"

#include "graphs/okno_rysowania.h"

namespace narvoA {
namespace {

class AnalizaTest : public OknoRysowaniaTest {};

// The W&zor box keeps the canvas's picture while it covers it; the clear
// command after it must still empty the plane.
TEST_F(AnalizaTest, TheFormulaBoxKeepsTheDrawingAndTheClearCommandThenClearsIt)
{
    Rysuj("x^2-2");
    const long kolor = KolorWykresu();
    ASSERT_TRUE(Blisko(2, 2, kolor));
    okno->menus.mnu_parametry_wzor->trigger();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(Blisko(2, 2, kolor)) << "the box does not wipe the drawing";

    QTest::mouseClick(okno->kolumnaPrawa.cmdstart, Qt::LeftButton);
    EXPECT_FALSE(Blisko(2, 2, kolor));
    EXPECT_FALSE(Blisko(0, -2, kolor));
    EXPECT_TRUE(Blisko(1.5, 0, KolorOsi)) << "the axes are drawn again";
}

}  // namespace
}  // namespace narvoA
