// The limits of the neighbourhood tool from a few values of the formula.
#include "analysis/granice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Feeds small functions to the limit finders and checks the kind of limit, its value and the band
// level. A function returns an empty optional where it has no value, which is how holes and domain
// ends reach Granica and GranicaNieskonczona. Granica looks at one side of a point, with the
// visible y range as its last two arguments; GranicaNieskonczona looks towards plus or minus
// infinity.
std::optional<double> Odwrotnosc(double x)
{
    return x == 0 ? std::nullopt : std::optional<double>(1 / x);
}

TEST(GraniceTest, OneOverXTendsToPlusInfinityFromTheRightAndMinusFromTheLeft)
{
    const GranicaWPunkcie p = Granica(Odwrotnosc, 0, true, false, -3, 3);
    EXPECT_FALSE(p.f0);
    EXPECT_EQ(p.nieskonczonosc, 1);
    // 1000 is 1/0.001, the value at the probe nearest to zero; on the left the same distance gives
    // -1000.
    EXPECT_DOUBLE_EQ(p.v, 1000);
    const GranicaWPunkcie l = Granica(Odwrotnosc, 0, false, false, -3, 3);
    EXPECT_EQ(l.nieskonczonosc, -1);
    EXPECT_DOUBLE_EQ(l.v, -1000);
}

TEST(GraniceTest, SinXOverXHasTheFiniteLimitOne)
{
    const FunkcjaGranicy f = [](double x) { return x == 0 ? std::nullopt : std::optional<double>(std::sin(x) / x); };
    const GranicaWPunkcie p = Granica(f, 0, true, false, -3, 3);
    EXPECT_EQ(p.nieskonczonosc, 0);
    EXPECT_DOUBLE_EQ(p.v, kBrakGranicy) << "no growth between 0.01 and 0.001";
    ASSERT_TRUE(p.pas);
    // At 0.001 the quotient is about 1.7e-7 below 1 and passes; at 0.01 it is 1.7e-5 below and
    // would fail.
    EXPECT_NEAR(*p.pas, 1, 1e-6);
}

TEST(GraniceTest, AValueOutOfViewIsTakenFromTheOtherSideAndAnUndefinedOneGivesNoBand)
{
    const FunkcjaGranicy skok = [](double x) { return std::optional<double>(x > 1 ? 10.0 : 2.0); };
    // Right of 1 the function is 10, above the view's top of 3, so the band takes the 2 from the
    // left.
    const GranicaWPunkcie p = Granica(skok, 1, true, false, -3, 3);
    ASSERT_TRUE(p.pas);
    EXPECT_EQ(*p.pas, 2);
    const FunkcjaGranicy pierwiastek = [](double x) {
        return x < 0 ? std::nullopt : std::optional<double>(std::sqrt(x));
    };
    EXPECT_FALSE(Granica(pierwiastek, 0, false, false, -3, 3).pas);
    ASSERT_TRUE(Granica(pierwiastek, 0, true, false, -3, 3).pas);
}

// L is compared only in rows of the kind Skonczona; in the other rows its 0 is a filler.
struct WierszNieskonczonosci {
    const char* nazwa;
    double (*f)(double);
    bool plus;
    RodzajGranicy rodzaj;
    double L;
};

class GranicaNieskonczonaTest : public ::testing::TestWithParam<WierszNieskonczonosci> {};

TEST_P(GranicaNieskonczonaTest, TheLimitAtInfinityFromItsProbes)
{
    const WierszNieskonczonosci& w = GetParam();
    const FunkcjaGranicy f = [&w](double x) {
        const double y = w.f(x);
        // sqrt and log give NaN outside their domain, and this turns it into the empty optional
        // the finder expects.
        return std::isnan(y) ? std::nullopt : std::optional<double>(y);
    };
    const GranicaWNieskonczonosci g = GranicaNieskonczona(f, w.plus);
    EXPECT_EQ(g.rodzaj, w.rodzaj);
    if (w.rodzaj == RodzajGranicy::Skonczona) {
        EXPECT_EQ(g.L, w.L);
    }
}

// AlternatingTrend rises up to 2000 and falls beyond it, so its values agree on no single trend
// and the answer is Brak.
INSTANTIATE_TEST_SUITE_P(
    Nieskonczonosci, GranicaNieskonczonaTest,
    ::testing::Values(
        WierszNieskonczonosci{"IdentityAtPlus", [](double x) { return x; }, true, RodzajGranicy::PlusNieskonczonosc, 0},
        WierszNieskonczonosci{"IdentityAtMinus", [](double x) { return x; }, false, RodzajGranicy::MinusNieskonczonosc,
                              0},
        WierszNieskonczonosci{"SquareAtMinus", [](double x) { return x * x; }, false, RodzajGranicy::PlusNieskonczonosc,
                              0},
        WierszNieskonczonosci{"Constant", [](double) { return 2.5; }, true, RodzajGranicy::Skonczona, 2.5},
        WierszNieskonczonosci{"LogarithmGrows", [](double x) { return std::log(x); }, true,
                              RodzajGranicy::PlusNieskonczonosc, 0},
        WierszNieskonczonosci{"NowhereDefined", [](double x) { return std::sqrt(x); }, false, RodzajGranicy::Brak, 0},
        WierszNieskonczonosci{"AlternatingTrend", [](double x) { return x > 2000 ? -x : x; }, true, RodzajGranicy::Brak,
                              0}),
    NazwaWiersza{});

}  // namespace
}  // namespace narvoA
