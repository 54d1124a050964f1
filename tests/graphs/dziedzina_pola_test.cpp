// The rules of the domain boxes on their texts: a typed bound snapped to the
// plotting grid, bounds beyond the view, swapped ends, and following the view.
#include <gtest/gtest.h>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina_pola.h"

namespace narvoA {
namespace {

// Checks the domain boxes on plain texts: box 0 is the start, box 1 the sign between, box 2 the
// end. A typed bound is evaluated, snapped and limited to the view, then written to both the box
// and the global domain; a fixed bound is remembered so that it survives a change of view. These
// globals are shared, so SetUp resets them before each test.
class DziedzinaPolaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StanOknaGlownego stan;
        InicjujTablice(stan, ".");
        DziedzinaRysowania = {-4, 4};
        DziedzinaZapamietana = {-4, 4};
        DziedzinaOdUstalona = DziedzinaDoUstalona = false;
        DziedzinaOdStala.clear();
        DziedzinaDoStala.clear();
        BladPokazany = false;
        t[0] = "-4";
        t[1] = "<x<";
        t[2] = "4";
    }
    TekstyDziedziny t;
    WidokDziedziny w;
};

TEST_F(DziedzinaPolaTest, PoczatekNaSiatce)
{
    // The spaces go and the letters become small, but the box keeps the constant as text, while
    // the bound itself is the grid point 1.56 near 1.5708.
    t[0] = " PI/2 ";
    UstawDziedzineTekst(0, t, w);
    EXPECT_EQ(t[0], "pi/2");
    EXPECT_EQ(DziedzinaRysowania.Lewy, 1.56);
    EXPECT_EQ(DziedzinaZapamietana.Lewy, 1.56);
    EXPECT_EQ(DziedzinaOdStala, "pi/2");
}

TEST_F(DziedzinaPolaTest, GraniceZaWidokiemToKrawedzie)
{
    t[0] = "-7";
    UstawDziedzineTekst(0, t, w);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -4);
    EXPECT_EQ(t[0], "-4");
    t[0] = "-3,99";  // snapped to -4: the view's edge
    // Moved off -4 first; otherwise the value left by the previous call would satisfy the check.
    DziedzinaRysowania.Lewy = 0;
    UstawDziedzineTekst(0, t, w);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -4);
    EXPECT_EQ(t[0], "-4");
    t[2] = "9";
    UstawDziedzineTekst(2, t, w);
    EXPECT_EQ(DziedzinaRysowania.Prawy, 4);
    EXPECT_EQ(t[2], "4");
}

TEST_F(DziedzinaPolaTest, OdwroconeKonceZamienione)
{
    // An end of -1 is still right of the start -4, so nothing is swapped yet. The start 2 then
    // exceeds it, and both the bounds and the texts change places.
    t[2] = "-1";
    UstawDziedzineTekst(2, t, w);
    t[0] = "2";
    UstawDziedzineTekst(0, t, w);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -1);
    EXPECT_EQ(DziedzinaRysowania.Prawy, 2);
    EXPECT_EQ(t[0], "-1");
    EXPECT_EQ(t[2], "2");
}

TEST_F(DziedzinaPolaTest, ZlyTekstPokazujeKrzyzyk)
{
    // An unfinished formula and one without a real value both show the cross. The old bound stays.
    t[0] = "2+";
    UstawDziedzineTekst(0, t, w);
    EXPECT_EQ(t[0], "#");
    EXPECT_EQ(DziedzinaRysowania.Lewy, -4);
    EXPECT_FALSE(BladPokazany);
    t[0] = "sqr(-1)";
    UstawDziedzineTekst(0, t, w);
    EXPECT_EQ(t[0], "#");
}

TEST_F(DziedzinaPolaTest, UstalonyPoczatekZostajeWWidoku)
{
    DziedzinaOdUstalona = true;
    DziedzinaZapamietana.Lewy = -2;
    DziedzinaOdStala = "-2";
    // The fixed start -2 lies inside the new view and is kept; the end is not fixed, so it follows
    // the view to 8.
    w = {-8, 8, true, 2, 25};
    DziedzinaZWidokuTekst(t, w);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -2);
    EXPECT_EQ(t[0], "-2");
    EXPECT_EQ(DziedzinaRysowania.Prawy, 8);
    EXPECT_EQ(t[2], "8");
    // Out of the view the start falls back, raised to 0 in the full plane.
    w = {1.5, 9.5, true, 1, 25};
    // -2 is now left of the view, so the start becomes the view's edge.
    DziedzinaZWidokuTekst(t, w);
    EXPECT_EQ(DziedzinaRysowania.Lewy, 1.5);
    w = {-10, -3, true, 1, 25};
    DziedzinaZWidokuTekst(t, w);
    EXPECT_EQ(DziedzinaRysowania.Lewy, 0);
    EXPECT_EQ(t[0], "0");
}

TEST_F(DziedzinaPolaTest, PrzedzialekWracaDoWidoku)
{
    DziedzinaOdUstalona = DziedzinaDoUstalona = true;
    w = {-0.55, 7.45, false, 1, 25};
    PrzedzialekTekst(t, w);
    EXPECT_FALSE(DziedzinaOdUstalona);
    EXPECT_FALSE(DziedzinaDoUstalona);
    EXPECT_EQ(DziedzinaRysowania.Lewy, 0);  // R+: never left of 0
    EXPECT_EQ(t[0], "0");
    // The bound keeps its full value; the box shows one decimal place.
    EXPECT_EQ(DziedzinaRysowania.Prawy, 7.45);
    EXPECT_EQ(t[2], "7.4");
}

}  // namespace
}  // namespace narvoA
