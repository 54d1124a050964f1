/*
 * Checks how a line, given by its slope and one point on it, is cut to a view: the x limits passed
 * in are narrowed where the line leaves the range of heights, and the heights at both ends are
 * filled in.
 */
#include "engine/obetnij_prosta.h"

#include <gtest/gtest.h>

using namespace narvoA;

namespace {

struct Przypadek {
    double m, y0;
    double x1, y1, x2, y2;  // expected ends
};

TEST(ObetnijProsta, ClipsToTheHeightsOfTheViewWithinItsEdges)
{
    // Slope 4 through (0, 1) reaches height -2 at x=-0.75 and 2 at x=0.25; slope 0.25 stays within
    // the heights, so the edges remain.
    for (const auto& c : {Przypadek{1, 0, -2, -2, 2, 2}, Przypadek{-1, 0, -2, 2, 2, -2}, Przypadek{0, 1, -4, 1, 4, 1},
                          Przypadek{0.25, 0, -4, -1, 4, 1}, Przypadek{4, 1, -0.75, -2, 0.25, 2}}) {
        double x1 = -4, x2 = 4, y1 = 0, y2 = 0;
        ObetnijProsta(c.m, x1, x2, y1, y2, -2, 2, 0, c.y0);
        EXPECT_DOUBLE_EQ(x1, c.x1) << c.m;
        EXPECT_DOUBLE_EQ(y1, c.y1) << c.m;
        EXPECT_DOUBLE_EQ(x2, c.x2) << c.m;
        EXPECT_DOUBLE_EQ(y2, c.y2) << c.m;
    }
}

TEST(ObetnijProsta, ALineThroughAnotherPointKeepsItsSlope)
{
    double x1 = -4, x2 = 4, y1 = 0, y2 = 0;
    ObetnijProsta(2, x1, x2, y1, y2, -3, 3, 1, 1);  // y = 2x - 1
    EXPECT_DOUBLE_EQ(x1, -1);
    EXPECT_DOUBLE_EQ(y1, -3);
    EXPECT_DOUBLE_EQ(x2, 2);
    EXPECT_DOUBLE_EQ(y2, 3);
}

}  // namespace
