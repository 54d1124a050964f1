// The fast rounding of the samples gives what the number primitive gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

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

// The rounding the plot has always kept: floor(v + 0.5) away from a half, the
// primitive at a half. Beyond 1e13 the primitive, which reads 15 digits,
// differs from it; the samples keep this one.
double ZaokraglenieWzorcowe(double y)
{
    const double v = y * 1e8;
    if (!std::isfinite(v) || std::fabs(v) > 1e15) return ZaokraglijParzyscie(y, 8);
    if (std::fabs(v - std::floor(v) - 0.5) < 1e-6) return ZaokraglijParzyscie(y, 8);
    return std::floor(v + 0.5) / 1e8;
}

// The same bits over random samples of every size the fast path takes, and
// beside the halves it leaves to the primitive.
TEST(Probki, ZaokraglenieLosoweBitWBit)
{
    std::mt19937_64 los(20261227);
    std::uniform_real_distribution<double> mantysa(1, 10);
    std::uniform_int_distribution<int> wykladnik(-16, 7);
    auto bity = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (int i = 0; i < 200000; ++i) {
        const double y = (i % 2 ? -1 : 1) * mantysa(los) * std::pow(10.0, wykladnik(los));
        ASSERT_EQ(bity(ZaokraglijProbke(y)), bity(ZaokraglenieWzorcowe(y))) << y;
    }
    std::uniform_int_distribution<std::int64_t> calkowite(-1000000000000000, 1000000000000000);
    for (int i = 0; i < 20000; ++i)
        for (const double k : {static_cast<double>(calkowite(los)), i - 10000.0}) {
            // The last: a half to 15 digits, which the primitive reads as one.
            const double prawieWpol = (std::fabs(k) + 1) * 3e-15;
            for (double odchylka : {0.0, 1e-7, -1e-7, 2e-6, -2e-6, 0.25, prawieWpol, -prawieWpol})
                for (double v : {k + 0.5 + odchylka, (k + 0.5 + odchylka) / 1e6}) {
                    const double y = v / 1e8;
                    ASSERT_EQ(bity(ZaokraglijProbke(y)), bity(ZaokraglenieWzorcowe(y))) << y;
                }
        }
    for (double y : {-0.0, -4e-9, 5e-9, -5e-9, 1e7, -1e7, 1e7 + 1e-8})
        EXPECT_EQ(bity(ZaokraglijProbke(y)), bity(ZaokraglenieWzorcowe(y))) << y;
}

}  // namespace
}  // namespace narvoA
