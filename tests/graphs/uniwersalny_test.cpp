// The universal engine: the y range fitted to the samples, its row rule in
// the graph table, and the plot on the real main window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "common/stan_rysunku.h"
#include "graphs/dziedzina_pola.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/wykres_uniwersalny.h"
#include "plane/plaszczyzna.h"
#include "okno_rysowania.h"

namespace narvoA {
namespace {

struct PrzypadekZakresu {
    // The name becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* nazwa;
    double ymin, ymax;
    bool rodzina;
    double dol, gora;
};

class ZakresUniwersalny : public ::testing::TestWithParam<PrzypadekZakresu> {};

TEST_P(ZakresUniwersalny, Dopasowanie)
{
    const PrzypadekZakresu& p = GetParam();
    const ZakresY z = DopasujZakresY(p.ymin, p.ymax, p.rodzina);
    EXPECT_NEAR(z.dol, p.dol, 1e-6);
    EXPECT_NEAR(z.gora, p.gora, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Tablica, ZakresUniwersalny,
                         ::testing::Values(PrzypadekZakresu{"parabola", 0, 16, false, -3.84, 19.2},
                                           PrzypadekZakresu{"stala_ujemna", -1, 0, false, -1.2, 0.24},
                                           PrzypadekZakresu{"zero", 0, 0, false, -1, 1},
                                           PrzypadekZakresu{"obie_strony", -2, 3, false, -2.4, 3.6},
                                           PrzypadekZakresu{"rodzina_zaokragla", -1.4, 2.6, true, -1.2, 3.6}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Without the flag the choice stops at row 1, so a third graph replaces the second. With the flag
// it moves on to row 2.
TEST(WierszUniwersalny, TrzeciWykresZastepujeDrugi)
{
    for (auto& w : TabelaWykresow)
        for (auto& k : w)
            k.clear();
    EXPECT_EQ(WierszUniwersalny(false), 0);
    TabelaWykresow[0][kolumna::Jest] = "jest";
    EXPECT_EQ(WierszUniwersalny(false), 1);
    TabelaWykresow[1][kolumna::Jest] = "jest";
    EXPECT_EQ(WierszUniwersalny(false), 1);
    EXPECT_EQ(WierszUniwersalny(true), 2);
    for (auto& w : TabelaWykresow)
        for (auto& k : w)
            k.clear();
}

class UniwersalnyTest : public OknoRysowaniaTest {
protected:
    void SetUp() override
    {
        OknoRysowaniaTest::SetUp();
        // The mode is switched on by a real click on the raised key, after the base class has
        // opened the window. The ASSERT stops a test that would otherwise run in the standard
        // mode.
        QTest::mouseClick(okno->kolumnaPrawa.pan->Podniesiony(), Qt::LeftButton);
        ASSERT_TRUE(okno->kolumnaPrawa.pan->JestWcisniety());
    }
};

TEST_F(UniwersalnyTest, ParabolaWypelniaWidok)
{
    Rysuj("x^2");
    const Plaszczyzna& p = okno->plaszczyzna();
    // On -4 to 4 the parabola reaches 16, so the top is 16 * 1.2 = 19.2 and the bottom is a fifth
    // of that below zero.
    EXPECT_NEAR(p.lg.y.Wartosc(), 19.2, 1e-3);
    EXPECT_NEAR(p.pd.y.Wartosc(), -3.84, 1e-3);
    const long kolor = KolorWykresu();
    EXPECT_TRUE(Blisko(3, 9, kolor));
    EXPECT_TRUE(Blisko(-3.5, 12.25, kolor));
    EXPECT_FALSE(Blisko(0, 8, kolor));
    EXPECT_EQ(TabelaWykresow[0][kolumna::Jest], "jest");
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(TekstWzoru.substr(0, 7), "y=x^2\r\n") << TekstWzoru;
}

TEST_F(UniwersalnyTest, ParabolaNaPrzedzialeDopasowanaDoWykresu)
{
    // Setting the focus to a box takes effect only in an active window, so the test waits for that
    // before typing.
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    for (int i : {0, 2}) {
        QLineEdit* pole = okno->pasek.text_dz[static_cast<std::size_t>(i)];
        pole->setFocus();
        // With the old content selected, the typed number replaces it instead of being added to
        // it.
        pole->selectAll();
        QTest::keyClicks(pole, i == 0 ? "-2" : "2");
    }
    Rysuj("x^2");
    const Plaszczyzna& p = okno->plaszczyzna();
    // On -2 to 2 the parabola reaches 4, hence 4.8 and -0.96. The interval narrows the samples but
    // not the plane, whose left edge stays at -4.
    EXPECT_NEAR(p.lg.y.Wartosc(), 4.8, 1e-3);
    EXPECT_NEAR(p.pd.y.Wartosc(), -0.96, 1e-3);
    EXPECT_NEAR(p.lg.x.Wartosc(), -4, 1e-9);
    const long kolor = KolorWykresu();
    EXPECT_TRUE(Blisko(1.5, 2.25, kolor));
    EXPECT_FALSE(Blisko(3, 9, kolor));
    // A typed interval is program-wide and outlives the window: the next
    // test starts without one.
    DziedzinaOdUstalona = DziedzinaDoUstalona = false;
}

// A relation has no y values to fit a range to. The user is told to go to the standard graphs.
TEST_F(UniwersalnyTest, RelacjaOdrzucona)
{
    Rysuj("x<2");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Przejd\x9F do wykres\xF3w standardowych.");
}

TEST_F(UniwersalnyTest, NigdzieNieokreslonyWracaDoPola)
{
    const QImage przed = okno->pic1->Obraz().copy();
    // The value under the root is at most -1, so no sample is defined. The old picture must stay,
    // and the focus returns to the box for another try.
    Rysuj("sqr(-1-x^2)");
    EXPECT_EQ(okno->pic1->Obraz(), przed);
    EXPECT_TRUE(okno->pasek.Text3->hasFocus());
}

}  // namespace
}  // namespace narvoA
