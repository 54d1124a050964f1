// School formulas through the normaliser and both engines: the values the
// canonical texts stand for.
#include <cmath>

#include "engine/silnik.h"
#include "normalizator_fixture.h"

namespace narvoA {
namespace {

// Compares values instead of texts: W takes a typed formula through compiling and evaluation, so
// the rows check meaning and do not depend on how the canonical text is bracketed.
class NormalizatorWartosciTest : public NormalizatorTest {
protected:
    // The value by the main engine, after checking that the twin agrees.
    double W(const std::string& wzor, double x, double y = 0)
    {
        WartoscY = static_cast<float>(y);
        std::string kopia = wzor;
        // Dropping the ready flag makes the call compile this text; with the flag up it would go
        // on with the formula compiled before. The twin has a flag of its own.
        WzorGotowy = false;
        WartoscFunkcji(kopia, x);
        EXPECT_NE(kopia, "!") << wzor;
        const double glowny = Wynik;
        kopia = wzor;
        WzorGotowyN = false;
        WartoscFunkcjiN(kopia, x);
        EXPECT_NEAR(WynikN, glowny, 1e-9) << wzor << " at " << x;
        return glowny;
    }
};

struct Wartosc {
    const char* wzor;
    double x;
    double wynik;
};

TEST_F(NormalizatorWartosciTest, FunctionsBarsAndBrackets)
{
    // A function without brackets takes the implied product or power that follows, so sinx^2 at 2
    // is sin(4), but it stops before / and *. Square brackets round down: at -1.5 the inner one
    // gives -2, and -2/2 is -1. log is the natural logarithm and sqr the square root.
    const double pi = std::atan(1.0) * 4;
    const Wartosc tabela[] = {
        {"2sinx", 1, 2 * std::sin(1.0)},
        {"sin2x", 1, std::sin(2.0)},
        {"sinx^2", 2, std::sin(4.0)},
        {"sinx*cosx", 1, std::sin(1.0) * std::cos(1.0)},
        {"xsinx", 2, 2 * std::sin(2.0)},
        {"sinx/2", 1, std::sin(1.0) / 2},
        {"lnx", 2, std::log(2.0)},
        {"log2x", 1, std::log(2.0)},
        {"tgx", 1, std::tan(1.0)},
        {"ctgx", 1, 1 / std::tan(1.0)},
        {"arctgx", 1, std::atan(1.0)},
        {"|x-1|+|x+1|", 0, 2},
        {"|x-1|+|x+1|", 3, 6},
        {"||x|-1|", -0.5, 0.5},
        {"-|x|", -2, -2},
        {"[[x]/2]", 5.5, 2},
        {"[[x]/2]", -1.5, -1},
        {"[x]", -0.5, -1},
        {"arcctgx", 1, pi / 2 - std::atan(1.0)},
        {"arcctgx", -2, pi / 2 - std::atan(-2.0)},
        {"2pi", 0, 2 * pi},
        {"pipi", 0, pi * pi},
        {"2e^x", 1, 2 * std::exp(1.0)},
        {"exp(x)", 1, std::exp(1.0)},
        {"2x(x+1)", 2, 12},
        {"(x+1)(x-1)", 3, 8},
        {"xx", 3, 9},
        {".5x", 4, 2},
        {"2\x95x", 3, 6},
        {"sqr(x)", 9, 3},
        {"2sqr(x)", 9, 6},
    };
    for (const auto& r : tabela)
        EXPECT_NEAR(W(r.wzor, r.x), r.wynik, 1e-9) << r.wzor << " at " << r.x;
}

TEST_F(NormalizatorWartosciTest, LogicInBothLanguages)
{
    // Truth is 1 and falsehood 0, compared exactly. For x>1 imp x<3, x=0 gives 1 because the
    // premise is false, and x=4 gives 0 because the premise alone holds; eqv also gives 0 at x=0,
    // where the sides differ.
    const Wartosc tabela[] = {
        {"(x-1)*(x+2)>=0", 2, 1},    {"(x-1)*(x+2)>=0", 0, 0},
        {"not(x<1orx>2)", 0, 0},     {"not(x<1orx>2)", 1.5, 1},
        {"not(x<1orx>2)", 3, 0},     {"not(x<1andx>2)", 0, 1},
        {"not(x<1andx>2)", 1.5, 1},  {"not(x=1)", 1, 0},
        {"not(x=1)", 2, 1},          {"not(not(x>1))", 2, 1},
        {"not(not(x>1))", 0, 0},     {"x>1impx<3", 0, 1},
        {"x>1impx<3", 2, 1},         {"x>1impx<3", 4, 0},
        {"x>1eqvx<3", 0, 0},         {"x>1eqvx<3", 2, 1},
        {"x>1eqvx<3", 4, 0},         {"(x>1)imp(x<3)", 0, 1},
        {"(x>1)imp(x<3)", 4, 0},     {"(x>1)eqv(x<3)", 0, 0},
        {"(x>1)eqv(x<3)", 2, 1},     {"(x>1impx<3)andx>0", 4, 0},
        {"(x>1impx<3)andx>0", 2, 1}, {"x^2+1>2x", 1, 0},
        {"x^2+1>2x", 2, 1},          {"sinx>0", 1, 1},
        {"sinx>0", -1, 0},
    };
    for (const auto& r : tabela)
        EXPECT_EQ(W(r.wzor, r.x), r.wynik) << r.wzor << " at " << r.x;

    const char* pary[][2] = {
        {"x>1ix<3", "x>1andx<3"},       {"x<0lubx>1", "x<0orx>1"}, {"nie(x>1)", "not(x>1)"},
        {"nieprawda(x>1)", "not(x>1)"}, {"x>1tox<3", "x>1impx<3"},
    };
    for (const auto& p : pary)
        for (double x : {-1.0, 0.0, 0.5, 2.0, 4.0})
            EXPECT_EQ(W(p[0], x), W(p[1], x)) << p[0] << " at " << x;
}

TEST_F(NormalizatorWartosciTest, ExpandedImplicationHasTheSameValues)
{
    // These x give the three pairs of truth values the relations can take: false-true, true-true
    // and true-false. Both cannot be false, as no x is at most 1 and at least 3.
    for (double x : {0.0, 2.0, 4.0}) {
        RozwinImplikacje = false;
        const double imp = W("x>1impx<3", x);
        const double eqv = W("x>1eqvx<3", x);
        RozwinImplikacje = true;
        EXPECT_EQ(W("x>1impx<3", x), imp) << x;
        EXPECT_EQ(W("x>1eqvx<3", x), eqv) << x;
    }
}

// Found by fuzzing (slow, not endless): every expanded equivalence of a chain
// holds the chain before it twice, so five of them make a formula of about
// a thousand characters. It still means what the compact form means.
TEST_F(NormalizatorWartosciTest, ExpandedChainOfEquivalencesHasTheSameValues)
{
    const std::string lancuch = "x>1eqvx<3eqvx>2eqvx<4eqvx>0";
    // One point in each of the six stretches that the limits 0, 1, 2, 3 and 4 cut the axis into.
    for (double x : {-1.0, 0.5, 1.5, 2.5, 3.5, 5.0}) {
        RozwinImplikacje = false;
        const double zwarty = W(lancuch, x);
        RozwinImplikacje = true;
        EXPECT_EQ(W(lancuch, x), zwarty) << x;
    }
    RozwinImplikacje = true;
    std::string wzor = lancuch;
    NormalizujWzor(wzor);
    // The typed chain has 27 characters, so a length over 500 shows that the expansion took place
    // and the loop above did not compare two compact forms.
    EXPECT_GT(wzor.size(), 500u);
}

TEST_F(NormalizatorWartosciTest, SetsAndIntervals)
{
    TrybZbiorowWPoluW();
    // The ends are sampled as well as the inside: the closed 1;3 holds at 1, the half-open one
    // does not. At x=0.5 the inclusion of (0;3) in (1;2) fails, since 0.5 lies in the first set
    // alone.
    const Wartosc tabela[] = {
        {"\xE1"
         "1;3\xA9",
         1, 1},
        {"\xE1"
         "1;3\xA9",
         3, 1},
        {"\xE1"
         "1;3\xA9",
         0, 0},
        {"\xE1"
         "1;3\xA9",
         3.5, 0},
        {"(1;3\xA9", 1, 0},
        {"(1;3\xA9", 3, 1},
        {"(-\xA8;2)", -100, 1},
        {"(-\xA8;2)", 2, 0},
        {"(1;5)\x7E(2;3)", 1.5, 1},
        {"(1;5)\x7E(2;3)", 2.5, 0},
        {"(1;5)\x7E(2;3)", 4, 1},
        {"(1;2)\xA7(3;4)", 3.5, 1},
        {"(1;2)\xA7(3;4)", 2.5, 0},
        {"(1;3)\xC7(2;4)", 2.5, 1},
        {"(1;3)\xC7(2;4)", 1.5, 0},
        {"\x7E(1;3)", 2, 0},
        {"\x7E(1;3)", 5, 1},
        // Inclusion is true at every x exactly when the first set lies in the second.
        {"(1;2)\xCD(0;3)", 5, 1},
        {"(1;2)\xCD(0;3)", 1.5, 1},
        {"(0;3)\xCD(1;2)", 0.5, 0},
        {"Z", 2, 1},
        {"Z", 2.5, 0},
        {"N", -1, 0},
        {"N", 3, 1},
        {"\xC2", 7, 1},
        {"\xC1", 7, 0},
    };
    for (const auto& r : tabela)
        EXPECT_EQ(W(r.wzor, r.x), r.wynik) << r.wzor << " at " << r.x;
}

TEST_F(NormalizatorWartosciTest, RelationInXAndY)
{
    EXPECT_EQ(W("\xE0>x^2", 1, 2), 1);
    EXPECT_EQ(W("\xE0>x^2", 2, 2), 0);
    EXPECT_EQ(W("2\xE0=x", 4, 2), 1);
}

TEST_F(NormalizatorWartosciTest, DecimalCommaGivesTheSameValue)
{
    SeparatorDziesietny = ",";
    EXPECT_EQ(W("0,5x", 4), W("0.5x", 4));
    EXPECT_NEAR(W("2pi", 0), 8 * std::atan(1.0), 1e-12);
}

TEST_F(NormalizatorWartosciTest, RandomCoefficientIsItsValue)
{
    std::string wzor = "2m";
    NormalizujWzor(wzor);
    const double m = Val(UzyteLosowe);
    UzyteLosowe.clear();
    // The second compile must draw the same m, so the used list is emptied and the seed set back;
    // this holds only while the first draw also started from seed 7.
    UstawZiarnoLosowe(7);
    wzor = "2m";
    WzorGotowy = false;
    WartoscFunkcji(wzor, 0);
    EXPECT_NEAR(Wynik, 2 * m, 1e-9);
}

TEST_F(NormalizatorWartosciTest, BadSchoolFormulasAreRejectedOnce)
{
    // The last text, <5, passes the normaliser as (()<(5)) and is turned down later.
    for (const char* wzor : {"sin-x", "x>", "[x", "|x", "notx>1", "<5"}) {
        SCOPED_TRACE(wzor);
        // The list still holds the message of the formula before, so without emptying it the count
        // would reach 2; the flag is lowered so that each formula starts as if no error had been
        // shown.
        BladPokazany = false;
        komunikaty.clear();
        std::string kopia = wzor;
        WzorGotowy = false;
        WartoscFunkcji(kopia, 1);
        EXPECT_EQ(kopia, "!");
        EXPECT_EQ(komunikaty.size(), 1u);
    }
}

}  // namespace
}  // namespace narvoA
