// Statistics mode and its charts on the real window, and the chart's
// arithmetic without one.
#include "mainwindow/statystyka.h"

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "graphs/wykres_statystyczny.h"
#include "mainwindow/glowne_okno.h"
#include "mainwindow/plane/plaszczyzna.h"
#include "graphs/wykresy.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

TEST(WykresStatystyczny, TheTableGivesItsReadableValuesAndTheHeightOfTheChart)
{
    const auto d = DaneZTabeli({"x", "a", "b", "c", "d", "e"}, {"=x", "3", "#", "-5", "ab", "2,5"}, ",");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->wartosci, (std::vector<double>{3, -5, 2.5}));
    EXPECT_EQ(d->etykiety, (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(d->maks, 5);
    EXPECT_EQ(d->min, -5);
    EXPECT_FALSE(DaneZTabeli({"x", "a"}, {"", "#"}, ","));
    EXPECT_EQ(DaneZTabeli({"", "", ""}, {"", "-2", "-7"}, ",")->maks, 7);
}

TEST(WykresStatystyczny, TheBarsFillByTheFillKeysAndTheDashOption)
{
    struct {
        bool w1, w2, styl;
        int wynik;
    } przypadki[] = {{true, false, false, 4}, {false, true, false, 0}, {false, false, false, 1},
                     {false, false, true, 5}, {true, false, true, 0},  {false, true, true, 7}};
    for (const auto& p : przypadki)
        EXPECT_EQ(StylSlupkow(p.w1, p.w2, p.styl), p.wynik) << p.w1 << p.w2 << p.styl;
}

TEST(WykresStatystyczny, TheValueGridAndItsLabels)
{
    EXPECT_EQ(PoziomySiatki(5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(PoziomySiatki(11), (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(PoziomySiatki(2), (std::vector<int>{0}));
    EXPECT_TRUE(PoziomySiatki(1).empty());
    SeparatorDziesietny = ",";
    EXPECT_EQ(OpisPoziomu(1234.5), "1234");
    EXPECT_EQ(OpisPoziomu(2.25), "2,2");
    EXPECT_EQ(OpisPoziomu(0.456), "0,46");
    EXPECT_EQ(OpisPoziomu(0.0123), "0,012");
    EXPECT_EQ(SzerokoscSlupka("0,01", ","), "0,05");
    EXPECT_EQ(SzerokoscSlupka("0,5", ","), "0,5");
    EXPECT_EQ(SzerokoscSlupka("#", ","), "#");
}

class StatystykaTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
    }
    Siatka& Grid1() { return *okno->tabeleStatystyki.Grid1; }
    int Piksele(Kolor kolor)
    {
        const QImage obraz = okno->pic1->Obraz().convertToFormat(QImage::Format_RGB32);
        const QRgb szukany = KolorZWin(static_cast<long>(kolor)).rgb();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                n += obraz.pixel(x, y) == szukany;
        return n;
    }
    void Dane(std::initializer_list<const char*> wartosci)
    {
        int c = 1;
        for (const char* w : wartosci)
            Grid1().UstawTextMatrix(1, c++, w);
    }
};

TEST_F(StatystykaTest, TheHistogramItemOpensTheModeAndItsTable)
{
    okno->menus.wykres_statyk[2]->trigger();
    EXPECT_TRUE(okno->menus.wykres_statyk[2]->isChecked());
    EXPECT_FALSE(okno->boczny.statyk_panel->isHidden());
    EXPECT_FALSE(Grid1().isHidden());
    EXPECT_EQ(Grid1().Cols(), 51);
    EXPECT_EQ(okno->stan.RodzajWykresu, -1);

    okno->menus.wykres_statyk[1]->trigger();
    EXPECT_TRUE(okno->menus.wykres_statyk[1]->isChecked());
    EXPECT_FALSE(okno->menus.wykres_statyk[2]->isChecked());

    okno->menus.wykres_statyk[1]->trigger();
    EXPECT_TRUE(okno->boczny.statyk_panel->isHidden());
    EXPECT_TRUE(Grid1().isHidden());
    EXPECT_EQ(Grid1().FixedCols(), 1);
    EXPECT_EQ(Grid1().TextMatrix(0, 0), "x");
}

TEST_F(StatystykaTest, TheHistogramOfFourSevenOneDrawsItsBarsAndTheMeanLine)
{
    okno->menus.wykres_statyk[2]->trigger();
    Dane({"4", "7", "1"});
    okno->pasek.wypel[1]->Wcisnij();
    KolorRysowania = RGB(200, 0, 0);
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 3);
    EXPECT_EQ(okno->plaszczyzna().rysunek.MaksDanych, 7);
    EXPECT_GT(Piksele(KolorRysowania), 100);

    const int zielone = Piksele(KolorDrugi);
    okno->boczny.statyk_srednia->click();
    EXPECT_GT(Piksele(KolorDrugi), zielone + 50);
    Jezyk = 1;
    EXPECT_EQ(NapisSredniej(4), "\x8Crednia arytm.=4");
    Jezyk = 2;
    EXPECT_EQ(NapisSredniej(2.346), "Arithmetical average=2" + SeparatorDziesietny + "35");
}

TEST_F(StatystykaTest, AnEmptyTableDrawsNoChart)
{
    okno->menus.wykres_statyk[1]->trigger();
    okno->plaszczyzna().rysunek.LiczbaDanych = 0;
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 0);
}

}  // namespace
}  // namespace narvoA
