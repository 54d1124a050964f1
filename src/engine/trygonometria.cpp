#include "engine/trygonometria.h"

#include <array>
#include <bit>
#include <cstdint>

namespace narvoA {

namespace {

double Policz(FunkcjaTrygonometryczna f, double x)
{
    switch (f) {
    case FunkcjaTrygonometryczna::Sin: return std::sin(x);
    case FunkcjaTrygonometryczna::Cos: return std::cos(x);
    case FunkcjaTrygonometryczna::Tan: break;
    }
    return std::tan(x);
}

// One place per hash of the argument; the last argument there wins. The key
// 0 (the bits of +0, never a far argument) marks an empty place.
struct Miejsce {
    std::uint64_t argument = 0;
    double wartosc = 0;
};
constexpr int kBityMiejsc = 6;

}  // namespace

double TrygonometriaDaleka(FunkcjaTrygonometryczna f, double x)
{
    if (!std::isfinite(x)) return Policz(f, x);
    static std::array<std::array<Miejsce, 1 << kBityMiejsc>, 3> pamiec;
    const auto bity = std::bit_cast<std::uint64_t>(x);
    Miejsce& m = pamiec[static_cast<int>(f)][(bity * 0x9E3779B97F4A7C15ull) >> (64 - kBityMiejsc)];
    if (m.argument != bity) m = {bity, Policz(f, x)};
    return m.wartosc;
}

}  // namespace narvoA
