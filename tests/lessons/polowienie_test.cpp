// The bisection method: the accuracy box, the checks, the three endings and
// the runs that could never end.
#include <cmath>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "lessons/rownania/polowienie.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// One row: the text typed, the text the box shows afterwards, the number read from it and its
// count of decimals.
struct WierszEps {
    const char* nazwa;
    const char* wpisany;
    const char* pokazany;
    double eps;
    int miejsca;
};

class DokladnoscTest : public ::testing::TestWithParam<WierszEps> {
protected:
    // The separator is a global, so it is set before each row; otherwise the reading would depend
    // on the test run before.
    void SetUp() override { SeparatorDziesietny = ","; }
};

TEST_P(DokladnoscTest, EpsTakesTheForm0Comma0Then1)
{
    const auto& w = GetParam();
    const Dokladnosc d = CzytajDokladnosc(w.wpisany);
    EXPECT_EQ(d.tekst, w.pokazany);
    EXPECT_DOUBLE_EQ(d.eps, w.eps);
    EXPECT_EQ(d.miejsca, w.miejsca);
}

// The last digit typed turns into 1 whatever it was, and input without a usable fraction falls
// back to 0,1. The row with two separators keeps its form but reads as eps 0, the value that
// SprawdzDane answers with a message in the last test.
INSTANTIATE_TEST_SUITE_P(Polowienie, DokladnoscTest,
                         ::testing::Values(WierszEps{"Hundredth", "0,01", "0,01", 0.01, 2},
                                           WierszEps{"LastDigitBecomesOne", "0,05", "0,01", 0.01, 2},
                                           WierszEps{"ZerosEndInOne", "0,000", "0,001", 0.001, 3},
                                           WierszEps{"ZeroBecomesTenth", "0", "0,1", 0.1, 1},
                                           WierszEps{"EmptyBecomesTenth", "", "0,1", 0.1, 1},
                                           WierszEps{"OneOrMoreBecomesTenth", "5", "0,1", 0.1, 1},
                                           WierszEps{"TwoSeparatorsReadZero", "0,,0", "0,,1", 0, 2}),
                         NazwaWiersza());

// With 3 decimals the interval must shrink to 0.001 / 10 = 0.0001; with 14 decimals the tolerance
// is eps itself, 1E-14.
TEST(Polowienie, ToleranceIsATenthOfEpsBelowFourteenDecimals)
{
    EXPECT_DOUBLE_EQ(Tolerancja({"0,001", 0.001, 3}), 0.0001);
    EXPECT_DOUBLE_EQ(Tolerancja({"0,00000000000001", 1E-14, 14}), 1E-14);
}

// Runs the method to its end as the window does without animation.
KoniecPolowienia Uruchom(Polowienie& p)
{
    // Srodek must come first in each round: it computes the midpoint and says whether the run ends
    // there, and Polowa then keeps one half. The loop has no limit of its own, so it relies on
    // Srodek to report an ending. No Polowa follows the last midpoint, so a and b stay as they
    // were around it.
    for (;;) {
        const KoniecPolowienia k = p.Srodek();
        if (k != KoniecPolowienia::Brak) return k;
        p.Polowa();
    }
}

// The method is given the values at both ends along with the function, so they are computed here
// from the same f.
Polowienie Na(FunkcjaRownania f, double a, double b, double tolerancja)
{
    return Polowienie(f, a, b, f(a), f(b), tolerancja);
}

// The interval has length 2 / 2^(n-1) at the n-th midpoint. For 0.001 the first length below it is
// 2 / 2^11 = 0.00098, so the 12th midpoint ends the run.
TEST(Polowienie, SquareRootOfTwoToTwoAndThreeDecimals)
{
    SeparatorDziesietny = ",";
    const auto f = [](double x) { return x * x - 2; };
    auto setna = Na(f, 0, 2, 0.001);
    EXPECT_EQ(Uruchom(setna), KoniecPolowienia::Przyblizone);
    EXPECT_EQ(setna.iteracje, 12);
    EXPECT_EQ(FormatStaly(setna.c, 2), "1,41");
    auto tysieczna = Na(f, 0, 2, 0.0001);
    EXPECT_EQ(Uruchom(tysieczna), KoniecPolowienia::Przyblizone);
    // 2 / 2^15 is the first length below 0.0001: the 16th midpoint ends.
    EXPECT_EQ(tysieczna.iteracje, 16);
    EXPECT_EQ(FormatStaly(tysieczna.c, 3), "1,414");
}

TEST(Polowienie, ExactZeroAtTheFirstMidpoint)
{
    auto p = Na([](double x) { return x; }, -1, 1, 0.001);
    EXPECT_EQ(Uruchom(p), KoniecPolowienia::Dokladne);
    EXPECT_EQ(p.iteracje, 1);
    EXPECT_EQ(p.c, 0);
}

// The sign test alone would move a off its zero and end next to b.
TEST(Polowienie, AZeroAtAnEndOfTheIntervalIsThatEnd)
{
    const auto f = [](double x) { return x; };
    auto lewy = Na(f, 0, 1, 0.001);
    EXPECT_EQ(Uruchom(lewy), KoniecPolowienia::Dokladne);
    EXPECT_EQ(lewy.c, 0);
    auto prawy = Na(f, -1, 0, 0.001);
    EXPECT_EQ(Uruchom(prawy), KoniecPolowienia::Dokladne);
    EXPECT_EQ(prawy.c, 0);
}

// Midpoint 0.5 gives -0.2, the same sign as f(0) = -0.7, so a moves there and Polowa returns
// false. Midpoint 0.75 gives 0.05, so the change of sign lies to its left: b moves and Polowa
// returns true.
TEST(Polowienie, SignTestKeepsTheHalfWithTheChangeOfSign)
{
    auto p = Na([](double x) { return x - 0.7; }, 0, 1, 0.001);
    p.Srodek();
    EXPECT_FALSE(p.Polowa());
    EXPECT_EQ(p.a, 0.5);
    p.Srodek();
    EXPECT_TRUE(p.Polowa());
    EXPECT_EQ(p.b, 0.75);
}

TEST(Polowienie, ReciprocalConvergesOnItsPole)
{
    SeparatorDziesietny = ",";
    const auto f = [](double x) { return x == 0 ? kWartoscNieokreslona : 1 / x; };
    auto p = Na(f, -1, 1, 0.001);
    p.Srodek();  // f(0) is undefined: 1E10 takes part in the sign test
    EXPECT_TRUE(p.Polowa());
    EXPECT_EQ(Uruchom(p), KoniecPolowienia::Przyblizone);
    EXPECT_EQ(FormatStaly(p.c, 2), "-0,00");
    EXPECT_TRUE(PunktNieciaglosci(std::nullopt));
    EXPECT_TRUE(PunktNieciaglosci(-1.5));
    EXPECT_FALSE(PunktNieciaglosci(-0.0071));
}

// Near 100 neighbouring doubles are 1.4E-14 apart: the interval never gets
// shorter than 1E-14 and c lands on an end.
TEST(Polowienie, EndsWhereDoublesCannotHalveTheInterval)
{
    // The sine changes sign once between 100 and 101, at 32 times pi, about 100.53. About 46
    // halvings bring a length of 1 down to the distance between neighbouring doubles there, so the
    // run has to end by Granica before the limit on iterations.
    const auto f = [](double x) { return std::sin(x); };
    auto p = Na(f, 100, 101, 1E-14);
    EXPECT_EQ(Uruchom(p), KoniecPolowienia::Granica);
    EXPECT_TRUE(p.c == p.a || p.c == p.b);
    EXPECT_NEAR(p.c, 32 * std::acos(-1.0), 1E-12);
    EXPECT_LT(p.iteracje, Polowienie::kMaksIteracji);
}

TEST(Polowienie, ChecksOfTheDataInTheirOrder)
{
    // The messages are compared in Polish, so the global language is set first.
    Jezyk = 1;
    const auto znaki = SprawdzDane(1.0, 1.0, 0.01, "-1", "1");
    ASSERT_TRUE(znaki);
    // The comparison starts at the first line break, so the line before it is left out. A text
    // without a break would make substr throw.
    EXPECT_EQ(znaki->tekst.substr(znaki->tekst.find("\r\n")),
              "\r\nW przedziale (-1;1) funkcja nie ma miejsc zerowych.");
    EXPECT_EQ(znaki->ikona, IkonaKomunikatu::Informacja);
    EXPECT_TRUE(SprawdzDane(0.0, 0.0, 0.01, "0", "0")) << "two zeros are equal signs";
    // A missing value at one end brings a box even when the signs differ, and this one has no
    // icon.
    const auto nieokreslona = SprawdzDane(std::nullopt, -1.0, 0.01, "0", "1");
    ASSERT_TRUE(nieokreslona);
    EXPECT_EQ(nieokreslona->ikona, IkonaKomunikatu::Brak);
    EXPECT_TRUE(SprawdzDane(std::nullopt, 1.0, 0.01, "0", "1")) << "undefined counts as positive";
    // The signs differ here, so the message can come from eps alone. The last call has differing
    // signs and a positive eps, and no message means the data are accepted.
    const auto eps = SprawdzDane(-1.0, 1.0, 0, "0", "1");
    ASSERT_TRUE(eps);
    EXPECT_EQ(eps->tekst, "Liczba epsilon musi by\xe6 wi\xeaksza od zera. Popraw.");
    EXPECT_FALSE(SprawdzDane(-1.0, 1.0, 0.01, "0", "1"));
}

}  // namespace
}  // namespace narvoA
