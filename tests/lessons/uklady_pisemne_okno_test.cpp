// The written-arithmetic panel as a pupil uses it: digits typed box by box,
// the marks that appear, the messages, the verdicts and the points.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/tekst.h"
#include "lessons/uklady/uklady.h"
#include "okno_ukladow.h"
#include "platform/napisy.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// Common ground for the written-arithmetic tests: the base fixture supplies the window okno and
// the list komunikaty, in which the messages shown collect. Nothing here clears that list between
// steps, so a size checked late in a test also proves that the earlier steps stayed silent.
class PisemneTest : public OknoUkladowTest {
protected:
    void SetUp() override
    {
        // Has to run before the two lines below, which already work through okno.
        OknoUkladowTest::SetUp();
        okno->k.cwiczenia->setChecked(true);
        okno->k.cwicz[4]->setChecked(true);
    }

    PanelCztery& p() { return okno->c; }
    // One key into one box, as the pupil types it there.
    void Klawisz(QLineEdit* pole, char znak)
    {
        // keyClick delivers the key to the widget it is given, focused or not. Setting the focus
        // first makes the box current, as it is for a pupil, and gives the later focusWidget()
        // checks a known starting point.
        pole->setFocus();
        QTest::keyClick(pole, znak);
    }
    // A number into a row of digit boxes, one digit a box from the left.
    void Wiersz(const std::array<QLineEdit*, 4>& pola, const char* cyfry)
    {
        // Stops at the end of the text or after four boxes. A space keeps its place but sends no
        // key: "  68" leaves boxes 0 and 1 alone, then puts 6 into box 2 and 8 into box 3. The
        // units of a typed row are thus in box 3, while the result row cyfra3 has its units in box
        // 0.
        for (int i = 0; i < 4 && cyfry[i]; ++i)
            if (cyfry[i] != ' ') Klawisz(pola[i], cyfry[i]);
    }
};

// 68 + 57 = 125 is entered from the units up. 8 + 7 = 15 writes 5 and carries 1 to the tens, then
// 6 + 5 + 1 = 12 writes 2 and carries into the hundreds.
TEST_F(PisemneTest, AdditionShowsItsCarriesAsTheColumnsAreDone)
{
    Wiersz(p().cyfra1, "  68");
    Wiersz(p().cyfra2, "  57");
    Klawisz(p().cyfra3[0], '5');
    EXPECT_TRUE(Widac(p().cyfra_dod[1]));
    EXPECT_EQ(Tekst(p().cyfra_dod[1]), "1");
    Klawisz(p().cyfra3[1], '2');
    Klawisz(p().cyfra3[2], '1');
    EXPECT_TRUE(Widac(p().cyfra_dod[2]));
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "0") << "the pupil's own numbers earn nothing";
    EXPECT_TRUE(komunikaty.empty());

    Klawisz(p().cyfra2[0], 'x');
    Klawisz(p().cyfra1[0], 'x');
    // The literal is cut in two because a hex escape takes in all the hex digits that follow it,
    // and the d of the next word is one. Joined up, \xB9d would be a single escape too large for a
    // char.
    EXPECT_EQ(komunikaty, std::vector<std::string>{"B\xB3\xB9"
                                                   "d. Popraw."})
        << "only the second row complains";
}

TEST_F(PisemneTest, DrawnAdditionEarnsTwoPointsDespiteWrongKeys)
{
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    // WynikKolumny is padded on the left, so it is trimmed before its digits are counted. The size
    // check that follows must stay fatal, since wynik[2] is read next.
    const std::string wynik = Trim(okno->WynikKolumny);
    ASSERT_EQ(wynik.size(), 3u);
    // The choice of operation is locked while a drawn task runs and opens again once the last
    // digit is right.
    EXPECT_FALSE(p().wybor_cztery[1]->isEnabled());
    // Picks a digit sure to be wrong whatever was drawn: 0, or 1 when the units digit is itself 0.
    Klawisz(p().cyfra3[0], wynik[2] == '0' ? '1' : '0');
    EXPECT_EQ(komunikaty.size(), 1u);
    // Box 0 takes the units, the last character of wynik, so a result of 125 is typed 5, 2, 1.
    for (int i = 0; i < 3; ++i)
        Klawisz(p().cyfra3[i], wynik[2 - i]);
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "2");
    EXPECT_TRUE(p().wybor_cztery[1]->isEnabled());
}

TEST_F(PisemneTest, SubtractionBorrowMarksAndTheMinuendRule)
{
    // 203 - 87 = 116 needs a borrow across a zero. The units 3 become 13, the 0 in the tens lends
    // one and stays as 9, and the 2 in the hundreds drops to 1. These marks stand before a result
    // digit is typed.
    p().wybor_cztery[1]->setChecked(true);
    Wiersz(p().cyfra1, " 203");
    Wiersz(p().cyfra2, "  87");
    // Klawisz had put the focus on the last box of the second row, so finding it on the units of
    // the result shows that the panel moved it.
    EXPECT_EQ(okno->focusWidget(), p().cyfra3[0]);
    EXPECT_EQ(Tekst(p().cyfra_dod[0]), "13");
    EXPECT_EQ(Tekst(p().cyfra_dod[1]), "9");
    EXPECT_EQ(Tekst(p().cyfra_dod[2]), "1");
    Klawisz(p().cyfra3[0], '6');
    Klawisz(p().cyfra3[1], '1');
    Klawisz(p().cyfra3[2], '1');
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");

    QTest::mouseClick(p().Start2[1], Qt::LeftButton);
    // The smaller number comes first this time. The exact count of one message also shows that the
    // subtraction above raised none.
    Wiersz(p().cyfra1, "  87");
    Wiersz(p().cyfra2, " 203");  // its last digit moves on to the result row
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Odjemna musi by\xE6 wi\xEAksza od odjemnika. Popraw.");
    // The focus goes back to the leftmost box of the minuend, so that the pupil can retype it.
    EXPECT_EQ(okno->focusWidget(), p().cyfra1[0]);
}

TEST_F(PisemneTest, MultiplicationWithAZeroInTheMultiplicandAndTheShortTask)
{
    p().wybor_cztery[2]->setChecked(true);
    // Two one-digit factors give their product at once, with no rows to fill in.
    Wpisz(p().Text_ilo[0], "9");
    Wpisz(p().Text_ilo[1], "7");
    EXPECT_EQ(Tekst(p().Text_ilo[2]), "63");

    Wpisz(p().Text_ilo[0], "36");
    Wpisz(p().Text_ilo[1], "204");
    // The factors have changed places: 204, the longer one, is on top. Boxes 0 and 1 of a factor
    // are kept for trailing zeros, so the last digit of each number here is in box 2.
    EXPECT_EQ(Tekst(p().cyfram1[4]) + Tekst(p().cyfram1[3]) + Tekst(p().cyfram1[2]), "204");
    EXPECT_EQ(Tekst(p().cyfram2[3]) + Tekst(p().cyfram2[2]), "36");
    EXPECT_TRUE(Widac(p().line_czterym1[1]));

    // A key out of order is refused and the box due gets the focus.
    Klawisz(p().cyfram4[1], '2');
    EXPECT_EQ(Tekst(p().cyfram4[1]), "");
    EXPECT_EQ(okno->focusWidget(), p().cyfram3[0]);

    const auto pisz = [&](std::initializer_list<std::pair<QLineEdit*, char>> klawisze) {
        for (auto [pole, znak] : klawisze)
            Klawisz(pole, znak);
    };
    // 204 x 6 = 1224, typed from the units up. The next row is 204 x 3 = 612 moved one box to the
    // left, which is why it starts at box 1, and the last row is the sum 1224 + 6120 = 7344.
    pisz({{p().cyfram3[0], '4'}, {p().cyfram3[1], '2'}, {p().cyfram3[2], '2'}, {p().cyfram3[3], '1'}});
    pisz({{p().cyfram4[1], '2'}, {p().cyfram4[2], '1'}, {p().cyfram4[3], '6'}});
    pisz({{p().cyfram5[0], '4'}, {p().cyfram5[1], '4'}, {p().cyfram5[2], '3'}, {p().cyfram5[3], '7'}});
    EXPECT_EQ(Tekst(p().Text_ilo[2]), "7344");
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "0");
}

TEST_F(PisemneTest, MultiplicationCarriesAtLevelOneAndPointsOfADrawnTask)
{
    p().wybor_cztery[2]->setChecked(true);
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    EXPECT_EQ(okno->NrWzoruMnozenia, 1) << "the first task uses pattern 0";
    // A reference and not a copy, so it shows the layout the window holds at the moment of
    // reading.
    const auto& u = okno->mnozenie;
    // A single partial product is already the result, so row 0 is the one row to type.
    ASSERT_EQ(u.wierszeCzastkowe, 1);
    // The order comes as a string of box numbers, one character a box, hence b - '0'. The entry in
    // CyfryWierszy is a string too, and its first character is the key to press.
    for (char b : pisemne::KolejnoscWiersza(u, 0, false)) {
        const int pole = b - '0';
        Klawisz(p().cyfram3[pole], u.CyfryWierszy[0][pole][0]);
        // The last digit ends the task, so the carry marks are compared only while it still runs.
        if (pole < 3 && okno->ZadanieTrwa) {
            const std::string& carry = u.Przeniesienia[pole][0];
            // A carry of 0 is recorded in the layout but must not be shown, just like an empty
            // one.
            EXPECT_EQ(Widac(p().cyfra_dodm[pole]), !carry.empty() && carry != "0") << "carry after box " << pole;
        }
    }
    EXPECT_EQ(Tekst(p().Text_ilo[2]), u.IloczynOczekiwany);
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "2");

    // A finished task completed again by Enter earns nothing more.
    QTest::keyClick(p().cyfram3[0], Qt::Key_Return);
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "2");
}

// Start reads the finished product against the product expected, also once
// the hundredths are ticked after a whole-number task.
TEST_F(PisemneTest, StartAfterAFinishedProductDrawsAHundredthsTask)
{
    p().wybor_cztery[2]->setChecked(true);
    Wpisz(p().Text_ilo[0], "67");
    Wpisz(p().Text_ilo[1], "400");
    // Stays bound to okno->mnozenie through the whole test, so the second typing loop below reads
    // the newly drawn task through the same name.
    const auto& u = okno->mnozenie;
    // The bound is inclusive, because WierszWyniku is the index of the result row and not a count.
    // With one partial product it is 0 and the loop runs once.
    for (int w = 0; w <= u.WierszWyniku; ++w)
        for (char b : pisemne::KolejnoscWiersza(u, w, false))
            Klawisz(okno->PoleMnozenia(w, b - '0'), u.CyfryWierszy[w][b - '0'][0]);
    ASSERT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    ASSERT_EQ(Tekst(p().Text_ilo[2]), "26800");

    // The box is ticked while the finished whole-number product 26800 still stands in the panel.
    // Start has to accept that product as complete, or it would not go on to a new task.
    okno->k.ulamki2->setChecked(true);
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    EXPECT_TRUE(okno->ZadanieTrwa) << "a new task is drawn";
    EXPECT_FALSE(okno->IloczynCyfry.empty());
    // InStr gives 0 when the comma is not found. The two factors are joined, so one comma in
    // either of them is enough.
    EXPECT_NE(InStr(Tekst(p().Text_ilo[0]) + Tekst(p().Text_ilo[1]), ","), 0) << "its factors have decimals";

    // The last argument is now true, since in hundredths the leading zeros of the product have to
    // be typed as well and the order of the boxes differs.
    for (int w = 0; w <= u.WierszWyniku; ++w)
        for (char b : pisemne::KolejnoscWiersza(u, w, true))
            Klawisz(okno->PoleMnozenia(w, b - '0'), u.CyfryWierszy[w][b - '0'][0]);
    ASSERT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    okno->k.ulamki2->setChecked(false);
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    EXPECT_TRUE(okno->ZadanieTrwa) << "and back to whole numbers";
    EXPECT_EQ(InStr(Tekst(p().Text_ilo[0]) + Tekst(p().Text_ilo[1]), ","), 0);
}

TEST_F(PisemneTest, TheTableCalledUpShowsEveryProductItMayMarkAboveTheFrames)
{
    p().wybor_cztery[2]->setChecked(true);
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    // The handler is called directly, without a mouse click on a button.
    okno->Start2_Click(2);
    ASSERT_TRUE(Widac(p().grid));
    // Column 0 is left out of the check; rows 0 to 9 are taken with columns 1 to 9.
    for (int r = 0; r < 10; ++r)
        for (int k = 1; k < 10; ++k) {
            const QRect komorka = p().grid->visualRect(p().grid->model()->index(r, k));
            // visualRect answers in viewport coordinates and childAt expects those of the panel.
            // mapTo requires panel_cztery to be an ancestor of the viewport.
            const QPoint srodek = p().grid->viewport()->mapTo(p().panel_cztery, komorka.center());
            const QWidget* widoczny = p().panel_cztery->childAt(srodek);
            // childAt finds the topmost visible widget at the point. For a free cell that is the
            // grid or a widget inside it, such as its viewport. A null result fails too, as
            // isAncestorOf is false for it.
            EXPECT_TRUE(widoczny == p().grid || p().grid->isAncestorOf(widoczny))
                << "cell " << r << "," << k << " covered by "
                << (widoczny ? widoczny->objectName().toStdString() : "nothing");
        }
}

TEST_F(PisemneTest, ThreeRowSumRefusesAWrongDigitSilently)
{
    p().wybor_cztery[2]->setChecked(true);
    Wpisz(p().Text_ilo[0], "456");
    Wpisz(p().Text_ilo[1], "789");
    const auto& u = okno->mnozenie;
    // Three multiplier digits without a zero give partial rows 0 to 2, so their sum is row 3.
    ASSERT_EQ(u.WierszWyniku, 3);
    EXPECT_TRUE(Widac(p().line_czterym1[2]));
    // 6 x 9 = 54 puts a 4 here, so 0 is wrong.
    Klawisz(p().cyfram3[0], '0');
    EXPECT_EQ(komunikaty.size(), 1u) << "rows 0 to 2 say so";
    for (int w = 0; w < 3; ++w)
        for (char b : pisemne::KolejnoscWiersza(u, w, false))
            Klawisz(okno->PoleMnozenia(w, b - '0'), u.CyfryWierszy[w][b - '0'][0]);
    // The product 359784 ends in 4, so 0 is wrong here too, but the count of messages must stay at
    // one.
    Klawisz(p().cyfram6[0], '0');
    EXPECT_EQ(komunikaty.size(), 1u) << "the sum of three refuses silently";
    EXPECT_EQ(Tekst(p().cyfram6[0]), "");
    for (char b : pisemne::KolejnoscWiersza(u, 3, false))
        Klawisz(p().cyfram6[b - '0'], u.CyfryWierszy[3][b - '0'][0]);
    EXPECT_EQ(Tekst(p().Text_ilo[2]), "359784");
}

TEST_F(PisemneTest, DivisionRevealsItsRowsDigitByDigit)
{
    p().wybor_cztery[3]->setChecked(true);
    // The dividend is in place before the divisor is entered, because the table is laid out as
    // soon as both are known.
    UstawNapis(p().Text_dziel[0], "1575");
    Wpisz(p().Text_dziel[1], "15");
    EXPECT_EQ(okno->focusWidget(), p().cyfrad[0][2]);
    // The 1 stands for one times 15: it writes 15 in row 3, shows the zero difference as "=" and
    // brings down the 7.
    Klawisz(p().cyfrad[0][2], '1');
    EXPECT_EQ(Tekst(p().cyfrad[3][3]) + Tekst(p().cyfrad[3][2]), "15");
    EXPECT_EQ(Tekst(p().cyfrad[4][2]) + Tekst(p().cyfrad[4][1]), "=7");
    EXPECT_TRUE(Widac(p().line_czterym1[4]));
    Klawisz(p().cyfrad[0][1], '0');
    EXPECT_EQ(Tekst(p().cyfrad[4][0]), "5");
    EXPECT_EQ(Tekst(p().cyfrad[5][1]), "") << "the 0 brings only the next digit";
    // 5 x 15 = 75 uses up what was brought down, so the next row shows only the "=" of a zero
    // difference.
    Klawisz(p().cyfrad[0][0], '5');
    EXPECT_EQ(Tekst(p().cyfrad[5][1]) + Tekst(p().cyfrad[5][0]), "75");
    EXPECT_EQ(Tekst(p().cyfrad[6][0]), "=");
    EXPECT_EQ(Tekst(p().Text_dziel[2]), "105");
    EXPECT_TRUE(komunikaty.empty());

    Klawisz(p().cyfrad[0][0], '\b');
    EXPECT_EQ(komunikaty.size(), 1u) << "Backspace in a quotient box is an error";
}

// The white ground of a drawn division stands inside its frame: the line of
// the frame's caption runs unbroken above it, it leaves the decimal task's
// box to its left whole, and every box of the table lies on it.
TEST_F(PisemneTest, DivisionTableStandsInsideItsFrame)
{
    QTest::mouseClick(p().wybor_cztery[3], Qt::LeftButton);
    QTest::mouseClick(p().poziom_cztery[1], Qt::LeftButton);
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    QGroupBox* ramka = p().Frame_dziel;
    // findChild gives a null pointer when no child has this name, hence the fatal check before tlo
    // is used.
    const auto* tlo = ramka->findChild<QWidget*>("Labe_dziel");
    ASSERT_TRUE(tlo && Widac(tlo));
    const QImage obraz = ramka->grab().toImage();
    // The line found down the frame's right end, beyond the ground.
    const int x0 = ramka->width() - 4;
    // Walks down from the top edge until the colour changes from that of the first pixel. Reaching
    // the top of the ground without a change means that no line was found, which the check after
    // the loop rejects.
    int linia = 0;
    while (linia < tlo->y() && obraz.pixel(x0, linia) == obraz.pixel(x0, 0))
        ++linia;
    ASSERT_LT(linia, tlo->y()) << "the line of the caption lies above the ground";
    const QColor kreska = obraz.pixelColor(x0, linia);
    for (int x = tlo->x(); x < tlo->x() + tlo->width(); ++x) {
        const QColor c = obraz.pixelColor(x, linia);
        // The differences of the three channels are added up and may reach 12, so slight shading
        // passes: 4 + 4 + 4 is accepted, 13 in one channel is not.
        ASSERT_LE(std::abs(c.red() - kreska.red()) + std::abs(c.green() - kreska.green()) +
                      std::abs(c.blue() - kreska.blue()),
                  12)
            << "the line is broken at x = " << x;
    }
    EXPECT_FALSE(tlo->geometry().intersects(p().Text_dziel[3]->geometry()));
    // Entries of cyfrad may be null and are skipped. Comparing geometries this way needs the boxes
    // and the ground to have the same parent, because geometry() is relative to it.
    for (const auto& wiersz : p().cyfrad)
        for (const QLineEdit* c : wiersz)
            if (c) EXPECT_TRUE(tlo->geometry().contains(c->geometry())) << c->objectName().toStdString();
}

TEST_F(PisemneTest, MixedNumberAnswerAtLevelTwo)
{
    p().wybor_cztery[3]->setChecked(true);
    p().poziom_cztery[1]->setChecked(true);
    UstawNapis(p().Text_dziel[0], "19");
    Wpisz(p().Text_dziel[1], "4");
    // 19 : 4 is 4 with remainder 3. At this level the panel does not write the fraction itself but
    // puts a question mark for the pupil to replace.
    Klawisz(p().cyfrad[0][0], '4');
    EXPECT_EQ(Tekst(p().iloraz_licznik), "?");
    EXPECT_TRUE(Widac(p().iloraz_calkowita));

    // Whole part 3 and 7/4 is the right value, not the mixed number.
    Wpisz(p().iloraz_calkowita, "3");
    // 3 + 7/4 = 19/4 equals the quotient, yet it is turned down because the fraction is not
    // smaller than one.
    Wpisz(p().iloraz_licznik, "7");
    Wpisz(p().iloraz_mianownik, "4");
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Popraw");

    Wpisz(p().iloraz_mianownik, "0");
    EXPECT_EQ(komunikaty.back(),
              "Mianownik u\xB3"
              "amka musi by\xE6 r\xF3\xBFny od zera. Popraw.");

    // The whole part must be 4 exactly, while the fraction may be left unreduced.
    Wpisz(p().iloraz_calkowita, "4");
    Wpisz(p().iloraz_licznik, "6");
    Wpisz(p().iloraz_mianownik, "8");
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze") << "6/8 reduces to 3/4";
}

TEST_F(PisemneTest, DivisorZeroIsRefused)
{
    p().wybor_cztery[3]->setChecked(true);
    UstawNapis(p().Text_dziel[0], "12");
    Wpisz(p().Text_dziel[1], "0");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Dzielnik musi by\xE6 r\xF3\xBFny od zera. Popraw.");
    // The table stays empty, so the refusal comes before the layout is shown.
    EXPECT_EQ(Tekst(p().cyfrad[1][0]), "");
}

TEST_F(PisemneTest, RemainderAtLevelOneIsShownAsAFraction)
{
    p().wybor_cztery[3]->setChecked(true);
    UstawNapis(p().Text_dziel[0], "9005");
    Wpisz(p().Text_dziel[1], "9");
    // The boxes count from the units and the text from the left, so box 3 takes character 0 of
    // "1000".
    for (int i = 3; i >= 0; --i)
        Klawisz(p().cyfrad[0][i], "1000"[3 - i]);
    EXPECT_EQ(Tekst(p().iloraz_calkowita), "1000");
    // 9005 = 9 x 1000 + 5. The panel itself writes the remainder over the divisor here, unlike at
    // level two, where the pupil enters it.
    EXPECT_EQ(Tekst(p().iloraz_licznik), "5");
    EXPECT_EQ(Tekst(p().iloraz_mianownik), "9");
    EXPECT_EQ(Tekst(p().cyfrad[4][0]), "5") << "the remainder is brought down and left";
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

// The same fixture with hundredths switched on. The tick comes after the parent's SetUp, which
// chooses the exercise.
class SetnePisemneTest : public PisemneTest {
protected:
    void SetUp() override
    {
        PisemneTest::SetUp();
        okno->k.ulamki2->setChecked(true);
    }
};

TEST_F(SetnePisemneTest, DrawnDecimalProductIsWrittenDigitByDigit)
{
    p().wybor_cztery[2]->setChecked(true);
    for (int zadanie = 0; zadanie < 3; ++zadanie) {
        QTest::mouseClick(p().Start2[0], Qt::LeftButton);
        const auto& u = okno->mnozenie;
        for (int w = 0; w <= u.WierszWyniku; ++w)
            for (char b : pisemne::KolejnoscWiersza(u, w, true))
                Klawisz(okno->PoleMnozenia(w, b - '0'), u.CyfryWierszy[w][b - '0'][0]);
        EXPECT_EQ(Tekst(p().Text_ilo[2]), okno->IloczynTekst) << "task " << zadanie;
        // The point belongs to the row that holds the result: row 0 when there is one partial
        // product, otherwise the sum below.
        auto& kropki = u.WierszWyniku == 0 ? p().kropka_cztery3 : p().kropka_cztery5;
        // The decimal places of the factors add up, and mark 0 stands for one place. For 0,47 x
        // 0,3 that is 2 + 1 = 3 places, so mark 2.
        EXPECT_TRUE(Widac(kropki[okno->MiejscaA + okno->MiejscaB - 1]));
    }
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "9") << "three tasks of level 1 in hundredths";
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(SetnePisemneTest, DrawnDecimalQuotientShowsItsMarks)
{
    p().wybor_cztery[3]->setChecked(true);
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    EXPECT_EQ(okno->NrWzoruDzieleniaU, 1) << "the first task uses pattern 0";
    EXPECT_EQ(okno->MiejscaIlorazu, 2);
    EXPECT_TRUE(Widac(p().kropka_czteryd1[1]));
    // Copied, so the digits to type stay the same whatever the panel does to its layout meanwhile.
    const std::string cyfry = okno->dzielenie.CyfryIlorazu;
    ASSERT_FALSE(cyfry.empty());
    for (int i = static_cast<int>(cyfry.size()) - 1; i >= 0; --i)
        Klawisz(p().cyfrad[0][i], cyfry[cyfry.size() - 1 - i]);
    // The point of the quotient is checked after its digits are typed; index 1 stands for two
    // decimal places.
    EXPECT_TRUE(Widac(p().kropka_czteryd0[1]));
    EXPECT_EQ(Tekst(p().Text_dziel[2]), okno->IlorazTekst);
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "3");
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(SetnePisemneTest, DecimalAdditionShowsItsResultAfterTheSign)
{
    QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    // Not trimmed, unlike in the whole-number test: the padding is kept so that character 4 is
    // always the units column of the row, and the loop below stops at the first space.
    const std::string kolumny = okno->WynikKolumny;
    ASSERT_EQ(kolumny.size(), 5u);
    // The number is kept in hundredths, so below 100 means below one: 75 is 0,75 and needs a 0 in
    // front of the point.
    if (okno->DrugaLiczba < 100) {
        EXPECT_EQ(Tekst(p().cyfra2[1]), "0") << "values below one show their units 0";
    }
    for (int i = 0; i < 5 && kolumny[4 - i] != ' '; ++i)
        Klawisz(p().cyfra3[i], kolumny[4 - i]);
    EXPECT_TRUE(Widac(p().ulamek_cztery));
    EXPECT_EQ(Tekst(p().ulamek_cztery), FormatOgolny(okno->WynikPoprawny / 100));
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST_F(SetnePisemneTest, RoundedQuotientAtLevelTwoIsTypedAsItsText)
{
    p().wybor_cztery[3]->setChecked(true);
    p().poziom_cztery[1]->setChecked(true);
    // The patterns are drawn at random and not every one gives a rounded quotient, so up to 20
    // tasks are tried. The check after the loop is fatal, because the rest makes sense only for a
    // rounded one.
    for (int proba = 0; proba < 20 && okno->WynikPrzyblizony != -1; ++proba) {
        okno->k.komputer->setChecked(true);  // clears the task
        okno->k.komputer->setChecked(false);
        QTest::mouseClick(p().Start2[0], Qt::LeftButton);
    }
    ASSERT_EQ(okno->WynikPrzyblizony, -1);
    EXPECT_EQ(p().rowna_dziel[0]->text(), QString(QChar(0x2248)));
    const std::string cyfry = okno->dzielenie.CyfryIlorazu;
    for (int i = static_cast<int>(cyfry.size()) - 1; i >= 0; --i)
        Klawisz(p().cyfrad[0][i], cyfry[cyfry.size() - 1 - i]);
    // The digits alone do not finish a rounded task: the question marks ask for the quotient as
    // text with its decimal point.
    EXPECT_EQ(Tekst(p().Text_dziel[2]), "???");
    // One digit too many makes the answer wrong for any drawn task.
    Wpisz(p().Text_dziel[2], (okno->IlorazTekst + "1").c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Popraw");
    Wpisz(p().Text_dziel[2], okno->IlorazTekst.c_str());
    EXPECT_EQ(Tekst(okno->k.ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->k.ocena[1]), "0") << "a wrong answer took the points";
}

}  // namespace
}  // namespace narvoA
