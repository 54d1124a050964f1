// The domain analysis and the asymptote passes without a window: a formula
// over the default view, the lists the analysis leaves and what the passes
// draw and write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/asymptoty.h"
#include "analysis/miejsca_zerowe.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "analysis/analiza_dziedziny.h"
#include "graphs/dziedzina.h"
#include "analysis/widok_domyslny.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Inside Zapis the method of the same name hides this type, which is why the vector there has to
// spell out struct Kolko.
struct Kolko {
    double x, y;
    bool pelne;
};

// Stands in for the drawing surface: it keeps the calls of the asymptote routine in the order they
// came, so a test can read what would have been drawn. Plain segments are only counted, their ends
// are dropped.
class Zapis : public RysunekAsymptot {
public:
    void Kolko(double x, double y, bool pelne) override { kolka.push_back({x, y, pelne}); }
    void Asymptota(double x1, double y1, double x2, double y2) override { linie.push_back({x1, y1, x2, y2}); }
    void Kropka(double x, double y) override { kropki.push_back({x, y}); }
    void Odcinek(double, double, double, double) override { ++odcinki; }
    void Napis(double x, double y, const std::string& t) override { napisy.push_back({t, x, y}); }

    std::vector<struct Kolko> kolka;
    std::vector<std::vector<double>> linie;
    std::vector<std::pair<double, double>> kropki;
    int odcinki = 0;
    struct Tekst {
        std::string tekst;
        double x, y;
    };
    std::vector<Tekst> napisy;
    // Vertical strokes at x.
    int Pionowe(double x) const
    {
        // A row holds x1, y1, x2, y2. The two x's must be equal exactly, while their distance from
        // the x asked for may be up to 0.001.
        int n = 0;
        for (const auto& l : linie)
            if (l[0] == l[2] && std::fabs(l[0] - x) < 1e-3) ++n;
        return n;
    }
};

// The formula, the point lists and the asymptote text are shared by the whole program, so each
// test starts from the default view and sets its own formula. Messages go into komunikaty instead
// of being shown.
class AsymptotyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidokDomyslny();
        // The lambda holds this fixture, so TearDown has to put the earlier handler back before
        // the fixture is gone.
        poprzedni_ = UstawPokazywanieKomunikatu([this](const std::string& t, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(t);
        });
    }
    void TearDown() override { UstawPokazywanieKomunikatu(poprzedni_); }

    // The analysis of a typed formula as the draw command runs it.
    static void Analizuj(const std::string& wzor)
    {
        // The new text goes in together with cleared ready flags, before the analysis runs. The
        // analysis gets a copy of its own; what the tests read afterwards as the formula is
        // WzorBiezacy.
        WzorBiezacy = wzor;
        WzorGotowy = WzorGotowyN = false;
        std::string kopia = wzor;
        AnalizaDziedziny(nullptr, kopia);
    }
    // Analysis and the asymptote routine over the view -4..4 x -3..3.
    Zapis Rysuj(const std::string& wzor)
    {
        // The analysis must come first, as the asymptote routine works from the formula and lists
        // it leaves. The drawn shapes come back in the record, the limits stay in the fixture's
        // granice.
        Analizuj(wzor);
        Zapis z;
        PoliczAsymptoty(WzorBiezacy, 0.04, WidokAsymptot{}, z, granice);
        return z;
    }

    std::vector<std::string> komunikaty;
    GraniceAsymptot granice;
    PokazywanieKomunikatu poprzedni_;
};

TEST_F(AsymptotyTest, JedenPrzezXWykluczaZero)
{
    // An entry of the list is a two-decimal key, a star, the value itself and two bars. The
    // numeric list beside it is read from 1, so its only point is WykluczoneX[1]. Afterwards x
    // must stand at the left edge of the view, -4, with formula 0 current.
    Analizuj("1/x");
    EXPECT_EQ(PunktyWykluczone, "+0,00*0||");
    ASSERT_EQ(LiczbaWykluczonych, 1);
    EXPECT_EQ(WykluczoneX[1], 0);
    EXPECT_EQ(WykluczonePierwszy, PunktyWykluczone);
    EXPECT_EQ(WartoscX.Wartosc(), -4);
    EXPECT_EQ(NrWzoru, 0);
}

TEST_F(AsymptotyTest, ZeraCosinusaPodTangensemPrzyciagniete)
{
    // The keys are the values brought down to a multiple of 1/25: pi/2 = 1.5708 gives 39/25 =
    // 1.56, and -pi/2 gives -40/25 = -1.60, not -1.56. The pole at -3pi/2 = -4.712, keyed -4.72,
    // is listed although it lies left of the view.
    Analizuj("tg(x)");
    EXPECT_NE(PunktyWykluczone.find("+1,56*1,5707963268||"), std::string::npos) << PunktyWykluczone;
    EXPECT_NE(PunktyWykluczone.find("+-1,60*-1,5707963268||"), std::string::npos) << PunktyWykluczone;
    EXPECT_NE(PunktyWykluczone.find("+-4,72*"), std::string::npos) << PunktyWykluczone;
}

TEST_F(AsymptotyTest, PrzepisaniaPrzedNormalizacja)
{
    // sqr is the square root here, so the root of a square becomes the absolute value.
    Analizuj("sqr(x^2)+1");
    EXPECT_EQ(WzorBiezacy, "abs(x)+1");
    Analizuj("x^1,5");
    EXPECT_EQ(WzorBiezacy, "x^(1.5)");
    // Only the bare negative exponent gains parentheses; the whole exponent 2 and the one already
    // in parentheses stay as typed.
    Analizuj("x^-0.5+x^2+x^(1/2)");
    EXPECT_EQ(WzorBiezacy, "x^(-0.5)+x^2+x^(1/2)");
}

TEST_F(AsymptotyTest, TheFormulaHandedInComesBackWithItsConstantsAsTyped)
{
    // The four cover e as a base, pi as a factor, e multiplied without a sign, and pi added to a
    // quotient. The text must come back with the letters, not with their decimals.
    for (const char* wzor : {"e^x", "sin(pi*x)", "x+2e", "(x^2+1)/x+pi"}) {
        Rysuj(wzor);
        EXPECT_EQ(WzorBiezacy, wzor);
    }
}

TEST_F(AsymptotyTest, BezMianownikowPustaLista)
{
    // With no denominator and no condition, the formula leaves both lists empty.
    Analizuj("x^2+3*x");
    EXPECT_TRUE(PunktyWykluczone.empty());
    EXPECT_EQ(LiczbaWykluczonych, 0);
    EXPECT_EQ(LiczbaGranicznych, 0);
}

TEST_F(AsymptotyTest, KodyRelacjiWKolejnosciRodzajow)
{
    // The kind decides the numbering, not the place in the text: x<3 stands second but becomes
    // relation 1 with the code ms, and x>1 becomes relation 2 with ws. The differences follow the
    // same order and vanish at 3 and at 1.
    std::string w = "((x)>(1))and((x)<(3))";
    std::string t = w;
    TablicaNawiasow(t);
    std::vector<std::string> roznice;
    EXPECT_EQ(KodujRelacje(w, roznice), "=1=ms=2=ws");
    EXPECT_EQ(roznice, (std::vector<std::string>{"(x)-((3))", "(x)-((1))"}));
}

TEST_F(AsymptotyTest, PunktyGraniczneWarunku)
{
    // The boundary is the zero of x - 1, and the end of its entry, =1=ws, is the code of the one
    // relation.
    Analizuj("x>1");
    ASSERT_EQ(LiczbaGranicznych, 1);
    EXPECT_NEAR(PunktyGraniczneX[1], 1, 1e-9);
    EXPECT_NE(PunktyGraniczne.find("*1=1=ws"), std::string::npos) << PunktyGraniczne;
}

TEST_F(AsymptotyTest, PrzyciaganieDoStalych)
{
    // Snapping takes only near values: 3.1 is 0.042 from pi and becomes pi, 1.35 is 0.009 from e/2
    // and becomes e/2, while 2.5 is 0.22 from e and stays.
    EXPECT_EQ(PrzyciagnijStala(3.1), Pi);
    EXPECT_EQ(PrzyciagnijStala(-1.5703), -Pi / 2);
    EXPECT_EQ(PrzyciagnijStala(2.7), StalaE);
    EXPECT_EQ(PrzyciagnijStala(1.35), StalaE / 2);
    EXPECT_EQ(PrzyciagnijStala(2.5), 2.5);
    // The key goes down to the grid for either sign: 0.12 is 3/25 already, pi/2 goes to 39/25 and
    // -pi/2 to -40/25.
    EXPECT_EQ(KluczSiatki(0.12, 25), 0.12);
    EXPECT_EQ(KluczSiatki(Pi / 2, 25), 1.56);
    EXPECT_EQ(KluczSiatki(-Pi / 2, 25), -1.6);
}

// The compiled expressions are switched back without compiling again: each
// one keeps its own constants in its row.
TEST_F(AsymptotyTest, ZapisaneWyrazeniaLiczaSiePoPrzywroceniu)
{
    // Expressions 1 and 2 are the denominators x-2 and x+3, worth -1 and 4 at x = 1. They are read
    // from index 1, so two of them need a list of at least three.
    Analizuj("1/(x-2)+1/(x+3)");
    ASSERT_GE(WyrazeniaGraniczne.size(), 3u);
    std::uint64_t wersje[3] = {};
    for (int runda = 0; runda < 2; ++runda)
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(WyrazeniaSkompilowane[static_cast<size_t>(n)].Wartosc(1.0), n == 1 ? -1 : 4)
                << WyrazeniaGraniczne[static_cast<size_t>(n)];
            // Taking the value also makes that row the current one, so the version read below
            // belongs to expression n.
            EXPECT_EQ(NrWzoru, n);
            if (runda == 0)
                wersje[n] = WzorSkompilowanyN.Wersja();
            else
                EXPECT_EQ(WzorSkompilowanyN.Wersja(), wersje[n]) << "compiled again";
        }
    // Without this a single version shared by both rows would pass the second round as well.
    EXPECT_NE(wersje[1], wersje[2]);
    EXPECT_EQ(LiczbaWykluczonych, 2);
}

// More expressions than the twin engine has rows: the last excluded-point
// ones are dropped, the relation keeps its boundary.
TEST_F(AsymptotyTest, NadmiarWyrazenOdrzucony)
{
    // Fifty terms make a hundred expressions, and each term is undefined at 0, so losing some of
    // them still leaves that one excluded point. The closing plus is completed by the condition
    // added below.
    std::string wzor;
    for (int i = 0; i < 50; ++i)
        wzor += "1/sqr(x)+";  // two expressions each
    Analizuj(wzor + "(x>1)");
    EXPECT_TRUE(komunikaty.empty());
    // A search backwards from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(PunktyWykluczone.rfind("+0,00*", 0), 0u) << PunktyWykluczone;
    EXPECT_EQ(LiczbaWykluczonych, 1);
    EXPECT_EQ(LiczbaGranicznych, 1);
    EXPECT_NEAR(PunktyGraniczneX[1], 1, 1e-9);
}

struct Przypadek {
    const char* nazwa;
    const char* wzor;
    const char* tekst;
};

class AsymptotyTabela : public AsymptotyTest, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(AsymptotyTabela, Wypisane)
{
    Rysuj(GetParam().wzor);
    // The whole text is compared: a heading, then one line for each asymptote, each closed by a
    // carriage return, or nothing at all.
    EXPECT_EQ(TekstAsymptot, GetParam().tekst);
    EXPECT_TRUE(komunikaty.empty());
}

// In the oblique row (2x^2+1)/(x-1) equals 2x + 2 + 3/(x-1): the last term grows without bound at
// 1 and fades far out, which gives both lines. The tangent lists only the poles inside -4..4, so
// 3pi/2 = 4.71 is left out.
INSTANTIATE_TEST_SUITE_P(
    Wzory, AsymptotyTabela,
    ::testing::Values(Przypadek{"JedenPrzezX", "1/x", "asymptoty:\rx=0\ry=0\r"},
                      Przypadek{"Tangens", "tg(x)", "asymptoty:\rx=-(1/2)pi\rx=(1/2)pi\r"},
                      Przypadek{"Ukosna", "(2x^2+1)/(x-1)", "asymptoty:\rx=1\ry=2x+2\r"},
                      Przypadek{"PoziomaJeden", "1/x+1", "asymptoty:\rx=0\ry=1\r"},
                      Przypadek{"PoziomaE", "1/x+e", "asymptoty:\rx=0\ry=e\r"}, Przypadek{"Liniowa", "2x+1", ""},
                      Przypadek{"Kwadratowa", "x^2", ""}, Przypadek{"Stala", "3", ""},
                      Przypadek{"Wykladnicza", "2^x", "asymptoty:\ry=0\r"},
                      Przypadek{"JedenPrzezPierwiastek", "1/sqr(x)", "asymptoty:\rx=0\ry=0\r"},
                      Przypadek{"ExpPlusJeden", "exp(x)+1", "asymptoty:\ry=1\r"}, Przypadek{"LiniowaZE", "2ex", ""},
                      // A periodic graph comes back to every level it passes.
                      Przypadek{"Sinus", "sin(x)", ""}, Przypadek{"SinusDziesieciuX", "sin(10x)", ""},
                      Przypadek{"SinusPiX", "sin(pi*x)", ""}, Przypadek{"CosinusPiX", "cos(pi*x)", ""}),
    NazwaWiersza());

// The horizontal and oblique lines from the limits at +inf and -inf: the
// listed lines (the right side's first) and the limit each side leaves for
// the limit tool, within the two decimals the list shows. A graph that
// swings about a line while its distance to it fades approaches the line; a
// graph whose distance does not fade, and a straight graph, approach none.
constexpr double kBezGranicy = 99999;

// An oblique line leaves no limit number: for y=x both plus and minus are kBezGranicy, just as for
// a side with no line at all.
struct Dazenie {
    const char* nazwa;
    const char* wzor;
    const char* linie;
    double plus, minus;
};

class AsymptotyGranice : public AsymptotyTest, public ::testing::WithParamInterface<Dazenie> {
protected:
    // The y= lines of the list.
    static std::string Linie(const std::string& tekst)
    {
        std::string linie;
        // p is the start of a line and q its carriage return, or the end of the text when none
        // follows, so the step to q + 1 ends the loop. The text asymptoty:\rx=0\ry=1\r gives
        // y=1\r.
        for (size_t p = 0, q; p < tekst.size(); p = q + 1) {
            q = std::min(tekst.find('\r', p), tekst.size());
            if (tekst.compare(p, 2, "y=") == 0) linie += tekst.substr(p, q - p + 1);
        }
        return linie;
    }
};

TEST_P(AsymptotyGranice, LinieIGranice)
{
    const Dazenie& d = GetParam();
    Rysuj(d.wzor);
    EXPECT_EQ(Linie(TekstAsymptot), d.linie) << TekstAsymptot;
    // The margin is needed because a limit can be left rounded: for 1/x+e it is 2.72 against
    // 2.71828, which is 0.002 away.
    EXPECT_NEAR(granice.GranicaPlusNiesk, d.plus, 0.01);
    EXPECT_NEAR(granice.GranicaMinusNiesk, d.minus, 0.01);
    EXPECT_TRUE(komunikaty.empty());
}

constexpr double kPolPi = 1.5707963267948966, kE = 2.718281828459045;

// The roots follow from completing the square: x^2+2x = (x+1)^2 - 1, so sqr(x^2+2x) nears x+1 on
// the right and -x-1 on the left, with no values between -2 and 0. Taking x away leaves 1 on the
// right, a true limit, and -2x-1 on the left, where the limit stays kBezGranicy.
INSTANTIATE_TEST_SUITE_P(
    Wzory, AsymptotyGranice,
    ::testing::Values(
        // Distances that fade while the graph swings about the line.
        Dazenie{"ArctgZGasnacymSinusem", "arctg(x)+sin(5x)/x", "y=(1/2)pi\ry=-(1/2)pi\r", kPolPi, -kPolPi},
        Dazenie{"SinusPrzezKwadrat", "sin(x)/x^2", "y=0\r", 0, 0},
        Dazenie{"CosinusPrzezKwadrat", "cos(x)/x^2", "y=0\r", 0, 0},
        Dazenie{"JedenIGasnacyCosinus", "1+cos(2x)/x", "y=1\r", 1, 1},
        Dazenie{"KwadratSinusaPrzezX", "sin(x)^2/x", "y=0\r", 0, 0},
        Dazenie{"UkosnaZGasnacymSinusem", "(x^2+sin(x))/x", "y=x\r", kBezGranicy, kBezGranicy},
        Dazenie{"UkosnaZGasnacymCosinusem", "x+cos(x)/x^2", "y=x\r", kBezGranicy, kBezGranicy},
        Dazenie{"GasnacySinusTylkoZPrawej", "sin(x)/sqr(x)", "y=0\r", 0, kBezGranicy},
        // Values far out that are 0, or the line itself, to the last digit.
        Dazenie{"Gauss", "e^(-x^2)", "y=0\r", 0, 0}, Dazenie{"GaussNadJedynka", "e^(-x^2)+1", "y=1\r", 1, 1},
        Dazenie{"XRazyGauss", "x*e^(-x^2)", "y=0\r", 0, 0},
        // A root with a gap in its domain before the left side's walk.
        Dazenie{"PierwiastekDwieUkosne", "sqr(x^2+2x)", "y=x+1\ry=-x-1\r", kBezGranicy, kBezGranicy},
        Dazenie{"PierwiastekWyrazTrzy", "sqr(x^2+6x+1)", "y=x+3\ry=-x-3\r", kBezGranicy, kBezGranicy},
        Dazenie{"PierwiastekPoziomaIUkosna", "sqr(x^2+2x)-x", "y=1\ry=-2x-1\r", 1, kBezGranicy},
        // Distances that do not fade.
        Dazenie{"SinusDziesieciuX", "sin(10x)", "", kBezGranicy, kBezGranicy},
        Dazenie{"CosinusPiX", "cos(pi*x)", "", kBezGranicy, kBezGranicy},
        Dazenie{"Sinus", "sin(x)", "", kBezGranicy, kBezGranicy},
        Dazenie{"JedenISinusTrzechX", "1+sin(3x)", "", kBezGranicy, kBezGranicy},
        Dazenie{"XISinus", "x+sin(x)", "", kBezGranicy, kBezGranicy},
        Dazenie{"TangensPrzezX", "tg(x)/x", "", kBezGranicy, kBezGranicy},
        Dazenie{"PierwiastekSzescienny", "x^(1/3)", "", kBezGranicy, kBezGranicy},
        // Straight graphs.
        Dazenie{"Liniowa", "2x+1", "", kBezGranicy, kBezGranicy}, Dazenie{"Stala", "3", "", kBezGranicy, kBezGranicy},
        // Lines the graph approaches without swinging.
        Dazenie{"JedenPrzezXPlusJeden", "1/x+1", "y=1\r", 1, 1}, Dazenie{"JedenPrzezXPlusE", "1/x+e", "y=e\r", kE, kE},
        Dazenie{"UkosnaWymierna", "(2x^2+1)/(x-1)", "y=2x+2\r", kBezGranicy, kBezGranicy},
        Dazenie{"WykladniczaZLewej", "2^x", "y=0\r", kBezGranicy, 0},
        Dazenie{"Logarytm", "ln(x)", "", kBezGranicy, kBezGranicy}),
    NazwaWiersza());

TEST_F(AsymptotyTest, LogarytmBezPoziomej)
{
    // The domain is cut to the right of 0, where ln has values. Its slope fades as that of a graph
    // nearing a level line does, yet its values keep growing, so no y= line may be listed.
    DziedzinaRysowania = {0, 4};
    XStartu = 0;
    Rysuj("ln(x)");
    EXPECT_EQ(TekstAsymptot.find("y="), std::string::npos) << TekstAsymptot;
    EXPECT_NE(TekstAsymptot.find("x=0\r"), std::string::npos) << TekstAsymptot;
}

TEST_F(AsymptotyTest, WykladniczaTylkoZLewej)
{
    // Both sides are compared exactly here, where the table above allows 0.01.
    Rysuj("2^x");
    EXPECT_EQ(granice.GranicaMinusNiesk, 0);
    EXPECT_EQ(granice.GranicaPlusNiesk, 99999);
}

TEST_F(AsymptotyTest, SkokDwaKolka)
{
    // The formula equals x + 1 except at 1, where it has no value. The two circles are expected
    // 0.01 above and below the missing value 2, the upper one first.
    const Zapis z = Rysuj("(x^2-1)/(x-1)");
    ASSERT_EQ(z.kolka.size(), 2u);
    EXPECT_NEAR(z.kolka[0].y, 2.01, 1e-9);
    EXPECT_NEAR(z.kolka[1].y, 1.99, 1e-9);
}

TEST_F(AsymptotyTest, JedenPrzezXDrugiRazNicNieDopisuje)
{
    // One stroke must stand at 0 although both branches run along it. The text outlives a draw, so
    // a second draw that added to it would show here as a longer text.
    const Zapis z = Rysuj("1/x");
    EXPECT_EQ(z.Pionowe(0), 1);
    EXPECT_EQ(granice.GranicaPlusNiesk, 0);
    EXPECT_EQ(granice.GranicaMinusNiesk, 0);
    const std::string przed = TekstAsymptot;
    Rysuj("1/x");
    EXPECT_EQ(TekstAsymptot, przed);
}

TEST_F(AsymptotyTest, StalaEZNapisem)
{
    const Zapis z = Rysuj("1/x+e");
    ASSERT_EQ(z.napisy.size(), 1u);
    EXPECT_EQ(z.napisy[0].tekst, "e");
    EXPECT_NEAR(z.napisy[0].y, 2.72, 1e-9);
    EXPECT_NEAR(z.napisy[0].x, 0.08, 1e-9);
    // The limit is compared with the float 2.72f, which is not the same number as the double 2.72.
    EXPECT_EQ(granice.GranicaPlusNiesk, 2.72f);
}

TEST_F(AsymptotyTest, DziuraJednoOtwarteKolko)
{
    // The value is 1 on both sides of the hole, so one open circle is enough and no line is drawn.
    // The heading remains with nothing under it, whereas x^2 leaves the text empty.
    const Zapis z = Rysuj("(x-1)/(x-1)");
    ASSERT_EQ(z.kolka.size(), 1u);
    EXPECT_NEAR(z.kolka[0].x, 1, 1e-9);
    EXPECT_NEAR(z.kolka[0].y, 1, 1e-6);
    EXPECT_FALSE(z.kolka[0].pelne);
    EXPECT_TRUE(z.linie.empty());
    EXPECT_EQ(TekstAsymptot, "asymptoty:\r");
}

TEST_F(AsymptotyTest, RndBezZmian)
{
    // The two steps are run by hand, since the marker text has to be set between them: anything
    // the asymptote routine writes for a formula with rnd would replace it.
    Analizuj("1/x+rnd(1)");
    TekstAsymptot = "stare";
    Zapis z;
    PoliczAsymptoty("1/x+rnd(1)", 0.04, WidokAsymptot{}, z, granice);
    EXPECT_EQ(TekstAsymptot, "stare");
    EXPECT_TRUE(z.linie.empty());
}

TEST_F(AsymptotyTest, PierwiastekKropkaNaKoncu)
{
    DziedzinaRysowania = {0, 4};
    XStartu = 0;
    Zapis z = Rysuj("sqr(x)");
    // The graph ends at 0 with a finite value, so that end gets a dot and no vertical asymptote.
    EXPECT_EQ(LiczbaPierwiastkow, 1);
    ASSERT_EQ(z.kropki.size(), 1u);
    EXPECT_EQ(z.kropki[0].first, 0);
    EXPECT_EQ(z.odcinki, 0);  // the first sample, 0.2 higher, is too far
    EXPECT_EQ(z.Pionowe(0), 0);
    // A quarter of the height puts the first sample, at x = 0.04, only 0.05 above the end, near
    // enough to be joined to the dot by a segment.
    z = Rysuj("sqr(x)/4");
    EXPECT_EQ(z.odcinki, 1);
    EXPECT_EQ(TekstAsymptot.find("x=0"), std::string::npos);
}

// The helper formulas' numbers are written as printf's 14 decimals would
// write them, trailing zeros cut: across magnitudes, at exact halves of the
// last decimal, and past the width of the buffer.
std::string PrzezPrintf(double v)
{
    // At most 63 characters fit before the terminator, so -1e300 comes out as its sign and first
    // 62 digits, without a decimal point.
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.14f", v);
    std::string t(bufor);
    // 1.00000000000000 loses its zeros and then the point and becomes 1. Minus zero and -1e-16
    // both shrink to -0, which is written as 0.
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t == "-0" ? "0" : t;
}

TEST(LiczbaDoWzoruTest, JakPrintf)
{
    // 2^-15 is 0.000030517578125, fifteen decimals ending in 5, so it lies exactly between two
    // numbers of fourteen decimals. Rounding a half to the even digit takes it down to ...12, and
    // three times it, 0.000091552734375, up to ...38.
    const struct {
        const char* nazwa;
        double v;
    } przypadki[] = {
        {"zero", 0.0},
        {"minus zero", -0.0},
        {"below the last decimal, negative", -1e-16},
        {"2^-15, a half of the last decimal", std::ldexp(1.0, -15)},
        {"3 * 2^-15, a half of the last decimal", 3 * std::ldexp(1.0, -15)},
        {"minus 2^-15", -std::ldexp(1.0, -15)},
        {"one", 1.0},
        {"a slope", -2.71828182845905},
        {"an intercept of 1e10", 9990046261.3404808},
        {"just below 1e30", std::nextafter(1e30, 0.0)},
        {"1e30", 1e30},
        {"1e47, its digits cut by the buffer", 1e47},
        {"-1e300", -1e300},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaDoWzoru(p.v), PrzezPrintf(p.v)) << p.nazwa;
    // The fixed seed lets a mismatch be met again on the next run.
    std::mt19937_64 g(20261227);
    std::uniform_real_distribution<double> wykladnik(-20, 32);
    std::uniform_int_distribution<int> potega(0, 50);
    int bledy = 0;
    // The sign changes with every number and the kind with every two, so both kinds are tried with
    // both signs. Ten mismatches end the loop and keep the report short.
    for (int i = 0; i < 200'000 && bledy < 10; ++i) {
        const double znak = i % 2 == 0 ? 1 : -1;
        // Dyadic numbers end in a five at some decimal: exact halves.
        const double v = i % 4 < 2 ? std::pow(10.0, wykladnik(g))
                                   : std::ldexp(static_cast<double>(g() % 100'000'000), -potega(g));
        if (LiczbaDoWzoru(znak * v) != PrzezPrintf(znak * v)) {
            ++bledy;
            ADD_FAILURE() << std::hexfloat << znak * v << " gives " << LiczbaDoWzoru(znak * v) << ", printf "
                          << PrzezPrintf(znak * v);
        }
    }
}

}  // namespace
}  // namespace narvoA
