// Rounding to the even neighbour decides most numbers without writing them
// as text; every result must be, bit for bit, the one the text gives.
#include "engine/liczby.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <limits>
#include <random>
#include <string>

namespace narvoA {
namespace {

// The rounding that writes every number with 15 significant digits and
// decides the half from what it reads back.
double PrzezTekst(double x, int cyfry)
{
    if (!std::isfinite(x)) return x;
    const double skala = std::pow(10.0, cyfry);
    const double y = x * skala;
    if (!std::isfinite(y)) return x;
    char bufor[64];
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, y, std::chars_format::general, 15).ptr;
    double czytane = y;
    std::from_chars(bufor, koniec, czytane);
    const double dolna = std::floor(czytane);
    const double reszta = czytane - dolna;
    double wynik;
    if (reszta > 0.5)
        wynik = dolna + 1;
    else if (reszta < 0.5)
        wynik = dolna;
    else
        wynik = std::fmod(dolna, 2.0) == 0.0 ? dolna : dolna + 1;
    return wynik / skala;
}

// True when both agree bit for bit; otherwise a failure that names the case.
bool Zgodne(double x, int cyfry, const std::string& nazwa)
{
    const double jest = ZaokraglijParzyscie(x, cyfry), wzor = PrzezTekst(x, cyfry);
    if (std::bit_cast<std::uint64_t>(jest) == std::bit_cast<std::uint64_t>(wzor)) return true;
    ADD_FAILURE() << nazwa << ": " << std::hexfloat << x << " to " << cyfry << " digits gives " << jest
                  << ", the text gives " << wzor;
    return false;
}

double Obok(double x, int ulp)
{
    for (; ulp > 0; --ulp)
        x = std::nextafter(x, std::numeric_limits<double>::infinity());
    for (; ulp < 0; ++ulp)
        x = std::nextafter(x, -std::numeric_limits<double>::infinity());
    return x;
}

TEST(ZaokraglanieTest, PrzypadkiBrzegoweJakZTekstu)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kMin = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* nazwa;
        double x;
        int cyfry;
    } przypadki[] = {
        {"2.675 to 2 decimals", 2.675, 2},
        {"2.665 to 2 decimals", 2.665, 2},
        {"one ulp below 2.675", Obok(2.675, -1), 2},
        {"one ulp above 2.675", Obok(2.675, 1), 2},
        {"0.125 to 2 decimals", 0.125, 2},
        {"0.375 to 2 decimals", 0.375, 2},
        {"1.005 to 2 decimals", 1.005, 2},
        {"0.123456785 to 8 decimals", 0.123456785, 8},
        {"one ulp below 0.123456785", Obok(0.123456785, -1), 8},
        {"a half", 0.5, 0},
        {"one ulp below a half", Obok(0.5, -1), 0},
        {"one ulp above a half", Obok(0.5, 1), 0},
        {"minus a half", -0.5, 0},
        {"one ulp below minus a half", Obok(-0.5, -1), 0},
        {"one ulp above minus a half", Obok(-0.5, 1), 0},
        {"1.5", 1.5, 0},
        {"2.5", 2.5, 0},
        {"-1.5", -1.5, 0},
        {"-2.5", -2.5, 0},
        {"-0.3 rounds to +0", -0.3, 0},
        {"-0.7", -0.7, 0},
        {"one ulp above -1", Obok(-1.0, 1), 0},
        {"zero", 0.0, 3},
        {"negative zero", -0.0, 0},
        {"negative zero to 5 decimals", -0.0, 5},
        {"1e15 - 1", 1e15 - 1, 0},
        {"1e15", 1e15, 0},
        {"1e15 + 1", 1e15 + 1, 0},
        {"1e15 - a half", 1e15 - 0.5, 0},
        {"1e14 + a half", 1e14 + 0.5, 0},
        {"1e15 + 5, a half of the step of ten", 1e15 + 5, 0},
        {"1e15 + 15, a half of the step of ten", 1e15 + 15, 0},
        {"1e15 + 4.875", 1e15 + 4.875, 0},
        {"1e15 + 5.125", 1e15 + 5.125, 0},
        {"-(1e15 + 5.125)", -(1e15 + 5.125), 0},
        {"nine times 1e15 + 5", 9e15 + 5, 0},
        {"just below 1e16", 1e16 - 2, 0},
        {"1e16", 1e16, 0},
        {"just below 1e22", Obok(1e22, -1), 0},
        {"1e22", 1e22, 0},
        {"just above 1e22", Obok(1e22, 1), 0},
        {"10^23 as the compiler has it", 1e23, 0},
        {"one ulp below 10^23", Obok(1e23, -1), 0},
        {"an intercept of 1e10 to 13 decimals", 9990046261.3404808, 13},
        {"just below 1e36", Obok(1e36, -1), 0},
        {"1e36", 1e36, 0},
        {"0.1 + 0.2 to 15 decimals", 0.1 + 0.2, 15},
        {"1e-20 to 8 decimals", 1e-20, 8},
        {"-1e-20 to 8 decimals", -1e-20, 8},
        {"-1e-300", -1e-300, 0},
        {"the least subnormal", kMin, 0},
        {"minus the least subnormal", -kMin, 0},
        {"the largest double", std::numeric_limits<double>::max(), 0},
        {"1250 to tens", 1250, -1},
        {"1350 to hundreds", 1350, -2},
        {"-0 to hundreds", -0.0, -2},
        {"a subnormal power of ten", 7.0, -310},
        {"a power of ten below every double", 5.0, -400},
        {"a power of ten past every double", 1.5, 400},
        {"zero times a power past every double", 0.0, 400},
        {"a product past every double", 1e300, 15},
        {"22 decimals", 1.5, 22},
        {"23 decimals", 1.5, 23},
        {"NaN", kNaN, 2},
        {"infinity", kInf, 2},
        {"minus infinity", -kInf, 0},
    };
    for (const auto& p : przypadki)
        Zgodne(p.x, p.cyfry, p.nazwa);
}

// Values across magnitudes and digit counts, and many near the points where
// the text decides: halves, whole numbers, and the width of 15 digits from
// either.
TEST(ZaokraglanieTest, LosoweLiczbyJakZTekstu)
{
    std::mt19937_64 g(20261227);
    std::uniform_int_distribution<int> cyfry(0, 22), ulp(-3, 3);
    std::uniform_real_distribution<double> wykladnik(-20, 17), calkowite(-1, 15.5), szerokosc(0.5, 2.5);
    std::bernoulli_distribution ujemna(0.5);
    const char* const rodzaje[] = {"any magnitude", "near a half", "near a whole number", "15 digits from a half",
                                   "15 digits from a whole number"};
    int bledy = 0;
    for (int i = 0; i < 3'000'000 && bledy < 10; ++i) {
        const int c = cyfry(g), rodzaj = i % 5;
        const double skala = std::pow(10.0, c), znak = ujemna(g) ? -1 : 1;
        const double n = std::floor(std::pow(10.0, calkowite(g))) + (rodzaj % 2 == 1 ? 0.5 : 0.0);
        double x = 0;
        if (rodzaj == 0)
            x = std::pow(10.0, wykladnik(g));
        else if (rodzaj <= 2)
            x = Obok(n / skala, ulp(g));
        else
            x = (n + (ujemna(g) ? -1 : 1) * szerokosc(g) * 1e-14 * std::fabs(n + 0.5)) / skala;
        if (!Zgodne(znak * x, c, rodzaje[rodzaj])) ++bledy;
    }
}

// From 1e15 on, where the 15 digits end at a step of ten or more: any
// digits, digits a few ulps from a half of the step, and numbers a few ulps
// from a power of ten, where the step changes.
TEST(ZaokraglanieTest, DuzeLiczbyJakZTekstu)
{
    std::mt19937_64 g(20261228);
    std::uniform_int_distribution<int> krok(1, 24), cyfry(-3, 22), ulp(-4, 4);
    std::uniform_int_distribution<std::int64_t> cyfry15(100'000'000'000'000, 999'999'999'999'999);
    std::bernoulli_distribution ujemna(0.5);
    const char* const rodzaje[] = {"any digits", "near a half of the step", "near a power of ten"};
    int bledy = 0;
    for (int i = 0; i < 1'000'000 && bledy < 10; ++i) {
        // Every other number to whole units, so that y is the number itself.
        const int k = krok(g), c = i % 2 == 0 ? 0 : cyfry(g), rodzaj = i % 3;
        const double skala = std::pow(10.0, c), p = std::pow(10.0, k), znak = ujemna(g) ? -1 : 1;
        const auto n = static_cast<double>(cyfry15(g));
        double y = 0;
        if (rodzaj == 0)
            y = (n + static_cast<double>(g() % 1000) / 1000) * p;
        else if (rodzaj == 1)
            y = Obok((n + 0.5) * p, ulp(g));
        else
            y = Obok(std::pow(10.0, k + 14), ulp(g));
        if (!Zgodne(znak * y / skala, c, rodzaje[rodzaj])) ++bledy;
    }
}

TEST(ZaokraglanieTest, PotegiDziesieciuZPowSaDokladne)
{
    for (int n = 0; n <= 22; ++n)
        EXPECT_EQ(std::pow(10.0, n), std::strtod(("1e" + std::to_string(n)).c_str(), nullptr)) << n;
}

// The library's value at every power the probes and the roundings ask for,
// 10^23 and 10^210 among them, where the value the compiler works out is a
// unit off. The exponent is read through a volatile, so that the compiler
// cannot work the reference out itself.
TEST(ZaokraglanieTest, PotegaDziesieciuJakPowBiblioteki)
{
    volatile int wykladnik = 0;
    for (int n = -30; n <= 320; ++n) {
        wykladnik = n;
        const double biblioteka = std::pow(10.0, static_cast<int>(wykladnik));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(PotegaDziesieciu(n)), std::bit_cast<std::uint64_t>(biblioteka)) << n;
    }
}

}  // namespace
}  // namespace narvoA
