// Emptying the sample texts touches only the rows written since the last
// emptying, and still leaves every row empty.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace narvoA
