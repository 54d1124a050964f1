#include "platform/fokus_pola.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/napisy.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {
namespace {

class FokusPolaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pole = new QLineEdit(&okno);
        inne = new QLineEdit(&okno);
        pole->setGeometry(0, 0, 60, 24);
        inne->setGeometry(0, 30, 60, 24);
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        inne->setFocus();
    }
    void Kliknij(QLineEdit* p, int x) { QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(x, p->height() / 2)); }

    QWidget okno;
    QLineEdit* pole = nullptr;
    QLineEdit* inne = nullptr;
};

TEST_F(FokusPolaTest, TheProgramsFocusPutsTheTypingAfterTheTextItSet)
{
    UstawNapis(pole, "x^2+3x-1");
    pole->setFocus();
    QTest::keyClicks(pole, QStringLiteral("5"));
    EXPECT_EQ(Napis(pole), "x^2+3x-15");

    // Once the pupil has typed, the box keeps the cursor where it was.
    pole->home(false);
    QTest::keyClicks(pole, QStringLiteral("-"));
    inne->setFocus();
    pole->setFocus();
    QTest::keyClicks(pole, QStringLiteral("("));
    EXPECT_EQ(Napis(pole), "-(x^2+3x-15");
}

TEST_F(FokusPolaTest, AClickKeepsTheSelectionTheFocusHandlerMade)
{
    UstawNapis(pole, "?");
    PodlaczPole(pole, {.GotFocus = [this] { pole->selectAll(); }});
    Kliknij(pole, pole->width() - 4);
    QTest::keyClicks(pole, QStringLiteral("-5"));
    EXPECT_EQ(Napis(pole), "-5");

    // A selection the pupil drags is his own.
    UstawNapis(pole, "12345");
    inne->setFocus();
    QTest::mousePress(pole, Qt::LeftButton, {}, QPoint(4, 12));
    QTest::mouseMove(pole, QPoint(pole->width() / 2, 12));
    QTest::mouseRelease(pole, Qt::LeftButton, {}, QPoint(pole->width() / 2, 12));
    EXPECT_TRUE(pole->hasSelectedText());
    EXPECT_NE(pole->selectedText(), QStringLiteral("12345"));
}

TEST_F(FokusPolaTest, TheFirstClickOnAFocusedBoxKeepsTheSelectionItsFocusMade)
{
    UstawNapis(pole, "?");
    PodlaczPole(pole, {.GotFocus = [this] { pole->selectAll(); }});
    pole->setFocus();
    Kliknij(pole, pole->width() - 4);
    QTest::keyClicks(pole, QStringLiteral("x=6"));
    EXPECT_EQ(Napis(pole), "x=6");

    // A later click puts the cursor where it falls.
    pole->selectAll();
    Kliknij(pole, pole->width() - 4);
    QTest::keyClicks(pole, QStringLiteral("!"));
    EXPECT_EQ(Napis(pole), "x=6!");

    // Tab selects the text of its own accord; a click there is a click.
    UstawNapis(inne, "12345");
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Tab);
    ASSERT_TRUE(inne->hasFocus());
    ASSERT_EQ(inne->selectedText(), QStringLiteral("12345"));
    Kliknij(inne, inne->width() - 4);
    EXPECT_FALSE(inne->hasSelectedText());
}

TEST_F(FokusPolaTest, ALongTypedTextIsShownFromItsStartOnceTheBoxIsLeft)
{
    const QString dlugi = QStringLiteral("-1.23456789012345");
    UstawNapis(pole, "0");
    Kliknij(pole, 4);
    pole->selectAll();
    QTest::keyClicks(pole, dlugi);
    inne->setFocus();
    EXPECT_EQ(pole->cursorPosition(), 0);

    // Back in the box, the typing goes on at its end.
    pole->setFocus();
    QTest::keyClicks(pole, QStringLiteral("6"));
    EXPECT_EQ(pole->text(), dlugi + "6");

    // A context menu takes the focus only for a while.
    inne->setFocus(Qt::PopupFocusReason);
    EXPECT_EQ(pole->cursorPosition(), dlugi.size() + 1);
}

}  // namespace
}  // namespace narvoA
