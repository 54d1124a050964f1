// The numeral-systems window as a pupil uses it: typing on the abacus, the
// base options, the header forms, fractions, and the graded exercises with
// their verdicts and points. A Polish window in a comma locale.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "lessons/uklady/uklady.h"
#include "okno_ukladow.h"
#include "platform/napisy.h"
#include "platform/siatka.h"
#include "sprawdzenie_ukladu.h"

namespace narvoA {
namespace {

using uklady_liczenia::kKropka;

// Shortcuts for reading the abacus as the pupil sees it. Box 0 and box 2 show the numeral in the
// chosen base, box 1 its decimal value and box 3 the expanded form.
class UkladyTest : public OknoUkladowTest {
protected:
    QLineEdit* Pole(int i) const { return okno->k.text_liczba[i]; }
    std::array<int, 7> Koraliki() const
    {
        std::array<int, 7> n{};
        for (int j = 0; j < 7; ++j)
            for (QLabel* z : okno->k.ziemia[j])
                n[j] += z->isVisibleTo(okno.get()) ? 1 : 0;
        return n;
    }
    // Exercise mode with exercise `nr` (0..3) chosen, in base 10 only.
    void Cwiczenie(int nr)
    {
        // The mode is switched on before the exercise is picked, in the order a pupil would
        // follow.
        okno->k.cwiczenia->setChecked(true);
        okno->k.cwicz[nr]->setChecked(true);
    }
};

TEST_F(UkladyTest, OpensWithOneInBaseTenAndSetsTheSharedTexts)
{
    EXPECT_EQ(Tekst(Pole(0)), "1");
    EXPECT_EQ(Tekst(Pole(2)), "1");
    EXPECT_EQ(Tekst(Pole(3)), std::string("1") + kKropka + "1");
    EXPECT_EQ(Koraliki(), (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
    // Column 6 is the highest place, 10^6 in base 10. The exponent labels stay hidden as long as
    // the headers show finished values.
    EXPECT_EQ(Napis(okno->k.podstawa[6]), "1000000");
    EXPECT_FALSE(okno->k.wykladnik[0]->isVisibleTo(okno.get()));
    EXPECT_EQ(Napis(okno->k.Option1[1]), "T\xF3jkowy");
    EXPECT_EQ(NapisDalej, "Dalej");
    EXPECT_EQ(OcenaBlad,
              "B\xB3\xB9"
              "d. Popraw.");
    EXPECT_EQ(SeparatorDziesietny, ",");
    EXPECT_EQ(okno->c.grid->TextMatrix(8, 9), "72");
}

TEST_F(UkladyTest, BinaryNumeralGivesOneBeadPerSetColumn)
{
    // The base options are picked by position: 0 is binary, 5 decimal and 6 hexadecimal.
    okno->k.Option1[0]->setChecked(true);
    EXPECT_TRUE(Pole(1)->isVisibleTo(okno.get()));
    Wpisz(Pole(0), "1201101");  // the 2 is refused
    // The accepted digits 101101 are 32 + 8 + 4 + 1 = 45. The beads are listed from the lowest
    // column, so the array is the numeral read backwards.
    EXPECT_EQ(Koraliki(), (std::array<int, 7>{1, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(Tekst(Pole(1)), "45");

    QTest::keyClick(Pole(0), Qt::Key_Up);
    EXPECT_EQ(Tekst(Pole(1)), "46");
    EXPECT_EQ(Tekst(Pole(0)), "101110");
}

// 500 does not fit in seven binary digits. The number itself is lowered to 127, not just its
// display, so the model, the box and the beads must all agree.
TEST_F(UkladyTest, ChangingTheBaseClampsToItsMaximum)
{
    Wpisz(Pole(0), "500");
    okno->k.Option1[0]->setChecked(true);
    EXPECT_EQ(okno->stan.Liczba, 127);
    EXPECT_EQ(Tekst(Pole(0)), "1111111");
    EXPECT_EQ(Koraliki(), (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
}

// The letter is typed small and shown as a capital. One column can hold up to fifteen beads, as
// the F in column 0 does.
TEST_F(UkladyTest, HexadecimalShowsFifteenBeadsAndItsForms)
{
    okno->k.Option1[6]->setChecked(true);
    Wpisz(Pole(0), "1f");
    EXPECT_EQ(Tekst(Pole(0)), "1F");
    EXPECT_EQ(Koraliki(), (std::array<int, 7>{15, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Tekst(Pole(3)), std::string("1") + kKropka + "16+15" + kKropka + "1");

    // A click on box 2 (or a column) shows the powers in the headers and box 3.
    QTest::mouseClick(Pole(2), Qt::LeftButton);
    EXPECT_EQ(Tekst(Pole(3)), std::string("1") + kKropka + "16^1+15" + kKropka + "16^0");
    // In this form column 3 reads 16 with the exponent 3, where the other form would show the
    // finished value 4096.
    EXPECT_EQ(Napis(okno->k.podstawa[3]), "16");
    EXPECT_EQ(Napis(okno->k.wykladnik[3]), "3");
    EXPECT_TRUE(okno->k.wykladnik[3]->isVisibleTo(okno.get()));
}

// Seven hexadecimal digits can be typed; their decimal value has nine, all shown.
TEST_F(UkladyTest, TheLargestHexadecimalNumeralShowsItsWholeDecimalValue)
{
    okno->k.Option1[6]->setChecked(true);
    // Eight digits are typed and seven stay. Their value 16^7 - 1 is also the maximum of the base,
    // so the Up key leaves both boxes as they were.
    Wpisz(Pole(0), "FFFFFFFF");
    EXPECT_EQ(Tekst(Pole(0)), "FFFFFFF");
    EXPECT_EQ(Tekst(Pole(1)), "268435455");

    QTest::keyClick(Pole(0), Qt::Key_Up);
    EXPECT_EQ(Tekst(Pole(0)), "FFFFFFF");
    EXPECT_EQ(Tekst(Pole(1)), "268435455");
}

TEST_F(UkladyTest, RightClickOnAColumnGivesTheArrowHint)
{
    QTest::mouseClick(okno->k.kolumna[2], Qt::RightButton);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Dokonywanie zmian poprzez naciskanie klawiszy z pionowymi strza\xB3kami.");
    // The right button gives the hint only; the headers do not go over to powers as they do after
    // a left click.
    EXPECT_TRUE(okno->stan.PostacWartosci);
}

// Switching fractions on leaves base 16 for base 10 and disables options that have no fraction
// mode, such as bases 3 and 16. Switching them off makes base 16 available again.
TEST_F(UkladyTest, FractionsSwitchSelectsBaseTenAndRoundsToEven)
{
    okno->k.Option1[6]->setChecked(true);
    okno->k.ulamki2->setChecked(true);
    EXPECT_TRUE(okno->k.Option1[5]->isChecked());
    EXPECT_FALSE(okno->k.Option1[1]->isEnabled());
    EXPECT_FALSE(okno->k.Option1[6]->isEnabled());
    EXPECT_TRUE(okno->k.kropka[1]->isVisibleTo(okno.get()));
    EXPECT_EQ(Napis(okno->k.podstawa[0]), "0,01");

    Wpisz(Pole(0), "0,625");
    EXPECT_EQ(Tekst(Pole(0)), "0,62");
    EXPECT_EQ(Tekst(Pole(1)), "0,62");

    Wpisz(Pole(0), "12,5");
    // Without fraction digits the number has to become whole. 12,5 gives 12 both by cutting and by
    // rounding to even, so this check does not tell the two apart.
    okno->k.ulamki2->setChecked(false);
    EXPECT_EQ(Tekst(Pole(0)), "12");
    EXPECT_TRUE(okno->k.Option1[6]->isEnabled());
    EXPECT_FALSE(okno->k.cyfr_lab->isVisibleTo(okno.get()));
}

TEST_F(UkladyTest, BinaryFractionReadsItsDigitsBack)
{
    // Fractions go first, since that switch selects base 10 itself; base 2 chosen before it would
    // be lost. The numeral 0,11 is then 0.5 + 0.25 = 0.75.
    okno->k.ulamki2->setChecked(true);
    okno->k.Option1[0]->setChecked(true);
    Wpisz(Pole(0), "0,11");
    EXPECT_EQ(Tekst(Pole(1)), "0,75");
    EXPECT_EQ(Tekst(Pole(3)), std::string("0") + kKropka + "1+1" + kKropka + "0,5+1" + kKropka + "0,25");
}

TEST_F(UkladyTest, DigitsBoxTakesOneToSixAndFallsBackToTwo)
{
    okno->k.ulamki2->setChecked(true);
    QLineEdit* cyfr = okno->k.cyfr;
    cyfr->setFocus();
    // A refused digit does not stay in the box: the count goes back to 2 and the focus moves on to
    // box 0.
    QTest::keyClick(cyfr, Qt::Key_7);
    EXPECT_EQ(Tekst(cyfr), "2");
    EXPECT_TRUE(Pole(0)->hasFocus());

    cyfr->setFocus();
    QTest::keyClick(cyfr, Qt::Key_3);
    QTest::keyClick(cyfr, Qt::Key_Return);
    // Three fraction digits leave four whole ones, so the maximum is 9999999 / 1000 = 9999.999.
    // The point moves along: kropka[n - 1] is the one shown for n digits.
    EXPECT_DOUBLE_EQ(okno->stan.Maksimum, 9999.999);
    EXPECT_TRUE(okno->k.kropka[2]->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->k.kropka[1]->isVisibleTo(okno.get()));

    // An empty box is settled when the focus leaves it, without Enter, and again becomes 2.
    cyfr->setFocus();
    cyfr->clear();
    Pole(0)->setFocus();
    EXPECT_EQ(Tekst(cyfr), "2");
}

TEST_F(UkladyTest, ExerciseOnePointsOnlyForAFirstTryRightAnswer)
{
    Cwiczenie(0);
    QTest::mouseClick(okno->k.Klawisz, Qt::LeftButton);
    EXPECT_EQ(Tekst(Pole(0)), "?");
    // A copy, not a reference, because it is compared after the second press of Start to show that
    // the task has not been drawn anew.
    const std::string oczekiwany = okno->stan.ZapisCyfrowy;
    // While a task is open the other exercises are locked. They open again after the right answer,
    // even one that earns no point.
    EXPECT_FALSE(okno->k.cwicz[1]->isEnabled());

    // Start while the task is open changes nothing.
    QTest::mouseClick(okno->k.Klawisz, Qt::LeftButton);
    EXPECT_EQ(okno->stan.ZapisCyfrowy, oczekiwany);

    // The wrong first try costs the point: the right answer after it gets its praise, but the
    // score stays 0. The next task, answered at once, brings the score to 1.
    Wpisz(Pole(0), "0");
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Popraw");
    Wpisz(Pole(0), oczekiwany.c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "0");
    EXPECT_TRUE(okno->k.cwicz[1]->isEnabled());

    QTest::mouseClick(okno->k.Klawisz, Qt::LeftButton);
    Wpisz(Pole(0), okno->stan.ZapisCyfrowy.c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "1");
}

TEST_F(UkladyTest, TheChangeKeyLeavesTheDecimalBoxOfAnotherBaseInSight)
{
    ASSERT_TRUE(okno->k.mnu_cwicz0->isChecked());
    Cwiczenie(0);
    ASSERT_TRUE(Widac(okno->k.Zmiana));
    // The decimal-only choice given up in exercise mode: the change key stays
    // and another base shows the decimal box below it.
    okno->k.mnu_cwicz0->trigger();
    okno->k.Option1[0]->setChecked(true);
    ASSERT_TRUE(Widac(Pole(1)));
    // Both controls are tested for being in sight first, since hidden ones could overlap without
    // any harm to the pupil. The layout check then looks at the findings that name the change key,
    // on either side of a pair, and passes over the rest.
    EXPECT_FALSE(okno->k.Zmiana->geometry().intersects(Pole(1)->geometry()));
    for (const Usterka& u : SprawdzUklad(okno.get()))
        EXPECT_TRUE(u.kontrolka != "Zmiana" && u.przez != "Zmiana") << Raport({u});
}

TEST_F(UkladyTest, ExerciseThreeWantsASumOfProducts)
{
    Cwiczenie(2);
    QTest::mouseClick(okno->k.Klawisz, Qt::LeftButton);
    const double liczba = okno->stan.Liczba;
    // Typed with "*", which the box turns into the dot.
    std::string rozwiniety = okno->stan.ZapisWartosci;
    // The expected sum is read from the model and its dot bytes are replaced, because a pupil
    // types "*" and the box makes the dot from it.
    std::replace(rozwiniety.begin(), rozwiniety.end(), kKropka, '*');
    ASSERT_EQ(okno->stan.PodstawaUkladu, 10);

    Wpisz(Pole(3), FormatOgolny(liczba).c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Popraw") << "the value alone is not a sum";

    // A sum the engine rejects is wrong, even right after a right value.
    Wpisz(Pole(3), (rozwiniety + "+").c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Popraw");
    EXPECT_FALSE(okno->ZadanieZamkniete);

    Wpisz(Pole(3), rozwiniety.c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    // The full sum is accepted, but two wrong answers came before it, so it adds no point.
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "0");
}

TEST_F(UkladyTest, ExerciseFourSignBoxCyclesAndIsJudged)
{
    Cwiczenie(3);
    QTest::mouseClick(okno->k.Klawisz, Qt::LeftButton);
    QLineEdit* znak = okno->k.text_liczba_por[1];
    std::string kolejne;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(znak, Qt::LeftButton);
        kolejne += Tekst(znak);
    }
    // The first click gives "<", the next ones "=" and ">", and the fourth starts again at "<".
    EXPECT_EQ(kolejne, "<=><");

    // The clicks above only changed the sign. Enter is what has it judged, so the right sign still
    // counts as a first try and earns the point.
    UstawNapis(znak, okno->ZnakOczekiwany);
    QTest::keyClick(znak, Qt::Key_Return);
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "1");
}

TEST_F(UkladyTest, ExerciseFourInFractionsComparesBothNumbersScaled)
{
    okno->k.ulamki2->setChecked(true);
    Cwiczenie(3);
    // Both sides are a few hundredths: (whole draw + a) / 100 with a <= 20.
    for (int i = 0; i < 40; ++i) {
        // Start leaves an open task as it is, so the change handler runs before it in each round.
        // Otherwise the forty rounds could look at one and the same draw.
        okno->Zmiana_Click();
        okno->klawisz_Click();
        EXPECT_LT(okno->LiczbaLewa, 1);
        EXPECT_LT(okno->LiczbaPrawa, 1);
    }
}

// Eight binary ones are 255, above the maximum of 127. The number is refused with one message and
// not lowered to the maximum, which is what the abacus does outside the exercises.
TEST_F(UkladyTest, OwnExerciseThreeNumberAboveTheMaximumIsRefused)
{
    okno->k.mnu_cwicz0->trigger();  // every base
    Cwiczenie(2);
    okno->k.Option1[0]->setChecked(true);
    Wpisz(Pole(2), "11111111");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              "Za du\xBF"
              "a liczba. Popraw.");
    EXPECT_EQ(Tekst(Pole(0)), "1");
    EXPECT_EQ(Tekst(Pole(1)), "0");
}

// The info text and the exercises exclude each other: opening the text switches the exercise mode
// off, and a second use of the same menu entry hides the text.
TEST_F(UkladyTest, InfoTextTogglesAndLeavesTheExercises)
{
    okno->k.cwiczenia->setChecked(true);
    okno->k.mnuinfo->trigger();
    EXPECT_FALSE(okno->k.cwiczenia->isChecked());
    EXPECT_TRUE(okno->k.info_text->isVisibleTo(okno.get()));
    EXPECT_NE(Napis(okno->k.info_text).find("Komputery uwielbiaj\xB9 system dw\xF3jkowy."), std::string::npos);
    okno->k.mnuinfo->trigger();
    EXPECT_FALSE(okno->k.info_text->isVisibleTo(okno.get()));
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST_F(OknoUkladowTest, EnglishCaptionsVerdictsAndInfo)
{
    // Setting Jezyk alone does not rewrite the captions already on the controls, so teksty() is
    // called after it. The expected texts are the exact wording of the window and must change
    // together with it.
    Jezyk = 2;
    okno->teksty();
    EXPECT_EQ(okno->windowTitle(), "Counting systems");
    EXPECT_EQ(Napis(okno->k.Option1[3]), "Of friday");
    EXPECT_EQ(Napis(okno->k.mnucwicz), "Exercises");
    EXPECT_EQ(Napis(okno->k.mnu_cwicz0), "Exercises only in a decimal (yes).");
    EXPECT_EQ(Napis(okno->c.Start2[2]), "Plate");
    EXPECT_EQ(OcenaDobrze, "Very well");
    EXPECT_EQ(NapisDalej, "Next");
    okno->k.mnuinfo->trigger();
    EXPECT_NE(Napis(okno->k.info_text).find("\r\nComputers love the binary system.\r\n"), std::string::npos);
    okno->k.mnu_cwicz0->trigger();
    EXPECT_EQ(Napis(okno->k.mnu_cwicz0), "Exercises only in a decimal (No).");
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST_F(OknoUkladowTest, ExerciseTwoShiftsTheNumeralByItsZerosInEveryBase)
{
    okno->k.mnu_cwicz0->trigger();  // every base
    okno->k.cwiczenia->setChecked(true);
    okno->k.cwicz[1]->setChecked(true);
    int punkty = 0;
    for (int i = 0; i < 12; ++i) {
        okno->klawisz_Click();
        const std::string liczba = Napis(okno->k.text_dzielna[0]);
        // The second number is a one followed by zeros. Dropping the one leaves the zeros by which
        // the numeral is lengthened or shortened.
        const std::string zera = Napis(okno->k.text_dzielna[1]).substr(1);
        const std::string& wynik = okno->WynikOczekiwany;
        const bool dzielenie = Napis(okno->k.znak_dziel) == ZnakDzielenia;
        // Compared as texts, not as values, so one rule serves every base: 123 times 100 is "123"
        // + "00", and 12300 divided by 100 gives back 12300 when "00" is added to the result.
        EXPECT_EQ(dzielenie ? wynik + zera : liczba + zera, dzielenie ? liczba : wynik)
            << liczba << " in base " << okno->stan.PodstawaUkladu;
        Wpisz(okno->k.text_liczba[3], wynik.c_str());
        // In this exercise a right first answer is worth two points, unlike the single point of
        // the first and fourth exercises.
        punkty += 2;
        EXPECT_EQ(Tekst(okno->k.ocena[1]), std::to_string(punkty));
    }
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST_F(OknoUkladowTest, ExercisesWithFractionsExpectTheNumbersTexts)
{
    okno->k.ulamki2->setChecked(true);
    okno->k.cwiczenia->setChecked(true);
    for (int cwiczenie : {0, 1}) {
        okno->k.cwicz[cwiczenie]->setChecked(true);
        for (int i = 0; i < 6; ++i) {
            okno->klawisz_Click();
            // The first exercise is answered in box 0 with a numeral, the second in box 3 with the
            // result.
            QLineEdit* odpowiedz = okno->k.text_liczba[cwiczenie == 0 ? 0 : 3];
            // The expected notation: the exercise's own check makes it a text.
            const std::string oczekiwany = cwiczenie == 0 ? FormatOgolny(Val(okno->stan.ZapisCyfrowy) / 100)
                                                          : okno->WynikOczekiwany;
            Wpisz(odpowiedz, oczekiwany.c_str());
            EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze") << oczekiwany;
        }
    }
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

// In whole numbers the answer box takes no separator: an own division that
// leaves a fraction is refused at once, with what was typed kept.
TEST_F(OknoUkladowTest, ExerciseTwoRefusesAnOwnDivisionWithAFraction)
{
    okno->k.cwiczenia->setChecked(true);
    okno->k.cwicz[1]->setChecked(true);
    for (int jezyk : {1, 2}) {
        Jezyk = jezyk;
        // Each language expects exactly one message, so those of the previous round are removed
        // first.
        komunikaty.clear();
        UstawNapis(okno->k.znak_dziel, ZnakDzielenia);
        // The divisor is put in before the dividend is typed, because the check follows the typing
        // and needs both numbers. 123 divided by 100 leaves a remainder, so the refusal comes at
        // once.
        UstawNapis(okno->k.text_dzielna[1], "100");
        Wpisz(okno->k.text_dzielna[0], "123");
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(komunikaty[0], jezyk == 1 ? "Liczba 123 nie dzieli si\xEA przez 100 bez reszty. Popraw."
                                            : "The number 123 cannot be divided by 100 without a remainder. Correct.");
        EXPECT_EQ(Tekst(okno->k.text_dzielna[0]), "123");
        EXPECT_EQ(Tekst(okno->k.text_dzielna[1]), "100");
        // The refused numbers do not open a task, so the other exercises can still be chosen.
        EXPECT_TRUE(okno->ZadanieZamkniete);
        EXPECT_TRUE(okno->k.cwicz[0]->isEnabled()) << "the pupil is not held in a task";
    }
    Jezyk = 1;
    Wpisz(okno->k.text_dzielna[0], "12300");
    // The count is still the 1 left by the English round, which shows that 12300 divided by 100
    // raised no new message. The task is now open and 123 is its right answer.
    EXPECT_EQ(komunikaty.size(), 1u);
    Wpisz(okno->k.text_liczba[3], "123");
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
}

}  // namespace
}  // namespace narvoA
