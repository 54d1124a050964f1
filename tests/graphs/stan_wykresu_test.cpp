// Emptying the sample texts touches only the rows written since the last
// emptying, and still leaves every row empty. A row written as numbers reads
// as the texts of those numbers, however it is read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "graphs/stan_wykresu.h"

namespace narvoA {
namespace {

bool WszystkiePuste(const TekstyProbek& t)
{
    for (int k = 0; k <= kMaksPunktowWykresu; ++k)
        if (!t[k][0].str().empty() || !t[k][1].str().empty()) return false;
    return true;
}

TEST(TekstyProbek, WyczyscOprozniaKazdyZapisanyWiersz)
{
    const auto teksty = std::make_unique<TekstyProbek>();
    TekstyProbek& t = *teksty;
    t[0][0] = "1";
    t[kMaksPunktowWykresu][1].UstawLiczbe(2.5);
    t[7][1] = "#";
    t.Wyczysc();
    EXPECT_TRUE(WszystkiePuste(t));

    // Rows written after an emptying, below and above the ones before it.
    t[3][0] = "x";
    t.Wyczysc();
    t[1500][1] = "y";
    t[2][0].UstawLiczbe(-1);
    t.Wyczysc();
    EXPECT_TRUE(WszystkiePuste(t));
}

TEST(TekstyProbek, ZerowanieRysunkuOprozniaTeksty)
{
    auto s = std::make_unique<StanWykresu>();
    s->PunktyWykresuTekst[1999][0] = "0,5";
    s->ZerujRysunek();
    EXPECT_TRUE(WszystkiePuste(s->PunktyWykresuTekst));
}

std::string Liczba(double v)
{
    TekstWyniku t;
    t.UstawLiczbe(v);
    return t.str();
}

TEST(TekstyProbek, WierszLiczbCzytanyJakTeksty)
{
    struct Przypadek {
        const char* nazwa;
        std::size_t wiersz;
        double x, y;
        bool okreslona;
        std::string y_tekst;
    };
    const Przypadek przypadki[] = {
        {"a value", 0, -3.2, 0.5, true, Liczba(0.5)},
        {"undefined", 5, 0.02, 7, false, "#"},
        {"the last row", kMaksPunktowWykresu, 1e-9, -1.25e17, true, Liczba(-1.25e17)},
    };
    for (const auto odczyt : {"const", "to write", "data"}) {
        const auto teksty = std::make_unique<TekstyProbek>();
        TekstyProbek& t = *teksty;
        t[5][0] = "stale";
        for (const Przypadek& p : przypadki)
            t.UstawLiczby(p.wiersz, p.x, p.y, p.okreslona);
        const std::string o = odczyt;
        for (const Przypadek& p : przypadki) {
            const TekstyProbek::Wiersz& w = o == "const"      ? std::as_const(t)[p.wiersz]
                                            : o == "to write" ? t[p.wiersz]
                                                              : t.data()[p.wiersz];
            EXPECT_EQ(w[0].str(), Liczba(p.x)) << p.nazwa << ", read " << o;
            EXPECT_EQ(w[1].str(), p.y_tekst) << p.nazwa << ", read " << o;
        }
        t.Wyczysc();
        EXPECT_TRUE(WszystkiePuste(t)) << "read " << o;
    }
}

// Rows of numbers that were never read are empty after an emptying too, and
// a text written into one keeps the other number.
TEST(TekstyProbek, WierszLiczbPoWyczyszczeniuIZapisie)
{
    const auto teksty = std::make_unique<TekstyProbek>();
    TekstyProbek& t = *teksty;
    t.UstawLiczby(3, 1, 2, true);
    t.UstawLiczby(1999, 1, 2, false);
    t.Wyczysc();
    EXPECT_TRUE(WszystkiePuste(t));

    t.UstawLiczby(4, 0.25, 8, true);
    t[4][0] = "x";
    EXPECT_EQ(std::as_const(t)[4][0].str(), "x");
    EXPECT_EQ(std::as_const(t)[4][1].str(), Liczba(8));
    t.Wyczysc();
    EXPECT_TRUE(WszystkiePuste(t));
}

}  // namespace
}  // namespace narvoA
