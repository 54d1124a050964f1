// The modular-arithmetic window: the lines, a fraction as a decimal, the
// rounding exercise and its points, and the closing that shows its opener.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/tablice.h"
#include "lessons/modulo/modulo.h"
#include "okno_lekcji.h"
#include "platform/przycisk.h"
#include "zaslanianie.h"

namespace narvoA {
namespace {

using Modulo = OknoLekcjiTest<modulo>;

TEST_F(Modulo, LiniePoStarcie)
{
    okno->Command1_Click();
    // Empty parts are skipped so that a line break at the end would not count as a line.
    const QStringList linie = okno->lista->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 101);
    EXPECT_EQ(linie[0], "x=0      y=97*0+247=247       247  mod   59   =   11");
    // Text1[2] holds the modulus. The 101 lines from the first click must also go, or the list
    // would not be empty.
    UstawNapis(okno->Text1[2], "0");
    okno->Command1_Click();
    EXPECT_TRUE(okno->lista->toPlainText().isEmpty()) << "m = 0 lists nothing";
}

TEST_F(Modulo, UlamekJakoUlamekOkresowy)
{
    // The button switches between the list of lines and the division, and the second click below
    // brings the list back.
    okno->Command3_Click();
    EXPECT_TRUE(okno->Text3[0]->isVisible());
    EXPECT_FALSE(okno->lista->isVisible());
    EXPECT_TRUE(okno->info->isEnabled());
    const struct {
        const char *p, *q, *wynik;
    } przyklady[] = {{"1", "3", "0,(3)=0,333..."},
                     {"7", "12", "0,58(3)=0,58333..."},
                     {"100000", "3", "33333,(3)=33333,333..."},
                     {"5", "0", "2,5"}};
    // The row 5/0 has to stay last: the zero divisor is replaced by 2, which gives 2,5, and the
    // check after the loop reads that 2 from the box.
    for (const auto& u : przyklady) {
        UstawNapis(okno->Text3[0], u.p);
        UstawNapis(okno->Text3[1], u.q);
        Enter(okno->Text3[0]);
        EXPECT_EQ(Napis(okno->Text3[3]), u.wynik) << u.p << "/" << u.q;
    }
    EXPECT_EQ(Napis(okno->Text3[1]), "2");
    okno->Command3_Click();
    EXPECT_FALSE(okno->Text3[0]->isVisible());
    EXPECT_TRUE(okno->lista->isVisible());
}

TEST_F(Modulo, CwiczeniePunktZaKazdaDobraOdpowiedz)
{
    okno->Command3_Click();
    okno->cwiczenia->click();
    EXPECT_TRUE(okno->Frame1->isVisible());
    // The first task is fixed, not drawn, so its answer is known: 0,2727... to hundredths is 0,27.
    EXPECT_EQ(Napis(okno->Text3[4]), "0,(27)");
    Wpisz(okno->przyblizenie, "0,3");
    Enter(okno->przyblizenie);
    EXPECT_EQ(Napis(okno->ocena[0]), OcenaPopraw);
    EXPECT_EQ(Napis(okno->przyblizenie), "0,3") << "the wrong answer stays";
    // Wpisz types into what the box already holds, so the wrong answer has to be cleared first.
    okno->przyblizenie->clear();
    Wpisz(okno->przyblizenie, "0,27");
    Enter(okno->przyblizenie);
    EXPECT_EQ(Napis(okno->ocena[0]), OcenaDobrze);
    EXPECT_EQ(Napis(okno->ocena[1]), "1");
    Enter(okno->przyblizenie);
    EXPECT_EQ(Napis(okno->ocena[1]), "1") << "Enter after a right answer changes nothing";

    // During the exercise this button sets a new task, which clears the mark.
    okno->Command1_Click();
    EXPECT_TRUE(Napis(okno->ocena[0]).empty());
    EXPECT_EQ(Napis(okno->Text3[4]), Napis(okno->ulamek_okresowy));
    EXPECT_NE(Napis(okno->ulamek_okresowy).find('('), std::string::npos);
}

// The notes lie under the exercise frame: Info leaves the task as it was.
TEST_F(Modulo, NotatkiNieRysujaSieNaCwiczeniu)
{
    okno->Command3_Click();
    okno->cwiczenia->click();
    ASSERT_TRUE(okno->Frame1->isVisible());
    // The grab takes in whatever the window paints over that rectangle, so a note drawn on top of
    // the frame would change the image.
    const auto ramka = [this] { return okno->grab(okno->Frame1->geometry()).toImage(); };
    const QImage przed = ramka();
    okno->info_Click();
    // Without this check the images could match merely because Info had shown nothing.
    ASSERT_TRUE(okno->Label2[0]->isVisibleTo(okno));
    EXPECT_TRUE(ramka() == przed);
    okno->cwiczenia->click();
    EXPECT_FALSE(okno->Frame1->isVisible());
    // Once the frame is gone, nothing may cover any part of a note.
    for (QLabel* l : okno->Label2)
        EXPECT_EQ(Nazwa(ZaslaniaObszar(l, l->rect())), "nothing") << "without the exercise the notes are in sight";
}

TEST_F(Modulo, PrzyblizenieZKropkaTezJestDobre)
{
    okno->Command3_Click();
    okno->cwiczenia->click();
    ASSERT_EQ(Napis(okno->Text3[4]), "0,(27)");
    // The program runs with the comma as its separator here, yet a dot typed by the pupil is
    // accepted.
    Wpisz(okno->przyblizenie, "0.27");
    Enter(okno->przyblizenie);
    EXPECT_EQ(Napis(okno->ocena[0]), OcenaDobrze);
}

TEST_F(Modulo, ZamkniecieDzieleniaIOknaPokazujeOtwierajacego)
{
    QWidget otwierajacy;
    okno->otwierajacy = &otwierajacy;
    okno->Command3_Click();
    // This divisor keeps the division going long enough for the timer below to fire in the middle
    // of it.
    UstawNapis(okno->Text3[0], "1");
    UstawNapis(okno->Text3[1], "9999991");
    // The division yields once a digit; the window closed meanwhile stops it.
    QTimer::singleShot(20, okno.data(), [this] { okno->close(); });
    // The division runs inside this call, so the window has been closed by the time it returns.
    okno->Command1_Click();
    EXPECT_TRUE(otwierajacy.isVisible());
}

}  // namespace
}  // namespace narvoA
