// The arithmetic of the construction buttons: squares and triangles on
// either side of a segment, feet of perpendiculars, bisectors of two
// segments however they were drawn, perpendicular bisectors across the view.
#include <gtest/gtest.h>

#include "common/obiekty.h"
#include "geometry/konstrukcje.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Checks the construction functions on plain coordinates, with no window. This helper builds the
// segments from their two ends, and the order of the ends matters: it decides which side is the
// right one, while bisectors must come out the same either way. Feet of perpendiculars and
// bisectors run as tables of named rows, and the remaining cases are written out one by one.
Odcinek Odc(float x1, float y1, float x2, float y2)
{
    Odcinek d;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

TEST(Konstrukcje, TheSquareAndTheTriangleStandOnTheRightOfABThenOnTheLeft)
{
    // Going from A (0, 0) to B (2, 0), the right side is below, so the square reaches down to y =
    // -2. Corner c stands by B and corner d by A.
    const Odcinek ab = Odc(0, 0, 2, 0);
    const Kwadrat prawy = KwadratNaOdcinku(ab, true), lewy = KwadratNaOdcinku(ab, false);
    EXPECT_DOUBLE_EQ(prawy.c.x, 2);
    EXPECT_DOUBLE_EQ(prawy.c.y, -2);
    EXPECT_DOUBLE_EQ(prawy.d.x, 0);
    EXPECT_DOUBLE_EQ(prawy.d.y, -2);
    EXPECT_DOUBLE_EQ(lewy.c.y, 2);
    EXPECT_DOUBLE_EQ(lewy.d.y, 2);
    // The apex of a triangle with sides of 2 is 2 * sqrt(3) / 2 = 1.7320508 from the segment, over
    // its middle.
    EXPECT_NEAR(WierzcholekTrojkata(ab, true).y, -1.7320508, 1e-6);
    EXPECT_NEAR(WierzcholekTrojkata(ab, false).y, 1.7320508, 1e-6);
    EXPECT_DOUBLE_EQ(WierzcholekTrojkata(ab, false).x, 1);
    // Walked from B to A the right side is above.
    EXPECT_DOUBLE_EQ(KwadratNaOdcinku(Odc(2, 0, 0, 0), true).c.y, 2);
}

// One row: two points that fix a line, the point p, and the expected foot of the perpendicular
// from p.
struct WierszSpodka {
    const char* nazwa;
    Odcinek prosta;
    Punkt2 p, spodek;
};

class Spodek : public ::testing::TestWithParam<WierszSpodka> {};

TEST_P(Spodek, LiesOnTheLineUnderThePoint)
{
    const WierszSpodka& w = GetParam();
    // The line goes on past its two points. In the "vertical" row they span y from 0 to 5, yet the
    // foot of (5, 7) is (2, 7), beyond both.
    const Punkt2 f = SpodekProstopadlej(w.prosta.x1, w.prosta.y1, w.prosta.x2, w.prosta.y2, w.p);
    EXPECT_NEAR(f.x, w.spodek.x, 1e-9);
    EXPECT_NEAR(f.y, w.spodek.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Konstrukcje, Spodek,
                         ::testing::Values(WierszSpodka{"horizontal", Odc(0, 0, 4, 0), {1, 3}, {1, 0}},
                                           WierszSpodka{"diagonal", Odc(0, 0, 2, 2), {2, 0}, {1, 1}},
                                           WierszSpodka{"vertical", Odc(2, 0, 2, 5), {5, 7}, {2, 7}},
                                           WierszSpodka{"offset_line", Odc(0, 1, 1, 2), {0, 3}, {1, 2}}),
                         NazwaWiersza());

// One row: two segments with a common end, the expected vertex v and the expected second point e
// of the bisector.
struct WierszDwusiecznej {
    const char* nazwa;
    Odcinek s1, s2;
    Punkt2 v, e;
};

class Dwusieczna : public ::testing::TestWithParam<WierszDwusiecznej> {};

TEST_P(Dwusieczna, RunsFromTheVertexHalvingTheAngle)
{
    const WierszDwusiecznej& w = GetParam();
    Polprosta d;
    // In the rows with arms of 2 and 3 from (1, 1), e is (3, 3): the vertex moved by 2 along each
    // arm. The last row turns both segments round and expects the same ray.
    ASSERT_TRUE(DwusiecznaKata(w.s1, w.s2, d));
    EXPECT_NEAR(d.v.x, w.v.x, 1e-6);
    EXPECT_NEAR(d.v.y, w.v.y, 1e-6);
    EXPECT_NEAR(d.e.x, w.e.x, 1e-6);
    EXPECT_NEAR(d.e.y, w.e.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Konstrukcje, Dwusieczna,
    ::testing::Values(WierszDwusiecznej{"chain_at_B", Odc(0, 0, 2, 0), Odc(2, 0, 2, 2), {2, 0}, {0, 2}},
                      WierszDwusiecznej{"common_first_end", Odc(1, 1, 3, 1), Odc(1, 1, 1, 4), {1, 1}, {3, 3}},
                      WierszDwusiecznej{"common_second_end", Odc(3, 1, 1, 1), Odc(1, 4, 1, 1), {1, 1}, {3, 3}}),
    NazwaWiersza());

TEST(Konstrukcje, ASegmentWithoutLengthHasNoBisector)
{
    // A segment of no length has no direction to halve an angle with, so the function must return
    // false whichever of the two it is.
    Polprosta d;
    EXPECT_FALSE(DwusiecznaKata(Odc(1, 1, 1, 1), Odc(1, 1, 3, 1), d));
    EXPECT_FALSE(DwusiecznaKata(Odc(0, 0, 1, 1), Odc(1, 1, 1, 1), d));
}

TEST(Konstrukcje, TheBisectorSegmentIsVToEWithItsLeftEndFirst)
{
    // The ray starts at (2, 0) and goes left to (0, 2), so its ends come back swapped. The last
    // two arguments are the left and right edges of the view.
    const KonceProstej k = OdcinekDwusiecznej({{2, 0}, {0, 2}}, -4, 4);
    EXPECT_NEAR(k.x1, 0, 1e-9);
    EXPECT_NEAR(k.y1, 2, 1e-9);
    EXPECT_NEAR(k.x2, 2, 1e-9);
    EXPECT_NEAR(k.y2, 0, 1e-9);
    // Cut at the view's edge when E lies beyond it.
    EXPECT_NEAR(OdcinekDwusiecznej({{0, 0}, {6, 6}}, -4, 4).x2, 4, 1e-9);
}

TEST(Konstrukcje, ThePerpendicularBisectorCrossesTheViewThroughTheMidpoint)
{
    // The midpoint is (1, 1) and the slope -1, so every point has x + y = 2. At the top, y = 4
    // gives x = -2, and at the right edge x = 4 gives y = -2.
    const KonceProstej ukos = Symetralna(Odc(0, 0, 2, 2), -4, 4, 4, -4);
    EXPECT_DOUBLE_EQ(ukos.a, -1);
    EXPECT_NEAR(ukos.y1 + ukos.x1, 2, 1e-9);
    EXPECT_NEAR(ukos.y2 + ukos.x2, 2, 1e-9);
    EXPECT_NEAR(ukos.x1, -2, 1e-9) << "cut at the top of the view";
    EXPECT_NEAR(ukos.x2, 4, 1e-9);
    // A level segment has an upright bisector, which has no finite slope. The result carries a = 0
    // for it, so the equal x1 and x2 are what tell it from a level line.
    const KonceProstej pion = Symetralna(Odc(0, 0, 2, 0), -4, 4, 4, -4);
    EXPECT_DOUBLE_EQ(pion.x1, 1);
    EXPECT_DOUBLE_EQ(pion.x2, 1);
    EXPECT_DOUBLE_EQ(pion.a, 0);
    EXPECT_DOUBLE_EQ(pion.y1, 4);
    const KonceProstej poziom = Symetralna(Odc(3, 0, 3, 2), -4, 4, 4, -4);
    EXPECT_DOUBLE_EQ(poziom.y1, 1);
    EXPECT_DOUBLE_EQ(poziom.x1, -4);
    EXPECT_DOUBLE_EQ(poziom.x2, 4);
}

}  // namespace
}  // namespace narvoA
