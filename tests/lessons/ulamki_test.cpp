/*
 * Drives the fractions window through its boxes and handlers and reads the outcome from what it
 * shows. Dodawanie sets a task, Start acts as the main button, and Wiersz turns the visible step
 * boxes into one string to compare. In the exercises the answer boxes from 11 upwards lie over
 * computed ones nine slots lower, which lets the tests answer randomly drawn tasks correctly.
 * Verdict, points and the current task last from one Start to the next, so the order of calls
 * inside a test matters. The last tests cover the place file, single keys and the mode in which
 * the window opens.
 */
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <vector>

#include "lessons/kit/miejsce_okna.h"
#include "lessons/kit/okno_lekcji.h"
#include "lessons/ulamki/pola.h"
#include "piksele.h"
#include "tekst_w_polu.h"
#include "ulamki_okno.h"
#include "nazwa_wiersza.h"
#include "platform/plotno.h"
#include "platform/twipy.h"

namespace narvoA {
namespace {

struct WierszSumy {
    const char* nazwa;
    const char *l0, *m0, *znak, *l1, *m1;
    // The whole step row in the format of Wiersz, so hidden boxes are checked too: a box shown by
    // mistake would add to the string.
    const char* wiersz;
};

// UlamkiTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SumaUlamkow : public UlamkiTest, public ::testing::WithParamInterface<WierszSumy> {};

TEST_P(SumaUlamkow, KrokPoKrokuDoWyniku)
{
    const WierszSumy& w = GetParam();
    Dodawanie(w.l0, w.m0, w.znak, w.l1, w.m1);
    Start();
    EXPECT_EQ(Wiersz(), w.wiersz);
    EXPECT_TRUE(komunikaty.empty());
}

// In the first row the denominators 6 and 4 meet at 12: 10/12 and 9/12 make 19/12, which is 1 and
// 7/12. Steps that change nothing are left out, and a fraction with numerator 0 drops from the
// row. The last row begins with a space because Wiersz puts one before "=" even when no fraction
// is visible.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SumaUlamkow,
    ::testing::Values(WierszSumy{"wspolny_mianownik_i_calosc", "5", "6", "+", "3", "4", "10/12 9/12 19/12 7/12 =1"},
                      WierszSumy{"rozszerzenie_do_najmniejszego", "1", "2", "+", "1", "3", "3/6 2/6 5/6"},
                      WierszSumy{"skrocenie_jednego", "2", "4", "+", "1", "2", "1/2 1/2 2/2 =1"},
                      WierszSumy{"skrocenie_potem_rozszerzenie", "6", "9", "+", "1", "4", "2/3 1/4 8/12 3/12 11/12"},
                      WierszSumy{"niewlasciwy_do_liczby_mieszanej", "7", "4", "+", "3", "4", "10/4 1/2 =2"},
                      WierszSumy{"roznica_zero", "1", "2", "-", "1", "2", "0/2 =0"},
                      WierszSumy{"zerowy_licznik", "0", "5", "+", "7", "4", "7/4 3/4 =1"},
                      // With letters.
                      WierszSumy{"litery_ten_sam_mianownik", "x", "a", "+", "y", "a", "x + y/a"},
                      WierszSumy{"litery_skrocenie_i_rozszerzenie", "2x", "4", "+", "y", "2",
                                 "x/2 y/2 x/2 y/2 x + y/2"},
                      WierszSumy{"litery_wyrazy_podobne", "a", "x", "+", "a", "x", "a + a/x 2a/x"},
                      WierszSumy{"litery_calosc", "5x", "1", "+", "5x", "1", "5x + 5x/1 10x/1 =10x"},
                      WierszSumy{"litery_oba_liczniki_zero", "0", "a", "+", "0", "b", " =0"}),
    NazwaWiersza{});

TEST_F(UlamkiTest, ZerowyMianownikDajeKomunikatIPustyWiersz)
{
    Dodawanie("1", "0", "+", "1", "2");
    Start();
    ASSERT_EQ(komunikaty.size(), 1u);
    // The literal is cut after \xB3 because the next letter, a, is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(komunikaty[0],
              "Mianowniki u\xB3"
              "amk\xF3w musz\xB9 by\xE6 r\xF3\xBFne od zera.Popraw.");
    EXPECT_EQ(Wiersz(), "");
}

TEST_F(UlamkiTest, RysunekSumyOdslaniaKrokiAzDoStartu)
{
    Dodawanie("1", "2", "+", "1", "3", true);
    Start();
    EXPECT_EQ(Wiersz(), "") << "the picture uncovers the row";
    EXPECT_EQ(Napis(okno->klawisz[0]), NapisDalej);
    // The limit of six keeps a button that stays at NapisDalej from looping for ever; the check
    // after the loop then fails instead.
    for (int i = 0; i < 6 && Napis(okno->klawisz[0]) == NapisDalej; ++i)
        Start();
    EXPECT_EQ(Napis(okno->klawisz[0]), "Start");
    EXPECT_EQ(Wiersz(), "3/6 2/6 5/6");
    // Square 2 holds the result: three rows of two cells, five hatched.
    const QImage obraz = okno->tlo->ObrazTrwaly();
    // Counts strongly blue pixels with little red over the whole picture. The threshold shows that
    // hatching was drawn, not how many cells it fills.
    int niebieskie = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            niebieskie += qBlue(obraz.pixel(x, y)) > 200 && qRed(obraz.pixel(x, y)) < 60;
    EXPECT_GT(niebieskie, 100);
}

struct WierszRysunku {
    const char* nazwa;
    const char *l0, *m0, *l1, *m1;
};

class RysunekSumy : public UlamkiTest, public ::testing::WithParamInterface<WierszRysunku> {};

TEST_P(RysunekSumy, KolejneEtapyOdslaniajaCalyWiersz)
{
    const WierszRysunku& w = GetParam();
    Dodawanie(w.l0, w.m0, "+", w.l1, w.m1);
    Start();
    // The row computed without the picture is the expected value for the run with it, so the table
    // needs no written steps. Both runs use the same window, since Dodawanie opens one only when
    // there is none.
    const std::string bezRysunku = Wiersz();
    Dodawanie(w.l0, w.m0, "+", w.l1, w.m1, true);
    Start();
    for (int i = 0; i < 8 && Napis(okno->klawisz[0]) == NapisDalej; ++i)
        Start();
    EXPECT_EQ(Napis(okno->klawisz[0]), "Start");
    EXPECT_EQ(Wiersz(), bezRysunku);
}

// The pairs vary how the grids relate: 1/6 and 1/10 meet at 30, below the product 60, and give
// 8/30, which reduces to 4/15. Others give a sum of exactly 1, a sum above 1, or a first fraction
// of zero.
INSTANTIATE_TEST_SUITE_P(Przypadki, RysunekSumy,
                         ::testing::Values(WierszRysunku{"rowne_mianowniki", "1", "3", "1", "3"},
                                           WierszRysunku{"wspolna_siatka", "1", "2", "1", "3"},
                                           WierszRysunku{"wynik_skracany", "1", "4", "1", "4"},
                                           WierszRysunku{"siatka_przez_dzielnik", "1", "6", "1", "10"},
                                           WierszRysunku{"zerowy_licznik", "0", "4", "1", "4"},
                                           WierszRysunku{"suma_rowna_jeden", "1", "2", "1", "2"},
                                           WierszRysunku{"wiekszy_od_jednego", "3", "4", "3", "4"}),
                         NazwaWiersza{});

class CwiczeniaDodawania : public UlamkiTest {
protected:
    // The exercise mode with the option of the given index.
    void Cwiczenia(int cw)
    {
        // Dodawanie goes first because it opens the window and selects the addition mode. The
        // index is not the number of the exercise: 1 is exercise 4, 2 is exercise 5 and 3 is
        // exercise 1.
        Dodawanie("1", "2", "+", "1", "3");
        okno->cwiczenia->setChecked(true);
        okno->cwicz[cw]->setChecked(true);
    }
    // The pupil's own task, as Enter in a given box sets it.
    void WlasneZadanie(const char* l0, const char* m0, const char* znak, const char* l1, const char* m1)
    {
        UstawNapis(okno->licznik[0], l0);
        UstawNapis(okno->mianownik[0], m0);
        UstawNapis(okno->znak_d[1], znak);
        UstawNapis(okno->licznik[1], l1);
        UstawNapis(okno->mianownik[1], m1);
        // One Enter takes over the whole task, so all five texts must be in place before it.
        Enter(okno->licznik[0]);
    }
    // The last answer box and the computed one it covers.
    int Ostatnie() const
    {
        int j = 10;
        // The scan relies on the answer boxes being shown from 11 without gaps: with 11 and 12
        // visible it stops at 13 and returns 12. If 11 is hidden the result is 10, which
        // OdpowiedzWzorowa takes to mean that only the whole part is asked.
        for (int i = 11; i <= 20; ++i)
            if (!okno->licznik[i]->isVisible()) return i - 1;
        return j;
    }
    // Answers with what the step row computed; `odwrocLitery` types letters
    // in reverse order.
    void OdpowiedzWzorowa(bool odwrocLitery = false)
    {
        auto wpisz = [&](QLineEdit* pole, std::string t) {
            // Only texts with a letter are turned round, as codes above 64 leave out digits and
            // signs. A plain 12 must stay 12, while 3x may become x3.
            if (odwrocLitery && std::any_of(t.begin(), t.end(), [](unsigned char z) { return z > 64; }))
                t = std::string(t.rbegin(), t.rend());
            UstawNapis(pole, t);
        };
        const int j = Ostatnie();
        if (j >= 11) {
            // Answer box j covers computed box j - 9, so box 12 is answered from box 3.
            wpisz(okno->licznik[j], Napis(okno->licznik[j - 9]));
            wpisz(okno->mianownik[j], Napis(okno->mianownik[j - 9]));
        }
        if (okno->calkowita[1]->isVisible()) wpisz(okno->calkowita[1], Napis(okno->calkowita[0]));
        // Enter must come from a box that is shown: the last fraction, or the whole part when
        // there is no fraction.
        Enter(j >= 11 ? okno->licznik[j] : okno->calkowita[1]);
    }
};

TEST_F(CwiczeniaDodawania, ZablokowaneUsunMaSzaryNapis)
{
    Cwiczenia(0);
    QWidget* usun = okno->klawisz[2];
    ASSERT_FALSE(usun->isEnabled());
    EXPECT_EQ(PikseleNapisu(usun), 0);
    // The same button enabled is the control: it shows that the zero above comes from the disabled
    // look and not from an empty caption.
    usun->setEnabled(true);
    EXPECT_GT(PikseleNapisu(usun), 0);
}

TEST_F(CwiczeniaDodawania, DobraOdpowiedzDajePunktyZlaNie)
{
    Cwiczenia(1);  // "ćwiczenie 4": 2 points
    // The task is drawn at random, so the answer may be a fraction, a whole number or both.
    ASSERT_TRUE(okno->licznik[11]->isVisible() || okno->calkowita[1]->isVisible());
    OdpowiedzWzorowa();
    EXPECT_EQ(Napis(okno->ocena), OcenaDobrze);
    EXPECT_EQ(Napis(okno->punkty), "2");
    Enter(okno->licznik[Ostatnie()]);
    EXPECT_EQ(Napis(okno->punkty), "2") << "Enter again after a right answer adds nothing";

    Start();
    const int j = Ostatnie();
    // 99/1 stands for a wrong answer. The points stay at 2 through the rest of the test, both for
    // this try and for the right answer that follows it.
    UstawNapis(okno->licznik[j], "99");
    UstawNapis(okno->mianownik[j], "1");
    Enter(okno->licznik[j]);
    EXPECT_EQ(Napis(okno->ocena), OcenaPopraw);
    EXPECT_EQ(Napis(okno->punkty), "2");
    // The given fractions are kept as text, to tell a repeated task from a newly drawn one.
    const std::string dane = Napis(okno->licznik[0]) + "/" + Napis(okno->mianownik[0]);
    Start();
    EXPECT_EQ(Napis(okno->licznik[0]) + "/" + Napis(okno->mianownik[0]), dane) << "the same task again";
    EXPECT_EQ(Napis(okno->licznik[Ostatnie()]), "") << "with empty answer boxes";
    OdpowiedzWzorowa();
    EXPECT_EQ(Napis(okno->ocena), OcenaDobrze);
    EXPECT_EQ(Napis(okno->punkty), "2") << "a right answer after a wrong one earns nothing";
}

TEST_F(CwiczeniaDodawania, PierwszeZadaniaCwiczenia1MajaRowneMianownikiIUlamkiWlasciwe)
{
    Cwiczenia(3);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Napis(okno->mianownik[0]), Napis(okno->mianownik[1]));
        for (int f = 0; f < 2; ++f) {
            // A zero numerator is ruled out only for the first four tasks; equal denominators and
            // proper fractions are required in all twelve.
            if (i < 4) {
                EXPECT_NE(Napis(okno->licznik[f]), "0") << "the first four tasks";
            }
            EXPECT_LT(WartoscPola(okno->licznik[f]), WartoscPola(okno->mianownik[f])) << "proper";
        }
        OdpowiedzWzorowa();
        Start();
    }
    // Twelve tasks at one point each, so this also proves that every answer was accepted at the
    // first try.
    EXPECT_EQ(Napis(okno->punkty), "12");
}

TEST_F(CwiczeniaDodawania, OdpowiedzZLiteramiWInnejKolejnosciJestDobra)
{
    Cwiczenia(2);  // "ćwiczenie 5": letters, 3 points
    for (int zadanie = 0; zadanie < 5; ++zadanie) {
        OdpowiedzWzorowa(true);
        EXPECT_EQ(Napis(okno->ocena), OcenaDobrze)
            << Napis(okno->licznik[0]) << "/" << Napis(okno->mianownik[0]) << Napis(okno->znak_d[1])
            << Napis(okno->licznik[1]) << "/" << Napis(okno->mianownik[1]);
        Start();
    }
    // Five tasks at 3 points: a single answer refused for its letter order would lower the sum.
    EXPECT_EQ(Napis(okno->punkty), "15");
}

TEST_F(CwiczeniaDodawania, WpisanyDanyUlamekZastepujeWylosowaneZadanie)
{
    Cwiczenia(0);
    OdpowiedzWzorowa();
    ASSERT_EQ(Napis(okno->ocena), OcenaDobrze);
    okno->licznik[0]->selectAll();
    QTest::keyClicks(okno->licznik[0], "2");
    EXPECT_FALSE(okno->ocena->isVisible()) << "the first key after a right answer clears the verdict";
    EXPECT_EQ(Wiersz(), "") << "and the drawn task's step row";
    // The box is selected and typed again so that it holds just "2", whether or not the key that
    // cleared the verdict was also entered.
    okno->licznik[0]->selectAll();
    QTest::keyClicks(okno->licznik[0], "2");
    UstawNapis(okno->mianownik[0], "3");
    UstawNapis(okno->znak_d[1], "+");
    UstawNapis(okno->licznik[1], "1");
    UstawNapis(okno->mianownik[1], "3");
    Start();
    EXPECT_EQ(Napis(okno->licznik[0]) + "/" + Napis(okno->mianownik[0]), "2/3") << "the pupil's own task";
    // 2/3 + 1/3 = 3/3, shown as the whole part 1.
    EXPECT_EQ(Napis(okno->calkowita[0]), "1");
}

// The step row shows the minus of a negative result before the answer
// boxes; the pupil writes the numerator and denominator without it.
TEST_F(CwiczeniaDodawania, ZnakUjemnegoWynikuWlasciwegoNieJestPytany)
{
    Cwiczenia(0);
    WlasneZadanie("1", "4", "-", "3", "4");
    // 1/4 - 3/4 = -2/4, reduced to -1/2. The row holds the numbers without the sign; the minus is
    // a label of its own, checked below.
    ASSERT_EQ(Wiersz(), "2/4 1/2");
    const int j = Ostatnie();
    // Box 12 covers slot 3, the reduced 1/2, so the pupil is asked for the final form and not for
    // 2/4.
    ASSERT_EQ(j, 12);
    const QLabel* minus = okno->znak_d[3];
    EXPECT_TRUE(minus->isVisible() && Napis(minus) == "-" &&
                minus->geometry().right() <= okno->licznik[j]->geometry().left())
        << "the result's minus stands before its boxes";
    QTest::keyClicks(okno->licznik[j], "-1");
    QTest::keyClicks(okno->mianownik[j], "2");
    Enter(okno->licznik[j]);
    EXPECT_EQ(Napis(okno->ocena), OcenaPopraw) << "minus twice";
    okno->licznik[j]->clear();
    QTest::keyClicks(okno->licznik[j], "1");
    Enter(okno->licznik[j]);
    EXPECT_EQ(Napis(okno->ocena), OcenaDobrze);
    EXPECT_EQ(Napis(okno->punkty), "0") << "after a wrong try";
}

// Every box the pupil fills stands whole and apart from the others and from
// the signs: a whole part does not touch the fraction after it.
TEST_F(CwiczeniaDodawania, PolaOdpowiedziStojaOsobno)
{
    Cwiczenia(1);  // no picture
    struct Zadanie {
        const char *l0, *m0, *znak, *l1, *m1;
    };
    // Each result has both a whole part and a fraction, the crowded case: 6/4 is 1 and 1/2, 14/5
    // is 2 and 4/5, and 1/4 - 11/4 = -10/4 is -2 and 1/2.
    for (const Zadanie& z :
         {Zadanie{"3", "4", "+", "3", "4"}, Zadanie{"7", "5", "+", "7", "5"}, Zadanie{"1", "4", "-", "11", "4"}}) {
        WlasneZadanie(z.l0, z.m0, z.znak, z.l1, z.m1);
        const std::string zadanie = std::string(z.l0) + "/" + z.m0 + z.znak + z.l1 + "/" + z.m1;
        ASSERT_TRUE(okno->calkowita[1]->isVisible()) << zadanie;
        std::vector<QWidget*> pola = {okno->calkowita[1]};
        for (int k = 11; k <= 20; ++k)
            for (QLineEdit* p : {okno->licznik[k], okno->mianownik[k]})
                if (p->isVisible()) pola.push_back(p);
        for (QWidget* a : pola) {
            // Growing one rectangle by a pixel on each side makes boxes that merely touch count as
            // overlapping, so at least one free pixel is required. A box is not compared with
            // itself, as it would overlap.
            for (QWidget* b : pola)
                EXPECT_TRUE(a == b || !a->geometry().adjusted(-1, -1, 1, 1).intersects(b->geometry()))
                    << zadanie << ": " << a->objectName().toStdString() << " touches " << b->objectName().toStdString();
            // Signs are held to less: a visible label may stand right against a box but not cover
            // part of it.
            for (QLabel* znak : okno->Picture1->findChildren<QLabel*>())
                EXPECT_FALSE(znak->isVisible() && a->geometry().intersects(znak->geometry()))
                    << zadanie << ": " << znak->objectName().toStdString() << " covers "
                    << a->objectName().toStdString();
        }
    }
}

// The answer box of a whole part takes the place of the computed one, in a
// larger face: the longest answer it expects, with its minus sign, shows whole.
TEST_F(CwiczeniaDodawania, UjemnaCaloscMiesciSieWPoluOdpowiedzi)
{
    Cwiczenia(0);
    UstawNapis(okno->licznik[0], "1");
    UstawNapis(okno->mianownik[0], "2");
    UstawNapis(okno->znak_d[1], "-");
    UstawNapis(okno->licznik[1], "3");
    UstawNapis(okno->mianownik[1], "2");
    Enter(okno->licznik[0]);  // the pupil's own task: 1/2 - 3/2 = -1
    QLineEdit* pole = okno->calkowita[1];
    ASSERT_TRUE(pole->isVisible());
    pole->setFocus();
    QTest::keyClicks(pole, "-1");
    EXPECT_EQ(pole->text(), "-1");
    EXPECT_TRUE(TekstSieMiesci(pole)) << pole->width();
    Enter(pole);
    EXPECT_EQ(Napis(okno->ocena), OcenaDobrze);
}

TEST_F(UlamkiTest, LiteryKrokiIWarunekIstnienia)
{
    Dodawanie("a", "x", "+", "3", "2");
    Start();
    EXPECT_EQ(Wiersz(), "2a/2x 3x/2x 2a + 3x/2x");
    EXPECT_NE(Napis(okno->Text_zero).find("x <> 0"), std::string::npos);
    EXPECT_TRUE(okno->Frame3->isVisible());
}

TEST_F(UlamkiTest, ObliczDajeWartoscWynikuLiter)
{
    Dodawanie("a", "b", "+", "1", "b");
    Start();
    // The values also test the order of the letters: (a + 1)/b is 3/3 = 1 with b = 3 and a = 2,
    // but would be 4/2 = 2 if the two were swapped.
    UstawNapis(okno->liczba_text[0], "3");  // b, the denominators' letter first
    UstawNapis(okno->liczba_text[1], "2");  // a
    okno->Oblicz_Click();
    EXPECT_TRUE(okno->calkowita[2]->isVisible());
    EXPECT_EQ(Napis(okno->calkowita[2]), "1");
}

TEST_F(UlamkiTest, ZaDuzoZmiennychIObliczTylkoZPokazanymi)
{
    Dodawanie("ab", "x", "+", "cd", "y");  // x, y, a, b, c, d: six letters
    Start();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Troch\xEA za du\xBFo zmiennych.\r\nNie wystarczy Ci 4 ?");
    int wiersze = 0;
    // Letters of the denominators come first, then those of the numerators, so the four rows go to
    // x, y, a and b. That is why the fourth label below reads b.
    for (QLineEdit* p : okno->liczba_text)
        wiersze += p->isVisible();
    EXPECT_EQ(wiersze, 4);
    EXPECT_EQ(Napis(okno->Label2[3]), "b=");
    okno->Oblicz_Click();
    EXPECT_FALSE(okno->licznik[20]->isVisible()) << "c and d have no value box";
    EXPECT_FALSE(okno->calkowita[2]->isVisible());
}

TEST_F(UlamkiTest, MiejsceOknaPrzetrwaZamkniecieAUszkodzonyPlikOtwieraJeWZasiegu)
{
    Otworz();
    // The lambda's QFile closes on return, so the file is not held open while the window writes it
    // later.
    const QByteArray plik = [&] {
        QFile f(NaUnicode(ulamki::PlikOknaUlamkow()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_EQ(plik.size(), 58) << "the first opening writes the design place";
    okno->UstawMiejsce(3000, 1500);
    okno->close();
    // Closing only schedules the deletion of the window. No event loop runs here, so the pending
    // delete must be sent by hand before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(okno.isNull());
    EXPECT_EQ(CzytajMiejsce({ulamki::PlikOknaUlamkow(), 45, 55, 58}), QPointF(3000, 1500));
    Otworz();
    // The window is brought within the screen, which may be smaller than it.
    const QPointF w = PrzytnijDoEkranu({3000, 1500}, 14400, 9200, DostepnyEkran());
    // A tolerance of one pixel in twips, because a window can stand only at whole pixels.
    EXPECT_NEAR(okno->Lewy(), w.x(), TwipyNaPiksel());
    EXPECT_NEAR(okno->Gora(), w.y(), TwipyNaPiksel());
    delete okno.data();

    // Two kinds of damage: a file that is too short, and one of the right length filled with
    // senseless bytes, which a check of the size alone would let through.
    for (const QByteArray& uszkodzony : {QByteArray(20, '\x7F'), QByteArray(58, '\x7F')}) {
        QFile f(NaUnicode(ulamki::PlikOknaUlamkow()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(uszkodzony);
        f.close();
        Otworz();
        const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
        // Only the top left corner is checked, since the window may be larger than the screen.
        EXPECT_TRUE(ekran.contains(okno->pos())) << uszkodzony.size();
        delete okno.data();
    }
}

TEST_F(UlamkiTest, InfoPokazujeIUkrywaPorade)
{
    Otworz();
    okno->info_Click();
    EXPECT_TRUE(okno->teksty->isVisible());
    const std::string porada = Napis(okno->teksty);
    EXPECT_EQ(std::count(porada.begin(), porada.end(), '\n'), 10) << "eleven lines";
    EXPECT_EQ(porada.find("1596"), std::string::npos);
    okno->info_Click();
    EXPECT_FALSE(okno->teksty->isVisible());
}

TEST_F(UlamkiTest, ZegarUsuwaPlusyNaParzystychMiejscach)
{
    Dodawanie("1", "2", "+", "1", "3");
    Start();
    UstawNapis(okno->znak_d[2], "+");
    UstawNapis(okno->znak_d[3], "+");
    // The handler is called directly, so the test does not wait for the timer. Label 2 loses its
    // plus and label 3, at an odd index, keeps it.
    okno->zegar_Timer();
    EXPECT_EQ(Napis(okno->znak_d[2]), "");
    EXPECT_EQ(Napis(okno->znak_d[3]), "+");
}

// A given box judges a key by its text before the key, the whole of it even
// when the key would replace the selection the focus made.
TEST_F(UlamkiTest, KlawiszOcenianyPoTekscieSprzedKlawisza)
{
    Dodawanie("0", "5", "+", "1", "3");
    okno->activateWindow();
    // Without an active window the box would not get the focus, and the selection checked below
    // depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    QLineEdit* l = okno->licznik[0];
    l->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(l->selectedText(), QStringLiteral("0"));
    // Typing over the selection would give a plain 7, but the filter judges the 0 that is still
    // there and refuses the digit.
    QTest::keyClicks(l, "7");
    EXPECT_EQ(Napis(l), "0") << "the selected 0 still reads 0";
    QTest::keyClick(l, Qt::Key_Backspace);
    QTest::keyClicks(l, "7");
    EXPECT_EQ(Napis(l), "7");
    QTest::keyClick(l, Qt::Key_Home);
    QTest::keyClicks(l, "-");
    EXPECT_EQ(Napis(l), "7") << "a minus only opens an empty box";
    QTest::keyClick(l, Qt::Key_End);
    QTest::keyClick(l, Qt::Key_Backspace);
    QTest::keyClicks(l, "0");
    QTest::keyClick(l, Qt::Key_Home);
    // With the cursor in front of the 0 the text would become 50; the key is refused all the same,
    // so the cursor's position does not matter.
    QTest::keyClicks(l, "5");
    EXPECT_EQ(Napis(l), "0") << "nothing goes with a leading 0";
    QTest::keyClick(l, Qt::Key_End);
    QTest::keyClick(l, Qt::Key_Backspace);
    QTest::keyClicks(l, "-5A");
    EXPECT_EQ(Napis(l), "-5a");
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

class JakiToUlamek : public UlamkiTest {
protected:
    void Cwiczenie(int cw)
    {
        // The mode is left as it is at opening, unlike in Cwiczenia. The indexes differ from the
        // exercise numbers here too: 0 is exercise 2 and 1 is exercise 1.
        Otworz();
        okno->cwicz[cw]->setChecked(true);
        okno->cwiczenia->setChecked(true);
    }
};

TEST_F(JakiToUlamek, RozszerzanieISkracanieOceniaOdpowiedzWOknieKroku)
{
    Cwiczenie(0);  // "Ćwiczenie 2": extend or reduce
    for (int zadanie = 0; zadanie < 2; ++zadanie) {
        ASSERT_TRUE(okno->licznik[11]->isVisible());
        EXPECT_TRUE(okno->opis->isVisible());
        // The computed result lies in slot 2, nine below the answer box, as in the addition
        // exercises.
        UstawNapis(okno->licznik[11], Napis(okno->licznik[2]));
        UstawNapis(okno->mianownik[11], Napis(okno->mianownik[2]));
        Enter(okno->mianownik[11]);
        EXPECT_EQ(Napis(okno->ocena), OcenaDobrze);
        EXPECT_FALSE(okno->opis->isVisible());
        Start();
    }
    EXPECT_EQ(Napis(okno->punkty), "2") << "one point a task";
}

TEST_F(JakiToUlamek, ZlaNazwaZaznaczonejCzesciToPopraw)
{
    Cwiczenie(1);  // "Ćwiczenie 1": name the hatched part
    EXPECT_EQ(Napis(okno->licznik[1]), "") << "the pupil writes the fraction";
    // 7/1 is seven wholes and cannot name a part of one figure, so it is wrong whichever task was
    // drawn.
    UstawNapis(okno->licznik[1], "7");
    UstawNapis(okno->mianownik[1], "1");
    Enter(okno->licznik[1]);
    EXPECT_EQ(Napis(okno->ocena), OcenaPopraw);
    EXPECT_EQ(Napis(okno->punkty), "0");
}

TEST_F(JakiToUlamek, BezCwiczenKazdyStartPokazujeNoweZadanieZOdpowiedzia)
{
    Otworz();
    // The tasks are random, so ten are tried. Each must be a proper fraction of at least one part,
    // and the button must stay at Start because a task takes a single press.
    for (int i = 0; i < 10; ++i) {
        Start();
        const double n = WartoscPola(okno->licznik[1]), d = WartoscPola(okno->mianownik[1]);
        EXPECT_GE(n, 1);
        EXPECT_LT(n, d);
        EXPECT_EQ(Napis(okno->klawisz[0]), "Start");
    }
}

}  // namespace
}  // namespace narvoA
