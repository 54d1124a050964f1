// The fast sample texts and rounding give what the number primitives give.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/liczby.h"
#include "graphs/probki.h"

namespace narvoA {
namespace {

TEST(Probki, TekstXJakFormatOgolny)
{
    for (const char* sep : {",", "."}) {
        SeparatorDziesietny = sep;
        for (std::int64_t u = -2000000; u <= 2000000; u += 37)
            ASSERT_EQ(TekstX(Waluta::ZJednostek(u)), FormatOgolny(Waluta::ZJednostek(u))) << u;
        for (std::int64_t u : {0LL, 1LL, -1LL, 10LL, -40000LL, 123456789LL})
            EXPECT_EQ(TekstX(Waluta::ZJednostek(u)), FormatOgolny(Waluta::ZJednostek(u))) << u;
    }
    SeparatorDziesietny = ",";
}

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
