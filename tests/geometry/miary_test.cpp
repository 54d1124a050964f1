// The measures of the toolbox: the angle at a vertex in 0..pi and a segment
// stretched, shrunk or turned round by a typed length.
#include <gtest/gtest.h>

#include <cmath>

#include "common/obiekty.h"
#include "engine/liczby.h"
#include "geometry/miary.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Checks the angle at a vertex, its text, and the setting of a segment's length, mostly through
// tables of named rows. KatWierzcholka returns an optional that is empty when the vertex coincides
// with either other point. UstawDlugosc changes the segment in place, keeping its first end fixed.
const double kPi = 4 * std::atan(1.0);

struct WierszKata {
    const char* nazwa;
    Punkt2 p, v, q;
    double kat;
};

class Kat : public ::testing::TestWithParam<WierszKata> {};

TEST_P(Kat, LiesBetweenZeroAndPi)
{
    const WierszKata& w = GetParam();
    const std::optional<double> k = KatWierzcholka(w.p, w.v, w.q);
    // Reading an empty optional is undefined, so the test must stop here when there is no angle.
    ASSERT_TRUE(k.has_value());
    EXPECT_NEAR(*k, w.kat, 1e-7);
}

// In straight_rounded the decimals have no exact binary form, so the points are only nearly in
// line. The result must still be a number close to pi; a NaN would fail the comparison.
INSTANTIATE_TEST_SUITE_P(Miary, Kat,
                         ::testing::Values(WierszKata{"right", {0, 0}, {2, 0}, {2, 2}, kPi / 2},
                                           WierszKata{"straight", {0, 0}, {2, 0}, {4, 0}, kPi},
                                           WierszKata{"on_each_other", {0, 0}, {2, 0}, {1, 0}, 0},
                                           WierszKata{"obtuse", {1, 0}, {0, 0}, {-1, 1}, 3 * kPi / 4},
                                           WierszKata{"acute", {1, 0}, {0, 0}, {1, 1}, kPi / 4},
                                           WierszKata{"straight_rounded", {0.1, 0.3}, {0.4, 0.9}, {0.7, 1.5}, kPi}),
                         NazwaWiersza());

TEST(Miary, AVertexOnAnotherPointHasNoAngle)
{
    EXPECT_FALSE(KatWierzcholka({1, 1}, {1, 1}, {3, 0}).has_value());
    EXPECT_FALSE(KatWierzcholka({0, 0}, {1, 1}, {1, 1}).has_value());
}

TEST(Miary, AnglesAreShownInDegreesToOnePlaceOrRadiansToTwo)
{
    const std::string separator = SeparatorDziesietny;
    // The separator is global, so it is saved and put back for the tests that follow.
    SeparatorDziesietny = ",";
    EXPECT_EQ(TekstKata(kPi / 2, true), "90");
    EXPECT_EQ(TekstKata(kPi / 2, false), "1,57");
    EXPECT_EQ(TekstKata(1, true), "57,3");
    SeparatorDziesietny = separator;
}

struct WierszDlugosci {
    const char* nazwa;
    float x1, y1, x2, y2;
    double L, nx2, ny2;
};

class Dlugosc : public ::testing::TestWithParam<WierszDlugosci> {};

TEST_P(Dlugosc, MovesTheSecondEndAlongTheSegment)
{
    const WierszDlugosci& w = GetParam();
    Odcinek d;
    d.x1 = w.x1;
    d.y1 = w.y1;
    d.x2 = w.x2;
    d.y2 = w.y2;
    UstawDlugosc(d, w.L);
    EXPECT_FLOAT_EQ(d.x1, w.x1);
    EXPECT_FLOAT_EQ(d.y1, w.y1);
    // The ends are single precision, hence the wider margin.
    EXPECT_NEAR(d.x2, w.nx2, 1e-5);
    EXPECT_NEAR(d.y2, w.ny2, 1e-5);
}

// A length of 10 doubles the 3-4-5 segment to (6, 8), and -5 reflects it through the first end to
// (-3, -4). A vertical segment does not keep its direction: from (0, -2), a positive 2 leads to
// (0, 2).
INSTANTIATE_TEST_SUITE_P(Miary, Dlugosc,
                         ::testing::Values(WierszDlugosci{"stretched", 0, 0, 3, 4, 10, 6, 8},
                                           WierszDlugosci{"turned_round", 0, 0, 3, 4, -5, -3, -4},
                                           WierszDlugosci{"pointing_left", 2, 0, 0, 0, 1, 1, 0},
                                           WierszDlugosci{"vertical_down_goes_up", 0, 0, 0, -2, 2, 0, 2},
                                           WierszDlugosci{"root_two", 1, 1, 4, 1, std::sqrt(2.0), 1 + std::sqrt(2.0),
                                                          1}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
