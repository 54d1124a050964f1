// The Pythagoras figure: its squares, cells, values and calculator lines
// without a window, and Ctrl+F11 with the compute key on the real one.
#include "geometry/pitagoras.h"

#include <QGroupBox>
#include <QLineEdit>

#include "engine/liczby.h"
#include "graphs/klawiatura_okno.h"
#include "mainwindow/kalkulator_panel.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Checks the figure of squares built on the sides of a right triangle, first as plain geometry and
// text, then through the window. KwadratyPitagorasa gives the squares, SiatkaKwadratu their cell
// lines, WartosciPitagorasa the rounded values and LiniePitagorasa the calculator lines that lead
// to the hidden one. Values and squares are ordered hypotenuse, a, b. In the window tests Ctrl+F11
// shows the figure, a click on the canvas ends the display of triples, and the compute key then
// reveals the hidden value.
TEST(Pitagoras, TheSquaresLieOutsideTheTriangle)
{
    const auto k = KwadratyPitagorasa(kPitagorasA, kPitagorasB, kPitagorasC);
    EXPECT_LT(k[0].P.y, 0) << "the square on the hypotenuse hangs below the x axis";
    EXPECT_NEAR(k[0].P.x, -1, 1e-12);
    // The hypotenuse runs along the x axis from -1 to 1.5, so its square reaches down to y = -2.5.
    EXPECT_NEAR(k[0].P.y, -2.5, 1e-12);
    for (const KwadratBoku& q : k) {
        const double bok = std::hypot(q.b.x - q.a.x, q.b.y - q.a.y);
        EXPECT_NEAR(std::hypot(q.P.x - q.a.x, q.P.y - q.a.y), bok, 1e-12) << "a square";
    }
    // The square on a = A-C lies on the side away from B.
    const double strona = (kPitagorasC.x - kPitagorasA.x) * (k[1].P.y - kPitagorasA.y) -
                          (kPitagorasC.y - kPitagorasA.y) * (k[1].P.x - kPitagorasA.x);
    const double b = (kPitagorasC.x - kPitagorasA.x) * (kPitagorasB.y - kPitagorasA.y) -
                     (kPitagorasC.y - kPitagorasA.y) * (kPitagorasB.x - kPitagorasA.x);
    // The two cross products are taken against the same line A-C; opposite signs mean that the
    // square's corner and B lie on opposite sides of it.
    EXPECT_LT(strona * b, 0);
}

TEST(Pitagoras, ASquareRuledIntoNByNCells)
{
    const KwadratBoku k{{0, 0}, {1, 0}, {0, -1}};
    const auto l = SiatkaKwadratu(k, 4);
    ASSERT_EQ(l.size(), 6u) << "three inner lines each way";
    // The lines alternate: the even ones run parallel to the side a-b and the odd ones across it,
    // a quarter of the side apart.
    EXPECT_NEAR(l[0].y1, -0.25, 1e-12);
    EXPECT_NEAR(l[1].x1, 0.25, 1e-12);
}

TEST(Pitagoras, LengthsAndAreasRoundedToOneDecimalHalvesToEven)
{
    // The expected texts below are written with a decimal point.
    SeparatorDziesietny = ".";
    using T = std::array<std::string, 3>;
    EXPECT_EQ(WartosciPitagorasa(2, 1.5, 4), (T{"2.5", "2", "1.5"}));
    // The last argument selects lengths (4) or areas (2). The areas are 6.25, 4 and 2.25, and the
    // halves go to the even digit: 6.2 and 2.2.
    EXPECT_EQ(WartosciPitagorasa(2, 1.5, 2), (T{"6.2", "4", "2.2"}));
    // The sides of the built-in triangle as its single-precision ends give them.
    const float ax = -1, cx = 0.6f, cy = 1.2f, bx = 1.5f;
    // The legs are hypot(1.6, 1.2) = 2 and hypot(0.9, 1.2) = 1.5. Single-precision error must not
    // turn 2.25 into 2.3.
    EXPECT_EQ(WartosciPitagorasa(std::hypot(cx - ax, cy), std::hypot(cx - bx, cy), 2), (T{"6.2", "4", "2.2"}));
}

TEST(Pitagoras, TheCalculatorLinesFindTheHiddenValue)
{
    const std::array<std::string, 3> w{"2.5", "2", "1.5"};
    const auto c = LiniePitagorasa(0, w, 4);
    EXPECT_EQ(c.tekst[0], "a= 2");
    EXPECT_EQ(c.tekst[2], "b= 1.5");
    EXPECT_EQ(c.tekst[6], "c= sqr(a^2+b^2)");
    EXPECT_FALSE(c.pisana[1]) << "line 1 is left alone";
    const auto a = LiniePitagorasa(1, w, 2);
    EXPECT_EQ(a.tekst[0], "c^2= 2.5");
    EXPECT_EQ(a.tekst[2], "a^2= c^2-b^2");
    EXPECT_EQ(a.tekst[6], "a= sqr(a^2)");
    EXPECT_EQ(LiniePitagorasa(2, w, 4).tekst[4], "b^2= c^2-a^2");
}

class PitagorasOkno : public KlawiaturaTest {
protected:
    void CtrlF11()
    {
        // The canvas needs the focus before the key is sent to it.
        okno->pic1->setFocus();
        QTest::keyClick(okno->pic1, Qt::Key_F11, Qt::ControlModifier);
    }
    std::string Linia(int i) const { return Napis(okno->kalk.info_tekst2[static_cast<std::size_t>(i)]); }
};

TEST_F(PitagorasOkno, CtrlF11ShowsTheTriplesInTurnAndTheBuiltInRuledFigure)
{
    CtrlF11();
    EXPECT_EQ(obiekty().JestPitagoras, -1);
    EXPECT_EQ(obiekty().PitagorasNowy, -1);
    EXPECT_EQ(okno->geometria().MnoznikTrojki, 1);
    EXPECT_FALSE(okno->kalk.Frame2->isHidden());
    EXPECT_EQ(Linia(0), "a=3");
    EXPECT_EQ(Linia(2), "c=5");
    // A cell line of the square on the hypotenuse, 0.5 below the x axis.
    bool linia = false;
    // The cells are 0.5 wide, so x = 0.25 lies midway between two upright lines and only the level
    // line at -0.5 can give the colour. One pixel either way allows for rounding.
    const QPointF p = okno->pic1->NaPiksele(0.25, -0.5);
    for (int dy = -1; dy <= 1; ++dy) {
        const QPointF q = okno->pic1->NaJednostki(p + QPointF(0, dy));
        linia = linia || okno->pic1->Punkt(q.x(), q.y()) == static_cast<long>(KolorRysowania);
    }
    EXPECT_TRUE(linia);
    // Eight more presses make nine in all: multipliers 1 to 8, then 1 again.
    for (int i = 2; i <= 9; ++i)
        CtrlF11();
    EXPECT_EQ(okno->geometria().MnoznikTrojki, 1) << "after 8 the triples start again";
}

TEST_F(PitagorasOkno, AfterAReleaseTheFigureHidesAValueThatTheComputeKeyReveals)
{
    CtrlF11();
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, okno->pic1->NaPiksele(3, 3).toPoint());
    ASSERT_EQ(obiekty().PitagorasNowy, 0);
    // The variant is set in the field as well as passed on, so the compute key works with the same
    // one as the drawing.
    obiekty().WariantPitagorasa = 4;
    okno->geometria().RysujPitagoras(4);
    const std::string l0 = Linia(0);
    EXPECT_TRUE(l0 == "a= 2" || l0 == "c= 2" + SeparatorDziesietny + "5") << l0;
    EXPECT_NE(Linia(6).find("sqr("), std::string::npos) << Linia(6);
    // A deep copy keeps the picture from before the key for the comparison.
    const QImage przed = okno->pic1->Obraz().copy();
    QTest::mouseClick(okno->kalk.cmd_oblicz, Qt::LeftButton);
    EXPECT_NE(okno->pic1->Obraz(), przed) << "the hidden value is written";
}

// The areas variant defines the squares' areas (c^2= ...) and takes the sides
// from them: every line computes, and the compute key reveals the value.
TEST_F(PitagorasOkno, TheAreasVariantComputesItsSidesAndRevealsTheHiddenValue)
{
    CtrlF11();
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, okno->pic1->NaPiksele(3, 3).toPoint());
    ASSERT_EQ(obiekty().PitagorasNowy, 0);
    obiekty().WariantPitagorasa = 2;
    okno->geometria().RysujPitagoras(2);
    const QImage przed = okno->pic1->Obraz().copy();
    QTest::mouseClick(okno->kalk.cmd_oblicz, Qt::LeftButton);
    for (int i : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(Linia(i).find('#'), std::string::npos) << Linia(i);
    // Text after the closing bracket means that a result follows the formula.
    EXPECT_GT(Linia(6).size(), Linia(6).find(')') + 1) << "a side is computed: " << Linia(6);
    EXPECT_NE(okno->pic1->Obraz(), przed) << "the hidden value is written";
}

}  // namespace
}  // namespace narvoA
