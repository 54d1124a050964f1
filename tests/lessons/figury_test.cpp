// The recursive drawings: how many figures each draws, and that a wait that
// says stop ends the whole recursion at once.
#include "lessons/frmfrak/figury.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/losowe.h"

namespace narvoA::fraktale {
namespace {

struct Zapis : Rysowanie {
    int figury = 0;            // waits, one before every figure
    int doZatrzymania = -1;    // the wait that says stop
    std::vector<double> boki;  // the first line of each triangle
    int linie = 0, okregi = 0;
    double promienMin = 1e9;

    double Opoznienie() const override { return 0; }
    bool Czekaj(int) override { return ++figury != doZatrzymania; }
    void Punkt(double, double) override {}
    void Linia(double x1, double y1, double x2, double y2) override
    {
        ++linie;
        boki.push_back(std::hypot(x2 - x1, y2 - y1));
    }
    void Okrag(double, double, double r) override
    {
        ++okregi;
        promienMin = std::min(promienMin, r);
    }
};

TEST(Trojkat, PoziomyDoNajmniejszegoBoku)
{
    Zapis z;
    EXPECT_TRUE(RysujTrojkat(z, 6400, 0, 0, 210));
    // Sides 6400 … 400 draw (5 levels: 1 + 3 + 9 + 27 + 81), 200 is not above 210.
    EXPECT_EQ(z.figury, 121);
    EXPECT_DOUBLE_EQ(*std::min_element(z.boki.begin(), z.boki.end()), 400);

    Zapis najglebszy;
    EXPECT_TRUE(RysujTrojkat(najglebszy, 11059, 0, 0, 50));
    EXPECT_EQ(najglebszy.figury, (6561 - 1) / 2);  // 8 levels
}

TEST(Trojkat, ZatrzymanieKonczyCalaRekurencje)
{
    Zapis z;
    z.doZatrzymania = 10;
    EXPECT_FALSE(RysujTrojkat(z, 6400, 0, 0, 50));
    EXPECT_EQ(z.figury, 10);
    EXPECT_EQ(z.linie, 9 * 3);
}

TEST(Kola, CzteryOPolowePromienia)
{
    Zapis z;
    EXPECT_TRUE(RysujKola(z, 0, 0, 800, 100));
    EXPECT_EQ(z.okregi, 1 + 4 + 16 + 64);
    EXPECT_EQ(z.promienMin, 100);
}

TEST(Drzewo, GalazBezWyjsciaZObszaruKonczySieNaGlebokosci)
{
    UstawZiarnoLosowe(1);
    Zapis z;
    // A region without a top limit: only the depth ends the tree.
    const Drzewo d{10, 3.14159 / 7, -1e9, 1e9, -1e9};
    EXPECT_TRUE(RysujDrzewo(z, d, 0, 0, 3.14159 / 2));
    EXPECT_EQ(z.linie, (1 << kGlebokoscDrzewa) - 1);

    Zapis zwykle;
    const Drzewo okno{1000, 3.14159 / 7, 1000, 14000, 800};
    EXPECT_TRUE(RysujDrzewo(zwykle, okno, 7000, 8000, 3.14159 / 2));
    EXPECT_GT(zwykle.linie, 10);
}

}  // namespace
}  // namespace narvoA::fraktale
