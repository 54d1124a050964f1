// The mapping panel in the real main window: opening and closing over the
// plane, values computed by a formula with their verdict, table and points,
// the animals, and the refusals of the boxes.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "demos/okno_odwzorowan.h"
#include "engine/liczby.h"
#include "plane/plaszczyzna.h"
#include "nazwa_wiersza.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// Drives the mapping panel through real widgets and key events, then compares what the boxes show
// with what the panel object o() holds. Each case calls Otworz, then OtworzPanel, and types
// through Wpisz, Wzor and Enter. Argumenty writes the boxes and ElementyPanelu directly, past the
// key handling, so values follow only after Enter or a click on a draw key. Refusals are read from
// komunikaty. Otworz sets SeparatorDziesietny to a point, so a case that needs a comma sets it
// afterwards.
TEST_F(OdwzorowaniaTest, OpeningZoomsToTwoTurnsToRPlusAndClosingRestoresThePlane)
{
    Otworz();
    // One starting scale below 2, one above it and 2 itself, so the panel has to reach 2 from
    // either side. All are powers of two, which a double holds exactly, so the equality test below
    // is sound.
    for (double zoom : {0.25, 32.0, 2.0}) {
        while (SkalaUkladu > zoom)
            okno->plaszczyzna().cmdZoom_in_Click();
        while (SkalaUkladu < zoom)
            okno->plaszczyzna().cmdzoom_out_Click();
        ASSERT_EQ(SkalaUkladu, zoom);
        // Read before the panel opens, because opening switches autoredraw on and closing has to
        // bring this earlier state back.
        const bool autoredraw = okno->plaszczyzna().AutoredrawWlaczony();
        OtworzPanel();
        EXPECT_EQ(SkalaUkladu, 2) << zoom;
        EXPECT_FALSE(p().Framep->isHidden());
        EXPECT_TRUE(okno->menus.funkcje_wprowadzenie->isChecked());
        EXPECT_FALSE(okno->plaszczyzna().UkladR());
        EXPECT_TRUE(okno->plaszczyzna().AutoredrawWlaczony());
        EXPECT_TRUE(okno->kolumnaPrawa.param[3]->isChecked());
        // Boxes are numbered from 1 and box i starts with i-4, so box 1 holds -3 and box 8 holds
        // 4.
        EXPECT_EQ(Napis(p().ext1[1]), "-3");
        EXPECT_EQ(Napis(p().ext1[8]), "4");
        // Every entry stands between stars, so a search for *1* does not stop at -1.
        EXPECT_EQ(o().ListaArgumentow, "*-3*-2*-1*0*1*2*3*4*");
        p().koniecF->click();
        EXPECT_TRUE(p().Framep->isHidden());
        EXPECT_FALSE(okno->menus.funkcje_wprowadzenie->isChecked());
        EXPECT_TRUE(okno->plaszczyzna().UkladR());
        EXPECT_FALSE(okno->kolumnaPrawa.param[2]->isChecked());
        EXPECT_EQ(okno->plaszczyzna().AutoredrawWlaczony(), autoredraw);
    }
}

TEST_F(OdwzorowaniaTest, AFormulaGivesTheValuesTheVerdictTheTableAndThePoints)
{
    Otworz();
    OtworzPanel();
    p().komputer->setChecked(true);
    // Comes before the formula, because Enter in Wzor computes from the arguments present at that
    // moment.
    Argumenty({"1", "2", "3"});
    Wzor("3x-1");
    EXPECT_EQ(Wartosc(1), "2");
    EXPECT_EQ(Wartosc(2), "5");
    EXPECT_EQ(Wartosc(3), "8");
    // The texts are Windows-1250 bytes. The literal is split after \x9C because a hex escape
    // swallows every hex digit that follows, and the next letter is c.
    EXPECT_EQ(Napis(p().txt_polecenie),
              "Graf przedstawia funkcj\xEA. (Funkcja r\xF3\xBFnowarto\x9C"
              "ciowa.)");
    // The values 2, 5 and 8 all differ, so an inverse exists and its key is shown.
    EXPECT_FALSE(p().fun_odwrot->isHidden());
    // Row 0 of the grid holds the arguments and row 1 the values, with panel row c in column c.
    // Column 2 reads 2 over 3*2-1 = 5.
    Siatka* g = okno->tabeleStatystyki.Grid1;
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(g->TextMatrix(0, c), std::to_string(c));
        EXPECT_EQ(g->TextMatrix(1, c), std::to_string(3 * c - 1));
    }
    EXPECT_EQ(g->TextMatrix(0, 4), "");
    // Counts the value boxes in sight: three different values need three boxes, and the other five
    // stay hidden.
    int pokazane = 0;
    for (int j = 1; j <= 8; ++j)
        pokazane += !p().ext2[static_cast<std::size_t>(j)]->isHidden();
    EXPECT_EQ(pokazane, 3);
    // Stops the case before Kropki is indexed. The list counts from 0, so Kropki[1] belongs to the
    // second argument, 2 with value 5.
    ASSERT_EQ(obiekty().LiczbaKropek, 3);
    EXPECT_EQ(obiekty().Kropki[1].x, 2);
    EXPECT_EQ(obiekty().Kropki[1].y, 5);
    // Reads the canvas at the point's own coordinates, so the dot must be painted and not merely
    // listed.
    EXPECT_EQ(okno->pic1->Punkt(2, 5), static_cast<long>(KolorRysowania));
}

TEST_F(OdwzorowaniaTest, ArgumentsSharingAValueShareItsBox)
{
    Otworz();
    OtworzPanel();
    p().komputer->setChecked(true);
    Argumenty({"-1", "1"});
    Wzor("x^2");
    // Both -1 and 1 square to 1. Comparing box numbers rather than texts proves that there is one
    // shared box, not two boxes with equal text.
    EXPECT_EQ(o().ElementyPanelu[1].NrWartosci, o().ElementyPanelu[2].NrWartosci);
    // The verdict judges the arguments on show, not the formula: with only -1 and 1 even x^2 is
    // constant.
    EXPECT_EQ(Napis(p().txt_polecenie),
              "Graf przedstawia funkcj\xEA. (Funkcja sta\xB3"
              "a.)");
    Argumenty({"-1", "1", "2"});
    // Argumenty alone computes nothing; Enter in the unchanged formula box does. The value 4 ends
    // the constant verdict, while -1 and 1 still share a value, so the function is not one-to-one
    // and has no inverse key.
    Enter(p().text_fun);
    EXPECT_EQ(Wartosc(3), "4");
    EXPECT_EQ(Napis(p().txt_polecenie), "Graf przedstawia funkcj\xEA.");
    EXPECT_TRUE(p().fun_odwrot->isHidden());
}

TEST_F(OdwzorowaniaTest, AnUndefinedArgumentIsDisabledAndCounted)
{
    Otworz();
    OtworzPanel();
    p().komputer->setChecked(true);
    Argumenty({"0", "1"});
    Wzor("1/x");
    // 1/0 has no value, so box 1 is disabled and its grid column shows #, while row 2 is still
    // computed.
    EXPECT_FALSE(p().ext1[1]->isEnabled());
    EXPECT_EQ(o().LiczbaNieokreslonych, 1);
    EXPECT_EQ(Wartosc(2), "1");
    EXPECT_EQ(okno->tabeleStatystyki.Grid1->TextMatrix(1, 1), "#");
}

TEST_F(OdwzorowaniaTest, TwoArgumentAndLengthFormulasComputeFromTheirOwnArguments)
{
    Otworz();
    OtworzPanel();
    p().komputer->setChecked(true);
    // The domain is chosen before the formula, since the reset offers pairs such as 0;7 in N but
    // not in R.
    p().dziedzina_wybor[1]->setChecked(true);
    Wzor("suma");
    EXPECT_EQ(Napis(p().ext1[1]), "0;7");
    // Has to follow Wzor, which refills the boxes and would overwrite these arguments.
    Argumenty({"3;4", "5"});
    p().losow_wybor[1]->click();
    EXPECT_EQ(Napis(p().text_fun), "suma(x;y)");
    // A lone number is completed with the 0 that leaves a sum unchanged, so 5 becomes 5;0 and its
    // value stays 5.
    EXPECT_EQ(Napis(p().ext1[2]), "5;0");
    EXPECT_EQ(Wartosc(1), "7");
    EXPECT_EQ(Wartosc(2), "5");

    Wzor("len");
    EXPECT_TRUE(p().dziedzina_wybor[2]->isChecked());
    Argumenty({"delfin", "narwal"});
    p().losow_wybor[1]->click();
    EXPECT_EQ(Wartosc(1), "6");
    // Both words have six letters, so their arrows reach one box.
    EXPECT_EQ(o().ElementyPanelu[1].NrWartosci, o().ElementyPanelu[2].NrWartosci);
}

TEST_F(OdwzorowaniaTest, EnglishAnimalsAreDistinctAndGetTheirClasses)
{
    Otworz(2);
    OtworzPanel();
    p().komputer->setChecked(true);
    Wzor("grom");
    EXPECT_TRUE(p().dziedzina_wybor[2]->isChecked());
    EXPECT_EQ(Napis(p().text_fun), "grom(x)");
    std::set<std::string> nazwy;
    for (int i = 1; i <= 8; ++i) {
        const std::string n = Napis(p().ext1[static_cast<std::size_t>(i)]);
        nazwy.insert(n);
        EXPECT_EQ(Wartosc(i), odwzorowania::GromadaZwierzecia(o().zwierzeta.GromadyZwierzat, n)) << n;
        // A name on show must have left the exchange list, or it could be offered a second time.
        EXPECT_EQ(o().NazwyDoWymiany.find(n + " "), std::string::npos) << n;
    }
    EXPECT_EQ(nazwy.size(), 8u);
    EXPECT_FALSE(p().funkcje_tekst->isHidden());
    EXPECT_EQ(odwzorowania::GromadaZwierzecia(o().zwierzeta.GromadyZwierzat, "orca"), "mammal");
}

// One refusal: an empty wzor means that no formula is entered, wpisany is typed into box 1, and
// komunikat is the expected message in Windows-1250 bytes.
struct WierszOdmowy {
    std::string nazwa;
    const char *wzor, *wpisany, *komunikat;
};
class OdmowaArgumentuTest : public OdwzorowaniaTest, public ::testing::WithParamInterface<WierszOdmowy> {};

TEST_P(OdmowaArgumentuTest, TheArgumentIsRefusedAndTheOldTextComesBack)
{
    const WierszOdmowy& w = GetParam();
    Otworz();
    OtworzPanel();
    if (*w.wzor) Wzor(w.wzor);
    // Read after the formula, because a formula such as grom replaces the arguments in the boxes.
    const std::string stary = Napis(p().ext1[1]), lista = o().ListaArgumentow;
    Wpisz(p().ext1[1], w.wpisany);
    Enter(p().ext1[1]);
    // Exactly one message is required, and the assertion also guards the index below.
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], w.komunikat);
    EXPECT_EQ(Napis(p().ext1[1]), stary);
    EXPECT_EQ(o().ListaArgumentow, lista);
}

// Box 8 already holds 4. Without a formula the typed 4 repeats its text; with one, 8/2 is refused
// because it computes to the same number. The last row types a name that the animal table lacks.
INSTANTIATE_TEST_SUITE_P(
    Odmowy, OdmowaArgumentuTest,
    ::testing::Values(WierszOdmowy{"FreeModeArgumentOnShow", "", "4", "Ten argument ju\xBF istnieje. Popraw."},
                      WierszOdmowy{"FormulaComparesTheEnginesNumbers", "2x+1", "8/2",
                                   "Ten argument ju\xBF istnieje lub nie jest liczb\xB9. Popraw."},
                      WierszOdmowy{"AnimalOutsideTheTable", "grom", "kot", "Brak takiego argumentu w dziedzinie."}),
    NazwaWiersza());

TEST_F(OdwzorowaniaTest, AFreeNumberIsKeptWithAPointAndTheBoxsOwnNumberIsNoDuplicate)
{
    Otworz();
    OtworzPanel();
    SeparatorDziesietny = ",";
    Wpisz(p().ext1[2], "2,346");
    Enter(p().ext1[2]);
    // 2,346 is rounded to two decimals and kept with a point whatever separator was typed, giving
    // 2.35.
    EXPECT_EQ(o().ElementyPanelu[2].Argument, "2.35");
    EXPECT_TRUE(o().ElementyPanelu[2].CzyLiczba);
    SeparatorDziesietny = ".";
    Wzor("2x+1");
    // -3 typed again in another form is the box's own number.
    Wpisz(p().ext1[1], "-6/2");
    Enter(p().ext1[1]);
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(Napis(p().ext1[1]), "-6/2");
}

TEST_F(OdwzorowaniaTest, AnEditWithoutTypedLettersIsFinishedWhenTheBoxIsLeft)
{
    Otworz();
    OtworzPanel();
    Wpisz(p().ext1[1], "9");
    Enter(p().ext1[1]);
    ASSERT_TRUE(p().ext1[2]->hasFocus());
    // End puts the caret after the last character, so Backspace turns -2 into a lone minus. No
    // character is typed, so the change is taken only when the focus moves to box 3.
    QTest::keyClick(p().ext1[2], Qt::Key_End);
    QTest::keyClick(p().ext1[2], Qt::Key_Backspace);
    p().ext1[3]->setFocus();
    EXPECT_EQ(Napis(p().ext1[2]), "-");
    EXPECT_EQ(o().ElementyPanelu[2].Argument, "-");
    EXPECT_EQ(o().ListaArgumentow, "*9*-*-1*0*1*2*3*4*");
}

TEST_F(OdwzorowaniaTest, AValueOnShowIsRefusedButTheBoxsOwnValueTypedAgainIsTaken)
{
    Otworz();
    OtworzPanel();
    p().losow_wybor[1]->click();
    // Copies of both texts, taken before box 1 is overwritten.
    const std::string jeden = Napis(p().ext2[1]), dwa = Napis(p().ext2[2]);
    Wpisz(p().ext2[1], dwa.c_str());
    Enter(p().ext2[1]);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Ta warto\x9C\xE6 ju\xBF istnieje. Popraw.");
    EXPECT_EQ(Napis(p().ext2[1]), jeden);
    Wpisz(p().ext2[1], jeden.c_str());
    Enter(p().ext2[1]);
    // The count stays at 1: the box's own value brings no second message.
    EXPECT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(Napis(p().ext2[1]), jeden);
}

TEST_F(OdwzorowaniaTest, HiddenValuesWorkOnlyWhenHiddenBeforeTheyAreComputedAndCountRightCells)
{
    Otworz();
    OtworzPanel();
    p().komputer->setChecked(true);
    Wzor("x+1");
    ASSERT_FALSE(p().ukrycie->isHidden());
    p().ukrycie->setChecked(true);
    // The formula has already computed the values, so the tick is taken back at once. Drawing new
    // arguments first lets it stay.
    EXPECT_FALSE(p().ukrycie->isChecked());
    p().losow_wybor[0]->click();
    p().ukrycie->setChecked(true);
    ASSERT_TRUE(p().ukrycie->isChecked());
    p().losow_wybor[1]->click();
    for (int j = 1; j <= 8; ++j)
        EXPECT_EQ(p().ext2_bis[static_cast<std::size_t>(j)]->isHidden(),
                  p().ext2[static_cast<std::size_t>(j)]->isHidden());
    // The cover box is found through the arrow of row 1, since a value's box number need not equal
    // its argument's row.
    QLineEdit* komorka = p().ext2_bis[static_cast<std::size_t>(o().ElementyPanelu[1].NrWartosci)];
    komorka->setFocus();
    QTest::keyClicks(komorka, QString::fromLatin1(Wartosc(1).c_str()));
    // The right text counts without Enter, and the other counter stays blank.
    EXPECT_EQ(Napis(p().ocena[1]), "1");
    EXPECT_EQ(Napis(p().ocena[0]), "");
}

TEST_F(OdwzorowaniaTest, TheHelpTextIsShownAndHiddenInPolishLetters)
{
    Otworz(2);
    OtworzPanel();
    p().info_funkcje->click();
    ASSERT_FALSE(p().funkcje_tekst->isHidden());
    const std::string t = Napis(p().funkcje_tekst);
    // rfind with position 0 matches only at the very start, so this is a prefix test. The help
    // stays Polish although the window was opened in language 2.
    EXPECT_EQ(t.rfind("Opr\xF3"
                      "cz funkcji standartowych",
                      0),
              0u);
    EXPECT_NE(t.find("Je\xBF"
                     "eli b\xEA"
                     "dzie zaznaczona"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("graf funkcji Przy wy\xB3\xB9"
                     "czonej"),
              std::string::npos);
    p().info_funkcje->click();
    EXPECT_TRUE(p().funkcje_tekst->isHidden());
}

TEST_F(OdwzorowaniaTest, TypedStarsAreDotsAndCapitalsGoLower)
{
    Otworz();
    OtworzPanel();
    Wpisz(p().text_fun, "2*X");
    // The star turns into byte 0x95 as it is typed, with no Enter needed.
    EXPECT_EQ(Napis(p().text_fun), "2\x95x");
}

}  // namespace
}  // namespace narvoA
