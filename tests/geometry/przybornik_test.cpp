// The drawing toolbox in the main window, used as a pupil uses it: switched
// on from its menu item, points clicked with the point tool, the view zoomed,
// the toolbox switched off and on again, dots double-clicked.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTest>

#include "common/kolory.h"
#include "graphs/okno_rysowania.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {
namespace {

// Works the toolbox in the main window through its menu item, mouse clicks and keys, then checks
// the object store, the widgets and the canvas pixels. The point tests share one order: switch the
// toolbox on, choose the point tool, then click at plane coordinates that are converted to pixels.
// Switching on selects the segment tool, so the point tool has to be chosen after it. The last
// test needs no window and reads the help texts alone.
class PrzybornikTest : public OknoRysowaniaTest {
protected:
    // One menu item serves for on and off, so the state depends on how many times this has been
    // called in the test.
    void Przelacz() { okno->menus.funkcje_rysowania->trigger(); }
    // Rounds to a whole pixel, so a click reads back slightly off the coordinates asked for;
    // comparisons with a clicked position need a tolerance.
    QPoint Piksel(double x, double y) const { return okno->pic1->NaPiksele(x, y).toPoint(); }
    void Klik(double x, double y) { QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, Piksel(x, y)); }
    void NarzedziePunkt() { QTest::mouseClick(okno->narzedzia.PrzybornikPkt->Podniesiony(), Qt::LeftButton); }
    bool Wlaczony() const { return !okno->narzedzia.przybornik->isHidden(); }
};

TEST_F(PrzybornikTest, TheMenuItemSwitchesItOnWithTheSegmentToolAndOffWithNoTool)
{
    Przelacz();
    EXPECT_TRUE(Wlaczony());
    EXPECT_TRUE(okno->menus.funkcje_rysowania->isChecked());
    EXPECT_TRUE(obiekty().NarzedzieOdcinek);
    EXPECT_TRUE(okno->narzedzia.PrzybornikOdc->JestWcisniety());
    EXPECT_TRUE(okno->plaszczyzna().AutoredrawWlaczony());
    EXPECT_FALSE(okno->stan.PierwszyWypel) << "the plotter leaves the fill keys alone";
    Przelacz();
    EXPECT_FALSE(Wlaczony());
    EXPECT_FALSE(obiekty().NarzedzieOdcinek);
    EXPECT_TRUE(okno->stan.PierwszyWypel);
    // Autoredraw was off when the toolbox came on: it goes off again.
    EXPECT_FALSE(okno->plaszczyzna().AutoredrawWlaczony());
    // Switching on again must select the segment tool anew, although switching off has cleared it.
    Przelacz();
    EXPECT_TRUE(obiekty().NarzedzieOdcinek);
}

TEST_F(PrzybornikTest, AReleaseOnThePanelGivesTheKeysBackToTheCanvas)
{
    // A widget reports focus only in an active window, so the test waits for activation before it
    // looks at focus at all.
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    Przelacz();
    // The focus is moved to the text field and confirmed there first; otherwise the canvas might
    // have had it all along and the last check would prove nothing.
    okno->pasek.Text3->setFocus();
    ASSERT_TRUE(okno->pasek.Text3->hasFocus());
    QTest::mouseRelease(okno->narzedzia.przybornik, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(okno->pic1->hasFocus());
}

TEST_F(PrzybornikTest, ClickedPointsTakeThePoolsLettersAndStayThroughAZoomAndTheToggle)
{
    Przelacz();
    NarzedziePunkt();
    ASSERT_TRUE(obiekty().NarzedziePunkt);
    const double xy[4][2] = {{1, 1}, {2, -1}, {-1, -2}, {-2, 2}};
    for (const auto& p : xy)
        Klik(p[0], p[1]);
    ASSERT_EQ(obiekty().LiczbaPunktow, 4);
    std::string litery;
    for (int i = 0; i < 4; ++i)
        litery += obiekty().Punkty[static_cast<std::size_t>(i)].nazwa;
    EXPECT_EQ(litery, "ABCD");
    EXPECT_EQ(Napis(okno->narzedzia.OdcinkiPunkty), "D");
    // Each entry is the letter twice and then the point's index as one byte, 4 * 3 = 12 bytes. The
    // length is given because the first index is a zero byte, which would otherwise end the string
    // after "AA".
    EXPECT_EQ(obiekty().SpisPunktow, std::string("AA\0BB\1CC\2DD\3", 12));

    okno->plaszczyzna().cmdZoom_in_Click();
    const Plotno& c = *okno->pic1;
    for (int i = 0; i < 4; ++i) {
        const Punkt& p = obiekty().Punkty[static_cast<std::size_t>(i)];
        // After the zoom each stored point must still show on the canvas: the pixel at its
        // coordinates may not have the background colour.
        EXPECT_NE(c.Punkt(p.x, p.y), static_cast<long>(KolorTla)) << p.nazwa;
    }
    // Switching off and on again must not empty the point list.
    Przelacz();
    Przelacz();
    EXPECT_EQ(obiekty().LiczbaPunktow, 4);
}

TEST_F(PrzybornikTest, AClickBesideTheLastPointAtTheSameTenthMakesNoNewOne)
{
    Przelacz();
    NarzedziePunkt();
    Klik(1.0, 1);
    // 1.045 still gives 1.0 when rounded to a tenth, so this click counts as the same place as the
    // one before.
    Klik(1.045, 1);
    EXPECT_EQ(obiekty().LiczbaPunktow, 1);
}

TEST_F(PrzybornikTest, AFullPointListDrawsTheDotButStoresNothing)
{
    Przelacz();
    NarzedziePunkt();
    // The list has slots 0 to kMaksPunktow, so this count means full. The name in the last slot
    // and the copy of the letter pool show whether the click overwrote a point or used up a
    // letter.
    obiekty().LiczbaPunktow = kMaksPunktow + 1;
    obiekty().Punkty[kMaksPunktow].nazwa = "Q";
    const std::string pula = obiekty().PulaLiter;
    Klik(1, 1);
    EXPECT_EQ(obiekty().LiczbaPunktow, kMaksPunktow + 1);
    EXPECT_EQ(obiekty().Punkty[kMaksPunktow].nazwa, "Q");
    EXPECT_EQ(obiekty().PulaLiter, pula);
}

TEST_F(PrzybornikTest, TheFirstDoubleClickAfterTheToggleStoresNoDotTheNextOneDoes)
{
    okno->kolumnaPrawa.Check[3]->setChecked(true);
    Przelacz();
    // The toolbox is off again here, but the toggle has left its mark: the first double click
    // stores no dot, and an identical second one does.
    Przelacz();
    QTest::mouseDClick(okno->pic1, Qt::LeftButton, {}, Piksel(1, 2));
    EXPECT_EQ(obiekty().LiczbaKropek, 0);
    QTest::mouseDClick(okno->pic1, Qt::LeftButton, {}, Piksel(1, 2));
    ASSERT_EQ(obiekty().LiczbaKropek, 1);
    EXPECT_NEAR(obiekty().Kropki[0].x, 1, 0.05);
    EXPECT_NEAR(obiekty().Kropki[0].y, 2, 0.05);
    // Redraws the canvas from the store, so the pixel below comes from the stored dot and not from
    // the drawing done at the click.
    okno->plaszczyzna().odswiez();
    EXPECT_EQ(okno->pic1->Punkt(obiekty().Kropki[0].x, obiekty().Kropki[0].y), static_cast<long>(KolorRysowania));
}

TEST_F(PrzybornikTest, DeleteRemovesTheSelectedPointAndFreesItsLetter)
{
    Przelacz();
    NarzedziePunkt();
    Klik(1, 1);
    // A point just placed is also the selected one, so Delete needs no click to choose it.
    ASSERT_EQ(obiekty().PunktWybrany, 0);
    QTest::keyClick(okno->pic1, Qt::Key_Delete);
    EXPECT_EQ(obiekty().LiczbaPunktow, 0);
    // The pool marks a letter in use by a capital and a free one by a small letter, so the deleted
    // point's A has turned back into a.
    EXPECT_EQ(obiekty().PulaLiter[0], 'a');
    EXPECT_EQ(Napis(okno->narzedzia.OdcinkiPunkty), "");
}

TEST_F(PrzybornikTest, TheHelpButtonShowsTheActiveToolsTextAndHidesItAgain)
{
    Przelacz();
    // The segment tool is active right after switching on, so its text is the one expected. The
    // same call shows the frame and then hides it.
    okno->geometria().InfoEdycja_Click();
    EXPECT_FALSE(okno->oknoTekstu.FrameTekst1->isHidden());
    EXPECT_EQ(Napis(okno->oknoTekstu.Text1), TekstPomocyNarzedzia(Narzedzie::Odcinek));
    okno->geometria().InfoEdycja_Click();
    EXPECT_TRUE(okno->oknoTekstu.FrameTekst1->isHidden());
}

TEST(TekstyPrzybornika, EachToolHasItsSentencesEachEndingALine)
{
    for (const auto& [n, linie] : {std::pair{Narzedzie::Odcinek, 13}, std::pair{Narzedzie::Punkt, 1},
                                   std::pair{Narzedzie::Prosta, 2}, std::pair{Narzedzie::Okrag, 7}}) {
        const std::string t = TekstPomocyNarzedzia(n);
        int n_linii = 0;
        // Each search resumes two characters on, past the pair just found, so every line ending is
        // counted once.
        for (std::size_t i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i + 2))
            ++n_linii;
        EXPECT_EQ(n_linii, linie) << static_cast<int>(n);
        // The text must hold at least two characters: with a shorter one the subtraction would
        // wrap round and substr would throw.
        EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
    }
    EXPECT_EQ(TekstPomocyNarzedzia(Narzedzie::Zadne), "");
}

}  // namespace
}  // namespace narvoA
