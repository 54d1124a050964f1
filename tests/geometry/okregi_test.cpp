// The common points of two circles: two, one where they touch, none when
// they are apart, one inside the other or concentric; never a NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/okregi.h"

namespace narvoA {
namespace {

// Checks the intersection of two circles against a table of positions. Each row builds its circles
// with this helper, passes them to WspolnePunkty and compares first the number of common points,
// then only as many points as that number covers.
Okrag O(float x, float y, float r)
{
    Okrag c;
    c.sx = x;
    c.sy = y;
    c.r = r;
    return c;
}

struct Para {
    const char* nazwa;
    Okrag c1, c2;
    int liczba;
    double x1, y1, x2, y2;
};

class WspolnePunktyTest : public ::testing::TestWithParam<Para> {};

TEST_P(WspolnePunktyTest, FindsThePointsLowerFirst)
{
    const Para& p = GetParam();
    const PunktyWspolne w = WspolnePunkty(p.c1, p.c2);
    ASSERT_EQ(w.liczba, p.liczba);
    // All four coordinates are checked, even those that the count leaves unused.
    for (double v : {w.x1, w.y1, w.x2, w.y2})
        EXPECT_FALSE(std::isnan(v));
    if (p.liczba == 0) return;
    EXPECT_NEAR(w.x1, p.x1, 1e-9);
    EXPECT_NEAR(w.y1, p.y1, 1e-9);
    if (p.liczba < 2) return;
    EXPECT_NEAR(w.x2, p.x2, 1e-9);
    EXPECT_NEAR(w.y2, p.y2, 1e-9);
}

// Centres 8 apart with radii 5 meet at x = 4, y = -3 and 3, since 25 - 16 = 9. At equal heights
// the point with the larger x comes first. A distance of 5.004 against radii adding up to 5 still
// counts as touching, and identical circles report no points.
INSTANTIATE_TEST_SUITE_P(Okregi, WspolnePunktyTest,
                         ::testing::Values(Para{"SideBySide", O(8, 0, 5), O(0, 0, 5), 2, 4, -3, 4, 3},
                                           Para{"OneAboveTheOther", O(0, 8, 5), O(0, 0, 5), 2, 3, 4, -3, 4},
                                           Para{"TouchingOutside", O(5, 0, 3), O(0, 0, 2), 1, 2, 0, 0, 0},
                                           Para{"TouchingAfterRounding", O(5.004f, 0, 3), O(0, 0, 2), 1, 2, 0, 0, 0},
                                           Para{"Apart", O(9, 0, 3), O(0, 0, 2), 0, 0, 0, 0, 0},
                                           Para{"OneInsideTheOther", O(0.5f, 0, 1), O(0, 0, 5), 0, 0, 0, 0, 0},
                                           Para{"Concentric", O(0, 0, 1), O(0, 0, 2), 0, 0, 0, 0, 0},
                                           Para{"TheSameCircle", O(1, 1, 2), O(1, 1, 2), 0, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<Para>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace narvoA
