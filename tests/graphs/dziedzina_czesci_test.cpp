// The pieces of a piecewise formula and their overlap.
#include <gtest/gtest.h>

#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina_czesci.h"

namespace narvoA {
namespace {

// Splits a piecewise formula into its conditions and tests whether two pieces hold for the same x
// in the view from -4 to 4. policz_dziedzine answers through its flag but also leaves the piece
// count, the graph row and the domain condition in globals, so SetUp gives its inputs known values
// and TearDown ends the draw request.
class CzesciTest : public ::testing::Test {
protected:
    void TearDown() override { RysowanieWykresu = false; }
    void SetUp() override
    {
        KrokX = 0.04;
        MnoznikZakresu = 1;
        DziedzinaRysowania = {-4, 4};
        // No row is in use yet, so the first formula takes row 0.
        NrWierszaWykresu = -1;
        ZmiennaY = "y";
        BladPokazany = true;
        RysowanieWykresu = true;  // as inside a draw request
        for (auto& w : TabelaWykresow)
            for (auto& k : w)
                k.clear();
    }
};

TEST_F(CzesciTest, WarunkiISumaPrzeciec)
{
    const auto w = WarunkiCzesci("y=xdlax<1luby=2dlax>0luby=3dlax>5", "y");
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], "x<1");
    EXPECT_EQ(w[2], "x>5");
    // Each pair is joined once, so three conditions give three products.
    EXPECT_EQ(SumaPrzeciec({"a", "b", "c"}), "((a)and(b))+((a)and(c))+((b)and(c))");
}

TEST_F(CzesciTest, RozlaczneCzesciDajaWarunekDziedziny)
{
    std::string t = "y=xdlax<0ory=x^2dlax>=0";
    bool nachodza = false;
    policz_dziedzine(t, nachodza);
    EXPECT_FALSE(nachodza);
    EXPECT_EQ(t, "y=xdlax<0luby=x^2dlax>=0");
    EXPECT_EQ(LiczbaCzesci, 2);
    EXPECT_EQ(NrWierszaWykresu, 0);
    EXPECT_FALSE(WarunekDziedziny.empty());
    EXPECT_EQ(TabelaWykresow[0][21], "0");
    EXPECT_EQ(TabelaWykresow[0][22], WarunekDziedziny);
    // The condition holds exactly where one piece does.
    for (double x : {-2.0, 0.0, 3.0}) {
        std::string w = WarunekDziedziny;
        // Makes the engine take the condition's text anew for each x.
        WzorGotowyN = false;
        WartoscFunkcjiN(w, x);
        EXPECT_EQ(WynikN, 1) << x;
    }
}

TEST_F(CzesciTest, NachodzaceCzesciSaZglaszane)
{
    // x<1 and x>0 both hold between 0 and 1.
    for (const char* t : {"y=xdlax<1luby=2dlax>0", "y=1dlax<1luby=2dlax>0",
                          // Three pieces over one x: the joint sum is 3 there.
                          "y=1dlax>0luby=2dlax>0luby=3dlax>0"}) {
        std::string w = t;
        bool nachodza = false;
        policz_dziedzine(w, nachodza);
        EXPECT_TRUE(nachodza) << t;
        EXPECT_TRUE(WarunekDziedziny.empty());
    }
}

TEST_F(CzesciTest, NieokreslonyWarunekNieJestNakladaniem)
{
    // For x below 0 the root has no value while the second piece holds; an undefined condition
    // counts as not met.
    std::string w = "y=1dlasqr(x)>1luby=2dlax<0";
    bool nachodza = false;
    policz_dziedzine(w, nachodza);
    EXPECT_FALSE(nachodza);
    EXPECT_EQ(LiczbaCzesci, 2);
}

}  // namespace
}  // namespace narvoA
