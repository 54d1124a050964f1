/*
 * Works through the arithmetic of the visible part of the plane without opening a window. A view
 * is held as two corners, lg at the left and top and pd at the right and bottom, so y falls from
 * lg to pd. The tests build a view, then double, halve, shift or recentre it and compare the edges
 * exactly, as Waluta values with at most four decimals. The later ones check the tick marks, their
 * texts and the grid's visibility derived from such ranges.
 */
#include "plane/widok.h"

#include <gtest/gtest.h>

using namespace narvoA;

namespace {

// This is 0.690625, so a half width of 4 gives a half height of exactly 2.7625, which fits in four
// decimals.
constexpr double kProporcja = 6630.0 / 9600.0;

// Keeps the zoom factor and the view in step. The limit is asked before anything changes, so a
// refused step leaves both as they were.
struct Skala {
    double skala = 1;
    Widok w;
    bool Pomniejsz()
    {
        if (!MoznaPomniejszyc(skala)) return false;
        skala *= 2;
        PodwojWidok(w, false);
        return true;
    }
    bool Powieksz()
    {
        if (!MoznaPowiekszyc(skala)) return false;
        skala /= 2;
        PolowWidok(w, false);
        return true;
    }
};

TEST(Widok, DefaultRViewIsMinusFourToFourWithYInTheCanvasProportion)
{
    Widok w;
    WidokR(w, 4, kProporcja);
    EXPECT_EQ(w.lg.x, Waluta(-4));
    EXPECT_EQ(w.pd.x, Waluta(4));
    EXPECT_EQ(w.lg.y, Waluta(2.7625));
    EXPECT_EQ(w.pd.y, -w.lg.y);
    PrzeliczJednostki(w, 9600, true);
    // 8 units across 9600 twips are 0.00083..., kept to four decimals as 0.0008.
    EXPECT_EQ(w.JednNaTwip.x, Waluta(0.0008));
    EXPECT_EQ(w.JednNaTwip.y, w.JednNaTwip.x);
}

TEST(Widok, ZoomOutStopsAt32AndZoomingBackRestoresTheViewExactly)
{
    Skala s;
    WidokR(s.w, 4, kProporcja);
    const Widok poczatek = s.w;
    for (double oczekiwana : {2.0, 4.0, 8.0, 16.0, 32.0}) {
        ASSERT_TRUE(s.Pomniejsz());
        EXPECT_EQ(s.skala, oczekiwana);
    }
    // Five doublings take the right edge from 4 to 4 * 32 = 128. Doubling loses no decimals, so
    // the same number of halvings returns to the starting edges.
    EXPECT_EQ(s.w.pd.x, Waluta(128));
    EXPECT_FALSE(s.Pomniejsz());
    EXPECT_EQ(s.skala, 32);
    while (s.skala > 1)
        ASSERT_TRUE(s.Powieksz());
    EXPECT_EQ(s.w.lg.x, poczatek.lg.x);
    EXPECT_EQ(s.w.pd.x, poczatek.pd.x);
    EXPECT_EQ(s.w.lg.y, poczatek.lg.y);
    EXPECT_EQ(s.w.pd.y, poczatek.pd.y);
}

TEST(Widok, ZoomInStopsAtAQuarterAndRoundsToFourDecimals)
{
    Skala s;
    WidokR(s.w, 4, 0.69063);  // lg.y 2.7625
    s.w.lg.y = Waluta(2.7625);
    ASSERT_TRUE(s.Powieksz());
    ASSERT_TRUE(s.Powieksz());
    EXPECT_EQ(s.skala, 0.25);
    EXPECT_FALSE(s.Powieksz());
    EXPECT_EQ(s.w.pd.x, Waluta(1));
    EXPECT_EQ(s.w.lg.y, Waluta(0.6906));  // 0.690625 to the even neighbour
}

TEST(Widok, UniversalZoomDoublesOnlyTheXEdges)
{
    Widok w;
    WidokR(w, 4, kProporcja);
    PodwojWidok(w, true);
    EXPECT_EQ(w.pd.x, Waluta(8));
    EXPECT_EQ(w.lg.y, Waluta(2.7625));
}

TEST(Widok, ShiftIsSnappedDownToTheGridOfTwentyFifths)
{
    struct Przypadek {
        double dx, oczekiwane;
    };
    for (const auto& [dx, oczekiwane] : {Przypadek{0.05, 0.04}, Przypadek{-0.05, -0.08}, Przypadek{-3.4, -3.4},
                                         Przypadek{-0.04, -0.04}, Przypadek{1.0, 1.0}}) {
        // Both argument pairs have the same ratio, so they share the step 0.04. Rounding goes
        // down, not toward zero: 0.05 gives 0.04 but -0.05 gives -0.08. A value already on the
        // grid, such as -3.4, must not slip a step lower.
        EXPECT_DOUBLE_EQ(PrzyciagnijPrzesuniecie(dx, 200, 4), oczekiwane) << dx;
        EXPECT_DOUBLE_EQ(PrzyciagnijPrzesuniecie(dx, 400, 8), oczekiwane) << dx;
    }
}

TEST(Widok, ShiftMovesTheAxesToThePointAndRecentringBringsThemBack)
{
    Widok w;
    WidokR(w, 4, kProporcja);
    PrzesunWidok(w, 0.04, 0, false);
    EXPECT_EQ(w.lg.x, Waluta(-4.04));
    EXPECT_EQ(w.pd.x, Waluta(3.96));
    // The shift is subtracted from both corners and adds to the earlier one: -4.04 + 3.4 = -0.64,
    // and 2.7625 - 0.5 = 2.2625. Recentring keeps the width of 8 and puts it back as -4 to 4.
    PrzesunWidok(w, -3.4, 0.5, false);
    EXPECT_EQ(w.lg.x, Waluta(-0.64));
    EXPECT_EQ(w.lg.y, Waluta(2.2625));
    WycentrujWidok(w, false);
    EXPECT_EQ(w.lg.x, Waluta(-4));
    EXPECT_EQ(w.pd.x, Waluta(4));
    EXPECT_EQ(w.lg.y, Waluta(2.7625));
}

TEST(Widok, RPlusViewGrowsWithZoomAndRange)
{
    Widok w;
    WidokRPlus(w, 1, 2);
    EXPECT_EQ(w.lg.x, Waluta(-1));
    EXPECT_EQ(w.pd.x, Waluta(15));
    EXPECT_EQ(w.lg.y, Waluta(11));
    EXPECT_EQ(w.pd.y, Waluta(-1));
    // The expected edges grow with the product of both arguments: 1 * 2 gives 15 on the right, 4 *
    // 1 gives 30.
    WidokRPlus(w, 4, 1);
    EXPECT_EQ(w.lg.x, Waluta(-2));
    EXPECT_EQ(w.pd.x, Waluta(30));
    EXPECT_EQ(w.lg.y, Waluta(22));
    EXPECT_EQ(w.pd.y, Waluta(-2));
}

TEST(Widok, AxesAreVisibleWhenTheRangeTouchesZero)
{
    Widok w;
    w.lg = {Waluta(0), Waluta(3)};
    w.pd = {Waluta(5), Waluta(0)};
    EXPECT_TRUE(WidacOsX(w));
    EXPECT_TRUE(WidacOsY(w));
    w.pd.y = Waluta(0.5);
    w.lg.x = Waluta(0.1);
    EXPECT_FALSE(WidacOsX(w));
    EXPECT_FALSE(WidacOsY(w));
}

TEST(Kreski, FirstTickIsTheStartRoundedTowardZeroToAMultipleOfTheStep)
{
    EXPECT_DOUBLE_EQ(PierwszaKreska(-3.96, 1), -3);
    EXPECT_DOUBLE_EQ(PierwszaKreska(-4, 1), -4);
    EXPECT_DOUBLE_EQ(PierwszaKreska(-2.7625, 0.5), -2.5);
    // With a positive start, rounding toward zero puts the first tick before the start: 2 for 3.7.
    EXPECT_DOUBLE_EQ(PierwszaKreska(3.7, 2), 2);
    EXPECT_DOUBLE_EQ(PierwszaKreska(-1000.5, 32), -992);  // beyond 16-bit hundredths
}

TEST(Kreski, DefaultXTicksRunFromMinusFourToFourAndZeroHasNoNumber)
{
    const auto t = Kreski(PierwszaKreska(-4, 1), 1, 4);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t.front(), -4.0f);
    EXPECT_EQ(t.back(), 4.0f);
    EXPECT_EQ(OpisKreski(t[4], 2), "0");
    EXPECT_EQ(Kreski(5, 1, 4).size(), 1u);  // at least one mark
}

TEST(Kreski, UniversalYStepAndTicksForZeroToFiveHundred)
{
    const std::string separator = SeparatorDziesietny;
    SeparatorDziesietny = ",";
    // The step is a sixth of the range: (500 + 1) / 6 = 83.5. A sixth multiple, 501, would pass
    // the top, so 417,5 is the last one, and zero stands at both ends of the list.
    const double h = KrokUniwersalnyY(500, -1);
    EXPECT_DOUBLE_EQ(h, 83.5);
    const auto t = KreskiUniwersalneY(500, -1, h);
    std::vector<std::string> opisy;
    for (float k : t)
        opisy.push_back(OpisKreski(k, 1));
    EXPECT_EQ(opisy, (std::vector<std::string>{"0", "83,5", "167", "250,5", "334", "417,5", "0"}));
    SeparatorDziesietny = separator;
}

TEST(Kreski, UniversalStepOfATinyRangeBecomesSixWithTheMarkAtZeroOnly)
{
    // 0.2 / 6 rounds to 0 at one decimal, which cannot serve as a step, so 6 is used; 101 / 6
    // becomes 16.8.
    const double h = KrokUniwersalnyY(0.1, -0.1);
    EXPECT_DOUBLE_EQ(h, 6);
    EXPECT_EQ(KreskiUniwersalneY(0.1, -0.1, h), (std::vector<float>{0, 0}));
    EXPECT_DOUBLE_EQ(KrokUniwersalnyY(100, -1), 16.8);
    EXPECT_DOUBLE_EQ(KrokUniwersalnyY(10, -100), 18.3);
    EXPECT_DOUBLE_EQ(KrokUniwersalnyY(0.64, 0), 0.64 / 6);  // rounded down too far: fitted to the top
}

TEST(Kreski, GridOnlyBetweenAQuarterAndTheThreshold)
{
    EXPECT_TRUE(SiatkaWidoczna(1, 8));
    // Both limits are exclusive: a scale equal to the threshold, or to 0.25, shows no grid.
    EXPECT_FALSE(SiatkaWidoczna(8, 8));
    EXPECT_FALSE(SiatkaWidoczna(4, 8.0 / 2));
    EXPECT_FALSE(SiatkaWidoczna(0.25, 8));
    EXPECT_TRUE(SiatkaWidoczna(4, 8));
}

}  // namespace
