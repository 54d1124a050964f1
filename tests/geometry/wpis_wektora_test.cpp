// Vectors typed into the entry boxes, chained in the vector table, drawn
// parallel and perpendicular to the current direction, and a graph moved
// by a vector, driven through the real window's boxes and keys.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/stan_okna.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "graphs/okno_rysowania.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "mainwindow/statystyka.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// Drives the entry of vectors and points through the real window and reads the outcome from the
// stored objects, the boxes' texts and the colours on the canvas. PolaWpisu brings up the entry
// boxes and comes before Wpisz, which fills both and presses Enter in one of them. The current
// point, the current direction and the list of vectors carry over from one step to the next, so
// the order of entries inside a test decides the expected coordinates.
class WpisWektoraTest : public OknoRysowaniaTest {
protected:
    // The point boxes in place of the y= box, for vectors or for points.
    void PolaWpisu(bool wektory)
    {
        okno->wykresy().Fun_dowolnaN_MouseDown(1);
        QRadioButton* opcja = wektory ? okno->narzedzia.check_wektor : okno->narzedzia.check_odcinek;
        // setChecked does not emit clicked, so the handler of the option is called by hand
        // afterwards, when it can already see the new choice.
        opcja->setChecked(true);
        wektory ? okno->geometria().check_wektor_Click() : okno->geometria().check_odcinek_Click();
    }
    // Both boxes are filled before Enter, because a single Enter reads the pair whichever box
    // receives it; enterW picks that box, 0 for x and 1 for y.
    void Wpisz(const QString& x, const QString& y, int enterW = 1)
    {
        for (int i = 0; i < 2; ++i) {
            QLineEdit* p = okno->pasek.t_row[static_cast<std::size_t>(i)];
            p->setText(i == 0 ? x : y);
        }
        QLineEdit* p = okno->pasek.t_row[static_cast<std::size_t>(enterW)];
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Return);
    }
    // Vectors are stored from slot 0, unlike the sides of a figure, so the newest one is at
    // LiczbaWektorow - 1.
    const Wektor& W(int i) const { return obiekty().Wektory[static_cast<std::size_t>(i)]; }
    void OczekujWektor(int i, double x1, double y1, double x2, double y2) const
    {
        EXPECT_NEAR(W(i).x1, x1, 1e-5);
        EXPECT_NEAR(W(i).y1, y1, 1e-5);
        EXPECT_NEAR(W(i).x2, x2, 1e-5);
        EXPECT_NEAR(W(i).y2, y2, 1e-5);
    }
};

TEST_F(WpisWektoraTest, AVectorTypedByItsComponentsIsDrawnFromTheCurrentPoint)
{
    PolaWpisu(true);
    EXPECT_EQ(Napis(okno->pasek.t0_row[0]), "Vx=");
    Wpisz("2", "-1");
    ASSERT_EQ(obiekty().LiczbaWektorow, 1);
    OczekujWektor(0, 0, 0, 2, -1);
    EXPECT_EQ(Napis(okno->pasek.t_row[0]), "2");
    EXPECT_EQ(Napis(okno->pasek.t_row[1]), "-1");
    // Halfway from (0, 0) to (2, -1), so a hit shows that the shaft itself was drawn and not just
    // its ends.
    EXPECT_TRUE(Blisko(1, -0.5, static_cast<long>(KolorRysowania)));
    // The next one starts at the same current point and is the second side.
    Wpisz("0", "1");
    OczekujWektor(1, 0, 0, 0, 1);
    EXPECT_EQ(obiekty().LiczbaBokow, 2);
}

TEST_F(WpisWektoraTest, TheYBoxMayUseTheXBoxsValue)
{
    PolaWpisu(true);
    // The y text is worked out with x set to the first box's value: 2 gives 2^2 = 4, and below 1
    // gives 1 + 1 = 2. Enter is pressed once in each box to show that both read the pair.
    Wpisz("2", "x^2", 0);
    ASSERT_EQ(obiekty().LiczbaWektorow, 1);
    OczekujWektor(0, 0, 0, 2, 4);
    Wpisz("1", "x+1", 1);
    OczekujWektor(1, 0, 0, 1, 2);
}

TEST_F(WpisWektoraTest, InPointModeEnterStoresADotThatBecomesTheCurrentPoint)
{
    PolaWpisu(false);
    Wpisz("1", "2");
    EXPECT_EQ(obiekty().LiczbaWektorow, 0);
    ASSERT_EQ(obiekty().LiczbaKropek, 1);
    EXPECT_EQ(obiekty().Kropki[0].kolor, KolorDrugi);
    EXPECT_DOUBLE_EQ(obiekty().KlikX, 1);
    EXPECT_DOUBLE_EQ(obiekty().KlikY, 2);
}

TEST_F(WpisWektoraTest, ABoxThatCannotBeReadDrawsNothing)
{
    PolaWpisu(true);
    // The x box is readable and the logarithm of -1 is not, so one bad component must keep the
    // whole vector from being stored.
    Wpisz("2", "ln(-1)");
    EXPECT_EQ(obiekty().LiczbaWektorow, 0);
}

TEST_F(WpisWektoraTest, TwoTypedVectorsAddHeadToTail)
{
    PolaWpisu(true);
    Wpisz("1", "0");
    Wpisz("0", "1");
    // Entries 0 and 1 are the typed vectors, both starting at (0, 0), so what the sum adds is
    // found at 2 and 3.
    okno->geometria().suma_wek_Click();
    // The second chained at the first head, then the sum from the first tail.
    OczekujWektor(2, 1, 0, 1, 1);
    OczekujWektor(3, 0, 0, 1, 1);
    // The last x typed was 0, so this 1 comes from the sum (1, 1).
    EXPECT_EQ(Napis(okno->pasek.t_row[0]), "1");
}

TEST_F(WpisWektoraTest, AParabolaMovedByAVectorIsDrawnInTheOtherColourWithItsVectors)
{
    Rysuj("x^2");
    // Read before the move, since the moved graph changes the current colour.
    const long pierwszy = KolorWykresu();
    PolaWpisu(true);
    ASSERT_TRUE(okno->narzedzia.check_wektor->isChecked());
    okno->pasek.t_row[0]->setText("3");
    okno->pasek.t_row[1]->setText("2");
    // With the vector option on, the draw button moves the graph by the vector in the boxes
    // instead of drawing a new formula.
    QTest::mouseClick(okno->kolumnaPrawa.cmdrysujf, Qt::LeftButton);
    EXPECT_EQ(Napis(okno->pasek.Text3), "(x-3)^2+2");
    EXPECT_NE(KolorWykresu(), pierwszy);
    EXPECT_TRUE(Blisko(3, 2, KolorWykresu())) << "the vertex moved to (3, 2)";
    EXPECT_TRUE(Blisko(3.5, 2.25, KolorWykresu()));
    // A vector of the row stands on the original graph at x = 0.
    EXPECT_TRUE(Blisko(1.5, 1, static_cast<long>(KolorDrugi)));
}

// The graph drawn second is the one moved, and its row of vectors stands on
// it, not on the graph drawn before it.
TEST_F(WpisWektoraTest, TheSecondGraphMovedByAVectorKeepsItsVectorsOnItself)
{
    Rysuj("x^2");
    Rysuj("x^2-2");
    PolaWpisu(true);
    okno->pasek.t_row[0]->setText("3");
    okno->pasek.t_row[1]->setText("2");
    QTest::mouseClick(okno->kolumnaPrawa.cmdrysujf, Qt::LeftButton);
    // The shift is added as text and not worked out, so -2 and +2 both stay in the formula.
    EXPECT_EQ(Napis(okno->pasek.Text3), "(x-3)^2-2+2");
    // The vector of the row at x = 0 runs from (0, -2) to (3, 0).
    EXPECT_TRUE(Blisko(1.5, -1, static_cast<long>(KolorDrugi)));
    // A vector standing on x^2 at x = 0 would run from (0, 0) to (3, 2) and pass through this
    // midpoint.
    EXPECT_FALSE(Blisko(1.5, 1, static_cast<long>(KolorDrugi))) << "none from the first graph";
}

TEST_F(WpisWektoraTest, ParallelAndPerpendicularFollowTheCurrentDirection)
{
    Geometria& g = okno->geometria();
    Obiekty& o = obiekty();
    okno->stan.WektorVx = 1;
    okno->stan.WektorVy = 1;
    o.PunktBazowyX = 1;
    o.PunktBazowyY = 0;
    g.rownolegle_MouseDown();
    g.prostopadle_MouseUp(1, 0, 0, 0);
    ASSERT_EQ(o.LiczbaProstych, 1);
    // The direction (1, 1) has slope 1, so the perpendicular has slope -1, and through (1, 0) it
    // satisfies x + y = 1.
    EXPECT_FLOAT_EQ(o.Proste[0].a, -1);
    EXPECT_NEAR(o.Proste[0].y1 + o.Proste[0].x1, 1, 1e-4) << "through (1, 0)";

    // The vector buttons draw the boxes' vector at the current point.
    PolaWpisu(true);
    okno->pasek.t_row[0]->setText("2");
    okno->pasek.t_row[1]->setText("1");
    // This press has to come first: after it the parallel and perpendicular buttons produce
    // vectors, where above they produced lines.
    g.wektory_MouseDown();
    g.rownolegle_MouseUp(1, 0, 0, 0);
    g.rownolegle_MouseUp(1, 0, 0, 0);
    ASSERT_EQ(o.LiczbaWektorow, 2);
    OczekujWektor(1, 0, 0, 2, 1);
    EXPECT_EQ(o.LiczbaBokow, 2);
    g.prostopadle_MouseUp(1, 0, 0, 0);
    // The boxes' vector (2, 1) turned a quarter to the left is (-1, 2). It also becomes the
    // current direction, as the next two checks require.
    OczekujWektor(2, 0, 0, -1, 2);
    EXPECT_FLOAT_EQ(okno->stan.WektorVx, -1);
    EXPECT_FLOAT_EQ(okno->stan.WektorVy, 2);
}

TEST_F(WpisWektoraTest, WithTheTranslationKeyPressedTheVectorButtonFillsItsParameters)
{
    okno->boczny.Panel_przek->show();
    okno->boczny.przeksztalcenie[0]->Wcisnij();
    okno->stan.WektorVx = 2;
    okno->stan.WektorVy = -3;
    // The same two calls that draw a vector in the test above; with the panel shown and its first
    // key pressed they must fill the parameters instead.
    okno->geometria().wektory_MouseDown();
    okno->geometria().rownolegle_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(Napis(okno->boczny.text_przek[1]), "2");
    EXPECT_EQ(Napis(okno->boczny.text_przek[2]), "-3");
    EXPECT_EQ(ParametryPrzek[0][2], "-3");
    EXPECT_EQ(obiekty().LiczbaWektorow, 0) << "beside the panel the vector is only shown";
}

TEST_F(WpisWektoraTest, EnterInTheVectorTableChainsTheVectorsForTheSum)
{
    PolaWpisu(true);
    okno->kolumnaPrawa.rezerwa->Wcisnij();
    okno->statystyka().rezerwaclick();
    Siatka* t = okno->tabeleStatystyki.grid2;
    ASSERT_FALSE(t->isHidden());
    // Row 0 of the table takes x and row 1 takes y, with vectors from column 1 on. The decimal
    // comma in -1,5 has to be read as -1.5.
    const char* v[3][2] = {{"1", "0"}, {"0", "2"}, {"-1,5", "0"}};
    for (int k = 0; k < 3; ++k) {
        t->UstawTextMatrix(0, k + 1, v[k][0]);
        t->UstawTextMatrix(1, k + 1, v[k][1]);
    }
    // Enter takes the current column and moves on to the next, so three presses from column 1
    // cover the three vectors.
    t->setCurrentCell(0, 1);
    t->setFocus();
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(t, Qt::Key_Return);
    ASSERT_EQ(obiekty().LiczbaWektorow, 3);
    // The chain runs (0, 0), (1, 0), (1, 2), (-0.5, 2), each vector starting at the head of the
    // one before; the sum joins the first point to the last.
    OczekujWektor(1, 1, 0, 1, 2);
    OczekujWektor(2, 1, 2, -0.5, 2);
    okno->geometria().suma_wek_Click();
    OczekujWektor(obiekty().LiczbaWektorow - 1, 0, 0, -0.5, 2);
}

TEST_F(WpisWektoraTest, EnterOnAnEmptyColumnOfTheTableLeavesTheSeriesAsItWas)
{
    PolaWpisu(true);
    Siatka* t = WektorZTabeli("1", "0");
    ASSERT_EQ(t->currentColumn(), 2);
    // Column 2 is still empty, so this Enter may only bring a message. The current column has to
    // stay at 2, because the values are then written there and Enter is pressed again without
    // moving.
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(komunikaty.size(), 1u) << "the empty column";
    t->UstawTextMatrix(0, 2, "0");
    t->UstawTextMatrix(1, 2, "1");
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(obiekty().LiczbaBokow, 2);
    okno->geometria().suma_wek_Click();
    OczekujWektor(obiekty().LiczbaWektorow - 1, 0, 0, 1, 1);
}

}  // namespace
}  // namespace narvoA
