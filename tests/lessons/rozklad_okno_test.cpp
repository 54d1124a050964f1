// The factorisation window driven as a pupil drives it: a number, a gcd and
// an lcm with their columns, a refused number, and a test task typed in.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>

#include <numeric>

#include "lessons/rozklad/rozklad.h"
#include "okno_lekcji.h"
#include "platform/przycisk.h"
#include "tekst_w_polu.h"

namespace narvoA {
namespace {

using Rozklad = OknoLekcjiTest<rozklad>;

// Writing the dot as \x95 in each text would not work before a digit: in (2*2*3) the escape would
// take the following 2 as well.
std::string Kropki(std::string s)
{
    for (char& c : s)
        if (c == '*') c = '\x95';
    return s;
}

// Napis gives line breaks as \r\n, whereas toPlainText gives \n. Tests that split a text or look
// at its end in the latter form ask the widget directly.
std::string Tekst(QWidget* w)
{
    return Napis(w);
}

TEST_F(Rozklad, LiczbaZKolumnami)
{
    UstawNapis(okno->Text1, "84");
    okno->start_Click();
    EXPECT_EQ(Tekst(okno->okno), Kropki(" 84= 2* 2* 3* 7"));
    EXPECT_EQ(Tekst(okno->Text2), "84\r\n42\r\n21\r\n7\r\n1");
    EXPECT_EQ(Tekst(okno->Text3), "2\r\n2\r\n3\r\n7\r\n");

    // The sign and the fraction are dropped, and the cleaned number 12 is written back to the box
    // before it is factorised.
    UstawNapis(okno->Text1, "-12,7");
    okno->start_Click();
    EXPECT_EQ(Tekst(okno->Text1), "12");
    EXPECT_EQ(Tekst(okno->okno), Kropki(" 12= 2* 2* 3"));
}

// 2^25 has the longest factor line the box takes a number for: it is shown
// whole in a smaller size, and the next line in the box's own size again.
TEST_F(Rozklad, NajdluzszaLiniaRozkladuCalaWPolu)
{
    const double rozmiar = okno->okno->font().pointSizeF();
    UstawNapis(okno->Text1, "33554432");
    okno->start_Click();
    EXPECT_TRUE(TekstSieMiesci(okno->okno)) << okno->okno->font().pointSizeF();
    EXPECT_LT(okno->okno->font().pointSizeF(), rozmiar);
    UstawNapis(okno->Text1, "360");
    okno->start_Click();
    EXPECT_EQ(okno->okno->font().pointSizeF(), rozmiar);
}

// Gcd mode fills both result lines on one start; the lcm is worked out too but kept out of sight.
TEST_F(Rozklad, NwdZTabelaINwwUkryte)
{
    okno->nwd[0]->click();
    EXPECT_TRUE(okno->text1_bis->isVisible());
    UstawNapis(okno->Text1, "84");
    UstawNapis(okno->text1_bis, "90");
    okno->start_Click();
    EXPECT_EQ(Tekst(okno->okno), Kropki("NWD(84 ; 90)= 2* 3= 6"));
    EXPECT_EQ(Tekst(okno->okno2), Kropki("NWW(84 ; 90)=( 84* 90/ 6)= 1260"));
    EXPECT_EQ(Tekst(okno->Text2), " 84 ;  90\r\n 42 ;  45\r\n 14 ;  15\r\n");
    EXPECT_EQ(Tekst(okno->Text3), "2\r\n3\r\n1\r\n");
    // The line is hidden by drawing its text in the background colour, so the text is already in
    // the box while the pupil sees nothing.
    EXPECT_EQ(okno->okno2->palette().color(QPalette::Text), okno->okno2->palette().color(QPalette::Base))
        << "the lcm line stays hidden until clicked";
    EXPECT_TRUE(okno->nwd[1]->isEnabled());
}

TEST_F(Rozklad, NwwZeSkresleniem)
{
    // The place of the column is kept, because lcm mode rearranges the window and leaving it must
    // put Text2 back exactly.
    const QRect kolumna2 = okno->Text2->geometry();
    okno->nwd[1]->click();
    EXPECT_TRUE(okno->Text9->isVisible());
    EXPECT_TRUE(okno->ok->isVisible());
    UstawNapis(okno->Text1, "84");
    UstawNapis(okno->text1_bis, "90");
    okno->start_Click();
    EXPECT_EQ(Tekst(okno->Text4), "90\r\n45\r\n15\r\n5\r\n1");
    EXPECT_EQ(Tekst(okno->Text9), "2\r\n3\r\n3\r\n5\r\n");
    // Before the crossing-out the line stops after its first equal sign; ok_Click then strikes the
    // factors and adds the product and its value.
    EXPECT_EQ(Tekst(okno->okno2), "NWW(84 ; 90)=");
    okno->ok_Click();
    // 84 has a 2 and one 3 to match against 90, so the first two lines are struck and 3 and 5
    // remain: 84 * 15 = 1260.
    EXPECT_EQ(Tekst(okno->Text9), "#\r\n#\r\n3\r\n5\r\n");
    EXPECT_EQ(Tekst(okno->okno2), Kropki("NWW(84 ; 90)=(2*2*3*7)*(3*5)=1260"));
    EXPECT_FALSE(okno->ok->isEnabled());

    // A second click on the same mode button leaves lcm mode.
    okno->nwd[1]->click();
    EXPECT_FALSE(okno->Text9->isVisible());
    EXPECT_EQ(okno->Text2->geometry(), kolumna2);
}

TEST_F(Rozklad, NwwJedynekNieSkresla)
{
    // Nothing is typed, so the boxes still hold 1 and 1. There is no factor to strike and the
    // result is complete after the start; ok_Click must leave it unchanged and only disable its
    // button.
    okno->nwd[1]->click();
    okno->start_Click();
    EXPECT_EQ(Tekst(okno->okno2), "NWW(1 ; 1)=1");
    okno->ok_Click();
    EXPECT_EQ(Tekst(okno->okno2), "NWW(1 ; 1)=1");
    EXPECT_FALSE(okno->ok->isEnabled());
}

TEST_F(Rozklad, ZeroWTrybieNwdIPustePole)
{
    // Zero can be factorised alone but is refused in gcd mode. The box goes back to 1 and the mode
    // button stays enabled, so the pupil can go on at once.
    okno->nwd[0]->click();
    UstawNapis(okno->Text1, "0");
    okno->start_Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    // The literal is split wherever an escape is followed by a or c, which are hex digits and
    // would be read as part of it.
    EXPECT_EQ(komunikaty[0],
              "Niew\xB3"
              "a\x9C"
              "ciwa lub za du\xBF"
              "a liczba.");
    EXPECT_EQ(Tekst(okno->Text1), "1");
    EXPECT_TRUE(okno->nwd[0]->isEnabled());

    UstawNapis(okno->Text1, "");
    okno->start_Click();
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1], "Podaj liczb\xEA ca\xB3kowit\xB9.");
}

TEST_F(Rozklad, KlawiszeWPoluLiczby)
{
    okno->Text1->clear();
    // Digits, the comma and the minus pass the key filter, while the letter and the star are
    // dropped. Enter in this box then does the same as the start button.
    Wpisz(okno->Text1, "1a2,-*");
    EXPECT_EQ(Tekst(okno->Text1), "12,-");
    UstawNapis(okno->Text1, "7");
    Enter(okno->Text1);
    EXPECT_EQ(Tekst(okno->okno), " 7= 7");
}

TEST_F(Rozklad, ZadanieTestuWpisaneCzynnikami)
{
    okno->cwicz->click();
    EXPECT_TRUE(okno->Text7->isVisible());
    okno->start_Click();
    // Start stays disabled while a task is open and comes back when it ends, so its state tells
    // the tests below whether the task was closed.
    EXPECT_FALSE(okno->Start->isEnabled());
    EXPECT_TRUE(okno->Text2->toPlainText().startsWith(okno->Text1->text()));
    const long long a = std::stoll(Tekst(okno->Text1));
    // The factors typed in order, each with Enter.
    long long reszta = a;
    // Trial division from 2 upwards yields only prime factors. The divisor is not advanced after a
    // hit, so a repeated factor is typed again: 12 gives 2, 2, 3.
    for (long long d = 2; reszta > 1;) {
        if (reszta % d != 0) {
            ++d;
            continue;
        }
        Wpisz(okno->Text3, std::to_string(d).c_str());
        Enter(okno->Text3);
        reszta /= d;
    }
    EXPECT_TRUE(okno->Start->isEnabled());
    EXPECT_EQ(Tekst(okno->Text7), "1");
    // A count of zero is shown with a leading space, as in " 0", but a count of one as "1".
    EXPECT_EQ(Tekst(okno->Text8), " 0");
    EXPECT_TRUE(okno->Text2->toPlainText().endsWith("\n1\n"));
}

// The range 26-100 holds 75 numbers: a task of two numbers is never refused,
// also when one number is left in the pool.
TEST_F(Rozklad, PiecdziesiatZadanNwdZZakresu26Do100)
{
    okno->cwicz->click();
    okno->zakres[1]->click();
    okno->nwd[0]->click();
    // Fifty tasks take a hundred numbers from a pool of 75, so the pool has to be refilled on the
    // way.
    for (int i = 0; i < 50; ++i) {
        okno->start_Click();
        ASSERT_TRUE(komunikaty.empty()) << "task " << i + 1;
        const long long a = std::stoll(Tekst(okno->Text1)), b = std::stoll(Tekst(okno->text1_bis));
        // The gcd typed straight into the result line ends the task.
        QTest::mouseClick(okno->okno, Qt::LeftButton);
        // The line need not repeat the pair: an equal sign followed by the right number is enough.
        UstawNapis(okno->okno, "NWD=" + std::to_string(std::gcd(a, b)));
        Enter(okno->okno);
        // An unfinished task would leave the start button disabled and spoil each later round, so
        // the test stops here and prints the pair.
        ASSERT_TRUE(okno->Start->isEnabled()) << a << " " << b;
    }
    EXPECT_EQ(Tekst(okno->Text7), "50");
}

TEST_F(Rozklad, ZadanieNwwSkresloneDwuklikiem)
{
    okno->cwicz->click();
    okno->nwd[1]->click();
    okno->start_Click();
    const long long a = std::stoll(Tekst(okno->Text1)), b = std::stoll(Tekst(okno->text1_bis));
    // A double click strikes a line and a second one brings its factor back.
    const QString pierwsza = okno->Text9->toPlainText().split('\n').first();
    // cursorRect gives viewport coordinates, which is why the double clicks are sent to the
    // viewport and not to the box itself.
    const QPoint linia = okno->Text9->cursorRect(QTextCursor(okno->Text9->document()->begin())).center();
    QTest::mouseDClick(okno->Text9->viewport(), Qt::LeftButton, {}, linia);
    EXPECT_EQ(okno->Text9->toPlainText().split('\n').first(), "#");
    QTest::mouseDClick(okno->Text9->viewport(), Qt::LeftButton, {}, linia);
    EXPECT_EQ(okno->Text9->toPlainText().split('\n').first(), pierwsza);
    // Crossing out nothing is right only for coprime numbers.
    okno->ok_Click();
    // The pair is drawn at random, so the test works out which count must grow: 4 and 9 would earn
    // a point, 12 and 18 a fault. The task ends either way.
    const bool wzgledniePierwsze = std::gcd(a, b) == 1;
    EXPECT_EQ(Tekst(okno->Text7), wzgledniePierwsze ? "1" : " 0");
    EXPECT_EQ(Tekst(okno->Text8), wzgledniePierwsze ? " 0" : "1");
    EXPECT_TRUE(okno->Start->isEnabled());
}

}  // namespace
}  // namespace narvoA
