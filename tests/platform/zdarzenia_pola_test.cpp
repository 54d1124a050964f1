// The box events as handlers take them: a replaced key is typed instead of
// the pressed one, a dropped key is not typed, and focus out and the mouse
// press reach their handlers with the button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/zdarzenia_pola.h"

namespace narvoA {
namespace {

TEST(ZdarzeniaPola, ReplacedKeyIsTypedAndTheRestReachTheirHandlers)
{
    // The flags outlive the window, whose closing takes the focus away too.
    bool opuszczone = false;
    int przycisk = 0;
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    auto* drugie = new QLineEdit(&okno);
    PodlaczPole(pole, {.KeyPress =
                           [](int& kod) {
                               if (kod == 'x') kod = 0;
                               if (kod >= 'a' && kod <= 'z') kod -= 'a' - 'A';
                           },
                       .LostFocus = [&] { opuszczone = true; },
                       .MouseDown = [&](int b) { przycisk = b; }});
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    pole->setFocus();
    QTest::keyClicks(pole, "axb1");
    EXPECT_EQ(pole->text(), "AB1");
    drugie->setFocus();
    EXPECT_TRUE(opuszczone);
    QTest::mouseClick(pole, Qt::RightButton);
    EXPECT_EQ(przycisk, 2);
}

}  // namespace
}  // namespace narvoA
