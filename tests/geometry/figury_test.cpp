// The arithmetic of the modifier and function-key figures, without a window.
#include "geometry/figury.h"

#include <gtest/gtest.h>

#include <cmath>

namespace narvoA {
namespace {

// The tolerance of 1e-3 lets the expected values be written with three decimals, such as 1.732 for
// the square root of 3.
void Blisko(Pkt p, double x, double y, const char* co)
{
    EXPECT_NEAR(p.x, x, 1e-3) << co;
    EXPECT_NEAR(p.y, y, 1e-3) << co;
}

TEST(Romb, EitherDirectionOfTheStrokeGivesTheSameRhombus)
{
    for (const auto& [P, R] : {std::pair{Pkt{0, 0}, Pkt{2, 0}}, std::pair{Pkt{2, 0}, Pkt{0, 0}}}) {
        // The third argument is the vector of the stroke. A is the right-hand end in both passes,
        // so the corners do not depend on where the stroke began. With side 2 and an angle of 60
        // degrees the height is 1.732, and the inscribed radius is half of it, 0.866.
        const Romb r = RombNaKresce(P, R, {R.x - P.x, R.y - P.y});
        Blisko(r.A, 2, 0, "A");
        Blisko(r.B, 0, 0, "B");
        Blisko(r.C, 1, 1.732, "C");
        Blisko(r.D, 3, 1.732, "D");
        Blisko(r.M, 1.5, 0.866, "M");
        EXPECT_NEAR(r.rho, 0.866, 1e-3);
    }
}

TEST(Romb, AStrokeWithoutDirectionHasNoInscribedRadius)
{
    EXPECT_EQ(RombNaKresce({1, 1}, {1, 1}, {0, 0}).rho, 0);
}

TEST(TrojkatProstokatny, SuccessiveStrokesTakeTheSevenAnglesInTurn)
{
    // The counter is passed by reference and moves on with each call. After the seventh angle it
    // wraps, so the eighth call gives pi/3 again and leaves it at 1.
    int licznik = 0;
    const double pi = std::acos(-1.0);
    for (double k : {pi / 3, pi / 4, pi / 2, pi / 6, 2 * pi / 3, 3 * pi / 4, 5 * pi / 6, pi / 3})
        EXPECT_NEAR(KatTrojkataProstego(licznik), k, 1e-12);
    EXPECT_EQ(licznik, 1);
}

TEST(TrojkatProstokatny, TheRightAngleLiesOnTheCircleOverTheStroke)
{
    const double pi = std::acos(-1.0);
    // The circle has its centre at (1, 0) and radius 1, so pi/3 gives (1 + 0.5, 0.866). The angle
    // is measured from the direction of the stroke, which is why the vertical one below ends at
    // pi, left of its centre (0, 1).
    Blisko(WierzcholekKataProstego({0, 0}, {2, 0}, pi / 3), 1.5, 0.866, "first stroke");
    Blisko(WierzcholekKataProstego({0, 0}, {2, 0}, pi / 4), 1.707, 0.707, "second stroke");
    // A vertical stroke turns by a right angle.
    Blisko(WierzcholekKataProstego({0, 0}, {0, 2}, pi / 2), -1, 1, "vertical");
}

TEST(Rownoleglobok, ASlantedSecondSideCompletesAParallelogram)
{
    const Rownoleglobok w = RownoleglobokNaBokach({{0, 0}, {2, 0}}, {3, 1}, 0.1);
    Blisko(w.bok1.a, 0, 0, "side 1 kept");
    Blisko(w.bok2.a, 2, 0, "side 2 starts at the end of side 1");
    // D is the end of side 2 plus the start of side 1 minus its end: (3, 1) + (0, 0) - (2, 0) =
    // (1, 1).
    Blisko(w.D, 1, 1, "D");
    EXPECT_FALSE(w.prosty);
}

TEST(Rownoleglobok, AxisParallelSidesGrowToWholeHatchSteps)
{
    // Side 1 down 0.95, side 2 right 1.23: they grow to 1.0 and 1.3.
    const Rownoleglobok w = RownoleglobokNaBokach({{0, 0.95}, {0, 0}}, {1.23, 0}, 0.1);
    EXPECT_TRUE(w.prosty);
    // Side 1 grows at its start, because its end is the corner shared with side 2 and must stay in
    // place. With a step of 0.1, 0.95 becomes 10 steps and 1.23 becomes 13.
    Blisko(w.bok1.a, 0, 1.0, "side 1's start");
    Blisko(w.bok2.b, 1.3, 0, "side 2's end");
    Blisko(w.D, 1.3, 1.0, "D");
    // An exact multiple stays: a rectangle drawn on the grid keeps its size.
    const Rownoleglobok d = RownoleglobokNaBokach({{0, 0}, {2, 0}}, {2, -1}, 0.1);
    Blisko(d.bok1.a, 0, 0, "exact side 1");
    Blisko(d.bok2.b, 2, -1, "exact side 2");
    EXPECT_TRUE(d.prosty);
}

TEST(Foremny, OddPolygonsStandOnAVertexEvenOnesOnASide)
{
    const auto v5 = WierzcholkiForemnego(5, {0, 0}, 1);
    // The first vertex is repeated at the end to close the outline, so a pentagon has six points.
    ASSERT_EQ(v5.size(), 6u);
    Blisko(v5[1], 0, 1, "F5 top vertex");
    Blisko(v5[5], v5[0].x, v5[0].y, "closed");
    const auto v6 = WierzcholkiForemnego(6, {0, 0}, 1);
    Blisko(v6[0], std::cos(std::acos(-1.0) / 6), 0.5, "F6 at 30 degrees");
    const auto v8 = WierzcholkiForemnego(8, {0, 0}, 1);
    EXPECT_NEAR(v8[1].y, v8[2].y, 1e-12) << "F8 has a horizontal top side";
    // The radius is half the diagonal of a square of side 4, so the vertices lie 2 from the centre
    // (1, 1) along both axes, beginning at the upper right and going anticlockwise.
    const auto v4 = WierzcholkiForemnego(4, {1, 1}, 2 * std::sqrt(2.0));
    Blisko(v4[0], 3, 3, "F4 square of side 4");
    Blisko(v4[1], -1, 3, "F4 square of side 4");
    EXPECT_TRUE(WierzcholkiForemnego(2, {0, 0}, 1).empty());
}

TEST(OkregiTrojkata, CircumscribedAndInscribedCircles)
{
    // In this 3-4-5 right triangle the circumcentre is the middle of the hypotenuse, (2, 1.5),
    // with radius 2.5, and the inscribed radius is (3 + 4 - 5) / 2 = 1.
    const auto o = OkragOpisany({0, 0}, {4, 0}, {0, 3});
    ASSERT_TRUE(o);
    Blisko(o->S, 2, 1.5, "circumcentre");
    EXPECT_NEAR(o->r, 2.5, 1e-9);
    const auto w = OkragWpisany({0, 0}, {4, 0}, {0, 3});
    ASSERT_TRUE(w);
    Blisko(w->S, 1, 1, "incentre");
    EXPECT_NEAR(w->r, 1, 1e-9);
    // Three points on one line form no triangle, and both functions then return an empty result.
    EXPECT_FALSE(OkragOpisany({0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(OkragWpisany({0, 0}, {1, 1}, {2, 2}));
}

}  // namespace
}  // namespace narvoA
