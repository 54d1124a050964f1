// The arithmetic of the arrow-key point without a window: the sample the
// trace takes, the secant that becomes the tangent, the conics' points and
// focal radii, the exact and the numerical slopes and the turn of a line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/ruch_punktu.h"
#include "engine/liczby.h"

namespace narvoA {
namespace {

const double B = std::numeric_limits<double>::quiet_NaN();

// Samples 1..n of y with x = index; index 0 is no sample.
struct Wykres {
    std::vector<double> x, y;
    explicit Wykres(std::vector<double> wartosci)
    {
        y.push_back(B);
        y.insert(y.end(), wartosci.begin(), wartosci.end());
        for (std::size_t i = 0; i < y.size(); ++i)
            x.push_back(static_cast<double>(i));
    }
    ProbkiWykresu probki() const { return ProbkiWykresu{static_cast<int>(y.size()) - 1, x.data(), y.data(), 1}; }
};

struct Wybor {
    const char* nazwa;
    std::vector<double> y;
    int i0, d, oczekiwana;
};
void PrintTo(const Wybor& w, std::ostream* os)
{
    *os << w.nazwa;
}

class WybierzProbkeTest : public ::testing::TestWithParam<Wybor> {};

TEST_P(WybierzProbkeTest, Probka)
{
    const Wybor& w = GetParam();
    const Wykres g(w.y);
    EXPECT_EQ(WybierzProbke(g.probki(), w.i0, w.d, -5, 5), w.oczekiwana);
}

INSTANTIATE_TEST_SUITE_P(Slad, WybierzProbkeTest,
                         ::testing::Values(
                             // After a redraw (index 0) Right takes the first sample with both
                             // neighbours, Left the last one.
                             Wybor{"PierwszaPoPrzerysowaniu", {1, 2, 3, 4, 5}, 0, 1, 2},
                             Wybor{"OstatniaPoPrzerysowaniu", {1, 2, 3, 4, 5}, 0, -1, 4},
                             Wybor{"KrokWPrawo", {1, 2, 3, 4, 5}, 2, 1, 3},
                             // The end of a broken piece is never taken.
                             Wybor{"KoniecKawalkaPominiety", {1, 2, 3, B, 1, 2, 3}, 2, 1, 6},
                             // Samples above the view are skipped.
                             Wybor{"PonadWidokiemPominiete", {1, 2, 9, 9, 2, 1, 0}, 2, 1, 5},
                             // Right from the last usable sample wraps to the first with a value.
                             Wybor{"ZawiniecieWPrawo", {1, 2, 3, 4, 5}, 4, 1, 1},
                             Wybor{"ZawiniecieWLewo", {1, 2, 3, 4, 5}, 2, -1, 5},
                             Wybor{"BezWartosci", {B, B, B}, 0, 1, 3}),
                         [](const ::testing::TestParamInfo<Wybor>& i) { return std::string(i.param.nazwa); });

std::optional<double> Kwadrat(double x)
{
    return x * x;
}

TEST(SiecznaTest, SiecznaPrzezKIP)
{
    Sieczna s{2, 4, 3, 9, 0, 0, 0, false};
    KrokSiecznej(s, -1, false, 0.04, Kwadrat);
    EXPECT_FALSE(s.styczna);
    EXPECT_DOUBLE_EQ(s.nachylenie, 5);
    EXPECT_DOUBLE_EQ(s.vx, 1);
    EXPECT_DOUBLE_EQ(s.vy, 5);
}

TEST(SiecznaTest, StycznaZIlorazuPrawego)
{
    // P one plotting step right of K on y = x^2, the secant slope positive.
    Sieczna s{2, 4, 2.04, 4.1616, 4.1, 0, 0, false};
    KrokSiecznej(s, -1, false, 0.04, Kwadrat);
    EXPECT_TRUE(s.styczna);
    EXPECT_NEAR(s.nachylenie, 4.0001, 1e-9);
    EXPECT_DOUBLE_EQ(s.px, 2);
    // The left quotient 3.999 agrees to one place: dx and dy are the left difference.
    EXPECT_NEAR(s.vx, -0.001, 1e-12);
    EXPECT_NEAR(s.vy, -0.003999, 1e-12);
    double vx = s.vx, vy = s.vy;
    const TekstyIlorazu t = OpiszIloraz(vx, vy, s.nachylenie);
    EXPECT_EQ(t.linia[0], "dx= " + FormatOgolny(-0.001) + "              dy = " + FormatOgolny(-0.004));
    EXPECT_EQ(t.linia[1], "dy / dx = 4");
    EXPECT_EQ(t.linia[2],
              "Je\xBF"
              "eli  dx --> 0  to  dy/dx --> y'");
}

TEST(SiecznaTest, WierzcholekDajePoziomaStyczna)
{
    // P reaches the top of -x^2 from the left, where the secant rose.
    Sieczna s{0, 0, 0, 0, 0.04, 0, 0, false};
    KrokSiecznej(s, 1, false, 0.04, [](double x) { return std::optional<double>(-x * x); });
    EXPECT_TRUE(s.styczna);
    EXPECT_EQ(s.nachylenie, 0);
    EXPECT_EQ(s.vy, 0);
}

TEST(SiecznaTest, TangensBezIlorazuLewego)
{
    // A quotient by the right difference alone shows no dx and dy.
    double vx = 0.0001, vy = 0.0004;
    EXPECT_EQ(OpiszIloraz(vx, vy, 4).linia[0], "");
}

TEST(SiecznaTest, TekstyIlorazuSiecznej)
{
    double vx = 1, vy = 5;
    const TekstyIlorazu t = OpiszIloraz(vx, vy, 5);
    EXPECT_EQ(t.linia[0], "dx= 1              dy = 5");
    EXPECT_EQ(t.linia[1], "dy / dx = 5");
}

TEST(StozkoweTest, PunktyDlaParametruZero)
{
    EXPECT_NEAR(PunktStozkowej(11, 1, 2, 3, 0).y, 5, 1e-12);                        // top of the circle
    EXPECT_NEAR(PunktStozkowej(11, 1, 2, 3, 0.1).x, 1 + 3 * std::sin(0.1), 1e-12);  // Right is clockwise
    EXPECT_NEAR(PunktStozkowej(12, 3, 2, 0, 0).y, 2, 1e-12);
    EXPECT_NEAR(PunktStozkowej(13, 2, 0, 0, 0).x, 0, 1e-12);  // the vertex
    EXPECT_NEAR(PunktStozkowej(14, 2, 1, 0, 0).x, 2, 1e-12);
    // Every point of the parabola y^2 = 2px.
    const Punkt2 p = PunktStozkowej(13, 2, 0, 0, 1.2);
    EXPECT_NEAR(p.y * p.y, 2 * 2 * p.x, 1e-9);
}

TEST(StozkoweTest, SumaPromieniElipsyStala)
{
    Punkt2 f1, f2;
    OgniskaStozkowej(12, 5, 3, f1, f2);
    EXPECT_DOUBLE_EQ(f1.x, 4);
    EXPECT_DOUBLE_EQ(f2.x, -4);
    for (double t : {0.0, 0.7, 2.0, 4.0}) {
        const Punkt2 p = PunktStozkowej(12, 5, 3, 0, t);
        const PromienieOgniskowe r = Promienie(12, 5, 3, p);
        EXPECT_NEAR(r.r1 + r.r2, 10, 1e-9);
        EXPECT_NEAR(r.r1, std::hypot(p.x - f1.x, p.y - f1.y), 1e-3) << t;
        EXPECT_EQ(r.razem, 10);
    }
    // Foci on the y axis when b > a: r1 = b - e y.
    OgniskaStozkowej(12, 3, 5, f1, f2);
    EXPECT_DOUBLE_EQ(f1.y, 4);
    EXPECT_NEAR(Promienie(12, 3, 5, {0, 5}).r1, 1, 1e-12);
}

TEST(StozkoweTest, RoznicaPromieniHiperboliNaObuGaleziach)
{
    Punkt2 f1, f2;
    OgniskaStozkowej(14, 3, 4, f1, f2);
    EXPECT_DOUBLE_EQ(f1.x, 5);
    for (double t : {0.3, std::acos(-1.0) - 0.3}) {
        const Punkt2 p = PunktStozkowej(14, 3, 4, 0, t);
        const PromienieOgniskowe r = Promienie(14, 3, 4, p);
        const double d1 = std::hypot(p.x - f1.x, p.y), d2 = std::hypot(p.x - f2.x, p.y);
        EXPECT_NEAR(r.r1, std::min(d1, d2), 1e-3);
        EXPECT_NEAR(r.r2, std::max(d1, d2), 1e-3);
        EXPECT_EQ(r.razem, 6);
    }
}

struct Pochodna {
    const char* nazwa;
    RodzinaWykresu r;
    double x, m;
};
void PrintTo(const Pochodna& p, std::ostream* os)
{
    *os << p.nazwa;
}

class NachylenieRodzinyTest : public ::testing::TestWithParam<Pochodna> {};

TEST_P(NachylenieRodzinyTest, Dokladne)
{
    const Pochodna& p = GetParam();
    const std::optional<double> m = NachylenieRodziny(p.r, p.x);
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(*m, p.m, 1e-9);
}

RodzinaWykresu R(int rodzaj, double a, double b, double c = 0, double d = 0, bool odw = false)
{
    RodzinaWykresu r;
    r.rodzaj = rodzaj;
    r.a = a, r.b = b, r.c = c, r.d = d;
    r.odwrotna = odw;
    return r;
}

INSTANTIATE_TEST_SUITE_P(Rodziny, NachylenieRodzinyTest,
                         ::testing::Values(Pochodna{"Liniowa", R(1, 2, 1), 5, 2},
                                           Pochodna{"LiniowaOdwrotna", R(1, 2, 1, 0, 0, true), 5, 0.5},
                                           Pochodna{"Kwadratowa", R(2, 1, 1, 0), 3, 4},           // (x - 1)^2 at 3
                                           Pochodna{"Homograficzna", R(3, 1, 0, 1, 1), 1, 0.25},  // x / (x + 1)
                                           Pochodna{"Potegowa", R(4, 2, 3), 2, 24},
                                           Pochodna{"Wykladnicza", R(5, std::exp(1.0), 0), 0, 1},
                                           Pochodna{"Logarytm", R(6, std::exp(1.0), 0), 2, 0.5},
                                           Pochodna{"Sinus", R(7, 2, 1, 0, 0), 0, 2},
                                           Pochodna{"Cosinus", R(8, 1, 1, 0, 0), std::acos(-1.0) / 2, -1},
                                           Pochodna{"Tangens", R(9, 1, 1, 0, 0), 0, 1},
                                           Pochodna{"Cotangens", R(10, 1, 1, 0, 0), std::acos(-1.0) / 2, -1}),
                         [](const ::testing::TestParamInfo<Pochodna>& i) { return std::string(i.param.nazwa); });

TEST(NachylenieRodzinyTest, PozaDziedzinaBrak)
{
    EXPECT_FALSE(NachylenieRodziny(R(3, 1, 0, 1, 1), -1).has_value());  // the pole of x / (x + 1)
    EXPECT_FALSE(NachylenieRodziny(R(11, 1, 1, 1), 0).has_value());     // a circle has no family slope
}

TEST(NachylenieStozkowejTest, StronaZaznaczonegoPunktu)
{
    // x^2/4 + y^2 = 1 at x = 0: horizontal on both sides.
    const auto gora = NachylenieStozkowej(R(12, 2, 1), 0, 1);
    ASSERT_TRUE(gora.has_value());
    EXPECT_DOUBLE_EQ(gora->y, 1);
    EXPECT_NEAR(gora->nachylenie, 0, 1e-12);
    // y^2 = 2x at x = 2, below the axis: y = -2, slope -1/2.
    const auto dol = NachylenieStozkowej(R(13, 1, 0), 2, -1);
    ASSERT_TRUE(dol.has_value());
    EXPECT_DOUBLE_EQ(dol->y, -2);
    EXPECT_DOUBLE_EQ(dol->nachylenie, -0.5);
    // The vertex of the ellipse's long axis: y = 0, a vertical tangent.
    EXPECT_EQ(NachylenieStozkowej(R(12, 2, 1), 2, 1)->y, 0);
    // Beyond the ellipse there is no point.
    EXPECT_FALSE(NachylenieStozkowej(R(12, 2, 1), 3, 1).has_value());
}

TEST(StycznaWzoruTest, KwadratIModul)
{
    const StycznaNumeryczna k = StycznaWzoru(2, Kwadrat);
    EXPECT_TRUE(k.istnieje);
    EXPECT_DOUBLE_EQ(k.y0, 4);
    EXPECT_NEAR(k.nachylenie, 4, 1e-3);
    const StycznaNumeryczna m = StycznaWzoru(0, [](double x) { return std::optional<double>(std::fabs(x)); });
    EXPECT_FALSE(m.istnieje);
    // A slope of 100 or more counts as none.
    EXPECT_FALSE(StycznaWzoru(1, [](double x) { return std::optional<double>(200 * x); }).istnieje);
    // Undefined at x0, defined just left of it: y0 from x0 - 0.0001.
    const StycznaNumeryczna d = StycznaWzoru(1,
                                             [](double x) { return x == 1 ? std::nullopt : std::optional<double>(x); });
    EXPECT_NEAR(d.y0, 0.9999, 1e-12);
}

TEST(ObrocNachylenieTest, KrokIZawiniecie)
{
    EXPECT_NEAR(ObrocNachylenie(11.5, true), -12, 1e-12);
    EXPECT_NEAR(ObrocNachylenie(-12, true), -11.2, 1e-12);
    EXPECT_NEAR(ObrocNachylenie(0.1, true), 0.12, 1e-12);
    EXPECT_NEAR(ObrocNachylenie(1, false), 0.94, 1e-12);
    EXPECT_NEAR(ObrocNachylenie(-11.5, false), 12, 1e-12);
}

}  // namespace
}  // namespace narvoA
