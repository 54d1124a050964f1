// The digits-of-pi window: the digits and their count, Enter and the start
// button, Esc in the result box that stops, and Esc elsewhere that only
// hides the information text.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "lekcja_test.h"
#include "lessons/frmpi/cyfry_pi.h"
#include "lessons/frmpi/frmpi.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

using FrmpiOkno = LekcjaTest<frmpi>;

// The count takes in the leading 3, so 30 gives 29 decimals. They are cut, not rounded: the last
// digit stays 7 though the next digit of pi is 9.
TEST_F(FrmpiOkno, ThirtyDigitsByEnterAndTheTimeTaken)
{
    UstawNapis(okno->Text1(), "30");
    QTest::keyClick(okno->Text1(), Qt::Key_Return);
    EXPECT_EQ(Napis(okno->Text2()), "3,14159265358979323846264338327");
    EXPECT_EQ(Napis(okno->Text1()), "30");
    EXPECT_EQ(Napis(okno->Label1()).substr(0, 12), "czas pracy: ");
    // The 12 characters of the caption checked above and 8 of the time make 20.
    EXPECT_EQ(Napis(okno->Label1()).size(), 20u) << "hh:mm:ss";
}

TEST_F(FrmpiOkno, EscInTheResultBoxStopsTheComputation)
{
    UstawNapis(okno->Text1(), std::to_string(kMaksCyfrPi));
    std::string wTrakcie;
    // The timer has to be set before the click, which returns once the computation is over. The
    // key can therefore arrive only from an event handled while the digits are being worked out.
    QTimer::singleShot(100, okno, [this, &wTrakcie] {
        wTrakcie = Napis(okno->Text1());
        QTest::keyClick(okno->Text2(), Qt::Key_Escape);
    });
    okno->Command3D1_Click();
    EXPECT_EQ(wTrakcie, std::to_string(kMaksCyfrPi - 1)) << "the count less one while it works";
    EXPECT_EQ(Napis(okno->Text2()),
              "Zako\xf1"
              "czy\xb3"
              "em prac\xea.");
    EXPECT_FALSE(okno->Liczy());
}

TEST_F(FrmpiOkno, EscInTheCountBoxOnlyHidesTheText)
{
    okno->tekst_Click();
    ASSERT_TRUE(okno->Text4()->isVisibleTo(okno));
    UstawNapis(okno->Text1(), "200");
    bool ukryty = false;
    // Visibility is read inside the timer, right after the key, because the state after the click
    // would not tell what hid the text.
    QTimer::singleShot(0, okno, [this, &ukryty] {
        okno->tekst_Click();
        QTest::keyClick(okno->Text1(), Qt::Key_Escape);
        ukryty = !okno->Text4()->isVisibleTo(okno);
    });
    okno->Command3D1_Click();
    EXPECT_TRUE(ukryty);
    // A stopped run leaves the count less one in the box, here 199, so 200 shows that this one
    // reached its end.
    EXPECT_EQ(Napis(okno->Text1()), "200") << "the computation went on";
}

TEST_F(FrmpiOkno, ClosingTheWindowEndsTheComputation)
{
    UstawNapis(okno->Text1(), std::to_string(kMaksCyfrPi));
    QTimer::singleShot(50, okno, [this] { okno->close(); });
    okno->Command3D1_Click();
    // No event loop runs here after the click, so a deletion put off by the close has to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!okno || !okno->Liczy());
}

TEST_F(FrmpiOkno, InformationTextAgreesWithTheLimit)
{
    EXPECT_NE(Napis(okno->Text4()).find("nie przekracza " + std::to_string(kMaksCyfrPi)), std::string::npos);
    UstawNapis(okno->Text1(), "400000");
    // Esc stops the run at its start, leaving the lowered limit in the box instead of 400000 less
    // one.
    QTimer::singleShot(0, okno, [this] { QTest::keyClick(okno->Text2(), Qt::Key_Escape); });
    okno->Command3D1_Click();
    EXPECT_EQ(Napis(okno->Text1()), std::to_string(kMaksCyfrPi - 1));
}

}  // namespace
}  // namespace narvoA
