#pragma once
// The definite integral of the integral key without a window: the trapezoid
// rule over n equal parts, the number of decimal places that the change
// against n - 1 parts justifies, the result written in that format, and the
// lesson text the key puts into the text window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace narvoA {

// The number of parts is kept in this range; the box shows the number used.
constexpr int kMinCzesciCalki = 2;
constexpr int kMaksCzesciCalki = 20000;
// Above this many parts the comparison with n - 1 parts is skipped: three places.
constexpr int kCzesciBezPorownania = 300;
constexpr int kMaksMiejscCalki = 3;

// The integer part of |n| in the range above.
int CzesciCalki(double n);

// The division points a = x0 < ... < xn = b with their values, and T_n.
struct Trapezy {
    std::vector<double> x, y;
    double pole = 0;
};
// f gives none where it is undefined; then there is no integral. a <= b.
using FunkcjaCalki = std::function<std::optional<double>(double)>;
std::optional<Trapezy> PoliczTrapezy(const FunkcjaCalki& f, double a, double b, int n);

// The decimal places of T_n: from T_n - T_{n-1} written with ten places,
// the zeros z after the separator up to the first other digit give 0 places
// for z <= 1, 1 for z = 2 or 3, z - 2 beyond, at most 3. Three places above
// kCzesciBezPorownania parts. None when a value of T_{n-1} is undefined.
std::optional<int> MiejscaCalki(const FunkcjaCalki& f, const Trapezy& t, int n);

// x with that many decimals (the locale's separator, none for 0 places).
std::string ZapiszCalke(double x, int miejsca);

// The lesson on approximate integration, each line ended by CR LF.
std::string LekcjaCalki();

}  // namespace narvoA
