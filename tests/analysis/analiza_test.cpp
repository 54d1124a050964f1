#include "analysis/analiza.h"

#include <cmath>

#include "common/obiekty.h"
#include "graphs/okno_rysowania.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"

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

// After a translation the vector stands on the untranslated graph, one copy
// every fortieth of the view, once per translation.
TEST_F(AnalizaTest, ATranslatedGraphGetsOneRowOfVectorsStandingOnIt)
{
    Rysuj("x^2/4");
    okno->stan.WektorVx = 0;
    okno->stan.WektorVy = 1;
    okno->wykresy().wykres.WykresPrzesuniety = true;
    okno->analiza().ZerujPunktNaKrzywej();
    EXPECT_FALSE(okno->wykresy().wykres.WykresPrzesuniety);
    const double xmin = okno->plaszczyzna().lg.x, xmax = okno->plaszczyzna().pd.x;
    const double krok = (std::fabs(xmin) + std::fabs(xmax)) / 40;
    for (const int k : {15, 20, 25}) {
        const double x = xmin + k * krok;
        EXPECT_TRUE(Blisko(x, x * x / 4 + 0.5, static_cast<long>(KolorDrugi))) << "vector " << k;
    }
    // Between two copies the graph stands alone.
    const double x = xmin + 20.5 * krok;
    EXPECT_FALSE(Blisko(x, x * x / 4 + 0.5, static_cast<long>(KolorDrugi)));
    EXPECT_EQ(okno->geometria().obiekty.KrokWektoraEsc, -1);
}

}  // namespace
}  // namespace narvoA
