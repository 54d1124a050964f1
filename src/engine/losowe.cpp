#include "engine/losowe.h"

#include <random>

namespace narvoA {

namespace {
std::mt19937& Generator()
{
    static std::mt19937 g;
    return g;
}
}  // namespace

float LiczbaLosowa()
{
    // 24 random bits: every value a float can hold below 1, and never 1.
    return static_cast<float>(Generator()() >> 8) / 16777216.0f;
}

void UstawZiarnoLosowe(std::uint32_t ziarno)
{
    Generator().seed(ziarno);
}

}  // namespace narvoA
