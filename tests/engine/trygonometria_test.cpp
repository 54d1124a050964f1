// The engine's sin, cos and tan give the library's bits, far arguments
// remembered or not, whichever argument last took a remembered place.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/trygonometria.h"

namespace narvoA {
namespace {

void TakieSameBity(double x)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Sinus(x)), std::bit_cast<std::uint64_t>(std::sin(x))) << x;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Cosinus(x)), std::bit_cast<std::uint64_t>(std::cos(x))) << x;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Tangens(x)), std::bit_cast<std::uint64_t>(std::tan(x))) << x;
}

TEST(Trygonometria, DalekieArgumentyDajaWartosciBiblioteki)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double brzeg = kDalekiArgument;
    for (double x : {0.0, -0.0, 1.0, brzeg, std::nextafter(brzeg, 0.0), -brzeg, 1e10, 1e10 + 10, -1e30, 1e300,
                     std::numeric_limits<double>::max(), inf, -inf, nan})
        TakieSameBity(x);
}

TEST(Trygonometria, PamiecPoWieluArgumentachWJednymMiejscu)
{
    // Far more arguments than places, asked twice in turn, so that places
    // are taken over and asked again after that.
    std::mt19937_64 los(7);
    std::uniform_real_distribution<double> wykladnik(8, 300);
    std::vector<double> argumenty;
    for (int i = 0; i < 2000; ++i)
        argumenty.push_back((los() % 2 ? 1 : -1) * std::pow(10.0, wykladnik(los)));
    for (int runda = 0; runda < 2; ++runda)
        for (double x : argumenty) {
            TakieSameBity(x);
            TakieSameBity(x);
        }
}

}  // namespace
}  // namespace narvoA
