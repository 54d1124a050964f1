// The typing handler of a box: a shortcut's character never reaches it, nor
// the box; Enter reaches the handler and not the box; a changed code is
// typed instead of the key.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <vector>

#include "platform/znak_pola.h"

namespace narvoA {
namespace {

TEST(ZnakPola, ShortcutsPassByAndTheHandlerTypesItsCode)
{
    std::vector<int> kody;
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    PoZnakuPola(&okno, pole, [&](int& k) {
        kody.push_back(k);
        if (k == '*') k = 'x';
    });
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    pole->setFocus();
    QTest::keyClicks(pole, "2*3");
    QTest::keyClick(pole, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Backspace);
    EXPECT_EQ(pole->text(), "2x");
    EXPECT_EQ(kody, (std::vector<int>{'2', '*', '3', 13, 8}));
}

}  // namespace
}  // namespace narvoA
