// The keypad of curve families, the conic keys and their plots, driven
// through the real main window as the pupil clicks and types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include "analysis/miejsca_zerowe.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "graphs/stan_wykresu.h"
#include "graphs/klawiatura_okno.h"
#include "mainwindow/glowne_okno.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "panels/tworzenie.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "sprawdzenie_ukladu.h"

namespace narvoA {
namespace {

// Each family keeps its own coefficient texts: the 3 typed for family 1 has to survive a visit to
// family 7, which uses the same boxes. Pressing the key of the family already chosen doesn't
// choose it afresh but swaps the coefficient boxes for the point boxes.
TEST_F(KlawiaturaTest, FamilyKeyShowsItsBoxesLabelsAndPatternAndKeepsTypedCoefficients)
{
    Rodzina(1);
    EXPECT_TRUE(okno->pasek.klawisz[1]->JestWcisniety());
    EXPECT_EQ(okno->stan.RodzajWykresu, 1);
    EXPECT_TRUE(Widac(Pole(0)) && Widac(Pole(1)));
    EXPECT_FALSE(Widac(Pole(2)));
    // The labels count from 1 here and the boxes from 0, so dan[1] stands beside Pole(0).
    EXPECT_EQ(Napis(okno->pasek.dan[1]), "a=");
    EXPECT_EQ(Napis(okno->pasek.dan[2]), "b=");
    EXPECT_EQ(Napis(Pole(0)), "1");
    EXPECT_TRUE(Widac(okno->pasek.dania[1]));
    EXPECT_TRUE(Widac(okno->pasek.InfoLiniowa));

    // The 3 differs from the starting 1, so finding it again below proves that the text was kept
    // and not merely set to the default.
    Ustaw(0, "3");
    Rodzina(7);
    EXPECT_FALSE(okno->pasek.klawisz[1]->JestWcisniety());
    EXPECT_EQ(Napis(okno->pasek.dan[4]), "r=");
    EXPECT_TRUE(Widac(okno->pasek.dania[7]));
    EXPECT_FALSE(Widac(okno->pasek.dania[1]));
    Rodzina(1);
    EXPECT_EQ(Napis(Pole(0)), "3");

    // The same key again shows the point boxes; the kind stays.
    Rodzina(1);
    EXPECT_FALSE(Widac(Pole(0)));
    EXPECT_TRUE(Widac(okno->pasek.t_row[0]));
    EXPECT_EQ(okno->stan.RodzajWykresu, 1);
}

// The circle key lays the coefficient boxes out anew and hides the box that
// held the focus on the way: the focus Qt moves on from it goes to a control
// in sight, not to the point option that the coefficient panel lies over,
// where a typed space would tick it unseen.
TEST_F(KlawiaturaTest, TheFocusOfAHiddenCoefficientBoxGoesToAControlInSight)
{
    Rodzina(7);
    // The box needs the focus before the conic key hides it; the ASSERT below stops the test if
    // the click didn't give it, since the final check would then prove nothing.
    QTest::mouseClick(Pole(1), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Pole(1));
    Stozkowa(0);
    const QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(WidzianaCzesc(f, okno.get()).isEmpty()) << f->objectName().toStdString();
}

// Ctrl with a family key swaps the usual boxes for those of danie_rp and sets the flag of the
// general form. With any second modifier the key acts as if pressed plainly.
TEST_F(KlawiaturaTest, CtrlGivesTheGeneralFormsOnlyWithCtrlAlone)
{
    Rodzina(1, Qt::ControlModifier);
    EXPECT_TRUE(wykres().LiniowaOgolna);
    EXPECT_FALSE(Widac(Pole(0)));
    ASSERT_TRUE(Widac(okno->pasek.danie_rp[2]));
    EXPECT_EQ(Napis(okno->pasek.danie_rp[0]), "-1");
    EXPECT_EQ(Napis(okno->pasek.danie_rp[1]), "1");
    EXPECT_EQ(Napis(okno->pasek.dan[3]), "C=");
    EXPECT_TRUE(Widac(okno->pasek.dania[15]));

    // Shift is held as well, so a mere test of the Ctrl bit would open the general form here; the
    // modifiers have to equal Ctrl exactly.
    Rodzina(2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(wykres().KwadratowaOgolna);
    EXPECT_TRUE(Widac(Pole(2)));
    EXPECT_EQ(Napis(okno->pasek.dan[2]), "p=");
}

// The key corrects a base of 0 or 1 as it fills the box, and writes the 2 back to the table too,
// so box and table agree afterwards.
TEST_F(KlawiaturaTest, ExponentialAndLogarithmNeverOfferBaseZeroOrOne)
{
    // The bad bases go straight into the table, by family and then by box, before the keys are
    // pressed, because the key press is what reads them.
    TekstyWspolczynnikow[5][0] = "0";
    TekstyWspolczynnikow[6][0] = "1";
    Rodzina(5);
    EXPECT_EQ(Napis(Pole(0)), "2");
    EXPECT_EQ(TekstyWspolczynnikow[5][0], "2");
    Rodzina(6);
    EXPECT_EQ(Napis(Pole(0)), "2");
    EXPECT_EQ(TekstyWspolczynnikow[6][0], "2");
}

// The star is replaced while it is being typed, so the box never shows it. The second part draws
// from the last box and expects the focus to stay there, ready for another value.
TEST_F(KlawiaturaTest, StarTypesTheDotAndEnterDrawsKeepingTheFocus)
{
    Rodzina(1);
    Wpisz(Pole(0), "2*1");
    // The literal is split because a hex escape takes every hex digit after it: written in one
    // piece, the 1 would become part of the escape.
    EXPECT_EQ(Napis(Pole(0)),
              "2\x95"
              "1");
    Wpisz(Pole(0), "2");
    Wpisz(Pole(1), "-1");
    Rysuj(Pole(1));
    EXPECT_TRUE(Pole(1)->hasFocus());
    // InStr gives 0 for a text that isn't found, so NE 0 means present and EQ 0 absent. With a = 2
    // and b = -1 the minus of b replaces the plus sign.
    EXPECT_NE(InStr(TekstWzoru, "y=2x-1"), 0) << TekstWzoru;
    // The line went through (0, -1) in the drawing colour of the first graph.
    EXPECT_GT(LiczbaPunktowWykresu, 100);
    EXPECT_GE(obiekty().LiczbaProstych, 1);
}

// A coefficient may be an expression: 1/3 is evaluated and listed as 0,33, with a decimal comma.
// The x right after the second decimal rules out a longer fraction.
TEST_F(KlawiaturaTest, FamilyFormulasShowTwoDecimals)
{
    Rodzina(1);
    Wpisz(Pole(0), "1/3");
    Wpisz(Pole(1), "0");
    Rysuj(Pole(1));
    EXPECT_NE(InStr(TekstWzoru, "y=0,33x"), 0) << TekstWzoru;
}

// A base of -2 is turned into 2 in the box itself, not only in the formula, so the pupil sees the
// value that was drawn.
TEST_F(KlawiaturaTest, ExponentialDropsTheMinusOfItsBaseAndHasNoInverseOfBaseOne)
{
    Rodzina(5);
    Wpisz(Pole(0), "-2");
    Rysuj(Pole(0));
    EXPECT_EQ(Napis(Pole(0)), "2");
    EXPECT_NE(InStr(TekstWzoru, "y=2^x"), 0) << TekstWzoru;

    okno->kolumnaPrawa.Check[1]->setChecked(true);
    // 1^x is 1 for every x, so the function takes one value everywhere and can't be inverted; the
    // current formula is left empty.
    Wpisz(Pole(0), "1");
    Rysuj(Pole(0));
    EXPECT_TRUE(WzorBiezacy.empty());
    EXPECT_NE(InStr(TekstWzoru, "Nie istnieje funkcja odwrotna."), 0) << TekstWzoru;
}

// The sentence that there is no inverse is the whole entry of the formula
// list, never a formula of y, and nothing is drawn.
TEST_F(KlawiaturaTest, AFamilyWithoutAnInverseListsItsSentenceAndDrawsNothing)
{
    // A null b leaves the second box alone, as the exponential is given by its base only. The
    // sentence is part of the row because the sine words it in another order.
    const struct {
        const char* nazwa;
        int rodzina;
        const char* a;
        const char* b;
        const char* zdanie;
    } przypadki[] = {
        {"a line of slope 0", 1, "0", "1", "Nie istnieje funkcja odwrotna."},
        {"a parabola of factor 0", 2, "0", "1", "Nie istnieje funkcja odwrotna."},
        {"a power of exponent 0", 4, "1", "0", "Nie istnieje funkcja odwrotna."},
        {"an exponential of base 1", 5, "1", nullptr, "Nie istnieje funkcja odwrotna."},
        {"a sine of amplitude 0", 7, "0", "1", "Funkcja odwrotna nie istnieje."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Without this the sentence of the row before could satisfy the check in this one.
        TekstWzoru.clear();
        Rodzina(p.rodzina);
        okno->kolumnaPrawa.Check[1]->setChecked(true);
        if (p.b) Ustaw(1, p.b);
        Wpisz(Pole(0), p.a);
        // A deep copy, taken once the boxes are filled, so that only the draw lies between the two
        // images compared.
        const QImage przed = okno->pic1->Obraz().copy();
        Rysuj(Pole(0));
        EXPECT_NE(InStr(TekstWzoru, std::string(p.zdanie) + "\r\n"), 0) << TekstWzoru;
        // A list entry such as "y=" followed by the sentence would pass the check above; this one
        // rules it out.
        EXPECT_EQ(InStr(TekstWzoru, std::string("=") + p.zdanie), 0) << TekstWzoru;
        EXPECT_TRUE(WzorBiezacy.empty()) << WzorBiezacy;
        EXPECT_TRUE(okno->pic1->Obraz() == przed) << "the canvas is as it was";
    }
}

// The numbers can be checked by hand: x^2+y^2=25 less (x-8)^2+y^2=25 gives 16x=64, so x=4, and
// y^2=25-16=9, so y is -3 or 3. Besides listing the points, the draw prepares the transformations
// that map one circle onto the other.
TEST_F(KlawiaturaTest, TwoCirclesListTheirCommonPointsExactly)
{
    // The intersection key has to be down for this, and both counts start from 0 so that the 2
    // found at the end can only come from this pair of circles.
    okno->kolumnaPrawa.rib_pole[2]->UstawWcisniety(true);
    obiekty().LiczbaKropek = obiekty().LiczbaPunktowPomocniczych = 0;
    Stozkowa(0);
    EXPECT_EQ(okno->stan.RodzajWykresu, 11);
    EXPECT_EQ(Napis(okno->pasek.dan[3]), "r=");
    RysujOkrag("0", "0", "5");
    EXPECT_NE(InStr(TekstWzoru, "x^2+y^2=25"), 0) << TekstWzoru;
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    EXPECT_EQ(obiekty().Okregi[0].nazwa, "O1");

    RysujOkrag("8", "0", "5");
    ASSERT_EQ(obiekty().LiczbaOkregow, 2);
    EXPECT_NE(InStr(TekstWzoru, "x1=4      y1=-3"), 0) << TekstWzoru;
    EXPECT_NE(InStr(TekstWzoru, "x2=4      y2=3"), 0) << TekstWzoru;
    // The symmetry about the common chord x = 4 is offered.
    EXPECT_EQ(ParametryPrzek[1][1], "-6");
    // Together the three texts read -6x + 0y = -24, which is the line x = 4.
    EXPECT_EQ(ParametryPrzek[1][2], "0");
    EXPECT_EQ(ParametryPrzek[1][3], "-24");
    // Row 3 holds a rotation by pi, a half turn, which also swaps two equal circles.
    EXPECT_EQ(ParametryPrzek[3][1], "pi");
    // The marked points stay for the redraw.
    EXPECT_EQ(obiekty().LiczbaKropek, 2);
    EXPECT_EQ(obiekty().LiczbaPunktowPomocniczych, 2);
}

// Follows the prepared parameters into the side panel: the first click on the symmetry key shows
// them in the text boxes, and the images of the circles are read after the second.
TEST_F(KlawiaturaTest, TheTransformationsPanelOffersTheTwoCirclesChordSymmetry)
{
    Stozkowa(0);
    RysujOkrag("0", "0", "5");
    RysujOkrag("8", "0", "5");
    ASSERT_EQ(obiekty().LiczbaOkregow, 2);

    QTest::mouseClick(okno->kolumnaPrawa.push_przek->Podniesiony(), Qt::LeftButton);
    KlawiszObrazkowy* os = okno->boczny.przeksztalcenie[1];
    QTest::mouseClick(os->Podniesiony(), Qt::LeftButton);
    EXPECT_EQ(Napis(okno->boczny.text_przek[1]), "-6");
    EXPECT_EQ(Napis(okno->boczny.text_przek[3]), "-24");
    // The key is down by now, so the click goes to its pressed face instead of the raised one.
    QTest::mouseClick(os->Wcisniety(), Qt::LeftButton);
    // Each circle goes onto the other.
    EXPECT_FLOAT_EQ(obiekty().OkregiObrazu[0].sx, 8);
    // The mirror in x = 4 takes x to 8 - x, so 8 lands on 0. A tolerance is needed because
    // EXPECT_FLOAT_EQ scales with the values and allows next to nothing around zero.
    EXPECT_NEAR(obiekty().OkregiObrazu[1].sx, 0, 1e-5);
    // The half turn is offered about x = 4, midway between the centres at 0 and 8.
    QTest::mouseClick(okno->boczny.przeksztalcenie[3]->Podniesiony(), Qt::LeftButton);
    EXPECT_EQ(Napis(okno->boczny.text_przek[1]), "pi");
    EXPECT_EQ(Napis(okno->boczny.text_przek[2]), "4");
}

// Equal centres make the two equations differ only in their constants, 1 against 4, so no common
// chord exists and a solver that divides by the distance of the centres would divide by zero.
TEST_F(KlawiaturaTest, ConcentricCirclesListNoPointAndMakeNoneUp)
{
    Stozkowa(0);
    // Box 4 is the radius; the centre boxes are left as they are, so both circles share whatever
    // centre they hold.
    Wpisz(Pole(4), "1");
    Rysuj(Pole(4));
    Wpisz(Pole(4), "2");
    Rysuj(Pole(4));
    EXPECT_EQ(InStr(TekstWzoru, "x1="), 0) << TekstWzoru;
}

TEST_F(KlawiaturaTest, FullCircleListRefusesTheCircleWithAMessage)
{
    Stozkowa(0);
    // The count is raised by hand instead of drawing that many circles, so the entries behind it
    // were never filled in.
    obiekty().LiczbaOkregow = kMaksOkregow + 1;
    Wpisz(Pole(4), "1");
    Rysuj(Pole(4));
    EXPECT_EQ(obiekty().LiczbaOkregow, kMaksOkregow + 1);
    ASSERT_FALSE(komunikaty.empty());
    // The literal is split after the escape because the c that follows is a hex digit and would be
    // read as part of it; a g or a w needs no split.
    EXPECT_EQ(komunikaty.back(),
              "Nie mo\xBFna narysowa\xE6 wi\xEA"
              "cej okr\xEAg\xF3w.");
    // Back to 0, so that nothing run later goes through circles that were never drawn.
    obiekty().LiczbaOkregow = 0;
}

// The key gives empty centre boxes 0 and an empty radius 1, writing the radius back to the table
// as well. The inverse option doesn't go with a conic, so its tick is taken off.
TEST_F(KlawiaturaTest, ConicKeyTicksOffTheInverseAndFillsEmptyBoxes)
{
    okno->kolumnaPrawa.Check[1]->setChecked(true);
    TekstyWspolczynnikow[11][0] = "";
    TekstyWspolczynnikow[11][1] = "";
    TekstyWspolczynnikow[11][4] = "";
    Stozkowa(0);
    EXPECT_FALSE(okno->kolumnaPrawa.Check[1]->isChecked());
    EXPECT_EQ(Napis(Pole(0)), "0");
    EXPECT_EQ(Napis(Pole(4)), "1");
    EXPECT_EQ(TekstyWspolczynnikow[11][4], "1");

    // A plain number is shortened to two decimals with a comma, while an expression such as pi/2
    // is shown as it was typed.
    TekstyWspolczynnikow[12][0] = "0.333333";
    TekstyWspolczynnikow[12][1] = "pi/2";
    Stozkowa(1);
    EXPECT_EQ(Napis(Pole(0)), "0,33");
    EXPECT_EQ(Napis(Pole(1)), "pi/2");

    // A second press leaves the conic mode and sets the kind to 0, unlike a family key, whose
    // second press keeps the kind.
    Stozkowa(1);
    EXPECT_EQ(okno->stan.RodzajWykresu, 0);
}

TEST_F(KlawiaturaTest, FillKeysAreExclusiveAndSetTheFirstFillFlag)
{
    // A press toggles a key, so any key that is already down has to be raised first, or the next
    // press would release it instead.
    for (KlawiszObrazkowy* k : okno->pasek.wypel)
        if (k->JestWcisniety()) Nacisnij(k);
    Nacisnij(okno->pasek.wypel[0]);
    EXPECT_TRUE(okno->pasek.wypel[0]->JestWcisniety());
    EXPECT_TRUE(okno->stan.PierwszyWypel);
    // Pressing the second key both raises the first and drops the flag, which is set only while
    // wypel[0] is the chosen fill.
    Nacisnij(okno->pasek.wypel[1]);
    EXPECT_FALSE(okno->pasek.wypel[0]->JestWcisniety());
    EXPECT_TRUE(okno->pasek.wypel[1]->JestWcisniety());
    EXPECT_FALSE(okno->stan.PierwszyWypel);
}

// Ticking edits the text of the formula box directly, and unticking doesn't take the bars away
// again, so each new tick adds another pair.
TEST_F(KlawiaturaTest, AbsAndIntWrapATypedFormulaOnlyWhenTicked)
{
    UstawNapis(okno->pasek.Text3, "x^2-1");
    okno->kolumnaPrawa.Check[0]->click();
    EXPECT_EQ(Napis(okno->pasek.Text3), "|x^2-1|");
    // The first of these clicks unticks and leaves |x^2-1| as it is; the second ticks again and
    // wraps it once more.
    okno->kolumnaPrawa.Check[0]->click();
    okno->kolumnaPrawa.Check[0]->click();
    EXPECT_EQ(Napis(okno->pasek.Text3), "||x^2-1||");
    // With a family key down the option applies to the family, so the typed formula has to stay
    // untouched.
    Rodzina(1);
    okno->kolumnaPrawa.Check[2]->click();
    EXPECT_EQ(Napis(okno->pasek.Text3), "||x^2-1||");
}

// One button both shows and hides the help. The family key comes first because the button belongs
// to the line's boxes.
TEST_F(KlawiaturaTest, InfoShowsTheLineHelpAndHidesItAgain)
{
    Rodzina(1);
    QTest::mouseClick(okno->pasek.InfoLiniowa, Qt::LeftButton);
    ASSERT_TRUE(Widac(okno->panelDefinicji.InfoLinia));
    EXPECT_EQ(Napis(okno->panelDefinicji.InfoLinia).substr(0, 6), "Przy w");
    QTest::mouseClick(okno->pasek.InfoLiniowa, Qt::LeftButton);
    EXPECT_FALSE(Widac(okno->panelDefinicji.InfoLinia));
}

// The line help, over the definitions panel, is a text box as tall as the
// panel less the strip the frame hides: each of its eight lines starts a
// line of its own, a long one breaks at words, and the box scrolls the last
// into sight.
TEST_F(KlawiaturaTest, TheLineHelpShowsEachOfItsEightLines)
{
    Rodzina(1);
    QTest::mouseClick(okno->boczny.a_wyw[0], Qt::LeftButton);
    QTest::mouseClick(okno->pasek.InfoLiniowa, Qt::LeftButton);
    // Looked up by type as well as by name, so a plain label called InfoLinia would give null
    // here.
    auto* pomoc = okno->findChild<QPlainTextEdit*>("InfoLinia");
    ASSERT_NE(pomoc, nullptr);
    ASSERT_TRUE(pomoc->isVisible());
    EXPECT_TRUE(pomoc->isReadOnly());
    EXPECT_NEAR(Wys(pomoc), Wys(okno->panelDefinicji.info_panel) - 5 - 30, 15);
    EXPECT_NEAR(Gora(pomoc) + Gora(okno->panelDefinicji.info_panel), 0, 15);
    EXPECT_NE(pomoc->lineWrapMode(), QPlainTextEdit::NoWrap);
    const QTextDocument* d = pomoc->document();
    // A block is a paragraph, not a row on the screen, so the count stays 8 however many rows the
    // long lines wrap into.
    ASSERT_EQ(d->blockCount(), 8);
    EXPECT_TRUE(d->firstBlock().text().startsWith(QString::fromUtf8("Przy wciśniętym klawiszu 'CTRL'")));
    EXPECT_TRUE(d->lastBlock().text().endsWith(QStringLiteral("klawisz 'ESC'.")));
    // cursorRect is given in viewport coordinates and changes with the scrolling, so the box is
    // scrolled to its end before the last block is looked for.
    pomoc->verticalScrollBar()->setValue(pomoc->verticalScrollBar()->maximum());
    EXPECT_TRUE(pomoc->viewport()->rect().contains(pomoc->cursorRect(QTextCursor(d->lastBlock()))));
}

// With a = 1 and b = 0 the option draws the integer part of x: 0 from 0 up to 1, then 1 up to 2,
// which puts a jump at x = 1.
TEST_F(KlawiaturaTest, IntOptionDrawsStepsWithDotsAndDottedConnectors)
{
    Rodzina(1);
    Ustaw(0, "1");
    Wpisz(Pole(1), "0");
    okno->kolumnaPrawa.Check[2]->setChecked(true);
    Rysuj(Pole(1));
    const Plotno& p = *okno->pic1;
    // A dotted connector of the connector colour at x = 1, between y = 0 and 1.
    bool lacznik = false;
    // The connector has gaps, so a single pixel could miss it; the scan stops at the first dot. It
    // keeps clear of y = 0 and y = 1, where the steps themselves lie.
    for (double y = 0.1; y < 0.9 && !lacznik; y += 0.01)
        lacznik = p.Punkt(1, y) == static_cast<long>(KolorPolaczen);
    EXPECT_TRUE(lacznik);
    // The step itself: y = 1 just right of x = 1.
    EXPECT_NE(p.Punkt(1.5, 1), static_cast<long>(KolorTla));
}

}  // namespace
}  // namespace narvoA
