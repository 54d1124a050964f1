// The rounding test window: the check button, a right answer and a fault
// counted once each, the keys the boxes refuse, and the fault count hidden.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "lekcja_test.h"
#include "lessons/przybl/przybl.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "tekst_w_polu.h"

namespace narvoA {
namespace {

class PrzyblOkno : public LekcjaTest<przybl> {
protected:
    void SetUp() override
    {
        // Fixes the praise, a global text, so that the verdict on a right answer can be compared
        // literally.
        OcenaDobrze = "Bardzo dobrze";
        LekcjaTest::SetUp();
    }

    // The number and accuracy typed by the pupil, then the answer checked.
    void Sprawdz(const char* liczba, const char* dokladnosc, const char* odpowiedz)
    {
        // The number goes in before the accuracy, since entering a number can put 0,1 into the
        // accuracy box and would replace the one wanted here. The texts are set directly, so the
        // filtering of keys takes no part.
        UstawNapis(okno->Text(2), liczba);
        UstawNapis(okno->Text(9), dokladnosc);
        UstawNapis(okno->Text(3), odpowiedz);
        okno->CommandD2_Click();
    }
    std::string Werdykt() const { return Napis(okno->Text(4)); }
};

TEST_F(PrzyblOkno, CheckWaitsForANumberAndATypedNumberGetsAPrompt)
{
    EXPECT_FALSE(okno->CommandD2()->isEnabled());
    QTest::keyClicks(okno->Text(2), "17,536");
    EXPECT_TRUE(okno->CommandD2()->isEnabled());
    EXPECT_EQ(Napis(okno->Text(9)), "0,1");
    // The text is split because a hex escape takes in every hex digit that follows: "\xb3"
    // directly before "ad" would be read as one longer code.
    EXPECT_EQ(Napis(okno->Text(1)),
              "Podaj warto\x9c\xe6 przybli\xbfon\xb9 z dok\xb3"
              "adno\x9c"
              "ci\xb9 do :");
}

// Text(7) counts the right answers and Text(8) the faults, each with a leading space. 17,5 equals
// 17,50 in value but is a fault, because the accuracy of 0,01 asks for the second decimal to be
// written.
TEST_F(PrzyblOkno, RightAnswerAndFaultEachCountOnce)
{
    Sprawdz("2,675", "0,01", "2,68");
    EXPECT_EQ(Werdykt(), "Bardzo dobrze");
    EXPECT_EQ(Napis(okno->Text(7)), " 1");
    okno->CommandD2_Click();
    EXPECT_EQ(Napis(okno->Text(7)), " 1") << "a check without a change counts once";
    Sprawdz("17,5", "0,01", "17,5");
    EXPECT_EQ(Werdykt(), "Powinno by\xe6: 17,50");
    EXPECT_EQ(Napis(okno->Text(8)), " 1");
}

TEST_F(PrzyblOkno, AnAnswerTakesEitherDecimalSign)
{
    Sprawdz("2,675", "0,01", "2.68");
    EXPECT_EQ(Werdykt(), "Bardzo dobrze");
}

TEST_F(PrzyblOkno, DrawnTaskIsCheckedAgainstItsOwnRounding)
{
    okno->CommandD1_Click();
    const std::string liczba = Napis(okno->Text(2)), dokladnosc = Napis(okno->Text(9));
    ASSERT_FALSE(liczba.empty());
    // The drawn task is not known to the test, so a wrong answer is given first to make the
    // verdict name the right one. "Powinno by\xe6: " is 13 bytes long in this single-byte code
    // page, and the rest is then entered as the answer.
    UstawNapis(okno->Text(3), "x");
    okno->CommandD2_Click();
    const std::string werdykt = Werdykt();
    ASSERT_EQ(werdykt.rfind("Powinno by\xe6: ", 0), 0u) << werdykt;
    UstawNapis(okno->Text(3), werdykt.substr(13));
    okno->CommandD2_Click();
    EXPECT_EQ(Werdykt(), "Bardzo dobrze") << liczba << " at " << dokladnosc;
}

// The refused letter clears the whole box, digits included, and so the check button is disabled
// again.
TEST_F(PrzyblOkno, LetterInTheNumberIsRefusedWithAMessage)
{
    QTest::keyClicks(okno->Text(2), "12a");
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_EQ(komunikaty.teksty[0],
              "B\xb3\xea"
              "dny zapis.Popraw.");
    EXPECT_EQ(Napis(okno->Text(2)), "");
    EXPECT_FALSE(okno->CommandD2()->isEnabled());
}

TEST_F(PrzyblOkno, AccuracyBoxKeysAndAnAccuracyWithoutDecimals)
{
    UstawNapis(okno->Text(9), "0,0");
    // The caret stands after the second 0, so the refused 5 removes that 0 and leaves "0,".
    okno->Text(9)->setCursorPosition(3);
    QTest::keyClick(okno->Text(9), Qt::Key_5);
    EXPECT_EQ(Napis(okno->Text(9)), "0,") << "another key deletes the character before the caret";
    // Emptied so that the prompt compared at the end must have been written by the check. Its
    // ending "do: " differs from the "do :" put there when a number is typed.
    UstawNapis(okno->Text(1), "");
    Sprawdz("1,23", "0,", "1,2");
    EXPECT_EQ(Napis(okno->Text(9)), "0,1");
    EXPECT_EQ(Werdykt(), "Bardzo dobrze");
    EXPECT_EQ(Napis(okno->Text(1)),
              "Podaj warto\x9c\xe6 przybli\xbfon\xb9 z dok\xb3"
              "adno\x9c"
              "ci\xb9 do: ");
}

// The count is hidden by giving its text the colour of the background; the text itself stays in
// the box. The lambda reads the palette anew at each call, so it sees the change made by a click.
TEST_F(PrzyblOkno, ClickOnTheFaultCountHidesItAndShowsItAgain)
{
    const auto kolor = [this] { return okno->Text(8)->palette().color(QPalette::Text); };
    const QColor widoczny = kolor();
    QTest::mouseClick(okno->Text(8), Qt::LeftButton);
    EXPECT_EQ(kolor(), okno->Text(8)->palette().color(QPalette::Base));
    QTest::mouseClick(okno->Text(8), Qt::LeftButton);
    EXPECT_EQ(kolor(), widoczny);
}

// The rule the pupil reads leaves the keys, the verdict and the counts free,
// and lies over a box whole or not at all.
TEST_F(PrzyblOkno, InformationLeavesTheKeysAndTheVerdictFree)
{
    Sprawdz("17,536", "0,01", "17,5");
    okno->info_Click();
    ASSERT_TRUE(okno->Text10()->isVisible());
    // geometry() is relative to the parent, so these comparisons hold for widgets with the same
    // parent.
    const QRect info = okno->Text10()->geometry();
    for (QWidget* w :
         std::initializer_list<QWidget*>{okno->findChild<QWidget*>("CommandD1"), okno->CommandD2(), okno->Text(4),
                                         okno->Text(5), okno->Text(6), okno->Text(7), okno->Text(8)})
        EXPECT_FALSE(info.intersects(w->geometry())) << w->objectName().toStdString();
    for (int i : {1, 2, 3, 9})
        EXPECT_TRUE(info.contains(okno->Text(i)->geometry())) << "Text" << i;
}

// The longest number the box takes gives the longest verdict, at the finest
// accuracy the box takes, and both are shown whole, as is the right answer.
TEST_F(PrzyblOkno, LongestNumberAndItsVerdictAreShownWhole)
{
    okno->Text(2)->setFocus();
    QTest::keyClicks(okno->Text(2), "1234567890123456789012345,6789");
    EXPECT_TRUE(TekstSieMiesci(okno->Text(2))) << Napis(okno->Text(2));
    // Typing the number filled in an accuracy, which has to go before another is typed. Keys are
    // used here so that the box itself sets the limit: the final 1 is not taken.
    UstawNapis(okno->Text(9), "");
    okno->Text(9)->setFocus();
    QTest::keyClicks(okno->Text(9), "0,0011");
    EXPECT_EQ(Napis(okno->Text(9)), "0,001");
    // The wrong answer 1 brings up the verdict that contains the right one. Its opening words
    // differ in length between the languages, so the answer is cut out after ": ".
    for (int jezyk : {1, 2}) {
        Jezyk = jezyk;
        UstawNapis(okno->Text(3), "1");
        okno->CommandD2_Click();
        EXPECT_TRUE(TekstSieMiesci(okno->Text(4))) << Werdykt();
        UstawNapis(okno->Text(3), Werdykt().substr(Werdykt().find(": ") + 2));
        EXPECT_TRUE(TekstSieMiesci(okno->Text(3))) << Napis(okno->Text(3));
    }
    // The language is a global, and the tests that follow would otherwise run in language 2.
    Jezyk = 1;
}

}  // namespace
}  // namespace narvoA
