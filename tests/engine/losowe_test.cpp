// The random sequence after a seed: the numbers of a generator seeded at once,
// whenever the first of them is taken.
#include "engine/losowe.h"

#include <gtest/gtest.h>

#include <random>

namespace narvoA {
namespace {

void SprawdzCiag(std::uint32_t ziarno)
{
    std::mt19937 wzorzec(ziarno);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LiczbaLosowa(), static_cast<float>(wzorzec() >> 8) / 16777216.0f) << ziarno << ", number " << i;
}

TEST(LosoweTest, ZiarnoPowtarzaCiag)
{
    UstawZiarnoLosowe(2024);
    SprawdzCiag(2024);
    // A seed set twice before any number: the later one counts.
    UstawZiarnoLosowe(1);
    UstawZiarnoLosowe(99);
    SprawdzCiag(99);
    // The same seed again, after numbers were taken, starts over.
    UstawZiarnoLosowe(99);
    SprawdzCiag(99);
}

}  // namespace
}  // namespace narvoA
