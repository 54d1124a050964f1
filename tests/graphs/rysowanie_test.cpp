// The draw command on the real main window: a formula typed into the y= box,
// the draw key clicked, the canvas and the "W&zor" list read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "engine/zmienne.h"
#include "graphs/wykresy.h"
#include "okno_rysowania.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

const std::string kSep = "------------------------------\r\n";

class RysowanieTest : public OknoRysowaniaTest {
protected:
    static void Zlap(KlawiszObrazkowy* k, bool wcisniety)
    {
        // A null key is skipped without a failure, so a test that names a missing key goes on with
        // nothing pressed.
        if (k) k->UstawWcisniety(wcisniety);
    }
    // The deep copy keeps the snapshot apart from the canvas, so a later draw can't change the
    // picture it is compared with.
    QImage Obraz() const { return okno->pic1->Obraz().copy(); }
};

// A formula that fails must leave no trace besides its single message: the pixels stay equal and
// row 0 of the table stays empty.
TEST_F(RysowanieTest, ZlyWzorPokazujeKomunikatRazINicNieRysuje)
{
    const QImage przed = Obraz();
    Rysuj("x^");
    ASSERT_EQ(komunikaty.size(), 1u);
    // The literal is split after \xBF because a hex escape takes in as many hex digits as follow
    // it, and the "e" of the next part would count as one.
    EXPECT_EQ(komunikaty[0],
              "Przekroczony zakres lub z\xB3y zapis wyra\xBF"
              "enia. Popraw.");
    EXPECT_EQ(Obraz(), przed);
    EXPECT_TRUE(TabelaWykresow[0][0].empty());
}

TEST_F(RysowanieTest, PrzedrostekYZnikaZPola)
{
    const long kolor = KolorWykresu();
    Rysuj("y=x^2");
    EXPECT_EQ(Napis(okno->pasek.Text3), "x^2");
    // The point lies on the parabola, as 1.3 squared is 1.69.
    EXPECT_TRUE(Blisko(1.3, 1.69, kolor));
    EXPECT_TRUE(komunikaty.empty());
}

// Key 1 of rib_pole makes the draw append the zeros below the formula, in ascending order and in
// exact form: x^2-2 gives -sqr(2) and sqr(2), not decimals.
TEST_F(RysowanieTest, MiejscaZeroweWTekscieWzoru)
{
    Zlap(okno->kolumnaPrawa.rib_pole[1], true);
    Rysuj("y=x^2-2");
    EXPECT_EQ(TekstWzoru, "y=x^2-2\r\nx1=-sqr(2)\r\nx2=sqr(2)\r\n");
    EXPECT_TRUE(okno->menus.mnu_parametry_wzor->isEnabled());
    // The start command empties the list, since the next expected text begins with sin(x). The key
    // is set again so that the zeros don't depend on the state the start leaves it in.
    okno->plaszczyzna().cmdstart_Click();
    Zlap(okno->kolumnaPrawa.rib_pole[1], true);
    Rysuj("sin(x)");
    // The range -4 to 4 holds -pi, 0 and pi. After the zoom below, 2pi, about 6.28, falls inside
    // as well, while 3pi, about 9.42, is still outside.
    EXPECT_EQ(TekstWzoru, "y=sin(x)\r\nx1=-pi\r\nx2=0\r\nx3=pi\r\n");
    // A zoom lists the zeros of the redrawn graph again, once, over the
    // wider view that its stored range follows.
    okno->plaszczyzna().cmdzoom_out_Click();
    EXPECT_EQ(TekstWzoru, "y=sin(x)\r\nx1=-2pi\r\nx2=-pi\r\nx3=0\r\nx4=pi\r\nx5=2pi\r\n");
    // Emptied so that the count below covers the menu command alone.
    komunikaty.clear();
    okno->menus.mnu_parametry_wzor->trigger();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], TekstWzoru + TekstAsymptot);
}

// "y=x" is a part of "y=x^2-4" but an entry of its own: without it, its zero
// would read as a third zero of the first graph.
TEST_F(RysowanieTest, AFormulaInsideAListedOneIsListedToo)
{
    Zlap(okno->kolumnaPrawa.rib_pole[1], true);
    Rysuj("x^2-4");
    Rysuj("x");
    EXPECT_EQ(TekstWzoru, "y=x^2-4\r\nx1=-2\r\nx2=2\r\ny=x\r\nx1=0\r\n");
}

TEST_F(RysowanieTest, CzesciRysujaSieTylkoTamGdzieIchWarunki)
{
    const long kolor = KolorWykresu();
    Rysuj("y=x^2 dla x<0 lub y=x dla x>=0");
    EXPECT_TRUE(komunikaty.empty());
    // The first two points lie on the piece that applies at their x. The other two lie on the same
    // curves carried past x=0, the line to the left and the parabola to the right, and must stay
    // blank.
    EXPECT_TRUE(Blisko(-1.3, 1.69, kolor));
    EXPECT_TRUE(Blisko(1.3, 1.3, kolor));
    EXPECT_FALSE(Blisko(-1.3, -1.3, kolor));
    EXPECT_FALSE(Blisko(1.3, 1.69, kolor));
    EXPECT_FALSE(WarunekDziedziny.empty());
}

// The conditions x<1 and x>0 both hold between 0 and 1, where the function would have two values,
// so the whole formula is refused, not just the shared stretch.
TEST_F(RysowanieTest, NachodzaceCzesciDajaKomunikatINicNieRysuja)
{
    const QImage przed = Obraz();
    Rysuj("y=x dla x<1 lub y=2 dla x>0");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Dziedziny funkcji maj\xB9 cz\xEA\x9C\xE6 wsp\xF3ln\xB9. Popraw.");
    EXPECT_EQ(Obraz(), przed);
}

TEST_F(RysowanieTest, TabelaTrzymaTrzyWykresyAZoomRysujeJePonownie)
{
    const long kolor = KolorWykresu();
    // Four formulas meet three rows. The fourth, 4x, takes over the last row from 3x, and column
    // 17 holds the formula text.
    for (const char* w : {"x", "2x", "3x", "4x"})
        Rysuj(w);
    EXPECT_EQ(TabelaWykresow[0][17], "x");
    EXPECT_EQ(TabelaWykresow[1][17], "2x");
    EXPECT_EQ(TabelaWykresow[2][17], "4x");
    okno->plaszczyzna().cmdzoom_out_Click();
    // The zoom redraws from the table, so at x=0.7 the rows give 0.7, 1.4 and 2.8. The height 2.1
    // belongs to the replaced 3x and must be blank.
    EXPECT_TRUE(Blisko(0.7, 0.7, kolor));
    EXPECT_TRUE(Blisko(0.7, 1.4, kolor));
    EXPECT_TRUE(Blisko(0.7, 2.8, kolor));
    EXPECT_FALSE(Blisko(0.7, 2.1, kolor));
}

TEST_F(RysowanieTest, TenSamWzorRejestrujeSieRaz)
{
    Rysuj("x+1");
    Rysuj("x+1");
    EXPECT_EQ(TekstWzoru, "y=x+1\r\n");
    EXPECT_EQ(TabelaWykresow[0][0], "jest");
    EXPECT_TRUE(TabelaWykresow[1][0].empty());
    // The index starts at -1 and stays at 0 here, so the repeated draw takes no second sample
    // slot.
    EXPECT_EQ(IndeksWykresu, 0);
}

TEST_F(RysowanieTest, PrzeciecieDwochProstychWTekscieWzoru)
{
    Zlap(okno->kolumnaPrawa.rib_pole[2], true);
    Rysuj("y=x");
    Rysuj("y=2-x");
    // x=2-x gives x=1 and y=1. The crossing stands between two separator lines, and its x is kept
    // from index 1 of PunktyWzoruX.
    EXPECT_NE(TekstWzoru.find(kSep + "x1=1      y1=1\r\n" + kSep), std::string::npos) << TekstWzoru;
    EXPECT_FLOAT_EQ(PunktyWzoruX[1], 1);
}

// A draw unticks an option whose function the formula lacks: x^2 clears both boxes, while abs(x)
// keeps Check[0] ticked.
TEST_F(RysowanieTest, OpcjeAbsIIntZostajaTylkoGdyWzorJeMa)
{
    okno->kolumnaPrawa.Check[0]->setChecked(true);
    okno->kolumnaPrawa.Check[2]->setChecked(true);
    Rysuj("x^2");
    EXPECT_FALSE(okno->kolumnaPrawa.Check[0]->isChecked());
    EXPECT_FALSE(okno->kolumnaPrawa.Check[2]->isChecked());
    okno->kolumnaPrawa.Check[0]->setChecked(true);
    Rysuj("abs(x)");
    EXPECT_TRUE(okno->kolumnaPrawa.Check[0]->isChecked());
}

TEST_F(RysowanieTest, PetlaNieZapisujePoza2000Probek)
{
    DziedzinaRysowania = {-50, 50};  // 2501 samples at the default step
    Rysuj("sin(x)");
    EXPECT_EQ(LiczbaPunktowWykresu, kMaksPunktowWykresu);
    // Sampling stops at index 1999 instead of running past the arrays: the last x is -50 + 1999 *
    // 0.04 = 29.96, well short of 50.
    EXPECT_DOUBLE_EQ(PunktyWykresuX[kMaksPunktowWykresu][0], -50 + 1999 * 0.04);
    // The range is shared by the whole program, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which don't return early and skip this line.
    DziedzinaRysowania = {-4, 4};
}

TEST_F(RysowanieTest, KlawiszePolaYIEnterRysuje)
{
    okno->pasek.Text3->clear();
    okno->pasek.Text3->setFocus();
    // The box changes keys as they are typed: X becomes x, # becomes the byte \x8A and * becomes
    // \x95. The expected text is split before the 2, which would otherwise extend the escape.
    QTest::keyClicks(okno->pasek.Text3, "X#2");
    EXPECT_EQ(Napis(okno->pasek.Text3),
              "x\x8A"
              "2");
    okno->pasek.Text3->clear();
    QTest::keyClicks(okno->pasek.Text3, "X*X");
    EXPECT_EQ(Napis(okno->pasek.Text3), "x\x95x");
    QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    EXPECT_EQ(TabelaWykresow[0][17], "x\x95x");
    EXPECT_EQ(TekstWzoru, "y=x\x95x\r\n");
}

TEST_F(RysowanieTest, EnterWPustymPoluNicNieRobi)
{
    okno->pasek.Text3->clear();
    okno->pasek.Text3->setFocus();
    QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    EXPECT_TRUE(TabelaWykresow[0][0].empty());
    EXPECT_TRUE(komunikaty.empty());
}

// The two keys swap the single y= box and the t_row boxes. isHidden reads a widget's own flag, so
// the result doesn't depend on whether its parents are shown.
TEST_F(RysowanieTest, KlawiszWzoruDowolnegoPokazujePoleY)
{
    okno->wykresy().Fun_dowolnaN_MouseDown(1);
    EXPECT_TRUE(okno->pasek.Text3->isHidden());
    EXPECT_FALSE(okno->pasek.t_row[0]->isHidden());
    okno->wykresy().fun_dowolna_MouseDown(1);
    EXPECT_FALSE(okno->pasek.Text3->isHidden());
    EXPECT_TRUE(okno->pasek.fun_dowolna->JestWcisniety());
    EXPECT_EQ(okno->stan.RodzajWykresu, 0);
}

TEST_F(RysowanieTest, RelacjaWPoluYDochodziDoSilnikaBezBledu)
{
    Rysuj("y>x^2");
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_TRUE(WzorRelacja);
    // The y of a relation is a variable, not a "y=" prefix to strip, so it stays in the stored
    // formula as a one-byte code.
    EXPECT_EQ(TabelaWykresow[0][17], "\xE0>x^2");
}

// Drawn again on a cleared plane, a formula takes its compiled form from
// the engine's store: the relation mark, the description, the "W&zor" text
// and the picture stay those of the first draw, which compiled it.
TEST_F(RysowanieTest, TenSamWzorPoWyczyszczeniuRysujeSieTakSamo)
{
    for (const char* wzor : {"x^2-2", "1/x", "x^2 dla x<0 lub y=x dla x>=0"}) {
        const auto rysunek = [&] {
            okno->plaszczyzna().ZerujStanRysunku();
            Rysuj(wzor);
            // The tuple holds copies of the texts, so the second draw can't alter the result kept
            // from the first.
            return std::tuple(WzorRelacja, okno->wykresy().wykres.WzorOpisWykresu, TekstWzoru, Obraz());
        };
        const auto pierwszy = rysunek();
        EXPECT_EQ(rysunek(), pierwszy) << wzor;
    }
}

TEST_F(RysowanieTest, DrugiePolecenieWTrakcieRysowaniaJestOdrzucane)
{
    // The speed bar slows the plot down so that the request lands inside it.
    okno->oknoTekstu.scrol2->setRange(0, 6000);
    okno->oknoTekstu.scrol2->setValue(1200);
    bool wTrakcie = false;
    // The timer can fire before the draw ends only if the plot lets events run. wTrakcie proves
    // that it did, as otherwise the refusal below would not have been tested.
    QTimer::singleShot(20, okno.get(), [&] {
        wTrakcie = okno->wykresy().Rysuje();
        okno->pasek.Text3->setText("x+5");
        okno->wykresy().cmdrysujf_Click();
    });
    Rysuj("sin(x)");
    EXPECT_TRUE(wTrakcie);
    EXPECT_EQ(TabelaWykresow[0][17], "sin(x)");
    // The refused x+5 leaves no row behind, and the running sin(x) still finishes and clears the
    // busy flag.
    EXPECT_TRUE(TabelaWykresow[1][0].empty());
    EXPECT_FALSE(okno->wykresy().Rysuje());
}

}  // namespace
}  // namespace narvoA
