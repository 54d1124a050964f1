// The charts of AnalizaPrzebiegu without a window: a relation analysed as
// the draw command does it over -4..4, then charted into a recorder; the
// verdicts for the formula box; the hatching grid; the sign and
// monotonicity bands of a sample table.
#include "analysis/przebieg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/analiza_dziedziny.h"
#include "analysis/miejsca_zerowe.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/tokeny.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "graphs/dziedzina.h"
#include "analysis/widok_domyslny.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Stands in for the drawing surface: it keeps every dot, circle and rectangle in call order, so a
// test can read back the geometry. The integer argument of a dot is dropped, so no test here can
// check it.
struct Zapis : RysunekPrzebiegu {
    struct Kolko {
        double x;
        bool pelne;
    };
    void Kropka(double x, double y, int) override { kropki.push_back({x, y}); }
    void Kolko(double x, bool pelne) override { kolka.push_back({x, pelne}); }
    // The corners keep the argument order, so the tests read r[0] and r[2] as x and r[1] and r[3]
    // as y.
    void Prostokat(double x1, double y1, double x2, double y2) override { prostokaty.push_back({x1, y1, x2, y2}); }

    // Dots on the axis: the smallest and the largest x.
    std::pair<double, double> Zakres() const
    {
        // The limits start reversed, so with no dots the result is {1e9, -1e9}. Check that kropki
        // is not empty before reading it as a real range.
        double a = 1e9, b = -1e9;
        for (auto [x, y] : kropki) {
            a = std::min(a, x);
            b = std::max(b, x);
        }
        return {a, b};
    }
    // Writes the circles as one string in the order they were drawn, "*" for a filled one and "o"
    // for a hollow one. Hollow circles at -2 and 2 give "o-2 o2". Rounding to two places keeps a
    // boundary found numerically from failing on its last digits.
    std::string Kolka() const
    {
        std::string t;
        for (const auto& k : kolka)
            t += (t.empty() ? "" : " ") + std::string(k.pelne ? "*" : "o") + FormatOgolny(ZaokraglijParzyscie(k.x, 2));
        return t;
    }
    std::vector<std::pair<double, double>> kropki;
    // The word struct is needed here: the method Kolko hides the nested type of the same name.
    std::vector<struct Kolko> kolka;
    std::vector<std::vector<double>> prostokaty;
};

class PrzebiegTest : public ::testing::Test {
protected:
    // The formula text, its counter and the y slot are globals that outlive a test, so each test
    // has to start from the same view and empty text.
    void SetUp() override
    {
        WidokDomyslny();
        TekstWzoru.clear();
        LiczbaPunktowWzoru = 0;
        WartoscY = 0;
    }
    // The domain analysis of the draw command, then the chart in dots.
    StanPrawdy Wykres(const std::string& wzor, bool pasmo = false)
    {
        // The formula goes into a global because Ocena reads it from there after the chart, as
        // does the call of WykresPrawdy below.
        WzorBiezacy = wzor;
        WzorGotowy = WzorGotowyN = false;
        std::string kopia = wzor;
        AnalizaDziedziny(nullptr, kopia);
        UstawieniaPrawdy u;
        u.pasmo = pasmo;
        return WykresPrawdy(WzorBiezacy, u, zapis);
    }
    // Judges the formula last given to Wykres, so s must come from that same call. In
    // Ocena(Wykres(...), ...) this holds because the argument is evaluated before the body runs.
    Werdykt Ocena(const StanPrawdy& s, const std::string& pole, bool trybZbiorow = false)
    {
        UstawieniaWerdyktu u;
        u.trybZbiorow = trybZbiorow;
        // Only a bare "=" makes an equation: "x^2=-1" counts, while "x^2>=0" and "x<>1" do not, as
        // they contain "<" or ">".
        u.rownosc = WzorBiezacy.find_first_of("<>") == std::string::npos && WzorBiezacy.find('=') != std::string::npos;
        Wzor f(WzorBiezacy);
        return WerdyktPrawdy(s, pole, u, [&f](double x) { return f.Wartosc(x); });
    }
    // GoogleTest builds a new fixture for each test, so this starts empty; several charts within
    // one test add up in it.
    Zapis zapis;
};

struct WierszPrawdy {
    const char* nazwa;
    const char* wzor;
    double od, doX;  // the dots on the axis run from od to doX (none when od > doX)
    const char* kolka;
};

// WithParamInterface adds GetParam to the shared fixture without bringing in a second
// ::testing::Test base, which TestWithParam would do.
class WykresPrawdyTest : public PrzebiegTest, public ::testing::WithParamInterface<WierszPrawdy> {};

TEST_P(WykresPrawdyTest, DotsWhereTheRelationHoldsAndItsBoundaryCircles)
{
    const WierszPrawdy& w = GetParam();
    const StanPrawdy s = Wykres(w.wzor);
    // A row with od > doX, such as 1 and 0, expects no dots at all; its range must not be read.
    if (w.od <= w.doX) {
        ASSERT_FALSE(zapis.kropki.empty());
        EXPECT_NEAR(zapis.Zakres().first, w.od, 1e-9);
        EXPECT_NEAR(zapis.Zakres().second, w.doX, 1e-9);
        EXPECT_TRUE(s.prawda);
    } else {
        EXPECT_TRUE(zapis.kropki.empty());
    }
    EXPECT_EQ(zapis.Kolka(), w.kolka);
    for (auto [x, y] : zapis.kropki)
        EXPECT_EQ(y, 0);
}

// An excluded end shows in both columns: for x^2<4 the last dot is 1.96, one step of 0.04 short of
// the hollow circle at 2. For two rays the dots reach from -4 to 4, so the circles alone tell
// where the rays end.
INSTANTIATE_TEST_SUITE_P(Relacje, WykresPrawdyTest,
                         ::testing::Values(WierszPrawdy{"OpenInterval", "x^2<4", -1.96, 1.96, "o-2 o2"},
                                           WierszPrawdy{"ClosedRays", "x^2>=4", -4, 4, "*-2 *2"},
                                           WierszPrawdy{"ClosedInterval", "x^2<=9", -3, 3, "*-3 *3"},
                                           WierszPrawdy{"OpenRays", "x^2>9", -4, 4, "o-3 o3"},
                                           WierszPrawdy{"NotEqual", "x<>1", -4, 4, "o1"},
                                           WierszPrawdy{"Equation", "x=1", 1, 1, "*1"},
                                           WierszPrawdy{"RootEndInTheSet", "sqr(x)>=0", 0, 4, "*0"},
                                           WierszPrawdy{"PoleOutOfTheSet", "1/x>0", 0.04, 4, "o0"},
                                           WierszPrawdy{"NowhereTrue", "x^2<0", 1, 0, ""}),
                         NazwaWiersza{});

TEST_F(PrzebiegTest, OnlyNotEqualAndEqualPointsAreListed)
{
    const StanPrawdy s = Wykres("x<>1");
    EXPECT_TRUE(s.wpisano);
    EXPECT_EQ(TekstWzoru, "------------------------------\r\nx1<>1      \r\n");

    // Emptied so that whatever is found afterwards can only come from the second relation.
    TekstWzoru.clear();
    EXPECT_FALSE(Wykres("x^2<4").wpisano);
    EXPECT_EQ(TekstWzoru, "");
}

TEST_F(PrzebiegTest, TheBandFormDrawsPiecesOnTheAxisInsteadOfDots)
{
    Wykres("x^2<4", true);
    EXPECT_TRUE(zapis.kropki.empty());
    ASSERT_FALSE(zapis.prostokaty.empty());
    // Each piece must stay within the solution and straddle the axis, with one y below 0 and the
    // other above.
    for (const auto& r : zapis.prostokaty) {
        EXPECT_GE(r[0], -2);
        EXPECT_LE(r[2], 2);
        EXPECT_LT(r[1], 0);
        EXPECT_GT(r[3], 0);
    }
}

TEST_F(PrzebiegTest, AnUndefinedValueIsNeverTrue)
{
    // The engine leaves 1E10 where sqr(x) is undefined: no dot there.
    const StanPrawdy s = Wykres("sqr(x)<1");
    EXPECT_GE(zapis.Zakres().first, 0);
    // From x = 1 on the root is defined but no longer below 1, so the view also holds points where
    // the relation is plainly false.
    EXPECT_TRUE(s.falsz);
}

// wzor is the relation charted, pole the text in the box before the verdict. They differ when the
// box already carries a verdict.
struct WierszWerdyktu {
    const char* nazwa;
    const char* wzor;
    const char* pole;
    const char* wynik;  // the box afterwards; "" when it stays
    bool pozaWidokiem;
};

class WerdyktTest : public PrzebiegTest, public ::testing::WithParamInterface<WierszWerdyktu> {};

TEST_P(WerdyktTest, TheVerdictAppendedToTheBox)
{
    const WierszWerdyktu& w = GetParam();
    const Werdykt v = Ocena(Wykres(w.wzor), w.pole);
    // No new text and an empty text compare alike here, which is why "" in the table can mean that
    // the box stays.
    EXPECT_EQ(v.pole.value_or(""), w.wynik);
    EXPECT_EQ(v.pozaWidokiem, w.pozaWidokiem);
}

// A trailing space in the box does not widen the gap before the verdict, and a box that already
// has its verdict gets no second one. x>100 fails all over -4..4 yet holds further out, so it
// raises pozaWidokiem instead of "false(0)".
INSTANTIATE_TEST_SUITE_P(
    Werdykty, WerdyktTest,
    ::testing::Values(WierszWerdyktu{"FalseEverywhere", "x^2+1<0", "x^2+1<0 ", "x^2+1<0   false(0)", false},
                      WierszWerdyktu{"FalseOnlyOnce", "x^2+1<0", "x^2+1<0   false(0)", "", false},
                      WierszWerdyktu{"TrueEverywhere", "x^2>=0", "x^2>=0", "x^2>=0   true(1)", false},
                      WierszWerdyktu{"TrueOnlyOnce", "x^2>=0", "x^2>=0   true(1)", "", false},
                      WierszWerdyktu{"TrueBeyondTheView", "x>100", "x>100", "", true},
                      WierszWerdyktu{"PartlyTrue", "x^2<4", "x^2<4", "", false},
                      WierszWerdyktu{"EquationWithoutRootsStaysQuiet", "x^2=-1", "x^2=-1", "", false}),
    NazwaWiersza{});

TEST_F(PrzebiegTest, SetModeVerdicts)
{
    const std::string pusty(1, static_cast<char>(Znak::ZbiorPusty));
    const std::string R(1, static_cast<char>(Znak::Rzeczywiste));
    // Set mode is switched on in two places, this global and the third argument of Ocena.
    TrybZbiorow = true;
    EXPECT_EQ(Ocena(Wykres("x^2<0"), "A", true).pole.value_or(""), "A=" + pusty);
    EXPECT_EQ(Ocena(Wykres("x^2>=0"), "A", true).pole.value_or(""), "A=" + R);
    EXPECT_EQ(Ocena(Wykres("x^2>=0"), R, true).pole.value_or(""), "") << "R is not said twice";
    const std::string zawiera = "A" + std::string(1, static_cast<char>(Znak::Zawieranie)) + "B";
    EXPECT_EQ(Ocena(Wykres("x^2<4"), zawiera, true).pole.value_or(""), zawiera + "        (0)");
}

TEST_F(PrzebiegTest, TheHatchingFillsTheRegionAboveTheParabola)
{
    // y > x^2 with y as the engine's y slot.
    const std::string wzor = std::string(1, static_cast<char>(Znak::ZmiennaY)) + ">x^2";
    UstawieniaKreskowania u;
    const int n = Kreskowanie(wzor, u, zapis);
    // At 0.1 apart there are 81 columns from -4 to 4, so the bound is 4860. The dots above the
    // parabola would be far fewer: the result counts the grid points tried, not those drawn.
    EXPECT_GT(n, 81 * 60);
    ASSERT_FALSE(zapis.kropki.empty());
    for (auto [x, y] : zapis.kropki)
        EXPECT_GT(y, x * x - 1e-9) << x;
    // Rows 0.1 apart from below the bottom edge; columns from -4.
    EXPECT_NEAR(PierwszyWiersz(u), -3.1, 1e-9);
    // A separate recorder keeps the shifted grid apart, so the two sets can be compared dot by
    // dot.
    Zapis przesuniety;
    u.przesuniecie = 0.01;
    Kreskowanie(wzor, u, przesuniety);
    ASSERT_EQ(przesuniety.kropki.size(), zapis.kropki.size());
    EXPECT_NEAR(przesuniety.kropki[0].first - zapis.kropki[0].first, 0.01, 1e-12);
}

TEST_F(PrzebiegTest, TheHatchingOfTheFirstQuadrantViewSkipsNegativeRows)
{
    // y<x also holds for many points below the axis, so rows with negative y would show up here if
    // they were not left out.
    UstawieniaKreskowania u;
    u.pelny = false;
    Kreskowanie(std::string(1, static_cast<char>(Znak::ZmiennaY)) + "<x", u, zapis);
    ASSERT_FALSE(zapis.kropki.empty());
    for (auto [x, y] : zapis.kropki)
        EXPECT_GE(y, 0);
}

struct WierszKroku {
    const char* nazwa;
    double zoom, mnoznik;
    bool calkowite;
    double krok;
};

class KrokKreskowaniaTest : public ::testing::TestWithParam<WierszKroku> {};

TEST_P(KrokKreskowaniaTest, GridStepByZoom)
{
    UstawieniaKreskowania u;
    u.skalaUkladu = GetParam().zoom;
    u.mnoznik = GetParam().mnoznik;
    u.calkowite = GetParam().calkowite;
    EXPECT_DOUBLE_EQ(KrokKreskowania(u), GetParam().krok);
}

// Without calkowite the step is a tenth of zoom times mnoznik: 0.1 * 4 * 2 = 0.8. With it the same
// zoom and multiplier give 2, but a zoom of 0.5 still gives a step below one.
INSTANTIATE_TEST_SUITE_P(
    Kroki, KrokKreskowaniaTest,
    ::testing::Values(WierszKroku{"Tenth", 1, 1, false, 0.1}, WierszKroku{"TenthOfTheZoom", 4, 2, false, 0.8},
                      WierszKroku{"WholeBelowOne", 0.5, 1, true, 0.5}, WierszKroku{"WholeAtTwo", 2, 1, true, 1},
                      WierszKroku{"WholeAtFour", 4, 2, true, 2}, WierszKroku{"WholeAtThirtyTwo", 32, 1, true, 8}),
    NazwaWiersza{});

// Samples of f over -4..4 in steps of 0.04, NaN where f is undefined.
template <class F>
std::pair<std::vector<double>, std::vector<double>> Probki(F f)
{
    std::vector<double> xs, ys;
    // Both ends are included, which makes 201 samples. Taking x from i each time avoids the
    // rounding error that repeated adding of 0.04 would build up.
    for (int i = 0; i <= 200; ++i) {
        const double x = -4 + i * 0.04;
        xs.push_back(x);
        ys.push_back(f(x));
    }
    return {xs, ys};
}

TEST_F(PrzebiegTest, TheSignBandsChangeSidesAtTheZerosOfXSquaredMinusOne)
{
    auto [xs, ys] = Probki([](double x) { return x * x - 1; });
    WykresPasm(RodzajPasm::Znak, xs, ys, UstawieniaPasm{}, zapis);
    ASSERT_FALSE(zapis.prostokaty.empty());
    for (const auto& r : zapis.prostokaty) {
        // The middle decides the side, since an edge may lie right on a zero. At 2 the value is 3
        // and the band goes up; at 0 it is -1 and the band goes down.
        const double srodek = (r[0] + r[2]) / 2;
        EXPECT_EQ(r[3] > 0, std::fabs(srodek) > 1) << srodek;
        EXPECT_EQ(r[1], 0);
    }
    // A dot at each change of sign, and one where the chart starts.
    ASSERT_EQ(zapis.kropki.size(), 3u);
    // Index 0 is the dot at the start of the chart. The tolerance is a little more than one sample
    // step, so the dot may sit on the sample next to the zero.
    EXPECT_NEAR(zapis.kropki[1].first, -1, 0.05);
    EXPECT_NEAR(zapis.kropki[2].first, 1, 0.05);
}

TEST_F(PrzebiegTest, TheMonotonicityBandsOfXCubedMinusThreeXTurnAtPlusMinusOne)
{
    auto [xs, ys] = Probki([](double x) { return x * x * x - 3 * x; });
    WykresPasm(RodzajPasm::Monotonicznosc, xs, ys, UstawieniaPasm{}, zapis);
    ASSERT_EQ(zapis.kropki.size(), 3u);
    // The turns sit on the axis.
    EXPECT_NEAR(zapis.kropki[1].first, -1, 0.05);
    // The curve itself is at y = 2 when x = -1; the dot marks only where the direction changes.
    EXPECT_EQ(zapis.kropki[1].second, 0);
    EXPECT_NEAR(zapis.kropki[2].first, 1, 0.05);
    // The slope 3x^2 - 3 is positive beyond -1 and 1 and negative between them, so rising pieces
    // lie above the axis and falling ones below.
    for (const auto& r : zapis.prostokaty) {
        const double srodek = (r[0] + r[2]) / 2;
        EXPECT_EQ(r[3] > 0, std::fabs(srodek) > 1) << srodek;
    }
}

TEST_F(PrzebiegTest, BandsSkipSamplesWithoutAValue)
{
    auto [xs, ys] = Probki([](double x) { return x < 0 ? std::nan("") : x; });
    const int n = WykresPasm(RodzajPasm::Monotonicznosc, xs, ys, UstawieniaPasm{}, zapis);
    // The result is one less than the 201 samples, although about half of them are NaN: skipped
    // samples still count.
    EXPECT_EQ(n, 200);
    for (const auto& r : zapis.prostokaty)
        EXPECT_GE(r[0], 0);
    // Empty tables are valid input and give 0, not -1.
    EXPECT_EQ(WykresPasm(RodzajPasm::Znak, {}, {}, UstawieniaPasm{}, zapis), 0);
}

}  // namespace
}  // namespace narvoA
