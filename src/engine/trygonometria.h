#pragma once
// sin, cos and tan for the engine. Far out on the axis the library reduces
// the argument to the period slowly, hundreds of times the usual cost, and
// the asymptote probes of a graph ask for the same few such arguments at
// every draw; those values are remembered by the bits of their argument.
// The library gives the same bits for the same argument, so a remembered
// value is the value itself, and the memory needs no reset.
#include <cmath>

namespace narvoA {

enum class FunkcjaTrygonometryczna { Sin, Cos, Tan };

// Below this the library's reduction is quick.
inline constexpr double kDalekiArgument = 1e8;

double TrygonometriaDaleka(FunkcjaTrygonometryczna f, double x);

inline double Sinus(double x)
{
    return std::fabs(x) < kDalekiArgument ? std::sin(x) : TrygonometriaDaleka(FunkcjaTrygonometryczna::Sin, x);
}
inline double Cosinus(double x)
{
    return std::fabs(x) < kDalekiArgument ? std::cos(x) : TrygonometriaDaleka(FunkcjaTrygonometryczna::Cos, x);
}
inline double Tangens(double x)
{
    return std::fabs(x) < kDalekiArgument ? std::tan(x) : TrygonometriaDaleka(FunkcjaTrygonometryczna::Tan, x);
}

}  // namespace narvoA
