/*
 * Shows a real window and checks what happens to a box that a panel covers: WidacKontrolke must
 * report it out of sight, and the keyboard focus must not come to rest in it. Each test starts
 * from the same layout with the focus in the first box, then adds panels, hides widgets or asks
 * for the focus through plain Qt calls and looks at where it ended up.
 */
#include "platform/straz_fokusu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

namespace narvoA {
namespace {

// Three boxes in a row, the middle one in a frame of its own; the test's main
// installs the guard, as the program's does.
class StrazFokusuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno.resize(300, 200);
        pierwsze = Pole(&okno, 10);
        ramka = new QFrame(&okno);
        ramka->setGeometry(0, 40, 300, 40);
        srodkowe = Pole(ramka, 0);
        trzecie = Pole(&okno, 90);
        okno.show();
        okno.activateWindow();
        // Focus is given only after the window is active, since QApplication::focusWidget answers
        // for the active window; if the wait fails, the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        pierwsze->setFocus();
    }
    static QLineEdit* Pole(QWidget* rodzic, int gora)
    {
        auto* p = new QLineEdit(rodzic);
        p->setGeometry(10, gora, 100, 24);
        return p;
    }
    // A panel shown over the middle box, as a panel shown later lies over
    // the boxes made before it.
    QFrame* Panel(QWidget* rodzic, QRect gdzie, bool maluje = true)
    {
        auto* p = new QFrame(rodzic);
        p->setAutoFillBackground(maluje);
        p->setGeometry(gdzie);
        p->show();
        return p;
    }

    QWidget okno;
    QLineEdit *pierwsze = nullptr, *srodkowe = nullptr, *trzecie = nullptr;
    QFrame* ramka = nullptr;
};

TEST_F(StrazFokusuTest, ABoxIsOutOfSightUnderAPanelThatPaints)
{
    EXPECT_TRUE(WidacKontrolke(srodkowe));
    QFrame* przezroczysty = Panel(&okno, {0, 30, 300, 60}, false);
    EXPECT_TRUE(WidacKontrolke(srodkowe)) << "a frame that paints nothing leaves the box in sight";
    QFrame* dziecko = Panel(przezroczysty, {0, 0, 300, 60});
    EXPECT_FALSE(WidacKontrolke(srodkowe)) << "what the frame's child paints covers it";
    // The box spans x 10 to 110 and the child now ends at 50, so 60 pixels of the box stay
    // uncovered.
    dziecko->resize(50, 60);
    EXPECT_TRUE(WidacKontrolke(srodkowe)) << "a box covered in part is still seen";
    delete przezroczysty;
    Panel(&okno, {0, 0, 300, 200});
    EXPECT_FALSE(WidacKontrolke(srodkowe)) << "covered by a later sibling of its frame";
    QLineEdit* nowe = Pole(&okno, 50);
    nowe->show();
    EXPECT_TRUE(WidacKontrolke(nowe)) << "a box made after the panel lies above it";
}

TEST_F(StrazFokusuTest, ABoxInAHiddenFrameIsOutOfSightAndOneItsFrameCutsOffIsTheLayoutsMatter)
{
    ramka->hide();
    EXPECT_FALSE(WidacKontrolke(srodkowe));
    ramka->show();
    // The frame is 300 wide, so at x 400 the box lies wholly outside it; being cut off by its
    // parent does not count as hidden.
    srodkowe->move(400, 0);
    EXPECT_TRUE(WidacKontrolke(srodkowe));
}

TEST_F(StrazFokusuTest, AFocusGivenToABoxUnderAPanelStaysWhereItWas)
{
    Panel(&okno, {0, 30, 300, 60});
    srodkowe->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), pierwsze);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(srodkowe->text(), "");
}

TEST_F(StrazFokusuTest, TheFocusOfAHiddenBoxPassesOverABoxUnderAPanel)
{
    Panel(&okno, {0, 30, 300, 60});
    // Qt passes the focus along the tab order, here the order of creation. The middle box comes
    // next, but the panel's y 30 to 90 covers its 40 to 64; the third starts at 90 and is free.
    pierwsze->hide();
    EXPECT_EQ(QApplication::focusWidget(), trzecie);
}

TEST_F(StrazFokusuTest, TheFocusInAHiddenFrameGoesOnToABoxInSight)
{
    srodkowe->setFocus();
    ramka->hide();
    EXPECT_EQ(QApplication::focusWidget(), trzecie);
    ramka->show();
    pierwsze->setFocus();
    ramka->hide();
    srodkowe->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), pierwsze) << "Qt gives a box in a hidden frame the focus it asks for";
}

}  // namespace
}  // namespace narvoA
