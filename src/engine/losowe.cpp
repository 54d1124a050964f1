#include "engine/losowe.h"

#include <optional>
#include <random>

namespace narvoA {

namespace {
// Seeding fills the generator's whole state, and most draws set a seed but
// take no number; so a seed waits for the first number taken after it.
struct Losowanie {
    std::mt19937 generator;
    std::optional<std::uint32_t> ziarno;
    std::optional<std::uint32_t> ziarnoZegara;
};

Losowanie& Stan()
{
    static Losowanie s;
    return s;
}
}  // namespace

float LiczbaLosowa()
{
    Losowanie& s = Stan();
    if (s.ziarno) {
        s.generator.seed(*s.ziarno);
        s.ziarno.reset();
    }
    // 24 random bits: every value a float can hold below 1, and never 1.
    return static_cast<float>(s.generator() >> 8) / 16777216.0f;
}

void UstawZiarnoLosowe(std::uint32_t ziarno)
{
    Stan().ziarno = ziarno;
}

void UstawZiarnoZZegara(std::uint32_t odczyt)
{
    UstawZiarnoLosowe(Stan().ziarnoZegara.value_or(odczyt));
}

void UstalZiarnoZegara(std::optional<std::uint32_t> ziarno)
{
    Stan().ziarnoZegara = ziarno;
}

}  // namespace narvoA
