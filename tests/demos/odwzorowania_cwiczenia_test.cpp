// The mapping panel's second half in the real window: arrows drawn by hand,
// the inverse with the line y = x, and the graded exercises.
#include <cstdint>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/tablice.h"
#include "demos/okno_odwzorowan.h"
#include "engine/losowe.h"
#include "mainwindow/kalkulator_panel.h"
#include "panels/tworzenie.h"
#include "nazwa_wiersza.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

class StrzalkiTest : public OdwzorowaniaTest {
protected:
    void SetUp() override
    {
        OdwzorowaniaTest::SetUp();
        Otworz();
        OtworzPanel();
    }
    // Takes a column and a row of the diagram and converts them by the scale of the canvas itself,
    // so the tests need no pixel numbers. Arguments have their dots at x = 2, values at x = 3.
    QPoint Piksel(double x, int wiersz) { return p().Pictur->NaPiksele(x, wiersz).toPoint(); }
    // A drag on the diagram from one dot to another.
    void Przeciagnij(double x1, int w1, double x2, int w2)
    {
        QTest::mousePress(p().Pictur, Qt::LeftButton, {}, Piksel(x1, w1));
        QTest::mouseMove(p().Pictur, Piksel(x2, w2));
        QTest::mouseRelease(p().Pictur, Qt::LeftButton, {}, Piksel(x2, w2));
    }
    void Strzalka(int a, int v) { Przeciagnij(2, a, 3, v); }
    // Free mode with the arguments 1, 2, 3 and the values 3, 5, 7.
    void TrzyPary()
    {
        // The value boxes get 2i + 1 for rows 1 to 3, that is 3, 5 and 7; rows 4 to 8 are emptied
        // so that nothing is left from an earlier state.
        Argumenty({"1", "2", "3"});
        for (int i = 1; i <= 8; ++i)
            UstawNapis(p().ext2[static_cast<std::size_t>(i)], i <= 3 ? std::to_string(2 * i + 1) : "");
    }
    // Joins the visible boxes, each closed by a semicolon; index 0 is not used. Hidden boxes are
    // skipped but empty visible ones still add a semicolon, so "3;5;7;" means three boxes shown
    // and "1;2;3;;;;;;" all eight.
    std::string Kolumna(const std::array<QLineEdit*, 9>& pola)
    {
        std::string t;
        for (int i = 1; i <= 8; ++i)
            if (!pola[static_cast<std::size_t>(i)]->isHidden()) t += Napis(pola[static_cast<std::size_t>(i)]) + ";";
        return t;
    }
};

TEST_F(StrzalkiTest, ArrowsByHandMakeAOneToOneFunctionWhoseInverseComesWithYEqualsX)
{
    TrzyPary();
    Strzalka(1, 1);
    // Dragged from the value dot to the argument dot, it joins the same way.
    Przeciagnij(3, 2, 2, 2);
    Strzalka(3, 3);
    EXPECT_EQ(o().ElementyPanelu[2].NrWartosci, 2);
    EXPECT_EQ(Napis(p().txt_polecenie),
              "Graf przedstawia funkcj\xEA. (Funkcja r\xF3\xBFnowarto\x9C"
              "ciowa.)");
    ASSERT_FALSE(p().fun_odwrot->isHidden());
    // The count is taken before the click, so the check below proves that the inverse adds exactly
    // one line, whatever was drawn earlier.
    const int proste = obiekty().LiczbaProstych;
    p().fun_odwrot->click();
    EXPECT_TRUE(o().OdwrotnaPokazana);
    EXPECT_EQ(Kolumna(p().ext1), "3;5;7;");
    EXPECT_EQ(Kolumna(p().ext2), "1;2;3;");
    EXPECT_EQ(obiekty().LiczbaProstych, proste + 1);
    // The function takes 2 to 5, so its inverse has the point (5, 2), which must show in the
    // second colour.
    EXPECT_EQ(okno->pic1->Punkt(5, 2), static_cast<long>(KolorDrugi));
    // The same button leads back: the second click restores the boxes and also the arrows drawn by
    // hand.
    p().fun_odwrot->click();
    EXPECT_FALSE(o().OdwrotnaPokazana);
    EXPECT_EQ(Kolumna(p().ext1), "1;2;3;;;;;;");
    EXPECT_EQ(o().ElementyPanelu[3].NrWartosci, 3);
}

TEST_F(StrzalkiTest, TheSameArrowTwiceRemovesItAndAnotherValueMovesIt)
{
    TrzyPary();
    Strzalka(1, 1);
    Strzalka(1, 1);
    // Row 0 means that the argument has no arrow.
    EXPECT_EQ(o().ElementyPanelu[1].NrWartosci, 0);
    Strzalka(1, 2);
    // An argument holds one value row at a time, so the second arrow replaces the first instead of
    // standing beside it.
    Strzalka(1, 3);
    EXPECT_EQ(o().ElementyPanelu[1].NrWartosci, 3);
    // Within one column there is no arrow; below row 8 counts as row 8.
    Przeciagnij(2, 2, 2, 3);
    EXPECT_EQ(o().ElementyPanelu[2].NrWartosci, 0);
    // Argument 1 still has its arrow, but 2 and 3 have none, and a filled argument without an
    // arrow is enough for this verdict.
    EXPECT_EQ(Napis(p().txt_polecenie), "Graf nie przedstawia funkcji.");
}

TEST_F(StrzalkiTest, TheInverseOfAnEmptyValueAsksForTheValues)
{
    TrzyPary();
    // The boxes are filled but no arrow joins them, so there are no pairs to swap. One message
    // appears and the diagram is not turned round.
    p().fun_odwrot->click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              "Wpisz warto\x9C"
              "ci funkcji.");
    EXPECT_FALSE(o().OdwrotnaPokazana);
}

TEST_F(StrzalkiTest, InFormulaModeOnlyTheRightArrowCounts)
{
    Argumenty({"1", "2", "3", "4", "5", "6", "7", "8"});
    Wzor("x+1");
    const int prawy = o().ElementyPanelu[1].NrWartosci;
    // Gives a row other than the right one and still within 1 to 8: 3 becomes 4, and 8 wraps round
    // to 1.
    const int zly = prawy % 8 + 1;
    Strzalka(1, zly);
    EXPECT_EQ(o().LiczbaPolaczen, 0);
    Strzalka(1, prawy);
    // Here a repeated arrow is not taken off as in free mode, nor is it counted twice.
    Strzalka(1, prawy);
    EXPECT_EQ(o().LiczbaPolaczen, 1);
    // The grade and the eight points are checked only after all eight arguments have their right
    // arrows.
    for (int a = 2; a <= 8; ++a)
        Strzalka(a, o().ElementyPanelu[static_cast<std::size_t>(a)].NrWartosci);
    EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze);
    EXPECT_EQ(Napis(p().ocena[1]), "8");
}

TEST_F(StrzalkiTest, ThePanelMovesOnlyWithinTheCanvas)
{
    const double gora = o().GoraPanelu();
    o().panel_funkcje_MouseDown(100, 100);
    // The pointer goes 600 up from the press, yet the panel must keep its top position.
    o().panel_funkcje_MouseMove(100, -500);
    EXPECT_EQ(o().GoraPanelu(), gora);
    // Past the right edge the panel stays, yet it still goes down.
    o().panel_funkcje_MouseMove(100 + 1e6, 100 + 300);
    EXPECT_EQ(o().LewoPanelu(), 0);
    EXPECT_GT(o().GoraPanelu(), gora);
    o().panel_funkcje_MouseUp();
    EXPECT_FALSE(o().PanelPrzesuwany);
}

class CwiczeniaTest : public StrzalkiTest {
protected:
    // Kind and level count from 0. A right answer is worth the level plus one, so level 1 gives
    // two points.
    void Cwiczenie(int rodzaj, int poziom)
    {
        p().cwicenia->setChecked(true);
        p().cwic[static_cast<std::size_t>(rodzaj)]->setChecked(true);
        p().trud[static_cast<std::size_t>(poziom)]->setChecked(true);
    }
    // Fills the answer box and presses the check button; a task must have been started with star
    // for the answer to be judged.
    void Odpowiedz(const std::string& t)
    {
        UstawNapis(p().text_fun_bis, t);
        p().sprawdzenie->click();
    }
    // Gives the right side of the expected inverse. Without an equals sign find returns npos, and
    // npos + 1 wraps to 0, so the whole text comes back.
    std::string Oczekiwana() const
    {
        const std::string& w = okno->odwzorowania_panel().OdwrotnaOczekiwana;
        return w.substr(w.find('=') + 1);
    }
};

TEST_F(CwiczeniaTest, ALinearTaskScoresItsLevelOnceAndEveryFormOfTheAnswerCounts)
{
    Cwiczenie(0, 1);
    int punkty = 0;
    // The percent sign is the place where the task's own formula goes. The forms cover both ways
    // of naming the function and a bare formula with spaces round it.
    for (const char* forma : {"y=%", "f(x)=%", "  % "}) {
        // The previous task was answered in the last round, so star gives a new one here.
        p().star->click();
        const std::string wzor = o().WzorOdwzorowania;
        std::string odpowiedz = forma;
        odpowiedz.replace(odpowiedz.find('%'), 1, wzor);
        Odpowiedz(odpowiedz);
        punkty += 2;
        EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze) << odpowiedz;
        EXPECT_EQ(Napis(p().ocena[1]), std::to_string(punkty));
        p().sprawdzenie->click();
        EXPECT_EQ(Napis(p().ocena[1]), std::to_string(punkty)) << "a closed task earns nothing more";
    }
    p().star->click();
    // Adding 100 shifts every value, so the answer is surely wrong. The right formula after it is
    // praised, but the total stays: a task missed at the first try earns no points.
    Odpowiedz(o().WzorOdwzorowania + "+100");
    EXPECT_EQ(Napis(p().ocena[0]), OcenaPopraw);
    Odpowiedz(o().WzorOdwzorowania);
    EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze);
    EXPECT_EQ(Napis(p().ocena[1]), std::to_string(punkty));
}

TEST_F(CwiczeniaTest, AnOpenTaskStaysUntilAnsweredAndLeavingTheExercisesClearsThem)
{
    Cwiczenie(0, 1);
    p().star->click();
    const std::string wzor = o().WzorOdwzorowania, argument = Napis(p().ext1[1]);
    // Pressing star again while the task is unanswered must not swap it for another.
    p().star->click();
    EXPECT_EQ(o().WzorOdwzorowania, wzor);
    // The domain keeps its arguments while the task is open.
    p().dziedzina_wybor[p().dziedzina_wybor[1]->isChecked() ? 0 : 1]->setChecked(true);
    EXPECT_EQ(Napis(p().ext1[1]), argument);
    EXPECT_FALSE(p().losow_wybor[0]->isEnabled());
    Odpowiedz(wzor);
    // Leaving clears the score, the formula and the answer box, and unlocks the draw options that
    // the open task had disabled.
    p().cwicenia->setChecked(false);
    EXPECT_EQ(Napis(p().ocena[1]), "0");
    EXPECT_TRUE(o().WzorOdwzorowania.empty());
    EXPECT_TRUE(p().text_fun_bis->isHidden());
    EXPECT_TRUE(p().losow_wybor[0]->isEnabled());
}

// A solved inverse task ends with the exercises: a formula typed after them
// gets the arrows and the verdict it gets in a panel that saw no exercise:
// the pupil's arrows, not all of them drawn by the program.
TEST_F(CwiczeniaTest, LeavingTheExercisesAfterASolvedInverseTaskJudgesTheNextGraphAnew)
{
    // The values the program drew, as its table lists them.
    const auto strzalki = [this] {
        int n = 0;
        for (int c = 1; c <= odwzorowania::kWiersze; ++c)
            n += !okno->tabeleStatystyki.Grid1->TextMatrix(1, c).empty();
        return n;
    };
    for (const char* wzor : {"grom", "suma"}) {
        Wzor(wzor);
        // The verdict and the number of filled cells before any exercise are the measure for the
        // same formula typed after one.
        const std::string werdykt = Napis(p().txt_polecenie);
        const int narysowane = strzalki();
        Cwiczenie(1, 0);
        p().star->click();
        Odpowiedz(Oczekiwana());
        // An assertion that stops the test, since leaving after an unsolved task would be a
        // different case.
        ASSERT_EQ(Napis(p().ocena[0]), OcenaDobrze);
        p().cwicenia->setChecked(false);
        Wzor(wzor);
        EXPECT_EQ(Napis(p().txt_polecenie), werdykt) << wzor;
        EXPECT_EQ(strzalki(), narysowane) << wzor;
    }
}

TEST_F(CwiczeniaTest, AnAbsoluteValueTaskIsOnRAndHasNoInverse)
{
    Cwiczenie(0, 2);
    // Draws at most two tasks and stops at the first formula with a bar. An open task blocks the
    // next draw, so one without a bar is first closed by its own formula.
    for (int zadanie = 0; zadanie < 2 && o().WzorOdwzorowania.find('|') == std::string::npos; ++zadanie) {
        if (zadanie > 0) Odpowiedz(o().WzorOdwzorowania);
        p().star->click();
    }
    ASSERT_NE(o().WzorOdwzorowania.find('|'), std::string::npos);
    EXPECT_TRUE(p().dziedzina_wybor[0]->isChecked());
    // The absolute value takes equal values on both sides of its corner, so on R there is no
    // inverse to expect, and the button for it is disabled.
    EXPECT_TRUE(o().OdwrotnaOczekiwana.empty());
    Odpowiedz(o().WzorOdwzorowania);
    EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze);
    EXPECT_FALSE(p().fun_odwrot->isEnabled());
}

// This seed's first task is x/1.27 with the argument 4, whose value is shown
// as 3.15 though the formula gives 3.1496 there.
constexpr std::uint32_t kZiarnoPolowki = 40;

TEST_F(CwiczeniaTest, TheTasksOwnFormulaIsRightWhereItsShownValueEndsInAHalf)
{
    // The seed is set before the exercise is chosen, so that all draws from there on repeat and
    // the first task is the one named above.
    UstawZiarnoLosowe(kZiarnoPolowki);
    Cwiczenie(0, 0);
    p().star->click();
    ASSERT_EQ(o().WzorOdwzorowania, "x/1.27");
    // Looks for the row whose argument is 4. The search stops at row 8 even if nothing matched, so
    // the assertion after it is what tells a find from a miss.
    std::size_t j = 1;
    while (j < 8 && Napis(p().ext1[j]) != "4")
        ++j;
    ASSERT_EQ(Napis(p().ext1[j]), "4");
    // The value boxes need not stand in the order of the arguments, so the value is reached
    // through the arrow row of the argument.
    EXPECT_EQ(Napis(p().ext2[static_cast<std::size_t>(o().ElementyPanelu[j].NrWartosci)]), "3.15");
    Odpowiedz("y=x/1.27");
    EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze);
    EXPECT_EQ(Napis(p().ocena[1]), "1");
}

TEST_F(CwiczeniaTest, ThePercentageTaskIsSolvedByComputingKInTheCalculator)
{
    // The tasks before it are closed by their own formulas; the seed puts
    // the half above among them.
    UstawZiarnoLosowe(kZiarnoPolowki);
    Cwiczenie(0, 0);
    // At most three draws. Each task that is not the percentage one is answered first, because
    // star gives nothing new while a task is open.
    for (int zadanie = 0; zadanie < 3 && !o().ZadanieProcentowe; ++zadanie) {
        if (zadanie > 0) {
            Odpowiedz(o().WzorOdwzorowania);
            ASSERT_EQ(Napis(p().ocena[0]), OcenaDobrze) << o().WzorOdwzorowania;
        }
        p().star->click();
    }
    ASSERT_TRUE(o().ZadanieProcentowe);
    EXPECT_EQ(Napis(p().text_fun_bis), "y=kx");
    EXPECT_EQ(Napis(okno->kalk.info_tekst2[4]), "k=");
    // The tasks before this one may have earned points, so the gain is measured against this
    // total.
    const std::string punkty = Napis(p().ocena[1]);
    UstawNapis(okno->kalk.info_tekst2[4], "k = y/x");
    // Computing k in the calculator closes the task by itself; the check button of the panel is
    // not pressed.
    okno->kalkulator().cmd_oblicz_Click();
    EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze);
    EXPECT_EQ(Napis(p().ocena[1]), std::to_string(std::stoi(punkty) + 1));
}

// One exercise by kind and level. warunek tells whether a condition follows the formula in the
// task text, pustaLinia whether an empty line stands before the hint.
struct WierszOdwrotnej {
    std::string nazwa;
    int rodzaj, poziom;
    bool warunek, pustaLinia;
};
// CwiczeniaTest already descends from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OdwrotnaTest : public CwiczeniaTest, public ::testing::WithParamInterface<WierszOdwrotnej> {};

TEST_P(OdwrotnaTest, TheTaskShowsTheInverseAndItsExpectedFormulaIsRight)
{
    const WierszOdwrotnej& w = GetParam();
    Cwiczenie(w.rodzaj, w.poziom);
    p().star->click();
    EXPECT_TRUE(o().OdwrotnaPokazana);
    EXPECT_EQ(o().WzorOdwzorowania.rfind("y=", 0), 0u);
    const std::string tekst = Napis(p().funkcje_tekst);
    const std::string glowa = "Zbuduj wz\xF3r funkcji odwrotnej do funkcji:\r\n" + o().WzorOdwzorowania;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the heading and the formula.
    EXPECT_EQ(tekst.rfind(glowa, 0), 0u) << tekst;
    // The seven characters right after the formula are the joining word with three spaces on each
    // side, present only when the task states a condition.
    EXPECT_EQ(tekst.compare(glowa.size(), 7, "   i   ") == 0, w.warunek) << tekst;
    EXPECT_EQ(tekst.find("\r\n\r\nAby") != std::string::npos, w.pustaLinia) << tekst;
    Odpowiedz(Oczekiwana());
    EXPECT_EQ(Napis(p().ocena[0]), OcenaDobrze) << o().WzorOdwzorowania << " -> " << o().OdwrotnaOczekiwana;
    EXPECT_EQ(Napis(p().ocena[1]), std::to_string(w.poziom + 1));
    EXPECT_TRUE(o().OdwrotnaPokazana);
    EXPECT_TRUE(o().PokazRozwiazanie);
}

INSTANTIATE_TEST_SUITE_P(Zadania, OdwrotnaTest,
                         ::testing::Values(WierszOdwrotnej{"LinearOrItsInverse", 1, 0, false, false},
                                           WierszOdwrotnej{"QuadraticGivesTheRoot", 1, 1, false, false},
                                           WierszOdwrotnej{"RootWithItsBoundGivesTheQuadratic", 1, 2, true, true},
                                           WierszOdwrotnej{"ShiftedHyperbola", 2, 0, true, false},
                                           WierszOdwrotnej{"Homographic", 2, 1, true, true}),
                         NazwaWiersza());

// In pupil mode the inverse task's text takes what the pupil types, to work
// the inverse out there: the keys after the start reach no hidden box.
TEST_F(CwiczeniaTest, InPupilModeTheTypingAfterStartGoesIntoTheTaskText)
{
    for (int rodzaj : {1, 2}) {
        SCOPED_TRACE(rodzaj);
        Cwiczenie(rodzaj, 0);
        p().komputer->setChecked(false);
        const std::string wzor = Napis(okno->pasek.Text3);
        // A real mouse click, because unlike click() it can also give the button the keyboard
        // focus. The check after it shows that the focus ended in the task text.
        QTest::mouseClick(p().star, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), p().funkcje_tekst);
        const std::string zadanie = Napis(p().funkcje_tekst);
        // The keys go to whatever holds the focus, as they would from a keyboard, and the formula
        // box of the bar must stay unchanged.
        QTest::keyClicks(QApplication::focusWidget(), "x=2y");
        EXPECT_EQ(Napis(p().funkcje_tekst), zadanie + "x=2y");
        EXPECT_EQ(Napis(okno->pasek.Text3), wzor);
        p().cwicenia->setChecked(false);
    }
}

TEST_F(CwiczeniaTest, AnEmptyAnswerIsNeverRightInTheInverseTasks)
{
    Cwiczenie(2, 0);
    p().star->click();
    Odpowiedz("");
    // An empty answer gets no grade at all, neither right nor wrong, and no points.
    EXPECT_EQ(Napis(p().ocena[0]), "");
    EXPECT_EQ(Napis(p().ocena[1]), "0");
}

TEST_F(CwiczeniaTest, InComputerModeTheInverseTaskShowsItsSolutionAndScoresNothing)
{
    Cwiczenie(1, 2);
    p().komputer->setChecked(true);
    p().star->click();
    EXPECT_EQ(Napis(p().text_fun_bis), o().OdwrotnaOczekiwana);
    EXPECT_NE(Napis(p().funkcje_tekst).find("\r\n" + o().OdwrotnaOczekiwana), std::string::npos);
    // Even the right formula earns nothing here, since the program has already shown it.
    Odpowiedz(Oczekiwana());
    EXPECT_EQ(Napis(p().ocena[1]), "0");
}

}  // namespace
}  // namespace narvoA
