// The family texts, the family values and the common points of two circles:
// tables of cases with the locale's comma as the decimal separator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "graphs/przeciecia_okregow.h"
#include "graphs/rodziny_wartosci.h"
#include "graphs/rodziny_wzory.h"
#include "graphs/stozkowe.h"

namespace narvoA {
namespace {

// Checks the family builders by the text they write and by the lines and directions they record.
// The fixture fixes the decimal comma, the variable names and the language, which the builders
// read from globals, and collects messages in a list instead of showing them. A builder gets its
// state through one context joined to the fixture's own objects, so a test calls it and then looks
// into those objects. The family values, the common points of circles and the fill styles need
// none of this and are tested as plain functions.
class RodzinyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zapisanySeparator_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
        Zmienna = "x";
        ZmiennaY = "y";
        Jezyk = 1;
        // The call hands back the previous handler, which is kept for TearDown. The new one
        // captures this fixture, so it must be taken out before the fixture is destroyed.
        stary_ = UstawPokazywanieKomunikatu([this](const std::string& t, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(t);
        });
    }
    void TearDown() override
    {
        SeparatorDziesietny = zapisanySeparator_;
        UstawPokazywanieKomunikatu(stary_);
    }

    StanOknaGlownego stan;
    Obiekty obiekty;
    // Built from the two members above, which must therefore be declared first. What a builder
    // records through it shows up in stan and obiekty.
    KontekstWzorow kontekst{stan, obiekty};
    // Texts of the messages, in the order they were raised.
    std::vector<std::string> komunikaty;

private:
    std::string zapisanySeparator_;
    PokazywanieKomunikatu stary_;
};

struct Przypadek {
    const char* opis;
    // Runs one builder on the string it is given; the arguments are fixed inside the lambda.
    std::function<void(std::string&)> buduj;
    const char* oczekiwany;
};

// Zero terms are left out, a coefficient of 1 is not written and -1 leaves a bare minus; other
// numbers get six decimals. The general quadratic is an exception and keeps its 0,000000*x^2.
TEST_F(RodzinyTest, BuildersWriteEachFamilyTermByTerm)
{
    KontekstWzorow& k = kontekst;
    const std::string x = "x";
    // The inverses are solved for y. For y = 2x-1 that is (x+1)/2. For y = -2x^2-3 the root holds
    // (x+3)/(-2), and the minus is moved to the top: (-x-3)/2. For cos(-3x-0,5)-2 it is -(arc
    // cos(x+2)+0,5)/(3). The trigonometric inverses write short numbers, such as 0,5, in place of
    // six decimals.
    const std::vector<Przypadek> przypadki = {
        {"line", [&](std::string& t) { WzorKlawisza1(2, -1, 0, t, x, k); }, "y=2,000000x-1,000000"},
        {"line y=x", [&](std::string& t) { WzorKlawisza1(1, 0, 0, t, x, k); }, "y=x"},
        {"line y=-x", [&](std::string& t) { WzorKlawisza1(-1, 0, 0, t, x, k); }, "y=-x"},
        {"constant", [&](std::string& t) { WzorKlawisza1(0, 3, 0, t, x, k); }, "y=3,000000"},
        {"inverse a=0", [&](std::string& t) { WzorKlawisza1Odwr(0, 1, t, x, k); }, "Nie istnieje funkcja odwrotna."},
        {"inverse a=1", [&](std::string& t) { WzorKlawisza1Odwr(1, 2, t, x, k); }, "y=x-2,000000"},
        {"inverse a=-1", [&](std::string& t) { WzorKlawisza1Odwr(-1, -2, t, x, k); }, "y=-x-2,000000"},
        {"inverse a=2", [&](std::string& t) { WzorKlawisza1Odwr(2, -1, t, x, k); }, "y=(x+1,000000)/2,000000"},
        {"inverse a=-2 b=0", [&](std::string& t) { WzorKlawisza1Odwr(-2, 0, t, x, k); }, "y=-x/2,000000"},
        {"vertex form", [&](std::string& t) { WzorKlawisza2(-1, -2, 0, t, x); }, "y=-(x+2,000000)^2"},
        {"vertex at 0", [&](std::string& t) { WzorKlawisza2(2, 0, -1, t, x); }, "y=2,000000x^2-1,000000"},
        {"flat parabola", [&](std::string& t) { WzorKlawisza2(0, 1, 5, t, x); }, "y=5,000000"},
        {"root", [&](std::string& t) { WzorKlawisza2Odwr(-2, 0, 0, t, x); }, "y=sqr(-x/2,000000)"},
        {"root shifted", [&](std::string& t) { WzorKlawisza2Odwr(1, 1, -3, t, x); }, "y=sqr(x+3,000000)+1,000000"},
        {"root a<0 q<0", [&](std::string& t) { WzorKlawisza2Odwr(-2, 0, -3, t, x); }, "y=sqr((-x-3,000000)/2,000000)"},
        {"root a=-1 q>0", [&](std::string& t) { WzorKlawisza2Odwr(-1, 0, 3, t, x); }, "y=sqr(-x+3,000000)"},
        {"homographic default", [&](std::string& t) { WzorKlawisza3(0, 1, 1, 0, t, x); }, "y=1,000000/x"},
        {"homographic full", [&](std::string& t) { WzorKlawisza3(2, 1, 1, -3, t, x); },
         "y=(2,000000x+1,000000)/(x-3,000000)"},
        {"homographic d<0", [&](std::string& t) { WzorKlawisza3(1, 0, 0, -2, t, x); }, "y=x/(-2,000000)"},
        {"power", [&](std::string& t) { WzorKlawisza4(1, -1, t, x); }, "y=x^(-1,000000)"},
        {"power a=0", [&](std::string& t) { WzorKlawisza4(0, 3, t, x); }, "y=0"},
        {"power n=1", [&](std::string& t) { WzorKlawisza4(3, 1, t, x); }, "y=3,000000x"},
        {"power inverse", [&](std::string& t) { WzorKlawisza4Odwr(2, 2, t, x); }, "y=(x/2,000000)^(1/2,000000)"},
        {"power inverse n=1", [&](std::string& t) { WzorKlawisza4Odwr(2, 1, t, x); }, "y=x/2,000000"},
        {"power inverse a=-1 n=1", [&](std::string& t) { WzorKlawisza4Odwr(-1, 1, t, x); }, "y=-x"},
        {"power inverse n=-1", [&](std::string& t) { WzorKlawisza4Odwr(1, -1, t, x); }, "y=x^(-1)"},
        {"power inverse n<0", [&](std::string& t) { WzorKlawisza4Odwr(-3, -2, t, x); },
         "y=(-x/3,000000)^(-1/2,000000)"},
        {"power inverse n=0", [&](std::string& t) { WzorKlawisza4Odwr(1, 0, t, x); }, "Nie istnieje funkcja odwrotna."},
        {"sine at 0", [&](std::string& t) { WzorKlawisza7do10(1, 0, 0, 0, "sin(", t, x); }, "y=sin(0)"},
        {"sine full", [&](std::string& t) { WzorKlawisza7do10(2, -1, 0.5, -1, "sin(", t, x); },
         "y=2,000000sin(-x+0,500000)-1,000000"},
        {"tangent q<0", [&](std::string& t) { WzorKlawisza7do10(-1, 2, -1, 0, "tg(", t, x); },
         "y=-tg(2,000000x-1,000000)"},
        {"cosine p=0 q>0", [&](std::string& t) { WzorKlawisza7do10(1, 0, 2, 0, "cos(", t, x); }, "y=cos(2,000000)"},
        {"cosine a=0", [&](std::string& t) { WzorKlawisza7do10(0, 1, 0, 4, "cos(", t, x); }, "y=4,000000"},
        {"arc sine", [&](std::string& t) { WzorKlawisza7do10Odwr(2, 1, 0, 1, "arc sin", t); }, "y=arc sin((x-1)/2)"},
        {"arc tangent", [&](std::string& t) { WzorKlawisza7do10Odwr(-2, -1, 1, 0, "arc tg", t); },
         "y=-(arc tg(x/(-2))-1)"},
        {"arc cosine p<0", [&](std::string& t) { WzorKlawisza7do10Odwr(1, -3, -0.5, -2, "arc cos", t); },
         "y=-(arc cos(x+2)+0,5)/(3)"},
        {"general line", [&](std::string& t) { WzorOgolnyTekst(1, -1, 1, 0, t, x, k); }, "-x+y=0"},
        {"general line, A=0", [&](std::string& t) { WzorOgolnyTekst(1, 0, 3, -2, t, x, k); }, "+3,000000y-2,000000=0"},
        {"general quadratic", [&](std::string& t) { WzorOgolnyTekst(2, 0, -1, 2, t, x, k); },
         "y=0,000000*x^2-x+2,000000"},
    };
    for (const auto& p : przypadki) {
        // A new, empty string for each case, so no text carries over.
        std::string tekst;
        p.buduj(tekst);
        EXPECT_EQ(tekst, p.oczekiwany) << p.opis;
    }
}

TEST_F(RodzinyTest, MissingTrigonometricInverseIsToldInTheLanguage)
{
    std::string tekst;
    // A zero factor in front of the sine makes the function constant, and so does a zero factor at
    // x in the cosine below. Neither can be inverted.
    WzorKlawisza7do10Odwr(0, 1, 0, 0, "arc sin", tekst);
    EXPECT_EQ(tekst, "Funkcja odwrotna nie istnieje.");
    Jezyk = 2;
    // The string still holds the Polish sentence here, so the exact match after this call also
    // shows that the builder replaces the text and does not append to it.
    WzorKlawisza7do10Odwr(1, 0, 0, 0, "arc cos", tekst);
    EXPECT_EQ(tekst, "The inverse function does not exist.");
    EXPECT_EQ(komunikaty,
              (std::vector<std::string>{"Funkcja odwrotna nie istnieje.", "The inverse function does not exist."}));
}

TEST_F(RodzinyTest, LineBuildersStoreTheLineAndItsDirection)
{
    // The text of the slope as typed. The builder passes it on as the text of the direction's
    // second component, checked at the end of this block.
    TekstyWspolczynnikow[1][0] = "2";
    std::string tekst;
    WzorKlawisza1(2, -1, 0, tekst, "x", kontekst);
    ASSERT_EQ(obiekty.LiczbaProstych, 1);
    // y = 2x-1 is stored by its crossings with the axes: (0.5, 0), where x = 1/2, and (0, -1).
    EXPECT_FLOAT_EQ(obiekty.Proste[0].x1, 0.5f);
    EXPECT_FLOAT_EQ(obiekty.Proste[0].y2, -1);
    EXPECT_FLOAT_EQ(obiekty.Proste[0].a, 2);
    // A line of slope a runs along (1, a), here (1, 2).
    EXPECT_EQ(stan.WektorVx, 1);
    EXPECT_EQ(stan.WektorVy, 2);
    EXPECT_EQ(TekstyXY[1][1], "2");

    // With "abs", "int" or "C" the drawn curve is no line: nothing is stored.
    kontekst.Abs = true;
    // With Abs set the call still runs, but the count of lines must stay at 1.
    WzorKlawisza1(1, 0, 0, tekst, "x", kontekst);
    EXPECT_EQ(obiekty.LiczbaProstych, 1);
    kontekst.Abs = false;

    // The inverse of y = 2x through the origin: slope 1/2 through (1, 1/2).
    WzorKlawisza1Odwr(2, 0, tekst, "x", kontekst);
    ASSERT_EQ(obiekty.LiczbaProstych, 2);
    EXPECT_FLOAT_EQ(obiekty.Proste[1].a, 0.5f);
    EXPECT_FLOAT_EQ(obiekty.Proste[1].x2, 1);
    EXPECT_FLOAT_EQ(obiekty.Proste[1].y2, 0.5f);

    // A vertical general line spans the view; A = B = 0 is no line.
    WzorOgolnyTekst(1, 2, 0, -4, tekst, "x", kontekst);
    ASSERT_EQ(obiekty.LiczbaProstych, 3);
    // 2x-4=0 gives x = 2 at both stored points.
    EXPECT_FLOAT_EQ(obiekty.Proste[2].x1, 2);
    EXPECT_FLOAT_EQ(obiekty.Proste[2].x2, 2);
    EXPECT_FLOAT_EQ(obiekty.Proste[2].y1, 4);
    // The direction of Ax+By+C=0 is (B, -A): with A = 2 and B = 0 that is (0, -2).
    EXPECT_EQ(stan.WektorVx, 0);
    EXPECT_EQ(stan.WektorVy, -2);
    WzorOgolnyTekst(1, 0, 0, 1, tekst, "x", kontekst);
    EXPECT_EQ(obiekty.LiczbaProstych, 3);
}

TEST_F(RodzinyTest, FullLineListRefusesTheLine)
{
    // Only the count is set, not the entries, to make the list look full. The builder must then
    // leave the count alone but still write the equation, so the graph's text does not depend on
    // room in the list.
    obiekty.LiczbaProstych = kMaksProstych + 1;
    std::string tekst;
    WzorKlawisza1(1, 1, 0, tekst, "x", kontekst);
    EXPECT_EQ(obiekty.LiczbaProstych, kMaksProstych + 1);
    EXPECT_EQ(tekst, "y=x+1,000000");
}

// The second argument is the number of decimals to round to, after which trailing zeros go, and
// the separator too if nothing follows it. So 2,00 becomes 2, and -0,001 rounds to zero and loses
// its minus as well. SzescMiejsc, in contrast, keeps all six decimals.
TEST_F(RodzinyTest, ShortNumbersDropZerosAndTheSeparator)
{
    EXPECT_EQ(KrotkaLiczba(2, 2), "2");
    EXPECT_EQ(KrotkaLiczba(1.0 / 3, 2), "0,33");
    EXPECT_EQ(KrotkaLiczba(-0.001, 2), "0");
    // 0.125 is exact in binary, so it lies truly halfway between 0,12 and 0,13; the lower one is
    // expected.
    EXPECT_EQ(KrotkaLiczba(0.125, 2), "0,12");
    EXPECT_EQ(KrotkaLiczba(-2.5, 8), "-2,5");
    EXPECT_EQ(SzescMiejsc(-0.5), "-0,500000");
}

// ---------------------------------------------------------------------------

struct Wartosc {
    const char* opis;
    ParametryRodziny p;
    double x;
    // When false, the expected value below is not compared.
    bool okreslona;
    double oczekiwana;
};

// Builds the parameters of one family. In the cases below kinds 1 to 4 are the line, the parabola,
// the homographic function and the power, 5 and 6 the exponential and the logarithm, 7 to 10 the
// trigonometric functions and 11 to 14 the conics. Coefficients a kind does not need stay 0.
ParametryRodziny Rodzina(int rodzaj, float a, float b = 0, float c = 0, float d = 0, bool odwrotna = false)
{
    ParametryRodziny p;
    p.Rodzaj = rodzaj;
    p.A = a;
    p.B = b;
    p.C = c;
    p.D = d;
    p.Odwrotna = odwrotna;
    return p;
}

// The same parameters read as a general form: Ax+By+C=0 for kind 1, Ax^2+Bx+C for kind 2. Any kind
// other than 1 sets the quadratic flag, so only 1 and 2 make sense here.
ParametryRodziny Ogolna(int rodzaj, float a, float b, float c, bool odwrotna = false)
{
    ParametryRodziny p = Rodzina(rodzaj, a, b, c, 0, odwrotna);
    (rodzaj == 1 ? p.LiniowaOgolna : p.KwadratowaOgolna) = true;
    return p;
}

// Undefined is reported by a flag and not by a special number. A vertical general line and a kind
// with no formula count as defined with the value 0, while a pole, a root of a negative number and
// the inverse of a constant are undefined.
TEST(WartoscFunkcjiTypowej, GivesEachFamilyAndItsInverse)
{
    const double pi = 4 * std::atan(1.0);
    const std::vector<Wartosc> przypadki = {
        {"line", Rodzina(1, 2, -1), 3, true, 5},
        {"line inverse", Rodzina(1, 2, -1, 0, 0, true), 5, true, 3},
        {"horizontal line has no inverse", Rodzina(1, 0, 1, 0, 0, true), 5, false, 0},
        {"general line", Ogolna(1, 2, 1, -4), 1, true, 2},
        {"vertical general line", Ogolna(1, 2, 0, -4), 1, true, 0},
        {"general line inverse", Ogolna(1, 2, 1, -4, true), 2, true, 1},
        {"horizontal general line has no inverse", Ogolna(1, 0, 1, -4, true), 2, false, 0},
        {"vertex form", Rodzina(2, 1, 2, 1), 4, true, 5},
        {"general quadratic", Ogolna(2, 1, -4, 5), 2, true, 1},
        {"general quadratic a=0 is its line", Ogolna(2, 0, 2, 1), 3, true, 7},
        {"root", Rodzina(2, 1, 2, 1, 0, true), 5, true, 4},
        {"root below the vertex", Rodzina(2, 1, 2, 1, 0, true), 0, false, 0},
        {"homographic", Rodzina(3, 0, 1, 1, 0), 2, true, 0.5},
        {"homographic pole", Rodzina(3, 0, 1, 1, 0), 0, false, 0},
        {"homographic inverse", Rodzina(3, 0, 1, 1, 0, true), 2, true, 0.5},
        {"power", Rodzina(4, 2, 3), 2, true, 16},
        {"power of 0 with n<0", Rodzina(4, 1, -1), 0, false, 0},
        {"power inverse", Rodzina(4, 2, 2, 0, 0, true), 8, true, 2},
        {"odd root of a negative", Rodzina(4, 1, 3, 0, 0, true), -8, false, 0},
        {"power of exponent 0 has no inverse", Rodzina(4, 1, 0, 0, 0, true), 1, false, 0},
        {"exponential", Rodzina(5, 2), 3, true, 8},
        {"exponential inverse", Rodzina(5, 2, 0, 0, 0, true), 8, true, 3},
        {"exponential inverse at 0", Rodzina(5, 2, 0, 0, 0, true), 0, false, 0},
        {"logarithm base 1", Rodzina(6, 1), 2, false, 0},
        {"logarithm", Rodzina(6, 10), 1000, true, 3},
        {"logarithm inverse", Rodzina(6, 3, 0, 0, 0, true), 2, true, 9},
        {"sine", Rodzina(7, 2, 1, 0, 1), pi / 2, true, 3},
        {"arc sine", Rodzina(7, 1, 1, 0, 0, true), 0.5, true, pi / 6},
        {"arc sine outside", Rodzina(7, 1, 1, 0, 0, true), 1, false, 0},
        {"arc cosine", Rodzina(8, 1, 1, 0, 0, true), 0.5, true, pi / 3},
        {"cosine", Rodzina(8, 1, 1, 0, 0), 0, true, 1},
        {"tangent", Rodzina(9, 1, 1, 0, 0), pi / 4, true, 1},
        {"arc tangent", Rodzina(9, 1, 1, 0, 0, true), 1, true, pi / 4},
        {"cotangent at 0", Rodzina(10, 1, 1, 0, 0), 0, false, 0},
        {"arc cotangent", Rodzina(10, 1, 1, 0, 0, true), 1, true, pi / 4},
        {"circle", Rodzina(11, 1, 2, 5), 4, true, 6},
        {"left of the circle", Rodzina(11, 0, 0, 1), -3, false, 0},
        {"ellipse", Rodzina(12, 2, 1), 0, true, 1},
        {"parabola", Rodzina(13, 2), 1, true, 2},
        {"hyperbola", Rodzina(14, 1, 1), 2, true, std::sqrt(3.0)},
        {"hyperbola within a step of its vertex", Rodzina(14, 1, 1), 0.97, true, 0},
        {"hyperbola between its branches", Rodzina(14, 1, 1), 0.5, false, 0},
        {"no formula", Rodzina(15, 1), 1, true, 0},
    };
    for (const auto& w : przypadki) {
        const WartoscTypowa v = WartoscFunkcjiTypowej(w.p, w.x);
        EXPECT_EQ(v.Okreslona, w.okreslona) << w.opis;
        // For an undefined point only the flag counts; whatever number comes with it is left free.
        if (w.okreslona) {
            EXPECT_NEAR(v.Wartosc, w.oczekiwana, 1e-5) << w.opis;
        }
    }
}

// ---------------------------------------------------------------------------

struct Okregi2 {
    const char* opis;
    double x1, y1, r1, x2, y2, r2;
    // How many of the points below are expected; places beyond this count are zero and are not
    // compared.
    int liczba;
    double px[2], py[2];
};

// Circles of radius 5 around (0, 0) and (8, 0) meet at x = 4, where half the chord is sqrt(25-16)
// = 3, so the points are (4, -3) and (4, 3). Circles that touch, at a distance of r1+r2 or of the
// difference of the radii, give one point and not the same point twice. Identical circles share
// endless points and are reported as having none.
TEST(PunktyWspolneOkregow, AreExactAndNeverMadeUp)
{
    const std::vector<Okregi2> przypadki = {
        {"two points", 0, 0, 5, 8, 0, 5, 2, {4, 4}, {-3, 3}},
        {"two points, centres on a vertical", 0, 0, 5, 0, 8, 5, 2, {3, -3}, {4, 4}},
        {"two points, shifted", 1, 1, 5, 1, -7, 5, 2, {4, -2}, {-3, -3}},
        {"touching from outside", 0, 0, 1, 2, 0, 1, 1, {1, 0}, {0, 0}},
        {"touching from inside", 0, 0, 3, 1, 0, 2, 1, {3, 0}, {0, 0}},
        {"apart", 0, 0, 1, 5, 0, 1, 0, {}, {}},
        {"one inside the other", 0, 0, 5, 1, 0, 1, 0, {}, {}},
        {"concentric", 2, 2, 1, 2, 2, 3, 0, {}, {}},
        {"the same circle", 2, 2, 1, 2, 2, 1, 0, {}, {}},
        {"two dots in one place", 0, 0, 0, 0, 0, 0, 0, {}, {}},
    };
    for (const auto& p : przypadki) {
        const PunktyWspolne w = PunktyWspolneOkregow(p.x1, p.y1, p.r1, p.x2, p.y2, p.r2);
        // The count must match before the points are compared. A failure here ends the whole test,
        // so later cases are not run.
        ASSERT_EQ(w.Liczba, p.liczba) << p.opis;
        for (int i = 0; i < w.Liczba; ++i) {
            // The order of the points matters too: in these cases the lower one comes first, or
            // the one with the larger x when the centres lie on a vertical.
            EXPECT_NEAR(w.X[i], p.px[i], 1e-9) << p.opis << " point " << i;
            EXPECT_NEAR(w.Y[i], p.py[i], 1e-9) << p.opis << " point " << i;
        }
        // Both places are checked, even those the count leaves out. Concentric circles have a
        // distance of 0 between centres, and dividing by it would leave an infinity or a NaN here.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(std::isfinite(w.X[i]) && std::isfinite(w.Y[i])) << p.opis;
        }
    }
}

// No fill key gives 1, the first key 2 and the second 3. The dash option adds 2 when a key is
// down, giving 4 and 5, and changes nothing when none is.
TEST(StylWypelnieniaOkregu, FollowsTheFillKeyAndTheDashOption)
{
    EXPECT_EQ(StylWypelnieniaOkregu(true, false, false), 2);
    EXPECT_EQ(StylWypelnieniaOkregu(false, true, false), 3);
    EXPECT_EQ(StylWypelnieniaOkregu(false, false, false), 1);
    EXPECT_EQ(StylWypelnieniaOkregu(false, false, true), 1);
    EXPECT_EQ(StylWypelnieniaOkregu(true, false, true), 4);
    EXPECT_EQ(StylWypelnieniaOkregu(false, true, true), 5);
}

}  // namespace
}  // namespace narvoA
