// The side bar's keys on the real window.
#include <QAction>
#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/glowne_okno.h"
#include "mainwindow/pasek_boczny.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

class PasekBocznyTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
    }
    PasekBoczny& pasek() { return okno->pasekBoczny(); }
    // isHidden reads the panel's own state, whereas isVisible would also depend on its parents
    // being shown.
    bool Kalkulator() const { return !okno->kalk.Frame2->isHidden(); }
};

TEST_F(PasekBocznyTest, TheCalculatorKeyShowsAndHidesTheCalculator)
{
    const bool przed = Kalkulator();
    // The first press goes through the real button and so covers its connection; the second calls
    // the handler directly and must undo it.
    QTest::mouseClick(okno->boczny.a_wyw[1], Qt::LeftButton);
    EXPECT_NE(Kalkulator(), przed);
    pasek().a_wyw_Click(1);
    EXPECT_EQ(Kalkulator(), przed);
}

TEST_F(PasekBocznyTest, DuringTheAnimationEveryKeyIsInert)
{
    okno->menus.animacja->setChecked(true);
    const bool przed = Kalkulator();
    const bool autoredraw = okno->plaszczyzna().AutoredrawWlaczony();
    // Keys 1 and 3 have effects that can be read back, the calculator panel and Autoredraw, so an
    // unwanted press would show.
    for (int i : {1, 3})
        pasek().a_wyw_Click(i);
    EXPECT_EQ(Kalkulator(), przed);
    EXPECT_EQ(okno->plaszczyzna().AutoredrawWlaczony(), autoredraw);
    okno->menus.animacja->setChecked(false);
}

TEST_F(PasekBocznyTest, TheViewKeySwitchesRAndRPlusOnlyWithTheAxesShown)
{
    Plaszczyzna& pl = okno->plaszczyzna();
    const bool r = pl.UkladR();
    pasek().a_wyw_Click(2);
    EXPECT_NE(pl.UkladR(), r);
    pasek().a_wyw_Click(2);
    EXPECT_EQ(pl.UkladR(), r);
    // Two presses have just shown that the key works and returned the view to r. With this button
    // pressed, a third must leave it at r.
    okno->kolumnaPrawa.rib_pole[0]->UstawWcisniety(true);
    pasek().a_wyw_Click(2);
    EXPECT_EQ(pl.UkladR(), r);
}

TEST_F(PasekBocznyTest, TheAutoredrawKeyTradesPlacesWithItsIndicator)
{
    const bool przed = okno->plaszczyzna().AutoredrawWlaczony();
    pasek().a_wyw_Click(3);
    EXPECT_NE(okno->plaszczyzna().AutoredrawWlaczony(), przed);
    // If Autoredraw was off, przed is false: after the press the key must be hidden (!przed is
    // true) and a_wyw3N shown in its place.
    EXPECT_EQ(okno->boczny.a_wyw[3]->isHidden(), !przed);
    EXPECT_EQ(okno->boczny.a_wyw3N->isHidden(), przed);
}

TEST_F(PasekBocznyTest, InTheAxisShiftModeTheToolboxKeyOnlyResetsTheTextMenu)
{
    // The changed caption makes the reset visible. The toolbox must stay unchecked and its key
    // shown, so the press does not switch the toolbox on.
    UstawNapis(okno->menus.teksty, "Tekst (+)");
    okno->menus.przesun_wsp->setChecked(true);
    pasek().a_wyw_Click(5);
    EXPECT_EQ(Napis(okno->menus.teksty), "Tekst");
    EXPECT_FALSE(okno->menus.funkcje_rysowania->isChecked());
    EXPECT_FALSE(okno->boczny.a_wyw[5]->isHidden());
}

}  // namespace
}  // namespace narvoA
