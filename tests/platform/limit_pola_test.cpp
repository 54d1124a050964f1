/*
 * Types into line boxes whose length OgraniczPisanie has limited, and compares the text after each
 * step. The limit holds for typing and inserting, while text set by the program may exceed it.
 * Such a text can then be shortened but not extended until it is below the limit again.
 */
#include "platform/limit_pola.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/napisy.h"

namespace narvoA {
namespace {

TEST(LimitPolaTest, TypingStopsAtTheLimitWhateverWayTheTextComes)
{
    QLineEdit pole;
    OgraniczPisanie(&pole, 3);
    QTest::keyClicks(&pole, QStringLiteral("12345"));
    EXPECT_EQ(pole.text(), QStringLiteral("123"));

    // A key handler typing in the pupil's place, and a typed key over a selection.
    pole.clear();
    pole.insert(QStringLiteral("ab"));
    // One place is left for two characters, and the insertion is refused whole, not cut to "abc".
    pole.insert(QStringLiteral("cd"));
    EXPECT_EQ(pole.text(), QStringLiteral("ab"));
    pole.selectAll();
    QTest::keyClicks(&pole, QStringLiteral("xyz"));
    EXPECT_EQ(pole.text(), QStringLiteral("xyz"));

    // A second call replaces the limit of 3, so "1" still fits and "2" does not.
    OgraniczPisanie(&pole, 4);
    QTest::keyClicks(&pole, QStringLiteral("12"));
    EXPECT_EQ(pole.text(), QStringLiteral("xyz1"));
}

TEST(LimitPolaTest, AProgramSetTextIsShownWholeAndGrowsNoLonger)
{
    QLineEdit pole;
    OgraniczPisanie(&pole, 7);
    UstawNapis(&pole, "268435455");
    EXPECT_EQ(Napis(&pole), "268435455");
    pole.setText(QStringLiteral("1234567890"));
    EXPECT_EQ(pole.text(), QStringLiteral("1234567890"));

    pole.setFocus();
    pole.end(false);
    QTest::keyClicks(&pole, QStringLiteral("1"));
    EXPECT_EQ(pole.text(), QStringLiteral("1234567890"));
    // Ten characters become nine, still above the limit of 7, so the "0" typed next is refused.
    QTest::keyClick(&pole, Qt::Key_Backspace);
    EXPECT_EQ(pole.text(), QStringLiteral("123456789"));
    QTest::keyClicks(&pole, QStringLiteral("0"));
    EXPECT_EQ(pole.text(), QStringLiteral("123456789"));

    // Shortened to the limit, the box takes typing up to it again.
    pole.clear();
    QTest::keyClicks(&pole, QStringLiteral("123456789"));
    EXPECT_EQ(pole.text(), QStringLiteral("1234567"));
}

}  // namespace
}  // namespace narvoA
