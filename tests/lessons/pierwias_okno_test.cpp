// The square-root window: the term list with and without the ball, the
// accuracy and the number checked, and the ball switched off mid-run.
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "lekcja_test.h"
#include "lessons/pierwias/pierwias.h"
#include "lessons/kit/schemat.h"
#include "platform/napisy.h"
#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

using Lista = std::vector<std::string>;

// Adds to the common lesson fixture a fixed window size and the scroll bar at 0; the tests that
// act in the middle of a run move it to 1000 to make the run last.
class PierwiasOkno : public LekcjaTest<pierwias> {
protected:
    void SetUp() override
    {
        LekcjaTest::SetUp();
        okno->UstawRozmiarOkna(8000, 3000);
        okno->findChild<QScrollBar*>("Scrol")->setValue(0);
    }

    std::vector<std::string> Wiersze() const
    {
        // The rows are turned back into the program's code page, so they compare with plain byte
        // strings.
        std::vector<std::string> w;
        for (int i = 0; i < okno->List1()->count(); ++i)
            w.push_back(ZUnicode(okno->List1()->item(i)->text()));
        return w;
    }
};

TEST_F(PierwiasOkno, TermsOfTheRootOfTwoWithAndWithoutTheBall)
{
    // Each term is the mean of the previous one and 2 divided by it: (1,5 + 2 / 1,5) / 2 is 1,417.
    // The last term is cut to the accuracy asked for, hence 1,41.
    const Lista oczekiwana{"a(i) --> sqr(2)", "a1=1,5", "a2=1,417", "a3=1,41", "sqr(2)"};
    okno->star_Click();
    EXPECT_EQ(Wiersze(), oczekiwana);
    EXPECT_EQ(Napis(okno->tek(9)), "1,41");
    EXPECT_EQ(Napis(okno->tek(3)), "1,417") << "the ball leaves the previous term";
    EXPECT_TRUE(okno->Picture1()->Jasny(pierwias::Stop));
    EXPECT_FALSE(okno->Picture1()->KulkaWidoczna());
    // Switches the ball off. The list must come out the same, but the box for the previous term
    // now stays empty.
    okno->Command3D1_Click();
    okno->star_Click();
    EXPECT_EQ(Wiersze(), oczekiwana);
    EXPECT_EQ(Napis(okno->tek(3)), "");
}

TEST_F(PierwiasOkno, RootOfThreeToAThousandth)
{
    okno->Command3D1_Click();
    UstawNapis(okno->tek(8), "3");
    // An accuracy of zero could never be reached; the box is corrected to 0,001 before the run.
    UstawNapis(okno->tek(7), "0,000");
    okno->star_Click();
    EXPECT_EQ(Napis(okno->tek(7)), "0,001");
    // Terms before the last carry one decimal more than the accuracy, as in 1,7500; the last has
    // exactly three.
    EXPECT_EQ(Wiersze(), (Lista{"a(i) --> sqr(3)", "a1=2", "a2=1,7500", "a3=1,7321", "a4=1,732", "sqr(3)"}));
}

TEST_F(PierwiasOkno, NegativeNumberIsRefusedAndZeroRuns)
{
    UstawNapis(okno->tek(8), "-4");
    okno->star_Click();
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_EQ(komunikaty.teksty[0], "liczba a musi by\xe6 wi\xeaksza od zera.Popraw.");
    // The refusal comes before the run starts, so the window is free for the next number at once.
    EXPECT_FALSE(okno->TrwaObliczanie());
    UstawNapis(okno->tek(8), "0");
    okno->star_Click();
    EXPECT_EQ(Wiersze().back(), "sqr(0)");
}

TEST_F(PierwiasOkno, SwitchingTheBallOffListsTheWholeSequenceAgain)
{
    okno->findChild<QScrollBar*>("Scrol")->setValue(1000);
    // star_Click handles events while it runs, so the timer presses the button in the middle of
    // the sequence.
    QTimer::singleShot(30, okno, [this] { okno->Command3D1_Click(); });
    okno->star_Click();
    const Lista l = Wiersze();
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l.back(), "sqr(2)");
    EXPECT_EQ(std::count(l.begin(), l.end(), "a1=1,5"), 1)
        << "the switch clears the list; the sequence follows once, from a1";
    EXPECT_FALSE(okno->TrwaObliczanie());
}

TEST_F(PierwiasOkno, ExitWaitsForTheRun)
{
    okno->findChild<QScrollBar*>("Scrol")->setValue(1000);
    QTimer::singleShot(30, okno, [this] { okno->koniec_Click(); });
    // The exit pressed during the run neither closes the window nor is remembered, so it has to be
    // pressed again afterwards.
    okno->star_Click();
    EXPECT_TRUE(okno->isVisible());
    okno->koniec_Click();
    EXPECT_FALSE(okno->isVisible());
}

}  // namespace
}  // namespace narvoA
