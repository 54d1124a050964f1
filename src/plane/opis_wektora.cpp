#include "plane/opis_wektora.h"

#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

namespace {

std::string L(double x)
{
    return FormatOgolny(x);
}
// A negative term is written in parentheses.
std::string Nawias(double x)
{
    return x < 0 ? "(" + L(x) + ")" : L(x);
}
// Str's form: a blank stands in for the sign of a number that is not negative.
std::string ZeZnakiem(double x)
{
    return x < 0 ? L(x) : " " + L(x);
}

}  // namespace

OpisWektora OpiszWektor(double x1, double y1, double x2, double y2, double dlugosc)
{
    const double dx = x2 - x1, dy = y2 - y1;
    OpisWektora o;
    o.tytul = "V=(" + L(ZaokraglijParzyscie(dx, 2)) + " ; " + L(ZaokraglijParzyscie(dy, 2)) + ")" +
              "  |V|=" + L(ZaokraglijParzyscie(dlugosc, 1));
    o.linia1 = "V=[" + L(x2) + "-" + Nawias(x1) + ";" + L(y2) + "-" + Nawias(y1) + "]=" + "[" + L(dx) + ";" +
               ZeZnakiem(dy) + "]";
    const double kwadrat = dx * dx + dy * dy;
    o.linia2 = "|V|=sqr(" + Nawias(dx) + "^2+" + Nawias(dy) + "^2" + ")=sqr(" + L(kwadrat) +
               ")=" + L(ZaokraglijParzyscie(std::sqrt(kwadrat), 2));
    return o;
}

}  // namespace narvoA
