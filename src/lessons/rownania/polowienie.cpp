/*
 * Finds a root of f by bisection, one step per call. The caller runs SprawdzDane first, then
 * alternates Srodek, which sets c and fc and tells whether to stop, with Polowa, which relies on
 * that fc to choose the half to keep. PunktNieciaglosci judges the final c afterwards.
 */
#include "lessons/rownania/polowienie.h"

#include <cmath>

#include "common/narvoA.h"
#include "engine/liczby.h"

namespace narvoA {

namespace {

int Znak(double x)
{
    return (x > 0) - (x < 0);
}

}  // namespace

double Tolerancja(const Dokladnosc& d)
{
    return d.miejsca < 14 ? d.eps / 10 : d.eps;
}

Polowienie::Polowienie(FunkcjaRownania f, double a_, double b_, double fa, double fb, double tolerancja)
    : a(a_), b(b_), f_(std::move(f)), fa_(fa), fb_(fb), tolerancja_(tolerancja)
{
}

KoniecPolowienia Polowienie::Srodek()
{
    ++iteracje;
    // Only the first pass can meet a zero at an end: a or b later takes a c whose value was not 0.
    if (iteracje == 1 && (fa_ == 0 || fb_ == 0)) {
        c = fa_ == 0 ? a : b;
        fc = 0;
        return KoniecPolowienia::Dokladne;
    }
    c = (a + b) / 2;
    fc = f_(c);
    if (fc == 0) return KoniecPolowienia::Dokladne;
    if (std::abs(a - b) < tolerancja_) return KoniecPolowienia::Przyblizone;
    if (c == a || c == b || iteracje >= kMaksIteracji) return KoniecPolowienia::Granica;
    return KoniecPolowienia::Brak;
}

bool Polowienie::Polowa()
{
    // On [-1, 1] with f(x) = x - 0.5, c is 0 and the product is -0.5 * -1.5, above 0, so a moves
    // to 0.
    if (fc * f_(a) < 0) {
        b = c;
        return true;
    }
    a = c;
    return false;
}

std::optional<BladDanych> SprawdzDane(std::optional<double> fa, std::optional<double> fb, double eps,
                                      const std::string& tekstA, const std::string& tekstB)
{
    // An undefined value counts as positive here, so two undefined ends are refused as equal
    // signs. One zero end passes, and the first Srodek returns it.
    if (Znak(fa.value_or(kWartoscNieokreslona)) == Znak(fb.value_or(kWartoscNieokreslona)))
        return BladDanych{std::string(PoJezyku("Warto\x9c"
                                               "ci funkcji na ko\xf1"
                                               "cach przedzia\xb3u musz\xb9 by\xe6 "
                                               "r\xf3\xbfnych znak\xf3w.",
                                               "The values of the function at the ends of the compartment must be "
                                               "of different characters.")) +
                              "\r\nW przedziale (" + tekstA + ";" + tekstB + ") funkcja nie ma miejsc zerowych.",
                          IkonaKomunikatu::Informacja};
    if (!fa || !fb)
        return BladDanych{PoJezyku("Warto\x9c"
                                   "ci funkcji na ko\xf1"
                                   "cach przedzia\xb3u musz\xb9 by\xe6 oznaczone.",
                                   "The values of the function at the ends of the interval must be marked."),
                          IkonaKomunikatu::Brak};
    if (eps <= 0)
        return BladDanych{PoJezyku("Liczba epsilon musi by\xe6 wi\xeaksza od zera. Popraw.",
                                   "Epsilon number must be greater than zero. Correct."),
                          IkonaKomunikatu::Informacja};
    return std::nullopt;
}

bool PunktNieciaglosci(std::optional<double> wartosc)
{
    return !wartosc || std::abs(*wartosc) > 1;
}

}  // namespace narvoA
