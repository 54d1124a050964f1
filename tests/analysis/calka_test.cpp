// The trapezoid rule of the integral key and the format of its result.
#include "analysis/calka.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/liczby.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Checks the trapezoid rule by running its result on through the step that picks the decimal
// places and the step that writes the text. The points and area from PoliczTrapezy go to
// MiejscaCalki, and the place count goes with the area to ZapiszCalke. The fixture sets the global
// decimal separator to a comma for each test and puts the old one back, so expected texts are
// written with a comma.
class CalkaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        separator_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
    }
    void TearDown() override { SeparatorDziesietny = separator_; }
    std::string separator_;
};

struct WierszCalki {
    const char* nazwa;
    double (*f)(double);
    double a, b;
    int n;
    const char* wynik;
};

// CalkaTest already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CalkaFormatTest : public CalkaTest, public ::testing::WithParamInterface<WierszCalki> {};

TEST_P(CalkaFormatTest, TheAreaInThePlacesTheChangeAgainstOnePartFewerJustifies)
{
    const WierszCalki& w = GetParam();
    const FunkcjaCalki f = [&w](double x) { return std::optional<double>(w.f(x)); };
    const std::optional<Trapezy> t = PoliczTrapezy(f, w.a, w.b, w.n);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x.size(), static_cast<std::size_t>(w.n + 1));
    // Exact equality: the last division point must be b itself, with no rounding left over from
    // adding up steps.
    EXPECT_EQ(t->x.back(), w.b);
    const std::optional<int> miejsca = MiejscaCalki(f, *t, w.n);
    ASSERT_TRUE(miejsca);
    EXPECT_EQ(ZapiszCalke(t->pole, *miejsca), w.wynik);
}

// Two parts of exp(3x) on 0 to 2 give 0.5 + 20.09 + 201.71 = 222.3, while one part gives about
// 404, so no decimal is kept.
INSTANTIATE_TEST_SUITE_P(
    Calki, CalkaFormatTest,
    ::testing::Values(WierszCalki{"LineExactToTenPlaces", [](double x) { return x; }, 0, 1, 5, "0,500"},
                      WierszCalki{"SquareChangesInTheThirdPlace", [](double x) { return x * x; }, 0, 1, 5, "0,3"},
                      WierszCalki{"SquareOnZeroToThreeNearNine", [](double x) { return x * x; }, 0, 3, 100, "9,000"},
                      WierszCalki{"ManyPartsSkipTheComparison", [](double x) { return x * x; }, 0, 1, 301, "0,333"},
                      WierszCalki{"CoarseChangeGivesNoPlaces", [](double x) { return std::exp(3 * x); }, 0, 2, 2,
                                  "222"},
                      WierszCalki{"EmptyIntervalIsZero", [](double x) { return x; }, 2, 2, 5, "0,000"},
                      WierszCalki{"NegativeArea", [](double x) { return -x; }, 0, 1, 5, "-0,500"}),
    NazwaWiersza{});

TEST_F(CalkaTest, AnUndefinedDivisionPointGivesNoIntegral)
{
    const FunkcjaCalki f = [](double x) { return x == 0 ? std::nullopt : std::optional<double>(1 / x); };
    EXPECT_FALSE(PoliczTrapezy(f, -1, 1, 2));
    // T_{n-1} meets the pole where T_n does not.
    const std::optional<Trapezy> t = PoliczTrapezy(f, -1, 1, 3);
    ASSERT_TRUE(t);
    const FunkcjaCalki g = [](double x) { return x > -0.1 && x < 0.1 ? std::nullopt : std::optional<double>(x); };
    // Three parts divide at -2, -2/3, 2/3 and 2, all defined; two parts would divide at 0, inside
    // the gap of g.
    const std::optional<Trapezy> u = PoliczTrapezy(g, -2, 2, 3);
    ASSERT_TRUE(u);
    EXPECT_FALSE(MiejscaCalki(g, *u, 3));
}

TEST_F(CalkaTest, ThePartsAreClampedToTheirRange)
{
    EXPECT_EQ(CzesciCalki(1), 2);
    EXPECT_EQ(CzesciCalki(0.5), 2);
    // The sign is dropped and the fraction cut off, not rounded: -7.9 gives 7.
    EXPECT_EQ(CzesciCalki(-7.9), 7);
    EXPECT_EQ(CzesciCalki(25000), 20000);
    EXPECT_EQ(CzesciCalki(std::nan("")), 2);
}

TEST_F(CalkaTest, TheLessonHasItsTwentyNineLines)
{
    const std::string t = LekcjaCalki();
    int wiersze = 0;
    for (std::size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p + 2))
        ++wiersze;
    EXPECT_EQ(wiersze, 29);
    // The literal is split because a hex escape takes in every hex digit after it, and the next
    // letters, a and c, are such digits.
    EXPECT_EQ(t.rfind("oznaczonej z dowoln\xB9 dok\xB3"
                      "adno\x9C"
                      "ci\xB9.\r\n",
                      std::string::npos) != std::string::npos,
              true);
}

}  // namespace
}  // namespace narvoA
