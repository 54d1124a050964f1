// The polygon-diagonals window: the story at opening, the dialogue with its
// drawings, the drill and the task.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/kolory.h"
#include "lessons/wielokaty/wielokaty.h"
#include "okno_lekcji.h"
#include "piksele.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// The base fixture supplies the window, so the tests use okno at once. Dalej repeats the handler
// of the main button, and Piksele counts the pixels of one colour in the picture, which tells
// whether a drawing is there without comparing images.
class Wielokaty : public OknoLekcjiTest<wielokaty> {
protected:
    int Piksele(long kolor) const { return PikseleKoloru(*okno->pik, kolor); }
    void Dalej(int razy)
    {
        for (int i = 0; i < razy; ++i)
            okno->Command3D1_Click();
    }
};

TEST_F(Wielokaty, OtwieraSieHistoriaGaussa)
{
    EXPECT_TRUE(okno->Text3->isVisible());
    EXPECT_TRUE(Napis(okno->Text3)
                    .starts_with("Je\xBF"
                                 "eli nie s\xB3ysza\xB3"));
    EXPECT_NE(Napis(okno->Text3).find("101\x95 50=5050\r\n"), std::string::npos);
    EXPECT_EQ(Napis(okno->Command3D1), "Start");
    EXPECT_TRUE(okno->Command3D3->isVisible());
    EXPECT_FALSE(okno->Command3D2->isVisible());
    okno->teksty_Click();
    EXPECT_FALSE(okno->Text3->isVisible());
}

TEST_F(Wielokaty, DialogKrokPoKrokuZRysunkami)
{
    // KrokDialogu runs one ahead of the step on show: the first press shows step 0 and leaves it
    // at 1. The presses below add up, so after 1 + 1 + 5 + 12 it is 19.
    Dalej(1);
    EXPECT_EQ(Napis(okno->Command3D1), "&Dalej");
    EXPECT_TRUE(okno->Command3D2->isVisible());
    EXPECT_FALSE(okno->Text3->isVisible());
    EXPECT_TRUE(okno->Image3->isVisible());
    EXPECT_EQ(Napis(okno->text1), "Mam problem.\r\nIle przek\xB9tnych ma ten wielok\xB9t?");
    EXPECT_GT(Piksele(0xFF0000), 50) << "the quadrilateral with its two diagonals";
    Dalej(1);
    EXPECT_TRUE(okno->Image4->isVisible());
    EXPECT_FALSE(okno->Image3->isVisible());
    EXPECT_TRUE(okno->Text2->isVisible());
    EXPECT_EQ(Napis(okno->Text2), "liczba przek\xB9tnych = 2");
    Dalej(5);
    // Each added side brings one more term: 2 for four vertices, 2+3 for five, and 2+3+4+5 = 14
    // for seven.
    EXPECT_EQ(Napis(okno->Text2), "liczba przek\xB9tnych = 2+3+4+5");
    EXPECT_TRUE(okno->Image4->isVisible()) << "steps 4 to 6 keep the bubble";
    Dalej(12);
    EXPECT_EQ(okno->KrokDialogu, 19);
    EXPECT_GT(Piksele(KolorWykresu1), 50) << "the outline of the 15-gon";
    Dalej(10);
    // Ten more presses would make 29, but the counter stops at 28.
    EXPECT_EQ(okno->KrokDialogu, 28);
    EXPECT_EQ(Napis(okno->text1).substr(0, 20), "To nie takie trudne.");
    EXPECT_EQ(Napis(okno->Command3D1), "Start");
    Dalej(1);
    EXPECT_EQ(okno->KrokDialogu, 28) << "the last step is shown again";

    okno->Command3d2_Click();
    EXPECT_EQ(okno->KrokDialogu, 1) << "the restart shows step 0 at once";
    EXPECT_EQ(Napis(okno->text1).substr(0, 12), "Mam problem.");
}

TEST_F(Wielokaty, PonownyStartPoAngielsku)
{
    Jezyk = 2;
    Dalej(3);
    okno->Command3d2_Click();
    EXPECT_EQ(Napis(okno->Command3D1), "&Next");
    // The restart has already shown step 0, so one press reaches step 1, where the formula begins
    // again from 2.
    Dalej(1);
    EXPECT_TRUE(okno->Text2->isVisible());
    EXPECT_EQ(Napis(okno->Text2), "quantity diagonal = 2") << "the formula starts in the window's language";
    // Jezyk outlives the window, so it is put back for the tests that follow. EXPECT does not
    // leave the test on failure, so this line is still reached.
    Jezyk = 1;
}

TEST_F(Wielokaty, ZamkniecieInfoWTrakcieDialoguZaczynaGoOdNowa)
{
    Dalej(5);
    okno->teksty_Click();
    EXPECT_TRUE(okno->Text3->isVisible());
    okno->teksty_Click();
    EXPECT_FALSE(okno->Text3->isVisible());
    // Step 5 is not resumed: closing the story starts the dialogue again with step 0 on show.
    EXPECT_EQ(okno->KrokDialogu, 1);
}

TEST_F(Wielokaty, CwiczenieOcenaIRysunek)
{
    okno->Command3D3_Click();
    EXPECT_TRUE(okno->zad[1]->isVisible());
    EXPECT_TRUE(okno->Command3D4->isVisible());
    EXPECT_FALSE(okno->Command3D1->isVisible());
    const int n = std::stoi(Napis(okno->zad[1]));
    EXPECT_GE(n, 4);
    EXPECT_LE(n, 39);

    const struct {
        const char* wierzcholki;
        const char* odpowiedz;
        // A null verdict marks input that is refused with a message.
        const char* ocena;
        // The last two fields are the box texts after the check, where the window has put the
        // values it used.
        const char* n;
        const char* przekatnych;
    } przypadki[] = {
        {"12", "54", "OK", "12", "54"},
        {"", "", nullptr, "", ""},
        {"4", "",
         "B\xB3\xB9"
         "d.",
         "4", "2"},
        {"3", "2", "OK", "4", "2"},
        {"-7", "14", "OK", "7", "14"},
        {"150", "11025", "OK", "150", "11025"},
    };
    for (const auto& p : przypadki) {
        komunikaty.clear();
        // Hiding the verdict of the previous row lets the refused row prove that no new one
        // appears.
        okno->ocena->hide();
        // This begins a new task and brings the check button back; the number it draws is then
        // overwritten from the table.
        okno->Command3D3_Click();
        UstawNapis(okno->zad[1], p.wierzcholki);
        UstawNapis(okno->zad[3], p.odpowiedz);
        okno->Command3D4_Click();
        if (!p.ocena) {
            EXPECT_EQ(komunikaty, std::vector<std::string>{"B\xB3\xEA"
                                                           "dne dane."});
            EXPECT_FALSE(okno->ocena->isVisible());
            EXPECT_TRUE(okno->Command3D4->isVisible()) << "nothing else changes";
            continue;
        }
        EXPECT_EQ(Napis(okno->ocena), p.ocena) << p.wierzcholki;
        EXPECT_EQ(Napis(okno->zad[1]), p.n) << p.wierzcholki;
        EXPECT_EQ(Napis(okno->zad[3]), p.przekatnych) << p.wierzcholki;
        EXPECT_FALSE(okno->Command3D4->isVisible());
        EXPECT_TRUE(okno->Command3D3->isVisible());
    }
    EXPECT_GT(Piksele(0xFF0000), 500) << "the 100-gon of the last task";
}

// The story shown at the opening, and the task, leave the drill's boxes,
// its verdict, the speakers and the keys free.
TEST_F(Wielokaty, TekstyOmijajaCwiczenieIKlawisze)
{
    ASSERT_TRUE(okno->Text3->isVisible());
    okno->Command3D3_Click();
    UstawNapis(okno->zad[1], "4");
    UstawNapis(okno->zad[3], "2");
    okno->Command3D4_Click();
    ASSERT_EQ(Napis(okno->ocena), "OK");
    // ASSERT needs a function returning void and leaves only the lambda, so the test goes on after
    // a failure here.
    const auto wolne = [this](const char* tekst) {
        ASSERT_TRUE(okno->Text3->isVisible()) << tekst;
        const QRect t = okno->Text3->geometry();
        for (QWidget* w :
             std::initializer_list<QWidget*>{okno->zad[0], okno->zad[1], okno->zad[2], okno->zad[3], okno->ocena,
                                             okno->Command3D2, okno->Command3D3, okno->Image1, okno->Image2})
            EXPECT_FALSE(t.intersects(w->geometry())) << tekst << ": " << w->objectName().toStdString();
    };
    wolne("the story");
    // The story and the task share Text3, so the story is hidden first and the next check sees the
    // box as the task placed it.
    okno->Text3->hide();
    okno->zadanie_Click();
    wolne("the task");
    okno->zadanie_Click();
    // The restart leaves the drill, which frees the corner for the story.
    okno->Command3d2_Click();
    okno->teksty_Click();
    EXPECT_EQ(okno->Text3->pos(), QPoint(0, 0)) << "out of the drill the story stands at the top left";
}

TEST_F(Wielokaty, ZadaniePoAngielskuIInfoPoPolsku)
{
    Jezyk = 2;
    okno->teksty_Click();
    // The task replaces the open story in the same box; the second click hides the box and does
    // not bring the story back.
    okno->zadanie_Click();
    EXPECT_EQ(Napis(okno->Text3),
              "1) How many diagonals of a polygon with n vertices?\r\n2) What polygon has 2925 diagonals?");
    okno->zadanie_Click();
    EXPECT_FALSE(okno->Text3->isVisible());
    okno->teksty_Click();
    EXPECT_TRUE(Napis(okno->Text3)
                    .starts_with("Je\xBF"
                                 "eli"))
        << "the story stays Polish";
    // The language is put back for later tests, as it is not part of the window.
    Jezyk = 1;
}

}  // namespace
}  // namespace narvoA
