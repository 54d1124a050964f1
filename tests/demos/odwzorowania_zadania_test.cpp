// The formulas of the mapping exercises: each template with its inverse and
// bound, as the tasks show and expect them.
#include <gtest/gtest.h>

#include "demos/odwzorowania_zadania.h"
#include "nazwa_wiersza.h"

namespace narvoA::odwzorowania {
namespace {

// Compares formula texts built by plain functions with the texts expected, without a window. Each
// table row calls its builder while the row is made, so the parameterised body only compares two
// finished strings. The last case checks the four texts that ZadanieHomograficzne returns
// together.
struct WierszSzablonu {
    std::string nazwa;
    std::string wynik, oczekiwany;
};
class SzablonTest : public ::testing::TestWithParam<WierszSzablonu> {};

TEST_P(SzablonTest, TheTemplateWritesTheFormula)
{
    EXPECT_EQ(GetParam().wynik, GetParam().oczekiwany);
}

const std::string x = "x";
// Coefficients 1 and -1 lose their digit and zero terms vanish, but a lone 0 stays. An inverse
// undoes the shift first: 3x-2 gives (x+2)/3, and a negative factor puts its minus in front. Slope
// 0 gives an empty text. Roots keep a positive divisor, so -2 and -1 give (-1-x)/2, and the sign
// of the factor turns the bound. Hiperbola2 subtracts its second number. ZamienZmienne swaps both
// names at once and leaves the x inside exp alone.
INSTANTIATE_TEST_SUITE_P(
    Wzory, SzablonTest,
    ::testing::Values(WierszSzablonu{"LinearOne", Liniowa(1, -2, x), "x-2"},
                      WierszSzablonu{"LinearMinusOne", Liniowa(-1, 0, x), "-x"},
                      WierszSzablonu{"LinearConstant", Liniowa(0, 2, x), "2"},
                      WierszSzablonu{"LinearNegativeConstant", Liniowa(0, -1, x), "-1"},
                      WierszSzablonu{"LinearZero", Liniowa(0, 0, x), "0"},
                      WierszSzablonu{"LinearBoth", Liniowa(-2, -2, x), "-2x-2"},
                      WierszSzablonu{"InverseOnePlus", LiniowaOdwrotna(1, 2, x), "x-2"},
                      WierszSzablonu{"InverseMinusOnePlus", LiniowaOdwrotna(-1, 2, x), "-(x-2)"},
                      WierszSzablonu{"InverseThreeMinus", LiniowaOdwrotna(3, -2, x), "(x+2)/3"},
                      WierszSzablonu{"InverseMinusThreePlus", LiniowaOdwrotna(-3, 2, x), "-(x-2)/3"},
                      WierszSzablonu{"InverseMinusOneZero", LiniowaOdwrotna(-1, 0, x), "-x"},
                      WierszSzablonu{"InverseMinusThreeZero", LiniowaOdwrotna(-3, 0, x), "-x/3"},
                      WierszSzablonu{"ConstantHasNoInverse", LiniowaOdwrotna(0, 2, x), ""},
                      WierszSzablonu{"Quadratic", Kwadratowa(2, 3, x), "2x^2+3"},
                      WierszSzablonu{"QuadraticMinusOne", Kwadratowa(-1, 1, x), "-x^2+1"},
                      WierszSzablonu{"RootTwoThree", Pierwiastek(2, 3, x), "sqr((x-3)/2)"},
                      WierszSzablonu{"RootThreeMinusTwo", Pierwiastek(3, -2, x), "sqr((x+2)/3)"},
                      WierszSzablonu{"RootMinusTwoMinusOne", Pierwiastek(-2, -1, x), "sqr((-1-x)/2)"},
                      WierszSzablonu{"RootMinusOnePlus", Pierwiastek(-1, 2, x), "sqr(2-x)"},
                      WierszSzablonu{"RootMinusOneMinus", Pierwiastek(-1, -2, x), "sqr(-x-2)"},
                      WierszSzablonu{"RootMinusTwoZero", Pierwiastek(-2, 0, x), "sqr(-x/2)"},
                      WierszSzablonu{"BoundUp", WarunekPierwiastka(3, -2, x), "x>=-2"},
                      WierszSzablonu{"BoundDown", WarunekPierwiastka(-2, -1, x), "x<=-1"},
                      WierszSzablonu{"HyperbolaShifted", Hiperbola1(2, 3, x), "2/(x+3)"},
                      WierszSzablonu{"HyperbolaShiftedMinus", Hiperbola1(-1, -2, x), "-1/(x-2)"},
                      WierszSzablonu{"HyperbolaBound", WarunekHiperboli1(3, x), "x <> -3"},
                      WierszSzablonu{"HyperbolaBoundZero", WarunekHiperboli1(0, x), "x <> 0"},
                      WierszSzablonu{"HyperbolaLifted", Hiperbola2(2, 3, x), "2/x-3"},
                      WierszSzablonu{"HyperbolaLiftedMinus", Hiperbola2(2, -3, x), "2/x+3"},
                      WierszSzablonu{"SwapEveryX", ZamienZmienne("y=x^2+x", "x", "y"), "x=y^2+y"},
                      WierszSzablonu{"SwapLeavesWords", ZamienZmienne("y=exp(x)+sqr(x)", "x", "y"), "x=exp(y)+sqr(y)"},
                      WierszSzablonu{"SwapLongNames", ZamienZmienne("v=2t+1", "t", "v"), "t=2v+1"}),
    NazwaWiersza());

TEST(Homograficzne, TheBoundsAreReducedWithAPositiveDenominator)
{
    // The numbers a, b, c make ax/(bx+c). Here 3x+4 = 0 gives the bound -4/3. Solving y(3x+4) = 2x
    // for x gives -4y/(3y-2), hence the inverse and its own bound 2/3.
    const Homograficzna h = ZadanieHomograficzne(2, 3, 4, "x");
    EXPECT_EQ(h.wzor, "2x/(3x+4)");
    EXPECT_EQ(h.warunek, "x <> -4/3");
    EXPECT_EQ(h.odwrotna, "-4x/(3x-2)");
    EXPECT_EQ(h.warunekOdwrotnej, "x <> 2/3");
    // With b negative both bounds are quotients of two negative numbers: -3/-2 becomes 3/2 and
    // -1/-2 becomes 1/2. The formulas themselves keep -2x in the denominator.
    const Homograficzna m = ZadanieHomograficzne(-1, -2, 3, "x");
    EXPECT_EQ(m.wzor, "-x/(-2x+3)");
    EXPECT_EQ(m.warunek, "x <> 3/2");
    EXPECT_EQ(m.odwrotna, "-3x/(-2x+1)");
    EXPECT_EQ(m.warunekOdwrotnej, "x <> 1/2");
    // -4/2 reduces to a whole number, so no denominator is written.
    EXPECT_EQ(ZadanieHomograficzne(2, 2, 4, "x").warunek, "x <> -2");
    // The inverse's numerator is -c, here 1, and the digit 1 is left out before x.
    EXPECT_EQ(ZadanieHomograficzne(1, 1, -1, "x").odwrotna, "x/(x-1)");
}

}  // namespace
}  // namespace narvoA::odwzorowania
