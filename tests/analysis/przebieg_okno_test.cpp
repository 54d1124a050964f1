// The charts on the main window: a relation typed into the y= box is
// marked on the x axis with its verdict in the box, a condition in x and y
// is hatched, and the values and monotonicity keys band the graph drawn last.
#include <QAction>

#include "graphs/okno_rysowania.h"

namespace narvoA {
namespace {

class PrzebiegOknaTest : public OknoRysowaniaTest {
protected:
    bool Wykresowy(double x, double y) const { return Blisko(x, y, KolorWykresu1) || Blisko(x, y, KolorWykresu2); }
    // A chart-coloured pixel in the column at x between y1 and y2.
    bool WKolumnie(double x, double y1, double y2) const
    {
        for (double y = y1; y <= y2; y += 0.005)
            if (Wykresowy(x, y)) return true;
        return false;
    }
    std::string Pole() const { return ZUnicode(okno->pasek.Text3->text(), Kroj::Gothic); }
};

TEST_F(PrzebiegOknaTest, AClosedIntervalIsMarkedOnTheAxisWithFilledEnds)
{
    Rysuj("x^2<=9");
    EXPECT_TRUE(Wykresowy(3, 0));
    EXPECT_TRUE(Wykresowy(-3, 0));
    EXPECT_TRUE(WKolumnie(0.5, -0.15, 0.15));
    EXPECT_FALSE(WKolumnie(3.5, -0.15, 0.15));
    EXPECT_FALSE(Wykresowy(1, 1)) << "nothing is drawn off the axis";
}

TEST_F(PrzebiegOknaTest, TheFalseVerdictIsAppendedOnce)
{
    Rysuj("x^2+1<0");
    EXPECT_EQ(Pole(), "x^2+1<0   false(0)");
    QTest::mouseClick(okno->kolumnaPrawa.cmdrysujf, Qt::LeftButton);
    EXPECT_EQ(Pole(), "x^2+1<0   false(0)");
}

TEST_F(PrzebiegOknaTest, ARelationInXAndYIsHatchedAboveTheParabola)
{
    Rysuj("y>x^2");
    EXPECT_EQ(TekstWzoru, "y>x^2\r\n") << "the y name, not the engine's y slot";
    EXPECT_TRUE(Wykresowy(0, 2));
    EXPECT_TRUE(Wykresowy(1, 2));
    EXPECT_FALSE(Wykresowy(2, 1));
    EXPECT_FALSE(Wykresowy(-1.5, 0.5));
    EXPECT_FLOAT_EQ(okno->plaszczyzna().rysunek.PrzesuniecieKreskowania, 0.01f) << "the next hatching is offset";
}

TEST_F(PrzebiegOknaTest, ASetWithAConditionIsHatchedToo)
{
    Rysuj("{(x;y):y>x^2}");
    EXPECT_TRUE(Wykresowy(0, 2));
    EXPECT_FALSE(Wykresowy(2, 1));
    EXPECT_EQ(TekstWzoru, "{(x;y):y>x^2}") << "the set as typed is the W&zor text";
}

TEST_F(PrzebiegOknaTest, TheMonotonicityKeyBandsBelowThenAboveTheAxis)
{
    Rysuj("x^2");
    const double h = 0.07;
    QTest::mouseClick(okno->kolumnaPrawa.cmdmonoton, Qt::LeftButton);
    const long kolor = static_cast<long>(okno->kolumnaPrawa.param[3]->isChecked() ? KolorWykresu2 : KolorWykresu1);
    EXPECT_TRUE(Blisko(-2, -h, kolor));
    EXPECT_TRUE(Blisko(2, h, kolor));
    EXPECT_FALSE(Blisko(-2, h, kolor));
}

TEST_F(PrzebiegOknaTest, TheValuesKeyDoesNothingForARelation)
{
    Rysuj("x<>1");
    const QImage przed = okno->pic1->Obraz().copy();
    QTest::mouseClick(okno->kolumnaPrawa.cmdwart, Qt::LeftButton);
    EXPECT_EQ(okno->pic1->Obraz(), przed);
    EXPECT_TRUE(okno->menus.mnu_parametry_wzor->isEnabled()) << "the point x1<>1 is listed";
}

}  // namespace
}  // namespace narvoA
