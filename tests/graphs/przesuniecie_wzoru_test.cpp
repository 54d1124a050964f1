// A graph moved by a vector, as its formula's text: every x becomes x - Vx
// with the brackets its neighbours need, Vy goes to the end or to every
// piece, and a component written in brackets leaves the formula alone.
#include <gtest/gtest.h>

#include "engine/liczby.h"
#include "graphs/przesuniecie_wzoru.h"

namespace narvoA {
namespace {

struct PrzypadekPrzesuniecia {
    const char* nazwa;
    const char* wzor;
    const char *tekstX, *tekstY;
    double vx, vy;
    const char* oczekiwany;  // nullptr: not rewritten
};

class PrzesuniecieTest : public testing::TestWithParam<PrzypadekPrzesuniecia> {
protected:
    void SetUp() override { SeparatorDziesietny = ","; }
};

TEST_P(PrzesuniecieTest, TheFormulaIsRewrittenAsTheMovedGraph)
{
    const PrzypadekPrzesuniecia& c = GetParam();
    const auto wynik = PrzesunietyWzor(c.wzor, c.tekstX, c.tekstY, c.vx, c.vy);
    if (!c.oczekiwany) {
        EXPECT_FALSE(wynik.has_value()) << *wynik;
        return;
    }
    ASSERT_TRUE(wynik.has_value());
    EXPECT_EQ(*wynik, c.oczekiwany);
}

INSTANTIATE_TEST_SUITE_P(
    Przesuniecie, PrzesuniecieTest,
    testing::Values(PrzypadekPrzesuniecia{"ParabolaRightAndUp", "x^2", "3", "2", 3, 2, "(x-3)^2+2"},
                    PrzypadekPrzesuniecia{"ParabolaLeftAndDown", "x^2", "-3", "-2", -3, -2, "(x+3)^2-2"},
                    PrzypadekPrzesuniecia{"AfterTheMultiplicationDot", "2\x95x+1", "1", "0", 1, 0, "2\x95(x-1)+1"},
                    PrzypadekPrzesuniecia{"InsideABracketBeforeASign", "sin(x+1)", "1", "0", 1, 0, "sin(x-1+1)"},
                    PrzypadekPrzesuniecia{"InsideABracketBeforeAPower", "sin(x^2)", "1", "0", 1, 0, "sin((x-1)^2)"},
                    PrzypadekPrzesuniecia{"TheXOfExpStays", "exp(x)", "1", "0", 1, 0, "exp(x-1)"},
                    PrzypadekPrzesuniecia{"LogIsNatural", "log(x)", "2", "0", 2, 0, "ln(x-2)"},
                    PrzypadekPrzesuniecia{"OnlyUpKeepsTheX", "x^2", "0", "1,5", 0, 1.5, "x^2+1,5"},
                    PrzypadekPrzesuniecia{"ATrailingSeparatorGoes", "x", "2,", "1,", 2, 1, "(x-2)+1"},
                    PrzypadekPrzesuniecia{"ANegatedBracketComponentIsRefused", "x^2", "-(1/2)", "0", -0.5, 0, nullptr},
                    PrzypadekPrzesuniecia{"ABracketComponentIsRefused", "x^2", "(1/2)", "0", 0.5, 0, nullptr},
                    PrzypadekPrzesuniecia{"EveryPieceIsRaised", "x dla x<0 lub -x dla x>=0", "1", "2", 1, 2,
                                          "(x-1)  +2 dla (x-1)<0 lub -(x-1)  +2 dla (x-1)>=0"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace narvoA
