#pragma once
// The bisection method one step at a time, so that the window can run it in
// one go or let its ball walk the flowchart between the steps, and the rules
// around it: the accuracy box, the checks of the data, the end test.
#include <functional>
#include <optional>
#include <string>

#include "engine/komunikat.h"
#include "lessons/kit/dokladnosc.h"

namespace narvoA {

// The interval is halved below a tenth of eps, so that c shown with the
// decimals of eps is right; with 14 decimals eps itself, the last that
// doubles near 1 can tell apart.
double Tolerancja(const Dokladnosc& d);

// Why a run ended.
enum class KoniecPolowienia {
    Brak,         // go on
    Dokladne,     // f(c) = 0
    Przyblizone,  // the interval is shorter than the tolerance
    // The interval cannot be halved any more: c is one of its ends, the
    // doubles there lie farther apart than the tolerance.
    Granica,
};

// The engine's value at x: 1E10 where f is undefined, the value the product
// of the sign test has always taken.
using FunkcjaRownania = std::function<double(double)>;
constexpr double kWartoscNieokreslona = 1E10;

class Polowienie {
public:
    // A run on [a, b] whose end values fa, fb the checks have read.
    Polowienie(FunkcjaRownania f, double a, double b, double fa, double fb, double tolerancja);

    // c := (a + b) / 2 and f(c); the end the run has reached. A zero at an
    // end of the first interval is that end: the sign test would leave it.
    KoniecPolowienia Srodek();
    // f(a) and the half that keeps the change of sign: true when b := c.
    bool Polowa();

    double a, b, c = 0, fc = 0;
    int iteracje = 0;
    // A run that ends on no other rule stops here all the same.
    static constexpr int kMaksIteracji = 2000;

private:
    FunkcjaRownania f_;
    double fa_, fb_, tolerancja_;
};

// The check of the data before a run; none when the run may start. The a
// and b texts are those with "." for the first ",".
struct BladDanych {
    std::string tekst;
    IkonaKomunikatu ikona;
};
std::optional<BladDanych> SprawdzDane(std::optional<double> fa, std::optional<double> fb, double eps,
                                      const std::string& tekstA, const std::string& tekstB);

// The end test at c as shown: no value there or one above 1 in size makes c a
// point of discontinuity, and the equation has no solution in the interval.
bool PunktNieciaglosci(std::optional<double> wartosc);

}  // namespace narvoA
