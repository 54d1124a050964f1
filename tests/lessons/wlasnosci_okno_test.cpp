// The properties window: each law's frame, the sign questions, law 0's
// picture on its scroll bar, the arrows of law 5, the zero question, the
// English captions and an activation that leaves an open task alone.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "lessons/wlasnosci/ksztalt.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "panels/tworzenie.h"
#include "okno_lekcji.h"
#include "tekst_w_polu.h"

namespace narvoA {
namespace {

using Wlasnosci = OknoLekcjiTest<wlasnosci>;

// Opens the lesson window and works its controls as a pupil would, then reads captions,
// visibility, focus and geometry back from the widgets. The laws are numbered 0 to 10, and that
// number indexes wybor, frame1 and wlasnosci_text alike. Captions are compared as single-byte
// Polish text, and positions in twips with a tolerance of 15, one pixel. Tests that need another
// size, scale or language delete the window, set the global and build and load a new one, in that
// order.
TEST_F(Wlasnosci, KazdePrawoPokazujeTylkoSwojaRamke)
{
    EXPECT_TRUE(okno->frame1[0]->isVisible());
    EXPECT_FALSE(okno->CWICZENIA->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), okno->znak[1]) << "the pupil starts at law 0's sign";
    // Runs downwards because law 0 is chosen at the start: checking a button that is already
    // checked signals no change, so beginning there would leave the 7 in place.
    for (int prawo = 10; prawo >= 0; --prawo) {
        // A leftover score, so that the empty box below proves the law choice cleared it.
        UstawNapis(okno->ocena[1], "7");
        okno->wybor[prawo]->setChecked(true);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(okno->frame1[i]->isVisible(), i == prawo) << "law " << prawo << ", frame " << i;
        EXPECT_EQ(Napis(okno->ocena[1]), "") << "law " << prawo;
        EXPECT_EQ(okno->WybranaWlasnosc, prawo);
    }
    // The literals are split because a hex escape swallows every hex digit after it: \xBF followed
    // by e would be read as one longer number.
    EXPECT_EQ(Napis(okno->frame1[4]),
              "Rozdzielno\x9C\xE6 mno\xBF"
              "enia wzgl\xEA"
              "dem dodawania");
    EXPECT_EQ(Napis(okno->wlasnosci_text[7]),
              "Dla dowolnej liczby a:\r\n1\x95"
              "a=a\r\na:1=a");
}

TEST_F(Wlasnosci, ZnakPrawa0OdslaniaObrazek)
{
    QLineEdit* znak = okno->znak[1];
    // Neither key is a sign the box accepts, so it still shows its question mark and the picture
    // stays hidden.
    Wpisz(znak, "x+");
    EXPECT_EQ(Napis(znak), "?") << "a wrong key is not taken";
    EXPECT_FALSE(okno->scrol->isVisible());
    Wpisz(znak, "=");
    EXPECT_EQ(Napis(znak), "=");
    EXPECT_TRUE(okno->scrol->isVisible());
    EXPECT_TRUE(okno->Shape1[0]->isVisible());
    EXPECT_TRUE(okno->klawisz->isEnabled());
    EXPECT_TRUE(okno->CWICZENIA->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), okno->scrol);
    // The answer is final; the sign cannot be typed over.
    EXPECT_TRUE(znak->isReadOnly());

    const double dlugosc = okno->DlugoscPaskow;
    // The length that bars a and b share.
    EXPECT_EQ(dlugosc, 4375);
    // The scroll value is the width of a, and b takes the rest: 1000 leaves 4375 − 1000 = 3375.
    okno->scrol->setValue(1000);
    EXPECT_NEAR(Szer(okno->Shape1[0]), 1000, 15);
    EXPECT_NEAR(Szer(okno->Shape1[3]), dlugosc - 1000, 15);
    // The label is centred under its bar, so its middle lies half of 1000 from the bar's left
    // edge.
    EXPECT_NEAR(Lewo(okno->znak[3]) + Szer(okno->znak[3]) / 2, Lewo(okno->Shape1[0]) + 500, 15)
        << "a stays under its bar";
    okno->scrol->setValue(0);
    EXPECT_NEAR(Szer(okno->Shape1[3]), dlugosc, 15);
    // Here b would be 4375 − 6000, a negative width, so it keeps the 4375 it got from the value 0
    // just before.
    okno->scrol->setValue(6000);
    EXPECT_NEAR(Szer(okno->Shape1[3]), dlugosc, 15) << "past the row b keeps its width";

    // Leaving and returning must not ask the sign question again.
    okno->wybor[3]->setChecked(true);
    okno->wybor[0]->setChecked(true);
    EXPECT_TRUE(okno->scrol->isVisible()) << "an answered law goes straight to its picture";
    EXPECT_TRUE(okno->klawisz->isEnabled());
}

// Right grows bar a as the thumb moves right, Left shrinks it.
TEST_F(Wlasnosci, StrzalkiPrzesuwajaPasekPrawa0JakWyglada)
{
    // The scroll bar appears and takes the focus once the sign is answered.
    Wpisz(okno->znak[1], "=");
    ASSERT_EQ(QApplication::focusWidget(), okno->scrol);
    okno->scrol->setValue(1000);
    const double a = Szer(okno->Shape1[0]);
    QTest::keyClick(okno->scrol, Qt::Key_Right);
    // One key press moves the thumb by 100, so one step right and two left end at 900.
    EXPECT_EQ(okno->scrol->value(), 1100);
    EXPECT_GT(Szer(okno->Shape1[0]), a);
    QTest::keyClick(okno->scrol, Qt::Key_Left);
    QTest::keyClick(okno->scrol, Qt::Key_Left);
    EXPECT_EQ(okno->scrol->value(), 900);
    EXPECT_LT(Szer(okno->Shape1[0]), a);
}

TEST_F(Wlasnosci, Prawo5StrzalkiLiczaC)
{
    okno->wybor[5]->setChecked(true);
    EXPECT_TRUE(okno->zegar->isActive()) << "the dots run while the question is open";
    // Law 5 has letter tasks alone, so numbers are disabled. The arrow boxes stay locked until the
    // question is answered.
    EXPECT_TRUE(okno->zastosowanie[1]->isChecked());
    EXPECT_FALSE(okno->zastosowanie[0]->isEnabled());
    EXPECT_TRUE(okno->Text1[0]->isReadOnly());
    Wpisz(okno->znak[37], "b");
    EXPECT_EQ(Napis(okno->znak[37]), "?");
    // A capital is taken as its small letter, while b, a wrong answer, left the question mark
    // standing.
    Wpisz(okno->znak[37], "A");
    EXPECT_EQ(Napis(okno->znak[37]), "a");
    EXPECT_FALSE(okno->Text1[0]->isReadOnly());

    UstawNapis(okno->Text1[0], "7");
    // Emptied first, so that the typed text is all the box holds.
    UstawNapis(okno->Text1[1], "");
    Wpisz(okno->Text1[1], "-3");
    // Enter moves the minus from b into the operator: 7 + (−3) becomes 7 − 3 = 4. The lower arrow
    // gets the same b and the opposite operator, so it leads back from 4 + 3 to 7.
    Enter(okno->Text1[1]);
    EXPECT_EQ(Napis(okno->Text1[1]), "3");
    EXPECT_EQ(Napis(okno->Text1[3]), "3");
    EXPECT_EQ(Napis(okno->Text2[0]), "-");
    EXPECT_EQ(Napis(okno->Text2[1]), "+");
    EXPECT_EQ(Napis(okno->Text1[2]), "4");

    // Leaving the law has to stop the timer as well as hide the dots, or a later tick would show
    // them again.
    okno->wybor[0]->setChecked(true);
    EXPECT_FALSE(okno->zegar->isActive());
    for (Ksztalt* k : okno->image2)
        EXPECT_FALSE(k->Nieprzezroczysty()) << "the law choice hides the dots";
}

TEST_F(Wlasnosci, Prawo6IloczynNieJestObciety)
{
    okno->wybor[6]->setChecked(true);
    Wpisz(okno->znak[38], "a");
    EXPECT_FALSE(okno->Text1[4]->isReadOnly());
    // In law 6's arrows box 4 is a, box 5 the upper b, box 6 c and box 7 the lower b.
    UstawNapis(okno->Text1[4], "99999");
    UstawNapis(okno->Text1[5], "99");
    Enter(okno->Text1[5]);
    EXPECT_EQ(Napis(okno->Text1[7]), "99");
    // 99999 × 99 has seven digits, two more than the longer factor.
    EXPECT_EQ(Napis(okno->Text1[6]), "9899901") << "a computed box takes the whole product";
    // Exchanges the two ends, so the picture now reads 9899901 : 99 = 99999.
    okno->Text2_Click(2);
    EXPECT_EQ(Napis(okno->Text1[4]), "9899901") << "the product moves to the left box whole";
    EXPECT_EQ(Napis(okno->Text1[6]), "99999");
    EXPECT_TRUE(okno->Text1[4]->isReadOnly()) << "the upper arrow divides now";
}

TEST_F(Wlasnosci, PytanieZeraZDwomaZerami)
{
    okno->wybor[6]->setChecked(true);
    // Two zeros are compared by value, so this dividend counts as zero and the answer 7 does not
    // matter.
    UstawNapis(okno->Text1[8], "00");
    UstawNapis(okno->Text1[10], "");
    Wpisz(okno->Text1[10], "7x");
    EXPECT_EQ(Napis(okno->Text1[10]), "7") << "the answer takes digits only";
    Enter(okno->Text1[10]);
    EXPECT_EQ(Napis(okno->Text4),
              "Dzia\xB3"
              "anie nieoznaczone.");
    // A verdict puts the question mark back, so the box must be emptied again before the next
    // answer.
    EXPECT_EQ(Napis(okno->Text1[10]), "?");

    UstawNapis(okno->Text1[8], "5");
    UstawNapis(okno->Text1[10], "");
    Wpisz(okno->Text1[10], "7");
    // With a dividend of 5 the answer is multiplied back: 7 × 0 is 0, not 5.
    Enter(okno->Text1[10]);
    EXPECT_EQ(Napis(okno->Text4), "Niestety, ale 7 \x95 0 <> 5");
}

TEST_F(Wlasnosci, PytanieZeraMiesciPodpowiedzIWerdykt)
{
    okno->wybor[6]->setChecked(true);
    EXPECT_TRUE(TekstSieMiesci(okno->Text4)) << Napis(okno->Text4);
    // Five digits in both boxes give the longest text; the hint was measured before them.
    UstawNapis(okno->Text1[8], "99999");
    UstawNapis(okno->Text1[10], "");
    Wpisz(okno->Text1[10], "99999");
    Enter(okno->Text1[10]);
    // ASSERT, since the fit below means something only for this exact text.
    ASSERT_EQ(Napis(okno->Text4), "Niestety, ale 99999 \x95 0 <> 99999") << "the longest verdict";
    EXPECT_TRUE(TekstSieMiesci(okno->Text4));
}

TEST_F(Wlasnosci, StrzalkiPonizejWierszaPytania)
{
    // The question rows are centred in the frame: a narrow and a wide window.
    for (double szerokosc : {9600.0, 18300.0}) {
        delete okno.data();
        // Must precede the construction and loading of the window it is meant for.
        SzerokoscOkna = szerokosc;
        okno = new wlasnosci();
        okno->Zaladuj();
        okno->show();
        QApplication::processEvents();
        // A window narrower than the widest law grows as far as the screen lets it.
        ASSERT_GE(Szer(okno->frame1[5]), szerokosc * 2 / 3 - 3800 - 30);
        // For each law, the sign boxes of its question row and the arrow widgets they must keep
        // clear of. Every pair is compared, twenty for each law and width.
        const struct {
            int prawo;
            std::vector<int> wiersz;
            std::vector<QWidget*> strzalki;
        } prawa[] = {{5, {35, 34, 33, 36, 37}, {okno->Text1[1], okno->Text2[0], okno->Text1[0], okno->Text1[2]}},
                     {6, {40, 41, 42, 39, 38}, {okno->Text1[5], okno->Text2[2], okno->Text1[9], okno->Text2[5]}}};
        for (const auto& p : prawa)
            for (int i : p.wiersz)
                for (QWidget* s : p.strzalki)
                    EXPECT_FALSE(okno->znak[i]->geometry().intersects(s->geometry()))
                        << "law " << p.prawo << ": " << s->objectName().toStdString() << " over znak(" << i
                        << ") in a window " << szerokosc << " twips wide";
    }
}

// On a screen too small for the design, a law frame grows to hold its
// exercise frame and its picture whole, and law 10's picture stands below
// the law it shows. (Laws 5 and 6 need a taller screen than the tests'
// one: the layout walk judges them at the laptops' sizes.)
TEST_F(Wlasnosci, RamkaPrawaMiesciCwiczenieIObrazek)
{
    delete okno.data();
    // Set before the window is built, so that the frames are laid out at this scale from the
    // start.
    SkalaOknaY = 1;
    okno = new wlasnosci();
    okno->Zaladuj();
    okno->show();
    QApplication::processEvents();
    for (int prawo : {0, 1, 2, 3, 4, 7, 8, 9, 10}) {
        QGroupBox* ramka = okno->frame1[prawo];
        EXPECT_LE(ramka->geometry().bottom(), okno->tlo->height()) << "law " << prawo;
        // Direct children only: geometry() is relative to the immediate parent, so a deeper widget
        // would be compared in the wrong coordinates.
        for (QWidget* w : ramka->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(ramka->rect().contains(w->geometry()))
                << "law " << prawo << ": " << w->objectName().toStdString() << " beyond its frame";
    }
    EXPECT_FALSE(okno->Image10->geometry().intersects(okno->wlasnosci_text[10]->geometry()))
        << "law 10's picture over its text";
}

TEST_F(Wlasnosci, Prawo9PrzeslankaPoOdpowiedzi)
{
    okno->wybor[9]->setChecked(true);
    // The handler is called directly, and the premise must stay as it is while its sign is open.
    okno->znak_Click(44);
    EXPECT_EQ(Napis(okno->znak[44]), "a>b") << "no toggle while the sign is unanswered";
    Wpisz(okno->znak[47], "=");
    EXPECT_EQ(Napis(okno->znak[47]), "?");
    // Fits the premise a>b, where the equals sign was refused. The answer also switches the
    // exercises on by itself.
    Wpisz(okno->znak[47], ">");
    EXPECT_TRUE(okno->CWICZENIA->isChecked());
    EXPECT_NEAR(Szer(okno->Shape1[12]), okno->scrol6->value(), 15) << "c takes the scroll bar's value";
    // Now the premise moves on from a>b to a=b. The sign follows it and the two bars become
    // equally wide.
    okno->znak_Click(44);
    EXPECT_EQ(Napis(okno->znak[44]), "a=b");
    EXPECT_EQ(Napis(okno->znak[47]), "=");
    EXPECT_NEAR(Szer(okno->Shape1[11]), Szer(okno->Shape1[10]), 15);
}

TEST_F(Wlasnosci, AngielskieNapisy)
{
    delete okno.data();
    // Chosen before the window is built, since the captions are set while it is made and loaded.
    Jezyk = 2;
    okno = new wlasnosci();
    okno->Zaladuj();
    EXPECT_EQ(okno->windowTitle(), "Property activities.");
    EXPECT_EQ(Napis(okno->zastosowanie[0]), "arithmetic");
    EXPECT_EQ(Napis(okno->zastosowanie[1]), "Letter calculator");
    EXPECT_EQ(Napis(okno->frame1[6]), "The inverse of multiplication and division");
    // The split after \xF7 keeps the digit 0 out of the escape; \x95 is followed by a space and
    // needs none.
    EXPECT_EQ(Napis(okno->wlasnosci_text[8]),
              "For any number a:\r\n0 \x95 a = 0\r\nFor any number a Different from "
              "zero\r\n0 : a = 0\r\nFor any number a:\r\na\xF7"
              "0  It is not feasible.");
    // Puts Polish back for the tests that follow. The checks above are EXPECTs, so a wrong caption
    // still reaches this line.
    Jezyk = 1;
}

TEST_F(Wlasnosci, PowrotZInnegoOknaKonczyZadanie)
{
    okno->activateWindow();
    QApplication::processEvents();
    // Stands in for an open task. It comes after the first activation has been processed, which
    // could otherwise end the task itself.
    okno->ZadanieZakonczone = false;
    QWidget inne;
    inne.show();
    inne.activateWindow();
    QApplication::processEvents();
    okno->activateWindow();
    QApplication::processEvents();
    // Some platforms do not hand the focus back to a window; there the return cannot be observed,
    // so the test is skipped.
    if (QGuiApplication::focusWindow() != okno->windowHandle()) GTEST_SKIP() << "no window activation here";
    EXPECT_TRUE(okno->ZadanieZakonczone);
}

}  // namespace
}  // namespace narvoA
