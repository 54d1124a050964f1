// Statistics mode and its charts on the real window, and the chart's
// arithmetic without one.
#include "mainwindow/statystyka.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "graphs/punkty_tabeli.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykres_statystyczny.h"
#include "mainwindow/glowne_okno.h"
#include "nazwa_wiersza.h"
#include "plane/plaszczyzna.h"
#include "graphs/wykresy.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// Column 0 is the heading and is skipped; "#" and "ab" are no numbers, so their columns drop out
// together with their labels. That leaves 3, -5 and 2.5. maks is the largest distance from zero,
// not the largest value: 5 comes from -5, and 7 from -7 in the table without a positive number.
TEST(WykresStatystyczny, TheTableGivesItsReadableValuesAndTheHeightOfTheChart)
{
    const auto d = DaneZTabeli({"x", "a", "b", "c", "d", "e"}, {"=x", "3", "#", "-5", "ab", "2,5"});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->wartosci, (std::vector<double>{3, -5, 2.5}));
    EXPECT_EQ(d->etykiety, (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(d->maks, 5);
    EXPECT_EQ(d->min, -5);
    // With no readable value at all the result is empty, not a chart of zero bars.
    EXPECT_FALSE(DaneZTabeli({"x", "a"}, {"", "#"}));
    EXPECT_EQ(DaneZTabeli({"", "", ""}, {"", "-2", "-7"})->maks, 7);
    const std::string separator = SeparatorDziesietny;
    // The separator is set to a point so that "5,20" is foreign to it, and is put back afterwards
    // because the global is shared.
    SeparatorDziesietny = ".";
    EXPECT_EQ(DaneZTabeli({"n", "3", "4"}, {"", "5,20", "5.66"})->wartosci, (std::vector<double>{5.2, 5.66}))
        << "either sign, whatever the locale's";
    SeparatorDziesietny = separator;
}

// The dash option changes the fill in each of the three key states listed: with no key 1 becomes
// 5, with the first key 4 becomes 0, with the second 0 becomes 7. The result 0 therefore has two
// different causes.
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

// The grid step grows with the height: 5 gives a line at each unit, 11 one at every second. A
// height of 2 gives just the line at 0, and 1 gives none.
TEST(WykresStatystyczny, TheValueGridAndItsLabels)
{
    EXPECT_EQ(PoziomySiatki(5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(PoziomySiatki(11), (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(PoziomySiatki(2), (std::vector<int>{0}));
    EXPECT_TRUE(PoziomySiatki(1).empty());
    SeparatorDziesietny = ",";
    // Smaller values get more decimals, from none at 1234.5 to three at 0.0123. The first two are
    // exact halves and go to the even digit: 1234.5 becomes 1234 and 2.25 becomes 2,2.
    EXPECT_EQ(OpisPoziomu(1234.5), "1234");
    EXPECT_EQ(OpisPoziomu(2.25), "2,2");
    EXPECT_EQ(OpisPoziomu(0.456), "0,46");
    EXPECT_EQ(OpisPoziomu(0.0123), "0,012");
    // A width below the minimum is raised to 0,05, a larger one is kept, and text that is no
    // number comes back unchanged.
    EXPECT_EQ(SzerokoscSlupka("0,01", ","), "0,05");
    EXPECT_EQ(SzerokoscSlupka("0,5", ","), "0,5");
    EXPECT_EQ(SzerokoscSlupka("#", ","), "#");
}

// One run of the automatic fill: komorka is the formula cell of column 0, and the lists hold the
// columns after it, before and after the fill.
struct WierszAutomatu {
    const char* nazwa;
    const char* komorka;
    std::vector<std::string> etykiety;
    std::vector<std::string> etykietyPo, wartosciPo;
};

class WartosciAutomatyczneTest : public ::testing::TestWithParam<WierszAutomatu> {};

TEST_P(WartosciAutomatyczneTest, TheFormulaOfColumnZeroFillsTheValues)
{
    SeparatorDziesietny = ",";
    const WierszAutomatu& w = GetParam();
    // The values all start as "9", so a cell that the fill left alone can be recognised in the
    // result.
    const auto wpisy = WartosciAutomatyczne(w.komorka, w.etykiety, std::vector<std::string>(w.etykiety.size(), "9"));
    ASSERT_TRUE(wpisy);
    EXPECT_EQ(wpisy->etykiety, w.etykietyPo);
    EXPECT_EQ(wpisy->wartosci, w.wartosciPo);
}

// Each label serves as x. "y=2x" at 0,5 gives 1; 1/(x-2) divides by zero at 2, hence "#", and at 5
// gives 1/3, cut to 0,333. The label "pn" is no number, so its column keeps the 9, while 4 beside
// it is computed.
INSTANTIATE_TEST_SUITE_P(
    Automat, WartosciAutomatyczneTest,
    ::testing::Values(
        WierszAutomatu{"EmptyLabelsAreTheColumnNumbers", "x^2", {"", "", ""}, {"1", "2", "3"}, {"1", "4", "9"}},
        WierszAutomatu{"TheTextAfterTheFirstEqualsSign", "y=2x", {"0,5", "3"}, {"0,5", "3"}, {"1", "6"}},
        WierszAutomatu{"UndefinedIsHashAndValuesHaveThreeDecimals",
                       "1/(x-2)",
                       {"2", "3", "5"},
                       {"2", "3", "5"},
                       {"#", "1", "0,333"}},
        WierszAutomatu{"ALabelThatIsNoNumberKeepsItsValue", "x", {"pn", "4"}, {"pn", "4"}, {"9", "4"}}),
    NazwaWiersza());

// A formula that cannot be read gives an empty result, so the caller has nothing to write. In the
// second call the value list is empty although there are fifty labels; missing values are allowed
// and get filled.
TEST(WartosciAutomatyczne, ABadFormulaWritesNothingAndFiftyEmptyHeadersBecomeOneToFifty)
{
    EXPECT_FALSE(WartosciAutomatyczne("2*+", {"1"}, {"5"}));
    const auto wpisy = WartosciAutomatyczne("x", std::vector<std::string>(50), {});
    ASSERT_TRUE(wpisy);
    EXPECT_EQ(wpisy->etykiety.front(), "1");
    EXPECT_EQ(wpisy->etykiety.back(), "50");
    EXPECT_EQ(wpisy->wartosci.back(), "50");
}

// Two kinds of failure are kept apart: "1/x" can be read but has no value here and becomes "#",
// while "2*+" cannot be read and stays, so the user can correct it.
TEST(Statystyka, AValueBoxShowsItsFormulasValueAndKeepsABadFormula)
{
    SeparatorDziesietny = ",";
    EXPECT_EQ(WartoscPolaStatystyki("2*3"), "6");
    EXPECT_EQ(WartoscPolaStatystyki("1/3"), "0,333");
    EXPECT_EQ(WartoscPolaStatystyki("1/x"), "#");
    EXPECT_EQ(WartoscPolaStatystyki("2*+"), "2*+");
}

// The first index is the sample, the second picks x or y; x becomes the column's label and y its
// value. A "#" passes through unrounded. 0,125 lies exactly halfway and goes to the even digit,
// 0,12.
TEST(Statystyka, TheGraphsSamplesBecomeColumnsRoundedToTwoDecimals)
{
    SeparatorDziesietny = ",";
    TekstWyniku teksty[2][2];
    teksty[0][0] = "-1,2345";
    teksty[0][1] = "#";
    teksty[1][0] = "0,125";
    teksty[1][1] = "3,14159";
    const auto kolumny = KolumnyPunktow(teksty, 2);
    ASSERT_EQ(kolumny.size(), 2U);
    EXPECT_EQ(kolumny[0], (std::pair<std::string, std::string>{"-1,23", "#"}));
    EXPECT_EQ(kolumny[1], (std::pair<std::string, std::string>{"0,12", "3,14"}));
}

class StatystykaTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
    }
    Siatka& Grid1() { return *okno->tabeleStatystyki.Grid1; }
    // Counts the pixels that match the colour exactly, so blended edges are left out. The
    // conversion to RGB32 makes each pixel opaque, as the wanted colour is; otherwise a difference
    // in alpha alone would prevent a match.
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
    // Fills row 1 from column 1 on, as column 0 holds the heading or formula. Cells beyond the
    // list keep their contents, so clearing three values takes three empty strings.
    void Dane(std::initializer_list<const char*> wartosci)
    {
        int c = 1;
        for (const char* w : wartosci)
            Grid1().UstawTextMatrix(1, c++, w);
    }
};

// The two items exclude each other, and triggering the checked one again ends the mode. The 51
// columns are the heading and fifty values. On leaving, the grid gets back its fixed column and
// the "x" in its corner.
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
    // The mode is opened before the data are entered, because opening it sets up the table.
    okno->menus.wykres_statyk[2]->trigger();
    Dane({"4", "7", "1"});
    okno->pasek.wypel[1]->Wcisnij();
    // Bars are recognised by this colour, so it is set just before the drawing.
    KolorRysowania = RGB(200, 0, 0);
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 3);
    EXPECT_EQ(okno->plaszczyzna().rysunek.MaksDanych, 7);
    EXPECT_GT(Piksele(KolorRysowania), 100);

    // The second colour may already be on the canvas, so the mean line is measured as an increase.
    // The mean is (4 + 7 + 1) / 3 = 4.
    const int zielone = Piksele(KolorDrugi);
    okno->boczny.statyk_srednia->click();
    EXPECT_GT(Piksele(KolorDrugi), zielone + 50);
    EXPECT_EQ(Napis(okno->boczny.otoczenie_text), "4") << "the mean in the neighbourhood box too";
    Jezyk = 1;
    EXPECT_EQ(NapisSredniej(4), "\x8Crednia arytm.=4");
    Jezyk = 2;
    // The separator is taken from the global, as its value may differ with the locale.
    EXPECT_EQ(NapisSredniej(2.346), "Arithmetical average=2" + SeparatorDziesietny + "35");
}

// The count is set to 0 beforehand, so a number left by an earlier drawing cannot be mistaken for
// a result.
TEST_F(StatystykaTest, AnEmptyTableDrawsNoChart)
{
    okno->menus.wykres_statyk[1]->trigger();
    okno->plaszczyzna().rysunek.LiczbaDanych = 0;
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 0);
}

TEST_F(StatystykaTest, TheModeLocksTheKeypadAndZoomAndItsEndButtonGivesThemBack)
{
    okno->plaszczyzna().cmdZoom_in_Click();
    // A precondition: unless the zoom has moved the scale away from 1, the reset checked below
    // would prove nothing.
    ASSERT_NE(SkalaUkladu, 1);
    okno->menus.wykres_statyk[2]->trigger();
    EXPECT_EQ(SkalaUkladu, 1);
    EXPECT_TRUE(okno->boczny.statyk_op[1]->isChecked());
    // One key, check box, zoom button and parameter control are sampled here, and the same four
    // again after the end of the mode.
    for (QWidget* w :
         std::initializer_list<QWidget*>{okno->pasek.klawisz[1]->Podniesiony(), okno->kolumnaPrawa.Check[3],
                                         okno->kolumnaPrawa.cmdZoom_in, okno->kolumnaPrawa.param[1]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Locked but switched on: during the mode the box cannot be changed by hand.
    EXPECT_TRUE(okno->kolumnaPrawa.Check[3]->isChecked());
    EXPECT_FALSE(okno->menus.animacja->isEnabled());

    // The panel's buttons count from 0 and the menu items from 1, so button 0 belongs to item 1
    // and button 1 to item 2. Either control has to move the other.
    okno->boczny.statyk_op[0]->click();
    EXPECT_TRUE(okno->menus.wykres_statyk[1]->isChecked());
    EXPECT_FALSE(okno->menus.wykres_statyk[2]->isChecked());

    okno->boczny.statyk_koniec->click();
    EXPECT_FALSE(okno->menus.wykres_statyk[1]->isChecked());
    EXPECT_TRUE(okno->boczny.statyk_panel->isHidden());
    for (QWidget* w :
         std::initializer_list<QWidget*>{okno->pasek.klawisz[1]->Podniesiony(), okno->kolumnaPrawa.Check[3],
                                         okno->kolumnaPrawa.cmdZoom_in, okno->kolumnaPrawa.param[1]})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(okno->menus.animacja->isEnabled());
    EXPECT_EQ(Grid1().TextMatrix(1, 0), "y");
}

// A chart has no neighbourhood of an x: the panel asks for a value of y
// while the mode lasts, and for an x again after it, whichever way it ends.
TEST_F(StatystykaTest, TheNeighbourhoodPanelNamesYDuringTheModeAndXAfterIt)
{
    okno->menus.wykres_statyk[1]->trigger();
    EXPECT_EQ(Napis(okno->boczny.otocz_name), "y=");
    okno->boczny.statyk_koniec->click();
    EXPECT_EQ(Napis(okno->boczny.otocz_name), "x=");

    // The other way out: the checked menu item is triggered again instead of the end button.
    okno->menus.wykres_statyk[2]->trigger();
    EXPECT_EQ(Napis(okno->boczny.otocz_name), "y=");
    okno->menus.wykres_statyk[2]->trigger();
    EXPECT_EQ(Napis(okno->boczny.otocz_name), "x=");
}

TEST_F(StatystykaTest, ARedrawOfThePlaneBringsTheChartBackFromItsValues)
{
    okno->menus.wykres_statyk[2]->trigger();
    Dane({"4", "7", "1"});
    KolorRysowania = RGB(200, 0, 0);
    okno->wykresy().cmdrysujf_Click();
    const int slupki = Piksele(KolorRysowania);
    ASSERT_GT(slupki, 100);
    // The cells are emptied before the redraw, so the bars can only come from the values kept with
    // the drawing. An equal pixel count shows that they are the same bars.
    Dane({"", "", ""});
    okno->plaszczyzna().odswiez();
    EXPECT_EQ(Piksele(KolorRysowania), slupki);
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 3);
    // This flag has to be down again after the redraw, otherwise the next chart would start with
    // it set.
    EXPECT_FALSE(okno->plaszczyzna().rysunek.PrzerysowanieStatystyki);
}

TEST_F(StatystykaTest, TheAutomaticKeyFillsTheTableFromTheFormulaOrSaysWhatIsWrong)
{
    // Three states of the formula cell are tried in turn. A plain "y" is no formula, so the typed
    // 4 is charted as it is. "y=x^2" overwrites labels and values up to column 50, with 9 at 3.
    // "x*+" cannot be read, so a message appears and the table stays.
    okno->menus.wykres_statyk[1]->trigger();
    okno->boczny.Alto->Wcisnij();
    ASSERT_EQ(Grid1().TextMatrix(1, 0), "y");
    Dane({"4"});
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(Grid1().TextMatrix(1, 1), "4");
    Grid1().UstawTextMatrix(1, 0, "y=x^2");
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(Grid1().TextMatrix(0, 3), "3");
    EXPECT_EQ(Grid1().TextMatrix(1, 3), "9");
    EXPECT_EQ(Grid1().TextMatrix(0, 50), "50");
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 50);
    EXPECT_TRUE(komunikaty.empty());

    Grid1().UstawTextMatrix(1, 0, "x*+");
    // The cell held 9 from the previous fill; the 5 makes it visible that the failed one wrote
    // nothing.
    Grid1().UstawTextMatrix(1, 3, "5");
    okno->wykresy().cmdrysujf_Click();
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_EQ(komunikaty.back(), KomunikatAutomatu());
    // The literal is broken before "enie" because "e" is a hex digit and would be taken into the
    // escape.
    EXPECT_NE(komunikaty.back().find("poprawne wyra\xBF"
                                     "enie algebraiczne"),
              std::string::npos);
    EXPECT_EQ(Grid1().TextMatrix(1, 3), "5");
}

TEST_F(StatystykaTest, LeavingTheBarWidthBoxEvaluatesItsFormula)
{
    okno->menus.wykres_statyk[2]->trigger();
    QLineEdit* szerokosc = okno->boczny.statyk_text[2];
    szerokosc->setText("2*3");
    // The event is sent to the box directly, so the test does not depend on the window really
    // having the focus.
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(szerokosc, &wyjscie);
    EXPECT_EQ(szerokosc->text(), "6");
}

// The columns hold the points (1, 2) and (3, pi); the second shows that a cell may be a constant
// by name and not just digits.
TEST_F(StatystykaTest, ClickingAColumnTwicePlotsItsPointOnceAndTheRightButtonJoinsTwoPoints)
{
    const char* komorki[][2] = {{"1", "2"}, {"3", "pi"}};
    for (int c = 1; c <= 2; ++c)
        for (int w = 0; w < 2; ++w)
            Grid1().UstawTextMatrix(w, c, komorki[c - 1][w]);
    okno->kolumnaPrawa.rezerwa->Wcisnij();
    okno->statystyka().rezerwaclick();
    // Scrolls first, because a cell out of view has its rectangle outside the viewport and the
    // click would miss it.
    const auto klik = [this](int kolumna, Qt::MouseButton przycisk) {
        const QModelIndex komorka = Grid1().model()->index(1, kolumna);
        Grid1().scrollTo(komorka);
        QTest::mouseClick(Grid1().viewport(), przycisk, {}, Grid1().visualRect(komorka).center());
    };
    // Column 3 is empty, and a click on it is ignored without a message; the count of one point
    // below confirms that it added nothing.
    klik(3, Qt::LeftButton);
    EXPECT_TRUE(komunikaty.empty());
    klik(1, Qt::LeftButton);
    klik(1, Qt::LeftButton);
    EXPECT_EQ(obiekty().LiczbaKropek, 1);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 1);

    klik(2, Qt::LeftButton);
    klik(2, Qt::RightButton);
    EXPECT_EQ(obiekty().LiczbaKropek, 2);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 3);
    // The third segment is the one that joins the points, from the column clicked before to the
    // column clicked with the right button. That click adds no further point.
    const Odcinek& d = obiekty().Odcinki[2];
    EXPECT_EQ(d.x1, 1);
    EXPECT_EQ(d.y1, 2);
    EXPECT_EQ(d.x2, 3);
    EXPECT_FLOAT_EQ(d.y2, static_cast<float>(Pi));
}

// The handler works on the current cell, so the cell is selected before the direct call.
TEST_F(StatystykaTest, ADoubleClickEmptiesACellOfTheChartsTable)
{
    okno->menus.wykres_statyk[2]->trigger();
    Dane({"4"});
    Grid1().setCurrentCell(1, 1);
    Grid1_DblClick(okno->wykresy().okno());
    EXPECT_EQ(Grid1().TextMatrix(1, 1), "");
}

// With 120 samples the minimum applies and the grid gets 201 columns; with 250 it gets 251. Column
// 0 is the heading, so sample i sits in column i + 1 and the last one in column n.
TEST_F(StatystykaTest, OpeningTheTablesCopiesTheGraphsSamplesIntoAtLeast200Columns)
{
    for (int n : {120, 250}) {
        for (int i = 0; i < n; ++i) {
            wykres().PunktyWykresuTekst[i][0] = std::to_string(i);
            wykres().PunktyWykresuTekst[i][1] = i == 0 ? "#" : std::to_string(2 * i);
        }
        LiczbaPunktowWykresu = n;
        // Marks the samples as not yet copied, so the second round brings in its own 250 and does
        // not show the first 120 again.
        wykres().PunktyWTabeli = 0;
        // The tables are closed before they are opened, as the copying belongs to the opening.
        okno->kolumnaPrawa.rezerwa->Podnies();
        okno->statystyka().rezerwaclick();
        okno->kolumnaPrawa.rezerwa->Wcisnij();
        okno->statystyka().rezerwaclick();
        EXPECT_EQ(Grid1().Cols(), std::max(n, 200) + 1);
        EXPECT_EQ(Grid1().TextMatrix(1, 1), "#");
        EXPECT_EQ(Grid1().TextMatrix(0, n), std::to_string(n - 1));
        EXPECT_EQ(Grid1().TextMatrix(1, n), std::to_string(2 * (n - 1)));
        EXPECT_FALSE(Grid1().isHidden());
    }
    // The count is global and would otherwise describe samples to the next test.
    LiczbaPunktowWykresu = 0;
}

TEST_F(StatystykaTest, ARightPressOnTheVectorTableReleasesTheKeyAndLeavesTheTablesOpen)
{
    // The vector option is on before the tables open, which is what brings up grid2 beside Grid1.
    okno->narzedzia.check_wektor->setChecked(true);
    okno->kolumnaPrawa.rezerwa->Wcisnij();
    okno->statystyka().rezerwaclick();
    ASSERT_FALSE(okno->tabeleStatystyki.grid2->isHidden());
    QTest::mousePress(okno->tabeleStatystyki.grid2->viewport(), Qt::RightButton);
    // The key comes up although the tables stay open, so its position alone does not tell whether
    // they are visible.
    EXPECT_FALSE(okno->kolumnaPrawa.rezerwa->JestWcisniety());
    EXPECT_FALSE(okno->tabeleStatystyki.grid2->isHidden());
    EXPECT_FALSE(Grid1().isHidden());
}

}  // namespace
}  // namespace narvoA
