// Zeros, common points and the lines of the "W&zor" list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/miejsca_zerowe.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"

namespace narvoA {
namespace {

const std::string kSep = "------------------------------\r\n";

class MiejscaZeroweTest : public ::testing::Test {
protected:
    Obiekty obiekty;
    void SetUp() override
    {
        StanOknaGlownego stan;
        InicjujTablice(stan, ",");
        TekstWzoru.clear();
        PunktyWykluczone.clear();
        PunktyWykluczoneStare.clear();
        LiczbaPunktowWzoru = NrPunktuWzoru = 0;
        ProstaPionowa = PionowaPierwsza = PionowaDruga = 0;
        LiczbaWzorowPrzeciec = 1;
        DziedzinaRysowania = {-4, 4};
        XStartu = -4;
        ArgumentyCalkowite = false;
        IndeksWykresu = 1;
        BladPokazany = true;  // no box from a test
    }
    // Compiles the formula in the main engine as a plot loop would.
    static void Kompiluj(std::string wzor)
    {
        WzorGotowy = false;
        WartoscFunkcji(wzor, 0.0);
    }
};

TEST_F(MiejscaZeroweTest, FalszywaPozycjaZaweza)
{
    Kompiluj("x*x-2");
    double a = 1, b = 2, x = 99;
    MiejsceZerowe(a, b, x);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-5);
    Kompiluj("x*x+1");
    double c = -1, d = 1, y = 7;
    MiejsceZerowe(c, d, y);  // equal values at both ends
    EXPECT_EQ(y, 7);
}

// The refined zero stays in its bracket; a bracket with an end outside the
// domain holds a zero only at the domain's end point.
TEST_F(MiejscaZeroweTest, ZeroZostajeWPrzedziale)
{
    struct Przypadek {
        const char* nazwa;
        const char* wzor;
        double a, b;
        bool jest;
        double zero;
    } przypadki[] = {
        {"pierwiastek bez zera w przedziale", "(-x)^(1/2)", -4.04, -4, false, 0},
        {"pierwiastek z koncem dziedziny w srodku", "(-x)^(1/2)", -0.04, 0.04, true, 0},
        {"pierwiastek z koncem dziedziny na koncu", "sqr(x)", -0.04, 0, true, 0},
        {"pierwiastek z koncem dziedziny poza siatka", "sqr(x-0.01)", -0.02, 0.06, true, 0.01},
        {"dziura nie jest zerem", "(2x-1)^2/(2x-1)", 0.48, 0.52, false, 0},
        {"styczna miedzy koncami", "(x-0.005)^2", 0, 0.08, true, 0.005},
        {"styczna poza przedzialem", "(x-0.005)^2", -0.08, 0, false, 0},
    };
    SeparatorDziesietny = ".";
    for (const auto& p : przypadki) {
        Kompiluj(p.wzor);
        double a = p.a, b = p.b, x = 99;
        EXPECT_EQ(MiejsceZerowe(a, b, x), p.jest) << p.nazwa;
        if (p.jest)
            EXPECT_NEAR(x, p.zero, 1e-5) << p.nazwa;
        else
            EXPECT_EQ(x, 99) << p.nazwa;
    }
    SeparatorDziesietny = ",";
}

// Whole fields: the grid key for a plot sample, the exact x for a found point.
TEST_F(MiejscaZeroweTest, PunktNaLiscieCalymiPolami)
{
    struct Przypadek {
        const char* nazwa;
        const char* lista;
        double x;
        int miejsca;
        bool jest;
    } punkty[] = {
        {"biegun po drugiej stronie zera", "+-2,00*-2||", 2, 2, false},
        {"sam biegun", "+-2,00*-2||", -2, 2, true},
        {"biegun po drugiej stronie, cztery miejsca", "+-2,00*-2||", 2, 4, false},
        {"biegun obok pierwszego na liscie", "+0,00*0||+12,00*12||", 2, 4, false},
        {"biegun niewymierny w zaokragleniu", "+1,56*1,5707963268||", 1.5708, 4, true},
        {"klucz siatki nie jest punktem", "+1,56*1,5707963268||", 1.56, 2, false},
        {"punkt graniczny nie ma dokladnego x", "+1,00*1=1=wm", 1, 2, false},
    };
    for (const auto& p : punkty)
        EXPECT_EQ(PunktNaLiscie(p.lista, p.x, p.miejsca), p.jest) << p.nazwa;
    EXPECT_TRUE(ProbkaNaLiscie("+1,56*1,5707963268||", Waluta(1.56)));
    EXPECT_FALSE(ProbkaNaLiscie("+-1,56*-1,5707963268||", Waluta(1.56)));
    EXPECT_TRUE(ProbkaNaLiscie("+-2,00*-2||+1,00*1=1=wm", Waluta(1)));
    EXPECT_FALSE(ProbkaNaLiscie("", Waluta(1)));
}

TEST_F(MiejscaZeroweTest, PionowaProstaDajeSwojaStala)
{
    ProstaPionowa = -1;
    WzorBiezacy = "2,5";
    double a = 0, b = 1, x = 0;
    MiejsceZerowe(a, b, x);
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_EQ(WzorBiezacy, "2.5");
}

TEST_F(MiejscaZeroweTest, NazwyMiejscZerowych)
{
    struct Przypadek {
        double z;
        const char* nazwa;
    } przypadki[] = {
        {std::sqrt(2.0), "sqr(2)"},
        {-std::sqrt(2.0), "-sqr(2)"},
        {std::acos(-1.0), "pi"},
        {-std::acos(-1.0), "-pi"},
        {-1e-9, "0"},
        {0.0, "0"},
        {-0.25, "-0,25"},
        {1.7, "1,7"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwaMiejscaZerowego(p.z), p.nazwa) << p.z;
}

// A plot sample's text from its fixed-point units is the text of its value:
// halves to even on both sides of zero, no "-0,00", both separators, and the
// far ends where the value is printed instead.
TEST_F(MiejscaZeroweTest, ProbkaDwaMiejscaJakLiczba)
{
    const std::string separatorPrzed = SeparatorDziesietny;
    for (const char* separator : {",", "."}) {
        SeparatorDziesietny = separator;
        auto sprawdz = [](std::int64_t u) {
            const Waluta x = Waluta::ZJednostek(u);
            ASSERT_EQ(FormatDwaMiejsca(x), FormatDwaMiejsca(x.Wartosc())) << u;
        };
        for (std::int64_t u = -300'000; u <= 300'000; u += 7)
            sprawdz(u);
        for (std::int64_t u :
             {0LL, 50LL, -50LL, 150LL, -150LL, 49LL, -49LL, 51LL, -51LL, 250LL, -250LL, 9'999'950LL, -9'999'950LL,
              123'456'789'012'350LL, 99'999'999'999'950LL, -100'000'000'000'000LL, 100'000'000'000'001LL})
            sprawdz(u);
    }
    EXPECT_EQ(FormatDwaMiejsca(Waluta::ZJednostek(-50)), "0.00");
    EXPECT_EQ(FormatDwaMiejsca(Waluta::ZJednostek(-150)), "-0.02");
    SeparatorDziesietny = separatorPrzed;
}

// A plot loop's reader of a point list answers as the list's text does,
// one reader kept while the list and the separator change under it: keys no
// sample gives (a leading zero, "-0,00", the other separator, one decimal),
// halves on both sides of zero, repeated keys and the far ends.
TEST_F(MiejscaZeroweTest, KluczeListyJakTekstListy)
{
    const std::string separatorPrzed = SeparatorDziesietny;
    const char* const listy[] = {
        "+-2,00*-2||+1,00*1=1=wm",
        "",
        "+0,00*0||+-0,02*-0,015||+0,02*0,025||+-0,01*-0,005||",
        "+01,00*1||+-0,00*0||+1.00*1||+1,5*1,5||+,50*0,5||+-,50*-0,5||",
        "+-2.00*-2||+0.50*0.5||+1,00*1||+1,00*1||",
        "+1234567890,12*1||+12345678901,23*1||+123456789012,34*1||",
        "+*||+1,00||+1,0a*1||+--1,00*-1||",
    };
    std::vector<std::int64_t> jednostki = {12'345'678'901'200, 123'456'789'012'300, 1'234'567'890'123'400,
                                           -12'345'678'901'200};
    for (std::int64_t u = -30'000; u <= 30'000; u += 25)
        jednostki.push_back(u);
    KluczeListy klucze;
    for (const char* lista : listy)
        for (const char* separator : {",", "."}) {
            SeparatorDziesietny = separator;
            for (const std::int64_t u : jednostki) {
                const Waluta x = Waluta::ZJednostek(u);
                ASSERT_EQ(klucze.Zawiera(lista, x), ProbkaNaLiscie(lista, x))
                    << lista << " separator " << separator << " x " << u;
            }
        }
    // The table holds hits as well: a half to even, the far end, the point.
    EXPECT_TRUE(klucze.Zawiera("+-0.02*-0.015||", Waluta::ZJednostek(-150)));
    EXPECT_TRUE(klucze.Zawiera("+12345678901.23*1||", Waluta::ZJednostek(123'456'789'012'300)));
    SeparatorDziesietny = ",";
    EXPECT_TRUE(klucze.Zawiera("+-2,00*-2||+1,00*1=1=wm", Waluta::ZJednostek(10'000)));
    SeparatorDziesietny = separatorPrzed;
}

TEST_F(MiejscaZeroweTest, DwaWykresyDajaPunktWspolny)
{
    WzorPoprzedni = "x";
    WzorBiezacy = "2-x";
    DrugiWykres = true;
    std::string roznica = "x-(2-x)", wzor = "2-x";
    EXPECT_EQ(SzukajMiejscZerowych(roznica, wzor, 0.04, obiekty), 1);
    EXPECT_EQ(TekstWzoru, kSep + "x1=1      y1=1\r\n" + kSep);
    EXPECT_EQ(NrPunktuWzoru, 1);
    EXPECT_FLOAT_EQ(PunktyWzoruX[1], 1);
    EXPECT_FLOAT_EQ(PunktyWzoruY[1], 1);
}

TEST_F(MiejscaZeroweTest, BiegunNieJestPunktemWspolnym)
{
    WzorPoprzedni = "0";
    WzorBiezacy = "1/x";
    DrugiWykres = true;
    std::string roznica = "0-(1/x)", wzor = "1/x";
    EXPECT_EQ(SzukajMiejscZerowych(roznica, wzor, 0.04, obiekty), 0);
    EXPECT_EQ(TekstWzoru, "");
}

// A pole hides no common point beside it; where the graphs coincide the
// scan lists nothing; where they cross flatly, the point where they meet.
TEST_F(MiejscaZeroweTest, PunktyWspolneObokBiegunowIPrzeciecPlaskich)
{
    struct Przypadek {
        const char* nazwa;
        const char* poprzedni;
        const char* biezacy;
        const char* wykluczone;
        std::string lista;
    } przypadki[] = {
        {"biegun po drugiej stronie", "0", "(x-2)/(x+2)", "+-2,00*-2||", kSep + "x1=2      y1=0\r\n" + kSep},
        {"wykresy pokrywajace sie", "x+1", "(x^2-1)/(x-1)", "+1,00*1||", ""},
        {"plaskie przeciecie", "sin(x)", "x", "", kSep + "x1=0      y1=0\r\n" + kSep},
    };
    for (const auto& p : przypadki) {
        TekstWzoru.clear();
        LiczbaPunktowWzoru = 0;
        WzorPoprzedni = p.poprzedni;
        WzorBiezacy = p.biezacy;
        DrugiWykres = true;
        PunktyWykluczone = p.wykluczone;
        std::string roznica = WzorPoprzedni + "-(" + WzorBiezacy + ")", wzor = WzorBiezacy;
        SzukajMiejscZerowych(roznica, wzor, 0.04, obiekty);
        EXPECT_EQ(TekstWzoru, p.lista) << p.nazwa;
    }
}

TEST_F(MiejscaZeroweTest, JedenWykresNumerujeWlasneZera)
{
    WzorPoprzedni = "";
    WzorBiezacy = "x*x-1";
    DrugiWykres = true;  // cleared: there is no previous formula
    IndeksWykresu = 0;
    std::string roznica = "x*x-1", wzor = "x*x-1";
    EXPECT_EQ(SzukajMiejscZerowych(roznica, wzor, 0.04, obiekty), 2);
    EXPECT_EQ(TekstWzoru, kSep + "x1=-1\r\n" + kSep + "x2=1\r\n");
    EXPECT_EQ(IndeksWykresu, -1);
    TekstWzoru.clear();
    ArgumentyCalkowite = true;
    EXPECT_EQ(SzukajMiejscZerowych(roznica, wzor, 0.04, obiekty), 0);
}

TEST_F(MiejscaZeroweTest, PunktNaProstejPionowej)
{
    LiczbaPunktowWzoru = 3;
    EXPECT_TRUE(DopiszPunktWzoru("x^2", 1.5));
    EXPECT_EQ(TekstWzoru, kSep + "x4=1,5      y4=2,25\r\n");
    EXPECT_FLOAT_EQ(PunktyWzoruY[4], 2.25);
    PionowaPierwsza = PionowaDruga = -1;
    EXPECT_FALSE(DopiszPunktWzoru("x^2", 1.5));
    PionowaPierwsza = PionowaDruga = 0;
    EXPECT_FALSE(DopiszPunktWzoru("sqr(x)", -1));
}

TEST_F(MiejscaZeroweTest, PunktyOkregowNumerowaneOdJedynki)
{
    LiczbaPunktowWzoru = 5;
    NrPunktuWzoru = 2;
    PunktyWzoruX[1] = 1, PunktyWzoruY[1] = 0;
    PunktyWzoruX[2] = -0.5f, PunktyWzoruY[2] = 0.25f;
    EXPECT_EQ(DopiszPunktyWzoru(), 2);
    EXPECT_EQ(TekstWzoru, kSep + "x1=1      y1=0\r\n" + kSep + "x2=-0,5      y2=0,25\r\n");
    EXPECT_EQ(LiczbaPunktowWzoru, 2);
}

// A listed point is hidden by its own excluded point only, of this analysis
// or of the one before.
TEST_F(MiejscaZeroweTest, PunktZaslaniaTylkoWlasnyBiegun)
{
    PunktyWykluczone = "+-2,00*-2||";
    EXPECT_TRUE(DopiszPunktWzoru("(x-2)/(x+2)", 2));
    EXPECT_EQ(TekstWzoru, kSep + "x1=2      y1=0\r\n");
    PunktyWykluczoneStare = "+2,00*2||";
    EXPECT_FALSE(DopiszPunktWzoru("x-2", 2));
    TekstWzoru.clear();
    PunktyWykluczone = "+-1,00*-1||+-0,52*-0,5||";
    PunktyWykluczoneStare.clear();
    NrPunktuWzoru = 2;
    PunktyWzoruX[1] = 1, PunktyWzoruY[1] = 0;
    PunktyWzoruX[2] = -0.5f, PunktyWzoruY[2] = 0.25f;
    EXPECT_EQ(DopiszPunktyWzoru(), 1);
    EXPECT_EQ(TekstWzoru, kSep + "x1=1      y1=0\r\n");
}

TEST_F(MiejscaZeroweTest, PoZmianieWidokuZostajaWzory)
{
    EXPECT_EQ(FormulyTekstuWzoru("y=x^2-2\r\nx1=-sqr(2)\r\nx2=sqr(2)\r\n"), "y=x^2-2\r\n");
    EXPECT_EQ(FormulyTekstuWzoru("y=x\r\ny=2-x\r\n" + kSep + "x1=1      y1=1\r\n" + kSep), "y=x\r\ny=2-x\r\n");
    EXPECT_EQ(FormulyTekstuWzoru("y=a\r\ny=b\r\ny=c\r\ny=d\r\n"), "y=a\r\ny=b\r\ny=c\r\n");
    EXPECT_EQ(FormulyTekstuWzoru("y=a\r\nx1=0\r\ny=b\r\nx2=1\r\ny=c"), "y=a\r\ny=b\r\ny=c\r\n");
    EXPECT_EQ(FormulyTekstuWzoru(""), "");
}

}  // namespace
}  // namespace narvoA
