// The fast rounding of the samples gives what the number primitive gives.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/liczby.h"
#include "graphs/probki.h"

namespace narvoA {
namespace {

TEST(Probki, ZaokraglenieJakZaokraglijParzyscie)
{
    for (double x = -4; x <= 4; x += 0.0137) {
        for (double y : {std::sin(x) * x, 1 / x, x * x - 2, std::exp(x), 1e9 * x}) {
            ASSERT_EQ(ZaokraglijProbke(y), ZaokraglijParzyscie(y, 8)) << y;
        }
    }
    for (double y : {0.125e-6, 2.675e-8, -0.000000005, 1e20, 0.0})
        EXPECT_EQ(ZaokraglijProbke(y), ZaokraglijParzyscie(y, 8)) << y;
}

}  // namespace
}  // namespace narvoA
