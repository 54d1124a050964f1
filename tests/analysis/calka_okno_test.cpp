// The integral key on the main window: the panel with its lesson, the area
// of a drawn graph with its trapezoids, the area between two graphs, and the
// result box that marks a point.
#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/okno_przecinka.h"

namespace narvoA {
namespace {

// The boxes go by index: 0 and 1 are the limits, 2 the number of parts, 3 and 4 the areas of the
// first and second graph, and 5 the result, which also takes typed values.
class CalkaOknaTest : public OknoPrzecinkaTest {
protected:
    QLineEdit* Pole(int i) const { return okno->boczny.calka_t[static_cast<std::size_t>(i)]; }
    void Calka(const char* a, const char* b, const char* n)
    {
        // The key opens and closes the panel in turn, so it is pressed only while the panel is
        // hidden.
        if (!okno->boczny.calka_pan->isVisible()) QTest::mouseClick(okno->kolumnaPrawa.pole_f, Qt::LeftButton);
        Pole(0)->setText(a);
        Pole(1)->setText(b);
        Pole(2)->setText(n);
        QTest::mouseClick(okno->boczny.calka_kl[0], Qt::LeftButton);
    }
    void Wpisz(const char* t)
    {
        // The old result is selected so that the typed text replaces it.
        Pole(5)->selectAll();
        QTest::keyClicks(Pole(5), t);
        QTest::keyClick(Pole(5), Qt::Key_Return);
    }
};

TEST_F(CalkaOknaTest, TheKeyOpensThePanelWithItsLessonAndClosesIt)
{
    QTest::mouseClick(okno->kolumnaPrawa.pole_f, Qt::LeftButton);
    EXPECT_TRUE(okno->boczny.calka_pan->isVisible());
    EXPECT_TRUE(okno->oknoTekstu.Text1->toPlainText().startsWith(QString::fromUtf8("Jeżeli funkcja f(x)")));
    EXPECT_EQ(NrLekcji, 28);
    EXPECT_EQ(Pole(5)->text(), "0");
    QTest::mouseClick(okno->kolumnaPrawa.pole_f, Qt::LeftButton);
    EXPECT_FALSE(okno->boczny.calka_pan->isVisible());
}

TEST_F(CalkaOknaTest, TheAreaUnderXSquaredOnZeroToThreeWithItsTrapezoids)
{
    Rysuj("x^2");
    // The exact area is 27/3 = 9.
    Calka("0", "3", "100");
    EXPECT_EQ(Pole(3)->text(), "9,000");
    EXPECT_EQ(Pole(5)->text(), "9,000");
    // The vertical edge at b reaches the graph.
    EXPECT_TRUE(Blisko(3, 1.5, static_cast<long>(okno->pic1->KolorPiora())));
    // This point is on the graph itself, 1.5^2 = 2.25.
    EXPECT_TRUE(Blisko(1.5, 2.25, static_cast<long>(okno->pic1->KolorPiora())));
}

// The asymptote pass reads e and pi as numbers; the formula it is handed
// must come back as it was, or every later pass works on 2.7183^x.
TEST_F(CalkaOknaTest, ADrawLeavesItsConstantsExactForTheIntegral)
{
    Rysuj("e^x");
    EXPECT_EQ(WzorBiezacy.find("2.71"), std::string::npos) << WzorBiezacy;
    // The exact value is e^10 - 1 = 22025.4658. With 2.7183 for e the area would be about 1.3
    // larger, so the third decimal shows whether e was kept.
    Calka("0", "10", "20000");
    EXPECT_EQ(Pole(3)->text(), "22025,466");
    Rysuj("sin(pi*x)");
    EXPECT_EQ(WzorBiezacy.find("3.14"), std::string::npos) << WzorBiezacy;
}

TEST_F(CalkaOknaTest, SwappedLimitsAndPartsOutOfRangeAreWrittenBack)
{
    Rysuj("x");
    // The limits change places, and one part is raised to 2, the least allowed; below, 99999 is
    // lowered to 20000.
    Calka("1", "0", "1");
    EXPECT_EQ(Pole(0)->text(), "0");
    EXPECT_EQ(Pole(1)->text(), "1");
    EXPECT_EQ(Pole(2)->text(), "2");
    EXPECT_EQ(Pole(3)->text(), "0,500");
    Calka("0", "1", "99999");
    EXPECT_EQ(Pole(2)->text(), "20000");
}

TEST_F(CalkaOknaTest, TheAreaBetweenTwoGraphsIsP1MinusP2OrTheirSum)
{
    Rysuj("x^2");
    Calka("0", "1", "5");
    EXPECT_EQ(Pole(3)->text(), "0,3");
    Rysuj("x");
    Calka("0", "1", "5");
    EXPECT_EQ(Pole(4)->text(), "0,500");
    // 1/3 - 1/2 is about -0.17, shown with the single decimal of the first area; with the plus the
    // sum 0.83 becomes 0,8.
    EXPECT_EQ(Pole(5)->text(), "-0,2") << "the coarser of the two formats";
    QLineEdit* znak = okno->boczny.calka[6];
    znak->setFocus();
    QTest::keyClicks(znak, "+");
    EXPECT_EQ(znak->text(), "+");
    QTest::mouseClick(okno->boczny.calka_kl[0], Qt::LeftButton);
    EXPECT_EQ(Pole(5)->text(), "0,8");
    QTest::keyClicks(znak, "q");
    EXPECT_EQ(znak->text(), "-") << "every other key is the minus";
}

TEST_F(CalkaOknaTest, WithoutAFormulaOrWithAnUndefinedValueTheComputationSaysWhy)
{
    QTest::mouseClick(okno->kolumnaPrawa.pole_f, Qt::LeftButton);
    QTest::mouseClick(okno->boczny.calka_kl[0], Qt::LeftButton);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].rfind("Dla tego wykresu nie potrafi", 0), 0u);
    Rysuj("1/x");
    // Two parts over -1..1 put the middle point at 0, where 1/x has no value, so the area box
    // stays empty.
    Calka("-1", "1", "2");
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1], "Przekroczony zakres.");
    EXPECT_EQ(Pole(3)->text(), "");
}

TEST_F(CalkaOknaTest, TwoValuesEnteredInTheResultBoxMarkAPoint)
{
    QTest::mouseClick(okno->kolumnaPrawa.pole_f, Qt::LeftButton);
    // The first entry gives x and the second y. An entry is worked out as an expression, so 1+1/2
    // becomes 1.5, and one without a value shows #.
    Wpisz("2");
    Wpisz("1+1/2");
    EXPECT_EQ(obiekty().ZaznaczonyX, 2);
    EXPECT_EQ(obiekty().ZaznaczonyY, 1.5);
    EXPECT_EQ(Pole(5)->text(), "1,5");
    Wpisz("1/0");
    EXPECT_EQ(Pole(5)->text(), "#");
}

}  // namespace
}  // namespace narvoA
