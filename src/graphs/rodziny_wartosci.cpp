#include "graphs/rodziny_wartosci.h"

#include <cmath>

#include "common/rodzaje.h"
#include "engine/zmienne.h"

namespace narvoA {

namespace {

constexpr WartoscTypowa kBrak{false, 0};

// Every failed operation (a division by zero, the root or logarithm of a
// negative number, an overflow, a fractional power of a negative base)
// leaves a value that is not finite: that point has no value.
WartoscTypowa Wynik(double v)
{
    if (!std::isfinite(v)) return kBrak;
    return {true, v};
}

WartoscTypowa Pierwiastek(double podstawa, double dodatek = 0)
{
    if (podstawa < 0) return kBrak;
    return Wynik(std::sqrt(podstawa) + dodatek);
}

double Iloraz(double a, double b)
{
    return b == 0 ? NAN : a / b;
}

// The inverse of sine and cosine: the arc of u where it exists.
WartoscTypowa ArcusSinusa(double u, bool cosinus, double c, double b)
{
    const double s = 1 - u * u;
    if (!(s > 0)) return kBrak;
    const double kat = std::atan(u / std::sqrt(s));
    return Wynik(Iloraz((cosinus ? Pi / 2 - kat : kat) - c, b));
}

WartoscTypowa Liniowa(const ParametryRodziny& p, double x)
{
    const double a = p.A, b = p.B, c = p.C;
    if (!p.LiniowaOgolna) {
        if (!p.Odwrotna) return Wynik(a * x + b);
        // A horizontal line has no inverse: nothing of it is drawn.
        if (a == 0) return kBrak;
        return Wynik((x - b) / a);
    }
    // A·x + B·y + C = 0; a vertical line has no value at one x, and a
    // horizontal one no inverse.
    if (!p.Odwrotna) {
        if (b == 0) return {};
        return Wynik(-(a * x + c) / b);
    }
    if (a == 0) return kBrak;
    return Wynik(-(b * x + c) / a);
}

WartoscTypowa Kwadratowa(const ParametryRodziny& p, double x)
{
    const double a = p.A;
    double w = p.B, q = p.C;
    if (p.KwadratowaOgolna) {
        // a·x² + b·x + c; with a = 0 it is the line b·x + c.
        if (a == 0) return p.Odwrotna ? kBrak : Wynik(p.B * x + p.C);
        w = -p.B / (2 * a);
        q = -(static_cast<double>(p.B) * p.B - 4 * a * p.C) / (4 * a);
    }
    if (!p.Odwrotna) return Wynik(a * (x - w) * (x - w) + q);
    const double u = Iloraz(x - q, a);
    if (!(u >= 0)) return kBrak;
    return Wynik(std::sqrt(u) + w);
}

}  // namespace

WartoscTypowa WartoscFunkcjiTypowej(const ParametryRodziny& p, double x)
{
    const double a = p.A, b = p.B, c = p.C, d = p.D;
    const bool odwr = p.Odwrotna;
    switch (p.Rodzaj) {
    case wykres::Liniowa: return Liniowa(p, x);
    case wykres::Kwadratowa: return Kwadratowa(p, x);
    case wykres::Homograficzna:
        return odwr ? Wynik(Iloraz(-d * x + b, c * x - a)) : Wynik(Iloraz(a * x + b, c * x + d));
    case wykres::Potegowa:
        // Without an exponent there is no inverse, although 1 to an
        // undefined power would read 1.
        if (odwr) return b == 0 ? kBrak : Wynik(std::pow(Iloraz(x, a), 1 / b));
        if (x == 0 && b < 0) return kBrak;
        return Wynik(a * std::pow(x, b));
    case wykres::Wykladnicza:
        if (!odwr) return Wynik(std::pow(a, x));
        if (!(x > 0) || a <= 0) return kBrak;
        return Wynik(Iloraz(std::log(x), std::log(a)));
    case wykres::Logarytmiczna:
        if (odwr) return Wynik(std::pow(a, x));
        if (!(x > 0) || a <= 0) return kBrak;
        return Wynik(Iloraz(std::log(x), std::log(a)));
    case wykres::Sinusoida:
    case wykres::Cosinusoida:
        if (odwr) return ArcusSinusa(Iloraz(x - d, a), p.Rodzaj == wykres::Cosinusoida, c, b);
        return Wynik(a * (p.Rodzaj == wykres::Sinusoida ? std::sin(b * x + c) : std::cos(b * x + c)) + d);
    case wykres::Tangensoida:
    case wykres::Cotangensoida: {
        if (odwr) {
            const double kat = std::atan(Iloraz(x - d, a));
            return Wynik(Iloraz((p.Rodzaj == wykres::Tangensoida ? kat : Pi / 2 - kat) - c, b));
        }
        const double t = std::tan(b * x + c);
        return Wynik((p.Rodzaj == wykres::Tangensoida ? a * t : Iloraz(a, t)) + d);
    }
    case wykres::Okrag:
        // Outside the circle there is no point of its upper half.
        return Pierwiastek(c * c - (x - a) * (x - a), b);
    case wykres::Elipsa:
        if (a == 0) return kBrak;
        return Pierwiastek(b * b - x * x * b * b / (a * a));
    case wykres::Parabola: return Pierwiastek(2 * a * x);
    case wykres::Hiperbola: {
        if (a == 0) return kBrak;
        const double podstawa = x * x * b * b / (a * a) - b * b;
        // Within one step of a vertex the branch is closed at 0.
        if (podstawa < 0 && std::fabs(x) >= std::fabs(a) - p.KrokX) return {true, 0};
        return Pierwiastek(podstawa);
    }
    default: return {};
    }
}

}  // namespace narvoA
