// The arrow head of a vector: barbs symmetric about the shaft, set back from
// the head by a screen-constant length, longer and narrower for a thick pen,
// none for a vector too short to have a direction.
#include <gtest/gtest.h>

#include <vector>

#include "common/obiekty.h"
#include "geometry/wektory.h"

namespace narvoA {
namespace {

// Tests the vector helpers, first the pure functions through tables: the barbs of an arrow head,
// the negation of a number written as text, and the normal vector of a line given as texts. The
// second half works on a store of objects. WektorDoSerii adds a vector to the list and makes it a
// side of the current series; SumujSerie then chains copies of the vectors head to tail, adds
// their sum and closes the series. Summing therefore needs sides that were added before it.
struct PrzypadekGrotu {
    const char* nazwa;
    double x1, y1, x2, y2;
    bool gruby;
    double jednostka;
    Grot oczekiwany;
};

class GrotTest : public testing::TestWithParam<PrzypadekGrotu> {};

// For the thin pen on (0, 0) to (1, 0) the length is 0.16 / 0.9 = 0.17778. Times cos(pi/6) that is
// 0.15396 back from the head, so x = 0.84604; times sin(pi/10) it is 0.05494 to either side. A
// unit of 2 doubles both, and the length of the vector plays no part.
TEST_P(GrotTest, BarbsStandBehindTheHeadAsThePenAndTheZoomSay)
{
    const PrzypadekGrotu& c = GetParam();
    const auto g = GrotWektora(c.x1, c.y1, c.x2, c.y2, c.gruby, c.jednostka);
    // Stops the test when there is no head, since the lines below read through the optional.
    ASSERT_TRUE(g.has_value());
    EXPECT_NEAR(g->lewyX, c.oczekiwany.lewyX, 1e-4);
    EXPECT_NEAR(g->lewyY, c.oczekiwany.lewyY, 1e-4);
    EXPECT_NEAR(g->prawyX, c.oczekiwany.prawyX, 1e-4);
    EXPECT_NEAR(g->prawyY, c.oczekiwany.prawyY, 1e-4);
}

// Back distance 0.16/0.9 (thin) or 0.16/0.6 (thick) units, along the shaft
// by cos(pi/6), across it by sin(pi/10) or sin(pi/12).
INSTANTIATE_TEST_SUITE_P(
    Wektory, GrotTest,
    testing::Values(
        PrzypadekGrotu{"ThinPenToTheRight", 0, 0, 1, 0, false, 1, {0.846040, -0.054937, 0.846040, 0.054937}},
        PrzypadekGrotu{"ThickPenLongerAndNarrower", 0, 0, 1, 0, true, 1, {0.769060, -0.069018, 0.769060, 0.069018}},
        PrzypadekGrotu{"UpwardsAtTwiceTheZoomUnit", 0, 0, 0, 2, false, 2, {0.109874, 1.692080, -0.109874, 1.692080}},
        PrzypadekGrotu{
            "ALongVectorKeepsTheHeadsSize", -5, 1, 5, 1, false, 1, {4.846040, 0.945063, 4.846040, 1.054937}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST(GrotWektoraTest, AVectorRoundingToZeroHasNoHead)
{
    // Differences of 0.0004 round to zero at three decimals and give no head; 0.001 is already
    // enough for one.
    EXPECT_FALSE(GrotWektora(1, 1, 1.0004, 0.9996, false, 1).has_value());
    EXPECT_TRUE(GrotWektora(1, 1, 1.001, 1, false, 1).has_value());
}

struct PrzypadekZnakow {
    const char* nazwa;
    const char* tekst;
    const char* zanegowany;
};

class ZnakiTest : public testing::TestWithParam<PrzypadekZnakow> {};

// The work is done on the characters, not on the value. A leading minus is dropped or added, "0"
// stays as it is, and an empty text gives a lone "-". In "2*(1+3)" the plus inside the bracket
// turns into a minus as well.
TEST_P(ZnakiTest, TheTextIsNegatedByItsSigns)
{
    EXPECT_EQ(NegujZnaki(GetParam().tekst), GetParam().zanegowany);
}

INSTANTIATE_TEST_SUITE_P(Wektory, ZnakiTest,
                         testing::Values(PrzypadekZnakow{"Plain", "2", "-2"}, PrzypadekZnakow{"Negative", "-3", "3"},
                                         PrzypadekZnakow{"Bracket", "(1/2)", "-(1/2)"},
                                         PrzypadekZnakow{"NegatedBracket", "-(1/2)", "(1/2)"},
                                         PrzypadekZnakow{"Fraction", "-2/3", "2/3"}, PrzypadekZnakow{"Zero", "0", "0"},
                                         PrzypadekZnakow{"SignsInALaterBracketFlipToo", "2*(1+3)", "-2*(1-3)"},
                                         PrzypadekZnakow{"Empty", "", "-"}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

struct PrzypadekNormalnej {
    const char* nazwa;
    LiniaBiezaca linia;
    TekstyWektora biezace, oczekiwane;
};

class NormalnaTest : public testing::TestWithParam<PrzypadekNormalnej> {};

// A drawn line turns the present texts (x, y) into (-y, x): (1, 2) gives (-2, 1), and the next
// call gives (-1, -2). The explicit form ignores the present texts: slope -3 gives (3, 1), and for
// the inverse, x = 2y, the result is (-1, 2). The general form returns its two coefficients
// unchanged. With no line the old texts are still replaced.
TEST_P(NormalnaTest, TheVectorTextsBecomeTheNormalOfTheLine)
{
    const PrzypadekNormalnej& c = GetParam();
    const TekstyWektora n = WektorNormalny(c.linia, c.biezace);
    EXPECT_EQ(n.x, c.oczekiwane.x);
    EXPECT_EQ(n.y, c.oczekiwane.y);
}

INSTANTIATE_TEST_SUITE_P(
    Wektory, NormalnaTest,
    testing::Values(
        PrzypadekNormalnej{"DrawnLineTurnsItsDirection", {true, 0, "5", "", "", false}, {"1", "2"}, {"-2", "1"}},
        PrzypadekNormalnej{"DrawnLineTurnsAgainEachCall", {true, 0, "", "", "", false}, {"-2", "1"}, {"-1", "-2"}},
        PrzypadekNormalnej{"ExplicitFormFromTheSlope", {false, 1, "-3", "", "", false}, {"9", "9"}, {"3", "1"}},
        PrzypadekNormalnej{"ExplicitFormOfTheInverse", {false, 1, "2", "", "", true}, {}, {"-1", "2"}},
        PrzypadekNormalnej{"GeneralFormIsItsOwnNormal", {false, 2, "", "4", "-1", false}, {}, {"4", "-1"}},
        PrzypadekNormalnej{"NoLineLeavesAMinusAlone", {false, 0, "2", "", "", false}, {"1", "1"}, {"-", ""}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A series as the vector entry leaves it: each vector stored and made the
// next side of the figure.
class SumaTest : public testing::Test {
protected:
    Obiekty o;
    // Two different colours, so that a chained copy can be told from the sum.
    static constexpr Kolor kWektory = 3, kSuma = 5;
    // A failed ASSERT leaves only this helper: the remaining vectors aren't added, but the calling
    // test goes on.
    void Seria(std::vector<Wektor> seria)
    {
        for (const Wektor& w : seria)
            ASSERT_TRUE(WektorDoSerii(o, w));
    }
    // Reads the slot without looking at the count, so callers assert the number of vectors
    // beforehand.
    void OczekujWektora(int i, float x1, float y1, float x2, float y2, Kolor kolor) const
    {
        const Wektor& w = o.Wektory[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(w.x1, x1);
        EXPECT_FLOAT_EQ(w.y1, y1);
        EXPECT_FLOAT_EQ(w.x2, x2);
        EXPECT_FLOAT_EQ(w.y2, y2);
        EXPECT_EQ(w.kolor, kolor);
    }
};

TEST_F(SumaTest, VectorsFromOnePointAreChainedAndSummedFromTheFirstTail)
{
    *o.NowyWektor() = Wektor{5, 5, 6, 6, 1, 0};  // drawn before the series
    Seria({{0, 0, 1, 0, kWektory, 0}, {0, 0, 0, 1, kWektory, 0}, {0, 0, -2, 0, kWektory, 0}});
    const auto s = SumujSerie(o, kWektory, 0, kSuma, 4);
    ASSERT_TRUE(s.has_value());
    // Index 0 is the vector drawn earlier and 1 to 3 are the series. The first needs no copy, so
    // copies of the second and third take 4 and 5 and the sum takes 6.
    EXPECT_EQ(s->pierwszaKopia, 4);
    ASSERT_EQ(o.LiczbaWektorow, 7);
    // The second vector (0, 1) is moved to the first head (1, 0) and ends at (1, 1). The third,
    // (-2, 0), goes on from there to (-1, 1), and the sum runs from the first tail (0, 0) to that
    // point.
    OczekujWektora(4, 1, 0, 1, 1, kWektory);
    OczekujWektora(5, 1, 1, -1, 1, kWektory);
    OczekujWektora(6, 0, 0, -1, 1, kSuma);
    EXPECT_FALSE(s->zerowa);
    // Summing closes the series: no sides are left and the starting index is back at 0.
    EXPECT_EQ(o.LiczbaBokow, 0);
    EXPECT_EQ(o.PierwszyWektorSerii, 0);
    EXPECT_EQ(o.LiczbaKropek, 0);
}

TEST_F(SumaTest, OneVectorIsItsOwnSum)
{
    Seria({{1, 2, 3, 1, kWektory, 0}});
    ASSERT_TRUE(SumujSerie(o, kWektory, 0, kSuma, 4).has_value());
    // A single vector is not copied; the only addition is the sum, with the same ends but in the
    // sum's colour.
    ASSERT_EQ(o.LiczbaWektorow, 2);
    OczekujWektora(1, 1, 2, 3, 1, kSuma);
}

TEST_F(SumaTest, OppositeVectorsSumToADotAtTheEndOfTheChain)
{
    Seria({{2, 1, 3, 2, kWektory, 0}, {0, 0, -1, -1, kWektory, 0}});
    const auto s = SumujSerie(o, kWektory, 0, kSuma, 4);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->zerowa);
    EXPECT_EQ(o.LiczbaWektorow, 3);  // the chained copy, no sum
    ASSERT_EQ(o.LiczbaKropek, 1);
    // (1, 1) and (-1, -1) cancel. The chain goes from (2, 1) to (3, 2) and back, so the dot lands
    // on (2, 1), with the last argument of SumujSerie as its size.
    EXPECT_FLOAT_EQ(o.Kropki[0].x, 2);
    EXPECT_FLOAT_EQ(o.Kropki[0].y, 1);
    EXPECT_EQ(o.Kropki[0].kolor, kSuma);
    EXPECT_EQ(o.Kropki[0].grubosc, 4);
}

TEST_F(SumaTest, WithoutASeriesNothingIsSummed)
{
    EXPECT_FALSE(SumujSerie(o, kWektory, 0, kSuma, 4).has_value());
    // Vectors stored, but the series was ended (no sides).
    *o.NowyWektor() = Wektor{0, 0, 1, 1, kWektory, 0};
    // The vector in the list has the right colour, but only sides make a series, so nothing is
    // added.
    EXPECT_FALSE(SumujSerie(o, kWektory, 0, kSuma, 4).has_value());
    EXPECT_EQ(o.LiczbaWektorow, 1);
}

TEST_F(SumaTest, ASeriesStartsWhereItsFirstSideIsStoredAndRefusesAFullList)
{
    *o.NowyWektor() = Wektor{5, 5, 6, 6, kWektory, 0};
    Seria({{0, 0, 1, 0, kWektory, 0}, {0, 0, 0, 1, kWektory, 0}});
    // One vector was stored beforehand, so the series starts at index 1 and not at 0.
    EXPECT_EQ(o.PierwszyWektorSerii, 1);
    EXPECT_EQ(o.LiczbaBokow, 2);
    // Sides are counted from 1, so the second one is in slot 2.
    EXPECT_FLOAT_EQ(o.BokiFigury[2].y2, 1);
    // A count of kMaksWektorow + 1 means a full list. The refused vector must not become a side
    // either, or the sides and the stored vectors would no longer match.
    o.LiczbaWektorow = kMaksWektorow + 1;
    EXPECT_FALSE(WektorDoSerii(o, Wektor{}));
    EXPECT_EQ(o.LiczbaBokow, 2);
}

}  // namespace
}  // namespace narvoA
