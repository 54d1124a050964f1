// The arithmetic of the construction buttons: squares and triangles on
// either side of a segment.
#include <gtest/gtest.h>

#include "common/obiekty.h"
#include "geometry/konstrukcje.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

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
    const Odcinek ab = Odc(0, 0, 2, 0);
    const Kwadrat prawy = KwadratNaOdcinku(ab, true), lewy = KwadratNaOdcinku(ab, false);
    EXPECT_DOUBLE_EQ(prawy.c.x, 2);
    EXPECT_DOUBLE_EQ(prawy.c.y, -2);
    EXPECT_DOUBLE_EQ(prawy.d.x, 0);
    EXPECT_DOUBLE_EQ(prawy.d.y, -2);
    EXPECT_DOUBLE_EQ(lewy.c.y, 2);
    EXPECT_DOUBLE_EQ(lewy.d.y, 2);
    EXPECT_NEAR(WierzcholekTrojkata(ab, true).y, -1.7320508, 1e-6);
    EXPECT_NEAR(WierzcholekTrojkata(ab, false).y, 1.7320508, 1e-6);
    EXPECT_DOUBLE_EQ(WierzcholekTrojkata(ab, false).x, 1);
    // Walked from B to A the right side is above.
    EXPECT_DOUBLE_EQ(KwadratNaOdcinku(Odc(2, 0, 0, 0), true).c.y, 2);
}

}  // namespace
}  // namespace narvoA
