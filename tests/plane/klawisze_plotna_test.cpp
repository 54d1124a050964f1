// The canvas's own keys: the rule with its extra steps, Enter, the pending
// line and pasting a picture.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "platform/siatka.h"
#include "common/stan_rysunku.h"
#include "mainwindow/glowne_okno.h"
#include "plane/plaszczyzna.h"
#include "mainwindow/rejestr_uslug.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Two planes share the window's widgets and the same obiekty(): the window's own, reached through
// okno->plaszczyzna(), and pl, whose services are rejestr. Tests that call pl's handlers read the
// services it asked for as strings; those that send events to okno->pic1 look at the objects and
// the picture instead.
class KlawiszePlotnaTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
        okno->plaszczyzna().cmdstart_Click();
        // A plane over the window's controls whose services write down each
        // call; its handlers are called directly.
        pl = std::make_unique<Plaszczyzna>(OknoPlaszczyzny{
            *okno, okno->stan, okno->pic1, okno->menus, okno->pasek, okno->kolumnaPrawa, okno->boczny, okno->narzedzia,
            okno->oknoTekstu, okno->panelDefinicji, okno->odwzorowania, okno->tabeleStatystyki, rejestr, obiekty()});
    }
    // ProstaZPunktu is a global, so a test that stops halfway would hand its pending line to the
    // next one. pl works on the window's widgets and goes before the base fixture takes its own
    // set-up down.
    void TearDown() override
    {
        ProstaZPunktu = false;
        obiekty().NarzedzieOdcinek = false;
        obiekty().ZrodloPunktu = 0;
        pl.reset();
        GlowneOknoTest::TearDown();
    }
    // The log is emptied first, so the result holds the calls of this one key, in order.
    std::vector<std::string> Klawisz(int KeyCode, int Shift = 0)
    {
        rejestr.wywolania.clear();
        pl->pic1_KeyDown(KeyCode, Shift);
        return rejestr.wywolania;
    }
    using W = std::vector<std::string>;
    // Declared before pl because members are destroyed in reverse order: the plane must go before
    // the services it refers to.
    RejestrUslug rejestr;
    std::unique_ptr<Plaszczyzna> pl;
};

TEST_F(KlawiszePlotnaTest, TheCanvasRuleSwitchesLettersOnceAndSendsTheOtherKeys)
{
    // The first number in a Funkcyjny entry is the key code less 111: 116 gives 5, 123 gives 12,
    // and 16 gives -95 in the pending-line test.
    EXPECT_EQ(Klawisz(116), W{"Funkcyjny 5 0"});
    EXPECT_EQ(Klawisz(88, 4), W{"Litery"});
    EXPECT_EQ(Klawisz(123, 1), (W{"Litery", "Funkcyjny 12 1"}));
    EXPECT_EQ(Klawisz(27), W{"Strzalki 27 0"});
    // While the animation item is ticked, key 39 goes to Animacja.
    okno->menus.animacja->setChecked(true);
    EXPECT_EQ(Klawisz(39), W{"Animacja 39"});
    okno->menus.animacja->setChecked(false);
    // Key 46 asks for nothing until the segment tool is on; then it asks for Usun 2.
    EXPECT_EQ(Klawisz(46), W{});
    obiekty().NarzedzieOdcinek = true;
    EXPECT_EQ(Klawisz(46), W{"Usun 2"});
    // With this panel on show, key 13 stands for a double click.
    okno->boczny.Panel_przek->show();
    EXPECT_EQ(Klawisz(13), W{"DblClick"});
    okno->boczny.Panel_przek->hide();
}

TEST_F(KlawiszePlotnaTest, WithoutTheDrawingOptionTheSpaceBarIsTheEscOfTheArrowKeys)
{
    // Unticked, the space gives the same call as key 27. Ticked, it calls no service and is stored
    // as a character, which also means that the key press has started a text by itself.
    okno->kolumnaPrawa.Check[3]->setChecked(false);
    int spacja = ' ';
    pl->pic1_KeyPress(spacja);
    EXPECT_EQ(rejestr.wywolania, W{"Strzalki 27 0"});
    rejestr.wywolania.clear();
    okno->kolumnaPrawa.Check[3]->setChecked(true);
    pl->pic1_KeyPress(spacja);
    EXPECT_EQ(rejestr.wywolania, W{});
    EXPECT_EQ(pl->napisy.Napisy().back().znaki.back().znak, ' ');
}

TEST_F(KlawiszePlotnaTest, APendingLineIsDrawnByTheNextKeyWithoutShift)
{
    // Pressing Shift alone arrives as key 16 with Shift set and must leave the line pending. The
    // next key without Shift draws the line and is used up by it, so 39 doesn't reach Strzalki.
    ProstaZPunktu = true;
    obiekty().LiczbaProstych = 1;
    EXPECT_EQ(Klawisz(16, 1), W{"Funkcyjny -95 1"});
    EXPECT_TRUE(ProstaZPunktu);
    EXPECT_EQ(Klawisz(39), W{"Prosta 0"});  // and the arrow moves nothing
    EXPECT_FALSE(ProstaZPunktu);
    // TearDown doesn't reset this count, which was raised here without storing a line.
    obiekty().LiczbaProstych = 0;
}

TEST_F(KlawiszePlotnaTest, EnterMarksTheCurrentPointUnlessItWasTyped)
{
    obiekty().KlikX = obiekty().KoniecX = 1;
    obiekty().KlikY = obiekty().KoniecY = 1;
    obiekty().ZmianaObiektow = 0;
    // With source 1 Enter adds no dot; with source 0 it adds one at the index equal to the old
    // count and leaves the source at -1.
    obiekty().ZrodloPunktu = 1;
    const int kropki = obiekty().LiczbaKropek;
    QTest::keyClick(okno->pic1, Qt::Key_Return);
    EXPECT_EQ(obiekty().LiczbaKropek, kropki);
    obiekty().ZrodloPunktu = 0;
    QTest::keyClick(okno->pic1, Qt::Key_Return);
    EXPECT_EQ(obiekty().LiczbaKropek, kropki + 1);
    EXPECT_EQ(obiekty().Kropki[static_cast<std::size_t>(kropki)].x, 1);
    EXPECT_EQ(obiekty().ZrodloPunktu, -1);
    EXPECT_EQ(okno->pic1->Punkt(1, 1), static_cast<long>(KolorRysowania));
    EXPECT_GE(obiekty().LiczbaPunktowPomocniczych, 1);
}

TEST_F(KlawiszePlotnaTest, EnterInVectorModeGivesTheStartItsHelpLinesOnlyBesideTheVectorTable)
{
    obiekty().KlikX = obiekty().KoniecX = 1;
    obiekty().KlikY = obiekty().KoniecY = 1;
    obiekty().ZmianaObiektow = 0;
    obiekty().ZrodloPunktu = 0;
    okno->narzedzia.check_wektor->setChecked(true);
    // The count is read anew in each round because the second Enter builds on what the first one
    // left: no help point with the table hidden, one more with it shown.
    for (bool tabela : {false, true}) {
        okno->tabeleStatystyki.grid2->setVisible(tabela);
        const int pomocnicze = obiekty().LiczbaPunktowPomocniczych;
        QTest::keyClick(okno->pic1, Qt::Key_Return);
        EXPECT_EQ(obiekty().LiczbaPunktowPomocniczych, pomocnicze + (tabela ? 1 : 0)) << tabela;
    }
}

TEST_F(KlawiszePlotnaTest, APastedPictureLocksTheZoomUntilTheClearCommand)
{
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QApplication::clipboard()->setImage(obraz);
    // The picture is read back because a platform that drops it would make the paste below fail
    // for a reason outside the plane.
    if (QApplication::clipboard()->image().isNull()) GTEST_SKIP() << "no clipboard on this platform";
    QTest::keyClick(okno->pic1, Qt::Key_V, Qt::ControlModifier);
    Plaszczyzna& p = okno->plaszczyzna();
    EXPECT_TRUE(p.ObrazWczytany);
    EXPECT_FALSE(okno->kolumnaPrawa.cmdZoom_in->isEnabled());
    p.cmdstart_Click();
    EXPECT_FALSE(p.ObrazWczytany);
    EXPECT_TRUE(okno->kolumnaPrawa.cmdZoom_in->isEnabled());
    // Text on the clipboard must not count as a picture, so the same keys leave the flag down.
    QApplication::clipboard()->setText("tekst");
    QTest::keyClick(okno->pic1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(p.ObrazWczytany);
}

}  // namespace
}  // namespace narvoA
