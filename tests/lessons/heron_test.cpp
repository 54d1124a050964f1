// Heron's sequence and the term list of the square-root window.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/liczby.h"
#include "lessons/pierwias/heron.h"

namespace narvoA {
namespace {

using Lista = std::vector<std::string>;

class HeronTest : public ::testing::Test {
protected:
    void SetUp() override { SeparatorDziesietny = ","; }
};

TEST_F(HeronTest, SquareRootOfTwoToTwoDecimals)
{
    EXPECT_EQ(WyrazyHerona(2, 0.01, 2, "2").wiersze, (Lista{"a1=1,5", "a2=1,417", "a3=1,41", "sqr(2)"}));
}

TEST_F(HeronTest, SquareRootOfThreeToThreeDecimals)
{
    EXPECT_EQ(WyrazyHerona(3, 0.001, 3, "3").wiersze, (Lista{"a1=2", "a2=1,7500", "a3=1,7321", "a4=1,732", "sqr(3)"}));
}

TEST_F(HeronTest, OneEndsInTheFirstPassAndFourReachesTwoExactly)
{
    EXPECT_EQ(WyrazyHerona(1, 0.01, 2, "1").wiersze, (Lista{"a1=1", "a2=1,00", "sqr(1)"}));
    Heron h(4);
    while (!h.Nastepny(1E-14)) {
    }
    EXPECT_EQ(h.x, 2);
}

TEST_F(HeronTest, ZeroHalvesUntilTheTermsDifferByLessThanEps)
{
    EXPECT_EQ(WyrazyHerona(0, 0.1, 1, "0").wiersze, (Lista{"a1=0,5", "a2=0,25", "a3=0,13", "a4=0,1", "sqr(0)"}));
}

// Near 1E5 neighbouring doubles lie 1.5E-11 apart, far more than eps: the
// terms end where they stop falling.
TEST_F(HeronTest, EndsWhenRoundingStopsTheTermsFalling)
{
    Heron h(1E10);
    while (!h.Nastepny(1E-14)) {
    }
    EXPECT_LT(h.wyraz, Heron::kMaksWyrazow);
    EXPECT_NEAR(h.x, 1E5, 1E-9);
}

TEST_F(HeronTest, StepFormatHasOneDecimalMoreUpToFourteen)
{
    EXPECT_EQ(FormatKroku(1.5, 2), "1,500");
    EXPECT_EQ(FormatKroku(1.5, 14), FormatWyrazu(1.5, 14));
}

}  // namespace
}  // namespace narvoA
