#pragma once
// The numerical limits of the neighbourhood tool without a window: the
// one-sided limit at a point, finite or infinite, and the limit at +inf or
// -inf, each from a few values of the formula. f gives none where the
// formula is undefined.
#include <functional>
#include <optional>

namespace narvoA {

using FunkcjaGranicy = std::function<std::optional<double>(double)>;

// The value step 2 of the limit at a point keeps when it finds no infinite
// limit: +kBrakGranicy on the right, -kBrakGranicy on the left.
constexpr double kBrakGranicy = 9999999999.0;

struct GranicaWPunkcie {
    // f(x0); the probe value near x0 (or the marker above) and the infinite
    // limit it shows (+1, -1, 0 none), looked for where f(x0) is undefined.
    std::optional<double> f0;
    double v = 0;
    int nieskonczonosc = 0;
    // The value next to x0 that the band is drawn about; none when the
    // values there are undefined.
    std::optional<double> pas;
};
// prawa: the right-hand limit. gruba: the coarse scale (the formula holds a
// power and a bracketed fraction). dol, gora: the view's y range; a value
// next to x0 outside it is taken from the other side.
GranicaWPunkcie Granica(const FunkcjaGranicy& f, double x0, bool prawa, bool gruba, double dol, double gora);

enum class RodzajGranicy { Brak, Skonczona, PlusNieskonczonosc, MinusNieskonczonosc };
struct GranicaWNieskonczonosci {
    RodzajGranicy rodzaj = RodzajGranicy::Brak;
    double L = 0;  // a finite limit, to 3 places
};
// plus: the limit at +inf (else at -inf). Brak where the values show no
// steady trend.
GranicaWNieskonczonosci GranicaNieskonczona(const FunkcjaGranicy& f, bool plus);

}  // namespace narvoA
