// The fast rounding of the samples gives what the number primitive gives,
// and a stroke's runs give what the calls in turn give.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/stan_okna.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "graphs/probki.h"

namespace narvoA {
namespace {

TEST(Probki, ZaokraglenieJakZaokraglijParzyscie)
{
    for (double x = -4; x <= 4; x += 0.0137) {
        for (double y : {std::sin(x) * x, 1 / x, x * x - 2, std::exp(x), 1e9 * x}) {
            ASSERT_EQ(ZaokraglijProbke(y), ZaokraglijParzyscie(y, 8)) << y;
        }
    }
    for (double y : {0.125e-6, 2.675e-8, -0.000000005, 1e20, 0.0})
        EXPECT_EQ(ZaokraglijProbke(y), ZaokraglijParzyscie(y, 8)) << y;
}

// The rounding the plot has always kept: floor(v + 0.5) away from a half, the
// primitive at a half. Beyond 1e13 the primitive, which reads 15 digits,
// differs from it; the samples keep this one.
double ZaokraglenieWzorcowe(double y)
{
    const double v = y * 1e8;
    if (!std::isfinite(v) || std::fabs(v) > 1e15) return ZaokraglijParzyscie(y, 8);
    if (std::fabs(v - std::floor(v) - 0.5) < 1e-6) return ZaokraglijParzyscie(y, 8);
    return std::floor(v + 0.5) / 1e8;
}

// The same bits over random samples of every size the fast path takes, and
// beside the halves it leaves to the primitive.
TEST(Probki, ZaokraglenieLosoweBitWBit)
{
    std::mt19937_64 los(20261227);
    std::uniform_real_distribution<double> mantysa(1, 10);
    std::uniform_int_distribution<int> wykladnik(-16, 7);
    auto bity = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (int i = 0; i < 200000; ++i) {
        const double y = (i % 2 ? -1 : 1) * mantysa(los) * std::pow(10.0, wykladnik(los));
        ASSERT_EQ(bity(ZaokraglijProbke(y)), bity(ZaokraglenieWzorcowe(y))) << y;
    }
    std::uniform_int_distribution<std::int64_t> calkowite(-1000000000000000, 1000000000000000);
    for (int i = 0; i < 20000; ++i)
        for (const double k : {static_cast<double>(calkowite(los)), i - 10000.0}) {
            // The last: a half to 15 digits, which the primitive reads as one.
            const double prawieWpol = (std::fabs(k) + 1) * 3e-15;
            for (double odchylka : {0.0, 1e-7, -1e-7, 2e-6, -2e-6, 0.25, prawieWpol, -prawieWpol})
                for (double v : {k + 0.5 + odchylka, (k + 0.5 + odchylka) / 1e6}) {
                    const double y = v / 1e8;
                    ASSERT_EQ(bity(ZaokraglijProbke(y)), bity(ZaokraglenieWzorcowe(y))) << y;
                }
        }
    for (double y : {-0.0, -4e-9, 5e-9, -5e-9, 1e7, -1e7, 1e7 + 1e-8})
        EXPECT_EQ(bity(ZaokraglijProbke(y)), bity(ZaokraglenieWzorcowe(y))) << y;
}

// What a sample leaves for the plot loop, bit for bit.
struct Probka {
    std::uint64_t x, wynik, posredni;
    std::string tekst;
    bool nieokreslone;
    bool operator==(const Probka&) const = default;
};

Probka Zostawione(double x)
{
    return {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(Wynik),
            std::bit_cast<std::uint64_t>(WynikPosredni), WynikTekst.str(), Nieokreslone};
}

// A stroke longer than one run, with undefined samples, halves at the eighth
// decimal and values too large for the fast rounding: each sample as the
// call at its x, rounded by ZaokraglijProbke, leaves it, and its text reads
// the same; also after a break and when the loop skips a sample.
TEST(Probki, SerieJakWywolaniaPoKolei)
{
    StanOknaGlownego stan;
    InicjujTablice(stan, ",");
    BladPokazany = true;  // no box from a test
    const Waluta krok(0.02), koniec(3.2);
    // An undefined sample keeps the value before it: both start alike.
    auto odPoczatku = [] {
        WzorGotowy = false;
        Wynik = WynikPosredni = WynikOstatni = 0;
    };
    for (const char* wzor : {"sin(x)*x", "1/x", "sqr(x)", "x/20000", "10^(9*x)", "abs(x-1)*x"}) {
        WzorBiezacy = wzor;
        std::vector<Probka> poKolei;
        odPoczatku();
        for (Waluta x(-3.2); x <= koniec; x += krok) {
            std::string kopia = WzorBiezacy;
            Nieokreslone = false;
            WartoscFunkcji(kopia, x);
            Wynik = ZaokraglijProbke(Wynik);
            poKolei.push_back(Zostawione(x.Wartosc()));
        }
        for (const bool wSeriach : {true, false}) {
            odPoczatku();
            SerieProbek serie(krok, koniec, wSeriach);
            size_t i = 0;
            for (Waluta x(-3.2); x <= koniec; x += krok, ++i) {
                if (i == 40) serie.Przerwij();
                // A skipped sample: the loop goes on two steps later.
                if (i == 300) continue;
                const double xw = serie.Oblicz(x);
                ASSERT_EQ(Zostawione(xw), poKolei[i]) << wzor << " x " << x.Wartosc() << " w seriach " << wSeriach;
                TekstWyniku tekst;
                serie.Tekst(tekst);
                ASSERT_EQ(tekst.str(), poKolei[i].tekst) << wzor << " x " << x.Wartosc();
            }
        }
    }
}

// The x a run gives each sample is its fixed point's Wartosc, bit for bit,
// on both sides of the units a double holds exactly and for any step.
TEST(Probki, XSeriiJakWartosc)
{
    StanOknaGlownego stan;
    InicjujTablice(stan, ",");
    BladPokazany = true;
    WzorBiezacy = "x";
    WzorGotowy = false;
    constexpr std::int64_t k52 = std::int64_t{1} << 52;
    struct Przypadek {
        const char* nazwa;
        std::int64_t poczatek, krok;
    };
    for (const Przypadek& p : {Przypadek{"plot from -2 by 0.02", -20000, 200},
                               {"odd units through zero", -7, 3},
                               {"a step back", 12345, -77},
                               {"a step of nothing", 31, 0},
                               {"just below 2^52", k52 - 300 * 1000, 1000},
                               {"reaching past 2^52", k52 - 100 * 1000, 1000},
                               {"from below -2^52", -k52 - 1, 7},
                               {"beyond 2^53", std::int64_t{1} << 60, 123456789}}) {
        const Waluta krok = Waluta::ZJednostek(p.krok);
        const Waluta koniec = Waluta::ZJednostek(p.poczatek + 300 * p.krok);
        SerieProbek serie(krok, koniec, true);
        for (std::int64_t i = 0; i < 300; ++i) {
            const Waluta x = Waluta::ZJednostek(p.poczatek + i * p.krok);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(serie.Oblicz(x)), std::bit_cast<std::uint64_t>(x.Wartosc()))
                << p.nazwa << " sample " << i;
        }
    }
}

}  // namespace
}  // namespace narvoA
