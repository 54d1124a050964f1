/*
 * Runs the plane's command handlers on a canvas of 800 by 552 and checks what they leave behind:
 * the view corners lg (left, top) and pd (right, bottom), the state of keys and menus, and single
 * pixels read back with Punkt at plane coordinates. Much of the drawing state is global, and the
 * base fixture's TearDown puts back only the scale and the axis range. Several tests therefore
 * switch a mode off again before they end. Each test starts from the default view that SetUp has
 * drawn, so expected numbers are worked out from a half-width of 4.
 */
#include "platform/gdy_otwarty.h"
#include "plane/plaszczyzna_okno.h"
#include "plane/plaszczyzna.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "analysis/analiza.h"
#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "mainwindow/frmuklad.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

using namespace narvoA;

namespace {

class PlaszczyznaTest : public PlaszczyznaOknoTest {
protected:
    // isHidden reads the widget's own flag. isVisible would be false here in any case, because the
    // fixture doesn't show the window.
    bool TekstUkryty() const { return okno.pasek.Text5 && okno.pasek.Text5->isHidden(); }
};

TEST_F(PlaszczyznaTest, DefaultViewIsMinusFourToFourAtZoomOne)
{
    EXPECT_EQ(SkalaUkladu, 1);
    EXPECT_EQ(pl.lg.x, Waluta(-4));
    EXPECT_EQ(pl.pd.x, Waluta(4));
    // The height follows the canvas shape: 4 * 552 / 800 = 2.76. This gives both axes the same
    // unit per twip, as checked below.
    EXPECT_EQ(pl.lg.y, Waluta(4.0 * 552 / 800));
    EXPECT_EQ(pl.pd.y, -pl.lg.y);
    // The width of 8 is split into 200 steps of 0.04, which is 25 steps to a unit.
    EXPECT_DOUBLE_EQ(KrokX, 8.0 / 200);
    EXPECT_GT(pl.JednNaTwip.x, Waluta());
    EXPECT_EQ(pl.JednNaTwip.y, pl.JednNaTwip.x);
}

TEST_F(PlaszczyznaTest, ZoomOutFiveTimesReaches32ASixthIsRefusedAndZoomingBackRestores)
{
    const Widok poczatek = pl.widok;
    // Each zoom out doubles the scale: 2, 4, 8, 16, 32. The half-width grows with it, 4 * 32 =
    // 128.
    for (int i = 0; i < 5; ++i)
        pl.cmdzoom_out_Click();
    EXPECT_EQ(SkalaUkladu, 32);
    EXPECT_EQ(pl.pd.x, Waluta(128));
    // Shown first, so that finding it hidden afterwards proves that the refused zoom hid it.
    if (okno.pasek.Text5) okno.pasek.Text5->show();
    pl.cmdzoom_out_Click();
    EXPECT_EQ(SkalaUkladu, 32);
    EXPECT_EQ(pl.pd.x, Waluta(128));
    EXPECT_TRUE(TekstUkryty() || !okno.pasek.Text5);
    while (SkalaUkladu > 1)
        pl.cmdZoom_in_Click();
    EXPECT_EQ(pl.lg.x, poczatek.lg.x);
    EXPECT_EQ(pl.pd.x, poczatek.pd.x);
    EXPECT_EQ(pl.lg.y, poczatek.lg.y);
    EXPECT_EQ(pl.pd.y, poczatek.pd.y);
    EXPECT_EQ(KrokiNaJednostke, 25);
    // Zooming in may go on past scale one, and the steps per unit double from 25 to 50.
    pl.cmdZoom_in_Click();
    EXPECT_EQ(KrokiNaJednostke, 50);
}

TEST_F(PlaszczyznaTest, ShiftIsSnappedAndGivenBack)
{
    // Shifts are cut to whole steps of 0.04, downwards and not towards zero: 0.05 is 1.25 steps
    // and gives 1, -0.05 is -1.25 steps and gives -2, or -0.08. A positive shift lowers the left
    // edge, so it goes from -4 to -4.04 and then to -3.96.
    EXPECT_DOUBLE_EQ(pl.PrzesunUklad(2, 0.05, 0), 0.04);
    EXPECT_EQ(pl.lg.x, Waluta(-4.04));
    EXPECT_DOUBLE_EQ(pl.PrzesunUklad(2, -0.05, 0), -0.08);
    EXPECT_EQ(pl.lg.x, Waluta(-3.96));
    // Mode 1 with zero shifts undoes the moves made so far.
    pl.PrzesunUklad(1, 0, 0);
    EXPECT_EQ(pl.lg.x, Waluta(-4));
}

TEST_F(PlaszczyznaTest, RPlusInTheEightRangeAndBack)
{
    ASSERT_NE(okno.kolumnaPrawa.param[2], nullptr);
    ASSERT_NE(okno.menus.uklady_wspolrzedne, nullptr);
    // The handler reads the tick box and doesn't set it, so the box must be changed before the
    // call.
    okno.kolumnaPrawa.param[2]->setChecked(true);
    pl.param_Click(2);
    EXPECT_EQ(pl.pd.x, Waluta(8));
    EXPECT_EQ(Napis(okno.kolumnaPrawa.param[2]), "8");
    // The width of 16 stays, moved so that one unit is left before zero: -8 to 8 becomes -1 to 15.
    // The range box reads 1 in this mode and 8 again after it.
    pl.uklady_wspolrzedne_Click();
    EXPECT_FALSE(pl.UkladR());
    EXPECT_EQ(pl.lg.x, Waluta(-1));
    EXPECT_EQ(pl.pd.x, Waluta(15));
    EXPECT_EQ(pl.lg.y, Waluta(11));
    EXPECT_EQ(pl.pd.y, Waluta(-1));
    EXPECT_EQ(Napis(okno.kolumnaPrawa.param[2]), "1");
    // With no negative x on the plane, the start of the domain is held at 0 and its entry box
    // can't be edited.
    EXPECT_TRUE(DziedzinaOdUstalona);
    if (QLineEdit* od = okno.pasek.text_dz[0]) {
        EXPECT_EQ(Napis(od), "0");
        EXPECT_TRUE(od->isReadOnly());
    }
    EXPECT_FALSE(okno.stan.UkladPelny);
    pl.uklady_wspolrzedne_Click();
    EXPECT_TRUE(pl.UkladR());
    EXPECT_EQ(Napis(okno.kolumnaPrawa.param[2]), "8");
    EXPECT_TRUE(okno.stan.UkladPelny);
    okno.kolumnaPrawa.param[2]->setChecked(false);
    pl.param_Click(2);
}

TEST_F(PlaszczyznaTest, RPlusResetAtZoomFourGivesTheBiggerFirstQuadrant)
{
    pl.cmdzoom_out_Click();
    pl.cmdzoom_out_Click();
    pl.uklady_wspolrzedne_Click();
    // Each edge is twice that of the range-eight view, -1 to 15 and 11 to -1. The width of 32
    // equals the one that zoom four had before the switch.
    EXPECT_EQ(pl.lg.x, Waluta(-2));
    EXPECT_EQ(pl.pd.x, Waluta(30));
    EXPECT_EQ(pl.lg.y, Waluta(22));
    EXPECT_EQ(pl.pd.y, Waluta(-2));
    pl.uklady_wspolrzedne_Click();
}

TEST_F(PlaszczyznaTest, TheEmptyPlaneShowsAxesInTheAxisColourAndAGridDot)
{
    // The grid must be drawn as dots, which sit at whole coordinates. Points such as (-2.5, 0)
    // then lie between dots, so their colour can come only from the axis.
    SiatkaLiniami = false;
    pl.NowyUklad();
    Plotno& p = *okno.pic1;
    EXPECT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorOsi));
    EXPECT_EQ(p.Punkt(0, -1.5), static_cast<long>(KolorOsi));
    EXPECT_EQ(p.Punkt(-3, -2), static_cast<long>(KolorOsi));      // a grid dot
    EXPECT_EQ(p.Punkt(-2.5, -1.5), static_cast<long>(KolorTla));  // between the dots
}

TEST_F(PlaszczyznaTest, ClearKeepsTheZoomRecentresAndEmptiesTheLists)
{
    // The state is made dirty first: scale 2, a shifted view, used-up letters, three circles and a
    // graph. Clear keeps only the scale, so the edges are 4 * 2 = 8 on either side of zero.
    pl.cmdzoom_out_Click();
    pl.PrzesunUklad(2, 1, 1);
    okno.geometria().obiekty.PulaLiter = "xyz";
    okno.geometria().obiekty.LiczbaOkregow = 3;
    JestWykres = true;
    NrWierszaWykresu = 2;
    pl.cmdstart_Click();
    EXPECT_EQ(SkalaUkladu, 2);
    EXPECT_EQ(pl.lg.x, Waluta(-8));
    EXPECT_EQ(pl.pd.x, Waluta(8));
    EXPECT_EQ(okno.geometria().obiekty.PulaLiter, kWszystkieLitery);
    EXPECT_EQ(okno.geometria().obiekty.LiczbaOkregow, 0);
    EXPECT_FALSE(JestWykres);
    EXPECT_EQ(NrWierszaWykresu, -1);
    EXPECT_EQ(NumerDemo, -1);
}

TEST_F(PlaszczyznaTest, ResetBringsTheYVariableAndTheAnalysisBack)
{
    ZmiennaY = "z";
    NrLekcji = 0;
    okno.analiza().granice.GranicaPlusNiesk = 3;
    pl.rysunek.PasDol = 1;
    LiczbaPunktowWykresu = 40;
    // A value below the count of 40. The reset must wipe the table as well as the count, or old
    // points would come back once the count grows again.
    PunktyWykresuX[5][1] = 7;
    pl.ZerujStanRysunku();
    EXPECT_EQ(ZmiennaY, "y");
    EXPECT_EQ(okno.analiza().granice.GranicaPlusNiesk, 99999);
    EXPECT_EQ(pl.rysunek.PasDol, -99999);
    EXPECT_EQ(LiczbaPunktowWykresu, 0);
    EXPECT_EQ(PunktyWykresuX[5][1], 0);
    EXPECT_EQ(LiczbaWzorowPrzeciec, 1);
    EXPECT_EQ(okno.geometria().obiekty.TrybRownoleglosci, 1);
    if (okno.pasek.Text2) {
        EXPECT_EQ(Napis(okno.pasek.Text2), "y=");
    }
}

TEST_F(PlaszczyznaTest, UniversalSystemZoomsOnlyXAndLocksTheRegionKeys)
{
    ASSERT_NE(okno.kolumnaPrawa.pan, nullptr);
    pl.pan_MouseDown(kPrzyciskLewy);
    EXPECT_FALSE(pl.UkladStandardowy());
    // Keys 3 to 6 are both released and disabled in this system. Going back to the standard one
    // presses key 3 and leaves 4 up.
    for (int i = 3; i <= 6; ++i) {
        EXPECT_FALSE(okno.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)]->JestWcisniety());
        EXPECT_FALSE(okno.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)]->Wlaczony());
    }
    const Waluta gora = pl.lg.y;
    // The right edge doubles from 4 to 8 while the top stays, so the two axes no longer share one
    // scale.
    pl.cmdzoom_out_Click();
    EXPECT_EQ(pl.pd.x, Waluta(8));
    EXPECT_EQ(pl.lg.y, gora);
    pl.panN_MouseDown(kPrzyciskLewy);
    EXPECT_TRUE(pl.UkladStandardowy());
    EXPECT_TRUE(okno.kolumnaPrawa.rib_pole[3]->JestWcisniety());
    EXPECT_FALSE(okno.kolumnaPrawa.rib_pole[4]->JestWcisniety());
}

TEST_F(PlaszczyznaTest, RegionKeysFormAGroupAndStayPressed)
{
    pl.rib_pole_MouseDown(4, kPrzyciskLewy);
    // A second press on a key that is already down doesn't release it; only choosing another key
    // of the group does.
    pl.rib_poleN_MouseDown(4, kPrzyciskLewy);
    EXPECT_TRUE(okno.kolumnaPrawa.rib_pole[4]->JestWcisniety());
    pl.rib_pole_MouseDown(5, kPrzyciskLewy);
    EXPECT_FALSE(okno.kolumnaPrawa.rib_pole[4]->JestWcisniety());
    EXPECT_TRUE(okno.kolumnaPrawa.rib_pole[5]->JestWcisniety());
    pl.rib_pole_MouseDown(1, kPrzyciskPrawy);  // the left button only
    EXPECT_FALSE(okno.kolumnaPrawa.rib_pole[1]->JestWcisniety());
}

TEST_F(PlaszczyznaTest, RepaintBeforeTheFirstViewDrawsNothing)
{
    // A zero step stands for a view not set up yet, and the repaint must leave before using it.
    // The deep copy keeps the earlier picture apart from later drawing.
    KrokX = 0;
    const QImage przed = okno.pic1->Obraz().copy();
    pl.pic1_Paint();
    EXPECT_EQ(okno.pic1->Obraz(), przed);
}

}  // namespace

namespace {

TEST_F(PlaszczyznaTest, UntickingTheGridErasesItsDotsAndKeepsTheAxes)
{
    SiatkaLiniami = false;
    pl.NowyUklad();
    Plotno& p = *okno.pic1;
    ASSERT_EQ(p.Punkt(-3, -2), static_cast<long>(KolorOsi));
    // Erasing paints the dots in the background colour, which would also cut gaps in the axes
    // wherever a dot lies on them. This is why (-2, 0) is checked along with the free dot at (-3,
    // -2).
    okno.kolumnaPrawa.param[1]->setChecked(false);
    pl.param_Click(1);
    EXPECT_EQ(p.Punkt(-3, -2), static_cast<long>(KolorTla));
    EXPECT_EQ(p.Punkt(-2, 0), static_cast<long>(KolorOsi));  // a dot on the axis, drawn again
    okno.kolumnaPrawa.param[1]->setChecked(true);
    pl.param_Click(1);
    EXPECT_EQ(p.Punkt(-3, -2), static_cast<long>(KolorOsi));
}

TEST_F(PlaszczyznaTest, UniversalAxesUseTheirOwnYStep)
{
    pl.pan_MouseDown(kPrzyciskLewy);
    // The corners are written directly, so UstawSkalePlotna has to pass them to the canvas before
    // CzyscUklad draws. Without it, drawing and Punkt would still use the old scale.
    pl.lg.y = Waluta(500);
    pl.pd.y = Waluta(-1);
    pl.UstawSkalePlotna();
    pl.CzyscUklad();
    Plotno& p = *okno.pic1;
    EXPECT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorOsi));
    EXPECT_EQ(p.Punkt(-3, 167), static_cast<long>(KolorOsi));  // a dot on the tick level 167
    // With y running up to 500, not every whole level gets a dot: 167 is a tick level and 100 is
    // not.
    EXPECT_EQ(p.Punkt(-3, 100), static_cast<long>(KolorTla));
    pl.panN_MouseDown(kPrzyciskLewy);
}

TEST_F(PlaszczyznaTest, LineWidthOptionsSetThePen)
{
    ASSERT_NE(okno.kolumnaPrawa.check_gruba, nullptr);
    okno.kolumnaPrawa.check_gruba->setChecked(true);
    pl.check_gruba_Click();
    // The width goes to two places, the global and the canvas pen, and both must agree. The thick
    // value comes from the window's state; the thin one is 1.
    EXPECT_EQ(GruboscPiora, okno.stan.GruboscLinii);
    EXPECT_EQ(okno.pic1->GruboscPiora(), static_cast<int>(okno.stan.GruboscLinii));
    okno.kolumnaPrawa.check_cienka->setChecked(true);
    pl.check_cienka_Click();
    EXPECT_EQ(GruboscPiora, 1);
}

}  // namespace

namespace {

TEST_F(PlaszczyznaTest, ColourKeySetsBothPensAndCancelKeepsThem)
{
    const Kolor pioro = KolorRysowania, drugi = KolorDrugi;
    // The answer is arranged before the key is clicked, because the click returns only after the
    // dialog has closed.
    GdyOtwarty([](QDialog* d) { d->reject(); });
    pl.klawisz_kolor_Click();
    EXPECT_EQ(KolorRysowania, pioro);
    EXPECT_EQ(KolorDrugi, drugi);
    GdyOtwarty([](QDialog* d) {
        static_cast<QColorDialog*>(d)->setCurrentColor(Qt::red);
        d->accept();
    });
    pl.klawisz_kolor_Click();
    // Red sits in the lowest byte, the order of Windows colour values, so Qt::red becomes 0x0000FF
    // and not 0xFF0000.
    EXPECT_EQ(KolorRysowania, 0x0000FFu);
    EXPECT_EQ(KolorDrugi, 0x0000FFu);
}

TEST_F(PlaszczyznaTest, AxesKeyLeavesABlankSheetWithTheGridAndBringsTheAxesBack)
{
    SiatkaLiniami = false;
    pl.NowyUklad();
    Plotno& p = *okno.pic1;
    ASSERT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorOsi));
    pl.rib_pole_MouseDown(0, kPrzyciskLewy);
    EXPECT_TRUE(pl.OsieWylaczone());
    EXPECT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorTla));
    EXPECT_EQ(p.Punkt(-3, -2), static_cast<long>(KolorOsi));  // the grid stays
    // Key 0 can be released by a second press, unlike the region keys, and that press brings the
    // axes back.
    pl.rib_poleN_MouseDown(0, kPrzyciskLewy);
    EXPECT_FALSE(pl.OsieWylaczone());
    EXPECT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorOsi));
}

TEST_F(PlaszczyznaTest, ModeMenusAndKeysAreLockedAndUnlockedTogether)
{
    pl.WlaczMenuTrybow(false);
    pl.WlaczKlawiszeRownan(false);
    EXPECT_FALSE(okno.kolumnaPrawa.rib_pole[0]->Wlaczony());
    // A QMenu is locked through its menuAction, so that is where the state is read.
    EXPECT_FALSE(okno.menus.parametry->menuAction()->isEnabled());
    EXPECT_FALSE(okno.kolumnaPrawa.pan->Wlaczony());
    EXPECT_FALSE(okno.menus.wybor->menuAction()->isEnabled());
    pl.WlaczMenuTrybow(true);
    pl.WlaczKlawiszeRownan(true);
    EXPECT_TRUE(okno.kolumnaPrawa.rib_pole[6]->Wlaczony());
    EXPECT_TRUE(okno.menus.parametry->menuAction()->isEnabled());
    EXPECT_TRUE(okno.kolumnaPrawa.pan->Wlaczony());
}

}  // namespace

namespace {

TEST_F(PlaszczyznaTest, AutoredrawItemSwitchesTheKeptPictureAndItsIndicator)
{
    auto* pozycja = okno.findChild<QAction*>("odswiezanie");
    ASSERT_NE(pozycja, nullptr);
    // SetUp turned the kept picture on; it is turned off here so that the first click is the one
    // that switches it on.
    okno.pic1->UstawAutoRedraw(false);
    pl.odswiezanie_Click();
    EXPECT_TRUE(okno.pic1->AutoRedraw());
    EXPECT_TRUE(pozycja->isChecked());
    // The two indicators take turns: a_wyw3N shows while the picture is kept, a_wyw[3] while it is
    // not.
    EXPECT_TRUE(okno.boczny.a_wyw[3]->isHidden());
    EXPECT_FALSE(okno.boczny.a_wyw3N->isHidden());
    EXPECT_EQ(okno.pic1->Punkt(-2.5, 0), static_cast<long>(KolorOsi));  // the plane drawn again
    pl.odswiezanie_Click();
    EXPECT_FALSE(okno.pic1->AutoRedraw());
    EXPECT_FALSE(pozycja->isChecked());
    EXPECT_FALSE(okno.boczny.a_wyw[3]->isHidden());
    EXPECT_TRUE(okno.boczny.a_wyw3N->isHidden());
}

}  // namespace
