/*
 * Sends one key press to a fresh scroll bar, once horizontal and once vertical, and compares the
 * value it ends at. Each row of the table holds a key and one expected value for both directions,
 * so Up must lower a horizontal bar just as Left does.
 */
#include "platform/pasek_przewijania.h"

#include <gtest/gtest.h>

#include <QTest>

namespace narvoA {
namespace {

struct KlawiszPaska {
    const char* nazwa;
    Qt::Key klawisz;
    int wartosc;
};

class PasekPrzewijaniaTest : public ::testing::TestWithParam<KlawiszPaska> {};

TEST_P(PasekPrzewijaniaTest, AKeyMovesTheBarTheWayItLooks)
{
    for (Qt::Orientation kierunek : {Qt::Horizontal, Qt::Vertical}) {
        PasekPrzewijania pasek(kierunek, nullptr);
        pasek.setRange(0, 100);
        pasek.setSingleStep(1);
        pasek.setPageStep(10);
        // From 50, a single step gives 49 or 51, a page 40 or 60, and Home and End reach the ends
        // of the range.
        pasek.setValue(50);
        int zmiany = 0;
        QObject::connect(&pasek, &QScrollBar::valueChanged, [&zmiany] { ++zmiany; });
        QTest::keyClick(&pasek, GetParam().klawisz);
        EXPECT_EQ(pasek.value(), GetParam().wartosc) << kierunek;
        // The value alone would not show a key that moved the bar in several steps, so the signal
        // is counted too.
        EXPECT_EQ(zmiany, 1) << kierunek;
    }
}

// The row names become part of the test names, where only letters, digits and underscores are
// suitable.
INSTANTIATE_TEST_SUITE_P(Klawisze, PasekPrzewijaniaTest,
                         ::testing::Values(KlawiszPaska{"w_lewo", Qt::Key_Left, 49},
                                           KlawiszPaska{"w_prawo", Qt::Key_Right, 51},
                                           KlawiszPaska{"w_gore", Qt::Key_Up, 49},
                                           KlawiszPaska{"w_dol", Qt::Key_Down, 51},
                                           KlawiszPaska{"strona_w_gore", Qt::Key_PageUp, 40},
                                           KlawiszPaska{"strona_w_dol", Qt::Key_PageDown, 60},
                                           KlawiszPaska{"poczatek", Qt::Key_Home, 0},
                                           KlawiszPaska{"koniec", Qt::Key_End, 100}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace narvoA
