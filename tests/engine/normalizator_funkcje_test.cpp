// Functions and their arguments, bars, floor brackets, constants, the random
// coefficient and the multiplication signs.
#include <set>

#include "normalizator_fixture.h"

namespace narvoA {
namespace {

TEST_F(NormalizatorTest, FunctionArgumentsWithoutBrackets)
{
    // A bare argument takes in factors written without a sign and powers, so sin2x is sin(2*x) and
    // sinx^2 is sin(x^2), but it ends at +, - , * and /. The calculator reads sin30/2 differently,
    // with the division inside the argument. A minus right after the name leaves the argument
    // empty.
    const Przypadek tabela[] = {
        {"2sinx", "2*sin(x)"},
        {"sin2x", "sin(2*x)"},
        {"sinx*cosx", "sin(x)*cos(x)"},
        {"sinxcosx", "sin(x)*cos(x)"},
        {"xsinx", "x*sin(x)"},
        {"sinx^2", "sin(x^2)"},
        {"sinx+1", "sin(x)+1"},
        {"sinx/2", "sin(x)/2"},
        {"sin-x", "sin()-x"},
        {"sin x", "sin(x)"},
        {"cos2pix", "cos(2*{P}*x)"},
        {"log2x", "log(2*x)"},
        {"lnx", "log(x)"},
        {"tgx", "tan(x)"},
        {"ctgx", "ctg(x)"},
        {"arctgx", "atn(x)"},
        {"tan(x)", "tan(x)"},
        {"sin(x)", "sin(x)"},
        // A name ends the argument before it: write sin(sinx).
        {"sinsinx", "sin()*sin(x)"},
        {"sin(sinx)", "sin(sin(x))"},
        // An argument ends at a relation or a connective.
        {"sinx>0", "((sin(x))>(0))"},
        {"sinx>0andcosx<0", "((sin(x))>(0))and((cos(x))<(0))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, OtherFunctionNames)
{
    // A bare rnd gets the argument 1, but a bare sqrx stays as it is. The text {_} is literal,
    // since Oczekiwany fills in only {P} and {E}.
    const Przypadek tabela[] = {
        {"rnd", "rnd(1)"}, {"2rnd", "2*rnd(1)"}, {"rnd(5)", "rnd(5)"},    {"exp(x)", "{_}(x)"}, {"2exp(x)", "2*{_}(x)"},
        {"sqrx", "sqrx"},  {"sqr(x)", "sqr(x)"}, {"2sqr(x)", "2*sqr(x)"}, {"abs(x)", "abs(x)"}, {"int(x)", "int(x)"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, DisplayCopy)
{
    const Przypadek tabela[] = {
        {"2*x+1", "2x+1"}, {"2*(x+1)+1", "2(x+1)+1"}, {"2*3", "2*3"},           {"x*(-1)", "x*(-1)"},
        {"2*x", "2*x"},    {"exp(x)", "exp(x)"},      {"arcctgx", "arcctg(x)"}, {"2sinx+1", "2sin(x)+1"},
    };
    // The loop does not use SprawdzTabele because the text of interest is WzorOpis, which
    // normalising leaves behind, and not the returned formula.
    for (const auto& p : tabela) {
        SCOPED_TRACE(p.wejscie);
        N(p.wejscie);
        EXPECT_EQ(WzorOpis, p.wynik);
    }
}

TEST_F(NormalizatorTest, BarsAndFloorBrackets)
{
    // The expected texts pin the exact brackets, including pairs that do not change the value,
    // such as the outer one in (abs(x)). In int[x] both the name and the square brackets give an
    // int.
    const Przypadek tabela[] = {
        {"|x|", "(abs(x))"},
        {"|x-1|+|x+1|", "(abs(x-1))+abs(x+1)"},
        {"||x|-1|", "abs(abs(x)-1)"},
        {"-|x|", "-abs(x)"},
        {"(|x|)", "(abs(x))"},
        {"(|(|x|)|)", "(abs((abs(x))))"},
        {"sin|x|", "sin(abs(x))"},
        {"2|x|", "2*(abs(x))"},
        {"[x]", "int(x)"},
        {"[[x]/2]", "int(int(x)/2)"},
        {"int[x]", "int(int(x))"},
        {"2[x]", "2*int(x)"},
        {"[x]x", "int(x)*x"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, ArccotangentAndConstants)
{
    // The arccotangent is written as half of pi minus the arctangent. The outer brackets make
    // 2arcctgx double the whole difference and not just its first term.
    const Przypadek tabela[] = {
        {"arcctgx", "((0.5*{P})-atn(x))"},
        {"arcctg(x+1)", "((0.5*{P})-atn(x+1))"},
        {"2arcctgx", "2*((0.5*{P})-atn(x))"},
        {"2pi", "2*{P}"},
        {"pipi", "{P}*{P}"},
        {"2e^x", "2*{E}^x"},
        {"pix", "{P}*x"},
        {"xe", "x*{E}"},
        {"e^x", "{E}^x"},
        {"ee", "{E}*{E}"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, MultiplicationSigns)
{
    // A sign goes between a number and a letter, but not between a letter and a digit after it: 2x
    // becomes 2*x while x2 stays.
    const Przypadek tabela[] = {
        {"2x", "2*x"},
        {"xx", "x*x"},
        {"x(x+1)", "x*(x+1)"},
        {"(x+1)(x-1)", "(x+1)*(x-1)"},
        {"2(x+1)", "2*(x+1)"},
        {"(x+1)x", "(x+1)*x"},
        {"10x", "10*x"},
        {"x2", "x2"},
        {"x\xE0", "x*\xE0"},
        {"2\xE0", "2*\xE0"},
        {"x>\xE0", "((x)>(\xE0))"},
        {"(x)sin(x)", "(x)*sin(x)"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, RandomCoefficientTakesAnUnusedValue)
{
    // These are the thirds from 0/3 to 9/3, rounded to two decimals. SetUp seeds the generator, so
    // the draws repeat from run to run.
    const std::set<std::string> wartosci = {"0", "0.33", "0.67", "1", "1.33", "1.67", "2", "2.33", "2.67", "3"};
    const std::string m = N("m");
    EXPECT_TRUE(wartosci.count(m)) << m;
    EXPECT_EQ(UzyteLosowe, m);
    EXPECT_EQ(WzorBiezacy, m);

    UzyteLosowe.clear();
    const std::string dwa = N("2m");
    ASSERT_TRUE(dwa.starts_with("2*"));
    EXPECT_TRUE(wartosci.count(dwa.substr(2))) << dwa;

    UzyteLosowe.clear();
    const std::string suma = N("m+m");
    const auto plus = suma.find('+');
    ASSERT_NE(plus, std::string::npos);
    // The first value is already in UzyteLosowe when the second m is drawn, so the two must
    // differ.
    EXPECT_NE(suma.substr(0, plus), suma.substr(plus + 1));

    // With every value used, the redraws give up and a used value is taken.
    UzyteLosowe = "00.330.6711.331.6722.332.673";
    EXPECT_TRUE(wartosci.count(N("m")));
}

TEST_F(NormalizatorTest, RandomCoefficientFollowsTheScale)
{
    // With k from 0 to 9, the values k * 6 / 3 run from 0 to 18 in steps of 2.
    okno.Skala = 2;
    okno.Mnoznik = 3;
    for (int i = 0; i < 20; ++i) {
        // Twenty draws outnumber the ten possible values, so the used ones are cleared to keep
        // every draw free.
        UzyteLosowe.clear();
        const double v = Val(N("m"));
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 18);
        EXPECT_DOUBLE_EQ(v, static_cast<int>(v + 0.5)) << v;  // k * 6 / 3 is whole
    }
    EXPECT_EQ(N("xm").substr(0, 2), "x*");
    // The prefix length is taken from the formatted text of pi, so the check does not depend on
    // how many digits it has.
    EXPECT_EQ(N("pim").substr(0, Oczekiwany("{P}*").size()), Oczekiwany("{P}*"));
}

}  // namespace
}  // namespace narvoA
