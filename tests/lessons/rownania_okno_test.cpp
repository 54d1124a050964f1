// The bisection window over a formula and an interval: its endings with and
// without the ball, the accuracy box, the runs that could never end, and
// the exit refused during a run.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "lekcja_test.h"
#include "lessons/rownania/rownania.h"
#include "lessons/kit/schemat.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Each test gets a fresh fixture, opens a window through Otworz and starts a run with star_Click,
// which returns only when the run is over. The outcome is then read back from the numbered text
// boxes, the lamps of Picture1 and Zakonczenie, while komunikaty collects the messages raised on
// the way. Numbers in the boxes are compared as text, with a decimal comma and a fixed count of
// decimals.
class RownaniaOkno : public ::testing::Test {
protected:
    void SetUp() override { UstawienieLekcji(); }

    // The window over `wzor` on [a, b], shown, with the ball at full speed.
    std::unique_ptr<rownania> Otworz(const std::string& wzor, double a, double b, bool animacja = false)
    {
        auto okno = std::make_unique<rownania>(DaneRownania{wzor, {a, b}});
        okno->show();
        okno->findChild<QScrollBar*>("scrol")->setValue(0);
        // The window opens with the ball on, so one click turns it off and the animated case needs
        // none.
        if (!animacja) okno->Command3D1_Click();
        return okno;
    }

    std::string C(const rownania& o) const { return Napis(o.tek(11)); }
    // The Przyblizone lamp has no fixed caption: it carries either the approximate-solution text
    // or the discontinuity text, so reading it tells those two endings apart.
    std::string Koniec(const rownania& o) const { return o.Picture1()->Napis(rownania::Przyblizone); }

    // Message texts in the order they were raised; a run that should stay silent is checked by
    // this list being empty.
    ZapisKomunikatow komunikaty;
};

TEST_F(RownaniaOkno, OpensWithTheFormulaAndTheMarkedInterval)
{
    auto o = Otworz("x^2-3", 1, 2);
    EXPECT_EQ(Napis(o->tek(6)), "x^2-3=0");
    EXPECT_EQ(Napis(o->tek(7)), "x^2-3");
    EXPECT_EQ(Napis(o->tek(8)), "0,01");
    EXPECT_EQ(Napis(o->tek(9)), "1,0");
    EXPECT_EQ(Napis(o->tek(10)), "2,0");
    // The pair {0, 0} stands for no marked interval. The boxes then show -1 and 1 without a
    // decimal, unlike 1,0 and 2,0 above, which shows they were not rewritten.
    auto bez = Otworz("x", 0, 0);
    EXPECT_EQ(Napis(bez->tek(9)), "-1") << "no interval marked: the boxes keep theirs";
    EXPECT_EQ(Napis(bez->tek(10)), "1");
}

TEST_F(RownaniaOkno, ApproximateSolutionWithAndWithoutTheBall)
{
    // Both ways of running must give the same c and the same lamps; the root is 1.7320508, shown
    // as 1,73.
    for (bool animacja : {false, true}) {
        auto o = Otworz("x^2-3", 1, 2, animacja);
        o->star_Click();
        EXPECT_EQ(C(*o), "1,73") << animacja;
        EXPECT_EQ(o->Zakonczenie(), KoniecPolowienia::Przyblizone);
        EXPECT_TRUE(o->Picture1()->Jasny(rownania::Przyblizone));
        EXPECT_FALSE(o->Picture1()->Jasny(rownania::Dokladne));
        EXPECT_TRUE(o->Picture1()->Jasny(rownania::Stop));
        EXPECT_EQ(Koniec(*o), "c jest \r\nprzybli\xbfonym\r\nrozwi\xb9zaniem");
        EXPECT_FALSE(o->Picture1()->KulkaWidoczna());
        EXPECT_FALSE(o->TrwaObliczanie());
        if (animacja) {
            // Halving [1, 2] raises a in steps: 1.5, 1.625, 1.6875 and so on. The tenth halving
            // gives 1.7314453125, which prints as 1,731.
            EXPECT_EQ(Napis(o->tek(9)), "1,731") << "the ball shows a and b with one decimal more";
        } else {
            EXPECT_EQ(Napis(o->tek(9)), "1,0") << "without the ball a and b stay";
        }
    }
    EXPECT_TRUE(komunikaty.teksty.empty());
}

TEST_F(RownaniaOkno, ExactSolutionAtTheFirstMidpoint)
{
    // The midpoint of [-1, 1] is 0, where x is exactly zero, so the run ends as exact and the
    // approximate lamp must stay dark.
    auto o = Otworz("x", -1, 1, true);
    o->star_Click();
    EXPECT_EQ(o->Zakonczenie(), KoniecPolowienia::Dokladne);
    EXPECT_EQ(C(*o), "0,00");
    EXPECT_TRUE(o->Picture1()->Jasny(rownania::Dokladne));
    EXPECT_FALSE(o->Picture1()->Jasny(rownania::Przyblizone));
}

TEST_F(RownaniaOkno, PoleOfTheReciprocalIsAPointOfDiscontinuity)
{
    // The ends give -1 and 1, so the sign check lets the run start although 1/x has no zero. The
    // first midpoint is the pole itself.
    auto o = Otworz("1/x", -1, 1);
    o->star_Click();
    EXPECT_EQ(C(*o), "-0,00");
    // The literal is split after \x9c because the next letter, c, is a hex digit and would be
    // taken into the escape.
    EXPECT_EQ(Koniec(*o),
              "c jest\r\npunktem\r\nnieci\xb9g\xb3o\x9c"
              "ci");
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_EQ(komunikaty.teksty[0], "R\xf3wnanie nie ma rozwi\xb9zania\r\n          w tym przedziale.");
}

TEST_F(RownaniaOkno, EqualSignsAtTheEndsAreRefused)
{
    // Both ends give 1, so there is no change of sign for the halving to follow. The run is
    // refused before it starts, which leaves the ending at Brak.
    auto o = Otworz("x^2", -1, 1);
    o->star_Click();
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_NE(komunikaty.teksty[0].find("\r\nW przedziale (-1.0;1.0) funkcja nie ma miejsc zerowych."),
              std::string::npos)
        << komunikaty.teksty[0];
    EXPECT_FALSE(o->TrwaObliczanie());
    EXPECT_EQ(o->Zakonczenie(), KoniecPolowienia::Brak);
}

TEST_F(RownaniaOkno, FinestToleranceNearAHundredEndsWithAMessage)
{
    // The root is 32 times pi, about 100.5309649. Doubles near 100 lie about 1.4e-14 apart, so the
    // ends can become neighbours before their gap falls below 1e-14. The run must notice this and
    // end with Granica instead of halving for ever.
    auto o = Otworz("sin(x)", 100, 101);
    UstawNapis(o->tek(8), "0,00000000000000");
    o->star_Click();
    // An accuracy of all zeros is raised to a 1 in its last place and written back to the box,
    // with no message about epsilon.
    EXPECT_EQ(Napis(o->tek(8)), "0,00000000000001");
    EXPECT_EQ(o->Zakonczenie(), KoniecPolowienia::Granica);
    EXPECT_EQ(C(*o).substr(0, 10), "100,530964");
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_NE(komunikaty.teksty[0].find("Przedzia\xb3u nie mo\xbfna ju\xbf zmniejszy\xe6"), std::string::npos);
}

TEST_F(RownaniaOkno, EpsBoxTakesOnlyZeroAndTheSeparator)
{
    auto o = Otworz("x", -1, 1);
    QLineEdit* eps = o->tek(8);
    eps->setFocus();
    // The cursor stands at the end of 0,01. Of the four keys typed, 5 and a are dropped while the
    // comma and 0 are appended; Backspace is refused too, or the last 0 would be gone.
    eps->setCursorPosition(4);
    QTest::keyClicks(eps, "5,0a");
    QTest::keyClick(eps, Qt::Key_Backspace);
    EXPECT_EQ(Napis(eps), "0,01,0");
    // Setting the text directly goes past the key filter, so the value is checked again when the
    // run starts.
    UstawNapis(eps, "0,,0");
    o->star_Click();
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_EQ(komunikaty.teksty[0], "Liczba epsilon musi by\xe6 wi\xeaksza od zera. Popraw.");
}

TEST_F(RownaniaOkno, ExitIsRefusedDuringARunAndTheBallCanBeSwitchedOff)
{
    auto o = Otworz("x^2-2", 0, 2, true);
    // The ball is slowed down so that the run is still going when the timer fires after 50 ms.
    o->findChild<QScrollBar*>("scrol")->setValue(1000);
    bool wTrakcie = false;
    // The timer must be set before star_Click, since it fires inside that call. Switching the ball
    // off there also lets the slowed run finish quickly.
    QTimer::singleShot(50, o.get(), [&] {
        wTrakcie = o->TrwaObliczanie();
        o->koniec_Click();
        o->Command3D1_Click();
    });
    o->star_Click();
    EXPECT_TRUE(wTrakcie);
    EXPECT_TRUE(o->isVisible()) << "the exit waits for the run";
    EXPECT_EQ(o->Zakonczenie(), KoniecPolowienia::Przyblizone);
    EXPECT_EQ(C(*o), "1,41");
    // The same exit that was refused during the run closes the window once the run is over.
    o->koniec_Click();
    EXPECT_FALSE(o->isVisible());
}

}  // namespace
}  // namespace narvoA
