// Asymptotes, holes and end circles on the real main window: the formula
// typed into the y= box, the draw key clicked, the canvas and the asymptote
// list read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "engine/tekst.h"
#include "graphs/dziedzina_pola.h"
#include "okno_rysowania.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

class AsymptotyOknoTest : public OknoRysowaniaTest {
protected:
    long Kolor(double x, double y) const { return okno->pic1->Punkt(x, y); }
    // The graph's colour anywhere on the column x between y1 and y2.
    bool KreskaPionowa(double x, double y1, double y2) const
    {
        const long k = KolorWykresu();
        for (double y = y1; y <= y2; y += 0.05)
            if (Kolor(x, y) == k) return true;
        return false;
    }
    static int Ile(const std::string& tekst, const std::string& linia)
    {
        int n = 0;
        for (int p = InStr(tekst, linia); p > 0; p = InStr(tekst, linia, p + 1))
            ++n;
        return n;
    }
};

TEST_F(AsymptotyOknoTest, JedenPrzezXBezKreskiPrzezZero)
{
    Rysuj("y=1/x");
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(TekstAsymptot, "asymptoty:\rx=0\ry=0\r");
    EXPECT_FALSE(KreskaPionowa(0, -2.8, -0.5));
    EXPECT_FALSE(KreskaPionowa(0, 0.5, 2.8));
    EXPECT_EQ(Kolor(1, 1), KolorWykresu());
    Rysuj("y=1/x");
    EXPECT_EQ(TekstAsymptot, "asymptoty:\rx=0\ry=0\r");
}

TEST_F(AsymptotyOknoTest, TangensBezKresekNaBiegunach)
{
    Rysuj("tg(x)");
    EXPECT_EQ(Ile(TekstAsymptot, "\rx=-(1/2)pi\r"), 1) << TekstAsymptot;
    EXPECT_EQ(Ile(TekstAsymptot, "\rx=(1/2)pi\r"), 1) << TekstAsymptot;
    for (double biegun : {-1.5708, 1.5708})
        EXPECT_FALSE(KreskaPionowa(biegun, -2.5, 2.5)) << biegun;
}

TEST_F(AsymptotyOknoTest, UkosnaIPionowaRazWTekscie)
{
    Rysuj("(2x^2+1)/(x-1)");
    EXPECT_EQ(Ile(TekstAsymptot, "\rx=1\r"), 1) << TekstAsymptot;
    EXPECT_EQ(Ile(TekstAsymptot, "\ry=2x+2\r"), 1) << TekstAsymptot;
}

TEST_F(AsymptotyOknoTest, PoziomeZeStalymi)
{
    Rysuj("1/x+1");
    EXPECT_NE(InStr(TekstAsymptot, "\ry=1\r"), 0) << TekstAsymptot;
    okno->plaszczyzna().cmdstart_Click();
    EXPECT_TRUE(TekstAsymptot.empty());
    Rysuj("1/x+e");
    EXPECT_NE(InStr(TekstAsymptot, "\ry=e\r"), 0) << TekstAsymptot;
}

// What the pupil reads in the W&zor list after a draw: the lines a graph
// approaches while it swings about them or where its domain has a gap, and
// none for a graph that keeps swinging.
TEST_F(AsymptotyOknoTest, WzorPokazujeLinieGasnacychWykresow)
{
    const struct {
        const char* wzor;
        std::vector<std::string> linie;
    } wiersze[] = {
        {"arctg(x)+sin(5x)/x", {"\ry=(1/2)pi\r", "\ry=-(1/2)pi\r"}},
        {"sqr(x^2+2x)", {"\ry=x+1\r", "\ry=-x-1\r"}},
        {"sin(10x)", {}},
    };
    for (const auto& w : wiersze) {
        okno->plaszczyzna().cmdstart_Click();
        Rysuj(w.wzor);
        komunikaty.clear();
        okno->menus.mnu_parametry_wzor->trigger();
        ASSERT_EQ(komunikaty.size(), 1u) << w.wzor;
        const std::string& lista = komunikaty[0];
        for (const std::string& linia : w.linie)
            EXPECT_EQ(Ile(lista, linia), 1) << w.wzor << ": " << lista;
        if (w.linie.empty()) {
            EXPECT_EQ(InStr(lista, "asymptoty"), 0) << w.wzor << ": " << lista;
        }
    }
}

TEST_F(AsymptotyOknoTest, DziuraOtwartymKolkiem)
{
    Rysuj("(x-1)/(x-1)");
    EXPECT_EQ(TekstAsymptot, "asymptoty:\r");
    // Inside the circle the background, on its rim and along the graph the pen.
    EXPECT_EQ(Kolor(1.03, 1.03), static_cast<long>(KolorTla));
    EXPECT_TRUE(Blisko(1, 1.06, KolorWykresu()));
    EXPECT_TRUE(Blisko(0.5, 1, KolorWykresu()));
    EXPECT_FALSE(KreskaPionowa(1, -2.8, 0.8));
}

TEST_F(AsymptotyOknoTest, KoniecCzesciPelnymKolkiem)
{
    Rysuj("y=x dla x<=1");
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_TRUE(TekstAsymptot.empty()) << TekstAsymptot;
    EXPECT_EQ(Kolor(1.03, 1.03), KolorWykresu());
    EXPECT_TRUE(Blisko(0.5, 0.5, KolorWykresu()));
    EXPECT_FALSE(Blisko(1.5, 1.5, KolorWykresu()));
    // A strict end: the open circle alone, filled with the background.
    okno->plaszczyzna().cmdstart_Click();
    Rysuj("y=x dla x<1");
    EXPECT_EQ(Kolor(1.03, 1.0), static_cast<long>(KolorTla));
    EXPECT_TRUE(Blisko(1, 1.058, KolorWykresu()));
}

TEST_F(AsymptotyOknoTest, PolaDziedzinyIdaZaWidokiem)
{
    ASSERT_NE(okno->pasek.text_dz[0], nullptr);
    EXPECT_EQ(Napis(okno->pasek.text_dz[1]), "<x<");
    okno->pasek.text_dz[0]->setFocus();
    okno->pasek.text_dz[0]->selectAll();
    QTest::keyClicks(okno->pasek.text_dz[0], "-2");
    QTest::keyClick(okno->pasek.text_dz[0], Qt::Key_Return);
    EXPECT_TRUE(DziedzinaOdUstalona);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -2);
    okno->plaszczyzna().cmdzoom_out_Click();
    EXPECT_EQ(DziedzinaRysowania.Lewy, -2);
    EXPECT_EQ(Napis(okno->pasek.text_dz[0]), "-2");
    EXPECT_EQ(DziedzinaRysowania.Prawy, 8);
    EXPECT_EQ(Napis(okno->pasek.text_dz[2]), "8");
    emit okno->pasek.przedzialek->Click();
    EXPECT_FALSE(DziedzinaOdUstalona);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -8);
    EXPECT_EQ(Napis(okno->pasek.text_dz[0]), "-8");
}

}  // namespace
}  // namespace narvoA
