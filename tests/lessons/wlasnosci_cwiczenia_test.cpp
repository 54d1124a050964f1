// The exercises of the properties window: Start, the check on Enter with its
// verdicts and points, the worked solutions, the level, the keys of the
// answer boxes, and the exercise switch with the dots and the law choice.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "engine/liczby.h"
#include "lessons/wlasnosci/ksztalt.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "panels/tworzenie.h"
#include "okno_lekcji.h"
#include "platform/napisy.h"
#include "tekst_w_polu.h"

namespace narvoA {
namespace {

// Drives the real lesson window through its exercise mode. A test picks a law with wybor, answers
// that law's sign question where it has one, draws a task with klawisz, fills the graded Text3 box
// and sends Enter or clicks Sprawdzenie. The verdict then stands in ocena[0] and the points in
// ocena[1]. Expected answers come from okno->BiezaceZadanie, which changes with a draw, so they
// are read after klawisz. The last tests measure the layout and follow the dot timers and the
// level frame from law to law.
class Cwiczenia : public OknoLekcjiTest<wlasnosci> {
protected:
    // Answers the law's sign question and switches its exercises on.
    void Cwiczenia0()
    {
        // The sign comes first: the exercise switch is disabled until law 0 has its answer.
        Wpisz(okno->znak[1], "=");
        okno->CWICZENIA->setChecked(true);
    }
    // Serves number tasks; letter tasks keep their answer as text in Odpowiedz. It reads the
    // current task, so call it after the draw it belongs to.
    std::string Wynik() const { return FormatOgolny(okno->BiezaceZadanie.OdpowiedzLiczbowa); }
    // Kept as text because a law choice empties this box; sums go through Val instead.
    std::string Punkty() const { return Napis(okno->ocena[1]); }
};

TEST_F(Cwiczenia, PunktyTylkoZaPierwszaDobraOdpowiedz)
{
    Cwiczenia0();
    EXPECT_TRUE(okno->fr_punktacja->isVisible());
    EXPECT_TRUE(okno->Frame2->isVisible());
    EXPECT_FALSE(okno->scrol->isVisible()) << "the exercises cover the picture";
    QLineEdit* wynik = okno->Text3[3];
    // Taken before the first try, so the later comparison shows that the right second try added
    // nothing.
    const std::string przed = Punkty();

    okno->klawisz->click();
    EXPECT_FALSE(Napis(okno->Text3[0]).empty());
    EXPECT_EQ(QApplication::focusWidget(), wynik);
    // Counts as the wrong try as long as the drawn result is not 1.
    Wpisz(wynik, "1");
    Enter(wynik);
    EXPECT_EQ(Napis(okno->ocena[0]), OcenaPopraw);
    EXPECT_EQ(Napis(wynik), "") << "a wrong answer is emptied";
    Wpisz(wynik, Wynik().c_str());
    Enter(wynik);
    EXPECT_EQ(Napis(okno->ocena[0]), OcenaDobrze);
    EXPECT_TRUE(TekstSieMiesci(okno->ocena[0])) << "the verdict is read whole, not as \"ardzo dobrze\"";
    EXPECT_EQ(Punkty(), przed) << "no points after a wrong try";

    const std::string zadanie = Napis(okno->Text3[0]);
    okno->klawisz->click();
    // The trud index is one less than the level, so trud[2] is level 3. The change ends the task
    // drawn above, and a new one must be drawn before an answer can score.
    okno->trud[2]->setChecked(true);
    EXPECT_TRUE(okno->ZadanieZakonczone) << "the level closes the open task";
    okno->klawisz->click();
    Wpisz(wynik, Wynik().c_str());
    // The button grades like Enter does. The first task earned nothing, so the total of 3 comes
    // from this answer alone.
    okno->Sprawdzenie->click();
    EXPECT_EQ(Punkty(), "3") << "a right first answer at level 3";
    okno->Sprawdzenie->click();
    EXPECT_EQ(Punkty(), "3") << "a task is scored once";
}

TEST_F(Cwiczenia, LiczyKomputerPokazujeRozwiazanieBezPunktow)
{
    Cwiczenia0();
    // Set before the draw, so the task arrives already finished, with its working in boxes 1 and 2
    // and the result in box 3.
    okno->komputer->setChecked(true);
    okno->klawisz->click();
    EXPECT_TRUE(okno->ZadanieZakonczone);
    EXPECT_FALSE(Napis(okno->Text3[1]).empty());
    EXPECT_FALSE(Napis(okno->Text3[2]).empty());
    EXPECT_EQ(Napis(okno->Text3[3]), Wynik());
    const std::string przed = Punkty();
    // Checking a finished task gives neither a verdict nor points, although the box holds the
    // right result.
    okno->Sprawdzenie->click();
    EXPECT_EQ(Napis(okno->ocena[0]), "");
    EXPECT_EQ(Punkty(), przed);
    okno->komputer->setChecked(false);
    EXPECT_EQ(Napis(okno->Text3[3]), "") << "the abandoned task's boxes are emptied";
}

TEST_F(Cwiczenia, LiteryPisaneMalymiZKropka)
{
    // Law 3's exercises need no explicit switch: answering its sign turns CWICZENIA on.
    // zastosowanie[1] selects letters, zastosowanie[0] numbers.
    okno->wybor[3]->setChecked(true);
    okno->zastosowanie[1]->setChecked(true);
    Wpisz(okno->znak[56], "=");
    okno->klawisz->click();
    QLineEdit* odpowiedz = okno->Text3[13];
    EXPECT_EQ(QApplication::focusWidget(), odpowiedz);
    EXPECT_TRUE(okno->Text3[12]->isHidden()) << "letters have three boxes";
    // "15•a" typed as "15*A".
    std::string wpis = okno->BiezaceZadanie.Odpowiedz[1];
    // The answer must contain the multiplication dot, byte \x95: without it find returns npos and
    // replace throws.
    wpis.replace(wpis.find('\x95'), 1, "*");
    // The cast to unsigned char matters because toupper is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : wpis)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Wpisz(odpowiedz, wpis.c_str());
    // Compared before Enter, so this covers the key handling alone: the star has become a dot and
    // the capitals small letters while typing.
    EXPECT_EQ(Napis(odpowiedz), okno->BiezaceZadanie.Odpowiedz[1]);
    Enter(odpowiedz);
    EXPECT_EQ(Napis(okno->ocena[0]), OcenaDobrze);
    EXPECT_EQ(Punkty(), "1");
}

TEST_F(Cwiczenia, Prawo5RozwiazanieWKolumnieIStrzalkach)
{
    okno->wybor[5]->setChecked(true);
    Wpisz(okno->znak[37], "a");
    okno->CWICZENIA->setChecked(true);
    EXPECT_FALSE(okno->zegar->isActive()) << "the exercises stop the dots";
    for (Ksztalt* k : okno->image2)
        EXPECT_FALSE(k->Nieprzezroczysty());
    // With the computer solving, the draw below fills the column and the arrows at once.
    okno->komputer->setChecked(true);
    okno->klawisz->click();
    const auto& z = okno->BiezaceZadanie;
    EXPECT_EQ(Napis(okno->Text3[28]), z.tresc);
    // The task stands in box 28 and its solution runs down from box 29. With linie = 3 the answer
    // is in box 31 and box 32 is hidden; with linie = 4 the answer is in box 32.
    EXPECT_EQ(okno->Text3[32]->isHidden(), z.linie < 4);
    EXPECT_EQ(Napis(okno->Text3[28 + z.linie]), z.Odpowiedz[0]) << "the last line on show is the answer";
    // ASSERT, because the next lines dereference strzalki.
    ASSERT_TRUE(z.strzalki);
    EXPECT_EQ(Napis(okno->Text1[2]), z.strzalki->c);
    EXPECT_EQ(Napis(okno->Text2[0]), z.strzalki->opGora);

    okno->CWICZENIA->setChecked(false);
    EXPECT_TRUE(okno->zegar->isActive()) << "the demonstration runs its dots again";
}

TEST_F(Cwiczenia, WyborPrawaKonczyCwiczeniaDlaNowegoPrawa)
{
    Wpisz(okno->znak[1], "=");
    // Law 0 is answered before leaving it, so coming back below can go straight to its picture.
    okno->wybor[3]->setChecked(true);
    Wpisz(okno->znak[56], "=");
    ASSERT_TRUE(okno->CWICZENIA->isChecked());
    ASSERT_TRUE(okno->Frame2->isVisible());
    okno->wybor[0]->setChecked(true);
    EXPECT_FALSE(okno->CWICZENIA->isChecked());
    EXPECT_FALSE(okno->Frame2->isVisible()) << "law 0's demonstration has no level";
    EXPECT_TRUE(okno->scrol->isVisible());

    okno->wybor[3]->setChecked(true);
    okno->wybor[1]->setChecked(true);
    EXPECT_FALSE(okno->scrol3->isVisible()) << "an unanswered law keeps its picture hidden";
}

// The box the check reads, as the exercise flow's table gives it.
QLineEdit* Oceniane(const wlasnosci& w, int prawo, bool litery, int poziom)
{
    // Laws 0 to 4 have one fixed box for each kind of task: law 0 with numbers gives box 3, law 3
    // with letters box 13.
    if (prawo <= 4) return w.Text3[(litery ? std::array{2, 5, 9, 13, 17} : std::array{3, 4, 8, 12, 16})[prawo]];
    if (prawo <= 6) {
        // Laws 5 and 6 are graded in the last line on show, so call this after the draw. Law 5 at
        // level 1 tries box 32 and falls back to 31 when 32 is hidden; at level 2 it starts from
        // 31.
        const int ostatnie = (prawo == 5 ? 31 : 36) + (poziom == 2 ? 0 : 1);
        return w.Text3[w.Text3[ostatnie]->isHidden() ? ostatnie - 1 : ostatnie];
    }
    return w.Text3[prawo == 7 ? 22 : poziom == 1 ? 26 : 25];
}

// Five laws with two kinds of task and four with letters alone, at three levels, make 42 graded
// answers.
TEST_F(Cwiczenia, KazdePrawoIPoziomOceniaDobraOdpowiedzWEnterze)
{
    // Sign box and right answer by law number. Laws 7 and 8 ask no sign question, hence seven
    // entries and the guards on prawo below.
    const int znaki[7] = {1, 19, 8, 56, 26, 37, 38};
    const char* dobre[7] = {"=", "=", "=", "=", "=", "a", "a"};
    for (int prawo = 0; prawo <= 8; ++prawo)
        for (int litery = 0; litery < 2; ++litery) {
            if (!litery && prawo >= 5) continue;
            okno->wybor[prawo]->setChecked(true);
            if (prawo <= 4) okno->zastosowanie[litery]->setChecked(true);
            if (prawo <= 6) Wpisz(okno->znak[znaki[prawo]], dobre[prawo]);
            okno->CWICZENIA->setChecked(true);
            for (int poziom = 1; poziom <= 3; ++poziom) {
                SCOPED_TRACE("law " + std::to_string(prawo) + (litery ? " letters" : " numbers") + " level " +
                             std::to_string(poziom));
                okno->trud[poziom - 1]->setChecked(true);
                okno->klawisz->click();
                const auto& z = okno->BiezaceZadanie;
                // A letter answer may sit in either Odpowiedz slot; the first is used unless it is
                // empty.
                const std::string wynik = litery || prawo > 4
                                              ? (z.Odpowiedz[0].empty() ? z.Odpowiedz[1] : z.Odpowiedz[0])
                                              : FormatOgolny(z.OdpowiedzLiczbowa);
                QLineEdit* pole = Oceniane(*okno, prawo, litery || prawo > 4, poziom);
                EXPECT_EQ(QApplication::focusWidget(), pole);
                const double przed = Val(Punkty());
                // The text is set whole instead of typed, so this loop judges the grading and
                // leaves the key handling to the typing test.
                UstawNapis(pole, wynik);
                Enter(pole);
                EXPECT_EQ(Napis(okno->ocena[0]), OcenaDobrze) << z.tresc << " answered " << wynik;
                // A right first answer is worth its level, so three levels in a row add 1, 2 and
                // 3.
                EXPECT_EQ(Val(Punkty()), przed + poziom);
            }
        }
}

// The obliczenia index is not the law number beyond law 4: law 7 uses frame 5, law 5 frame 7 and
// law 6 frame 8. A box's position is relative to its parent, so its bottom edge is compared with
// the frame's height.
TEST_F(Cwiczenia, RamkiCwiczenNieZaslaniajaStrzalek)
{
    for (int i = 20; i <= 22; ++i)
        EXPECT_LE(Gora(okno->Text3[i]) + Wys(okno->Text3[i]), Wys(okno->obliczenia[5]))
            << "law 7's box " << i << " inside its one-row frame";
    EXPECT_GE(Gora(okno->obliczenia[7]), Gora(okno->Text1[3]) + Wys(okno->Text1[3])) << "below law 5's lower b";
    EXPECT_GE(Gora(okno->obliczenia[8]), Gora(okno->Text4) + Wys(okno->Text4)) << "below law 6's zero question";
}

TEST_F(Cwiczenia, WierszeCwiczenMieszczaZadaniaIRozwiazania)
{
    // The program's faces, and a main window 1220 pixels wide, as on a
    // 1280 × 960 screen.
    delete okno.data();
    // Sizes are in twips, 15 to a pixel: 1220 × 15 = 18300. They are set before the new window is
    // built and loaded.
    SzerokoscOkna = 18300;
    WysokoscOkna = 13800;
    okno = new wlasnosci();
    okno->Zaladuj();
    okno->show();
    QApplication::processEvents();
    const int znaki[5] = {1, 19, 8, 56, 26};
    for (int prawo = 0; prawo <= 4; ++prawo)
        for (int litery = 0; litery < 2; ++litery) {
            okno->wybor[prawo]->setChecked(true);
            okno->zastosowanie[litery]->setChecked(true);
            Wpisz(okno->znak[znaki[prawo]], "=");
            okno->CWICZENIA->setChecked(true);
            // Solved tasks put text in the working boxes too, so their widths are judged along
            // with the answer's.
            okno->komputer->setChecked(true);
            QGroupBox* ramka = okno->obliczenia[prawo];
            EXPECT_LE(Lewo(ramka) + Szer(ramka), Szer(okno->frame1[prawo]))
                << "law " << prawo << (litery ? " letters" : " numbers") << ": the row inside the law's frame";
            for (int poziom = 1; poziom <= 3; ++poziom) {
                okno->trud[poziom - 1]->setChecked(true);
                // Tasks differ from draw to draw, so many are needed to meet the wide ones: 4500
                // draws over all laws, kinds and levels.
                for (int n = 0; n < 150; ++n) {
                    okno->klawisz->click();
                    for (QLineEdit* p : okno->Text3) {
                        // Text3 can hold null entries and boxes of other laws. isVisibleTo asks
                        // about visibility within this frame, whatever its own ancestors do.
                        if (!p || p->parentWidget() != ramka || !p->isVisibleTo(ramka)) continue;
                        ASSERT_TRUE(TekstSieMiesci(p))
                            << "law " << prawo << (litery ? " letters" : " numbers") << " level " << poziom << ": \""
                            << Napis(p) << "\" in " << p->objectName().toStdString();
                    }
                }
            }
        }
}

TEST_F(Cwiczenia, PokazKropekBezPoziomu)
{
    // Laws whose exercises show the level, and how each is reached.
    struct Od {
        const char* nazwa;
        int prawo;
    };
    okno->wybor[7]->setChecked(true);
    okno->wybor[3]->setChecked(true);
    EXPECT_FALSE(okno->Frame2->isVisible()) << "law 3's question is open";
    // Three laws that show the level, each left for law 5 and for law 6, give six changes.
    for (const Od& od : {Od{"law 3 answered", 3}, Od{"law 7", 7}, Od{"law 8", 8}})
        for (int prawo : {5, 6}) {
            SCOPED_TRACE(std::string(od.nazwa) + " to law " + std::to_string(prawo));
            okno->wybor[od.prawo]->setChecked(true);
            // Typed on the first visit; on the second the sign is already answered.
            if (od.prawo == 3 && Napis(okno->znak[56]) != "=") Wpisz(okno->znak[56], "=");
            ASSERT_TRUE(okno->Frame2->isVisible());
            okno->wybor[prawo]->setChecked(true);
            // Law 5's dots run on zegar, law 6's on zegar2.
            EXPECT_TRUE((prawo == 5 ? okno->zegar : okno->zegar2)->isActive()) << "the dots run";
            EXPECT_FALSE(okno->Frame2->isVisible());
        }
}

}  // namespace
}  // namespace narvoA
