// The tasks of the rational-numbers window driven as a pupil drives them:
// own numbers typed into the boxes, the check and its points, the marker
// runs of a demonstration, the equations, and the hand-over from the
// properties lesson. The timers' ticks are run by hand.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "komunikaty_lekcji.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/rownania.h"
#include "lessons/ujemne/z_wlasnosci.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "panels/tworzenie.h"
#include "platform/przycisk.h"
#include "piksele.h"
#include "tekst_w_polu.h"
#include "ujemne_okno.h"

namespace narvoA {
namespace {

// The fixture adds the pupil's moves to UjemneTest. Its helpers work on okno, so a test must open
// the window first, through Otworz or by taking it from JednoOkno.
class ZadaniaUjemnychTest : public UjemneTest {
protected:
    void TearDown() override
    {
        // The law hook is global: the lambda in LiteroweZadanieOcenianeWObuFormach would go on
        // answering 10 in later tests of the same process, so it is cleared here.
        WybranePrawoWlasnosci = nullptr;
        UjemneTest::TearDown();
    }
    void Otworz()
    {
        // The base name is needed because this method hides it; a bare Otworz() would call itself
        // without end.
        UjemneTest::Otworz();
        // The boxes' focus events come only to the active window.
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    }
    // Typing goes in at the cursor and replaces selected text only, so for a box that already
    // holds something the result also depends on what its focus handling selects.
    void Pisz(QLineEdit* pole, const char* tekst)
    {
        pole->setFocus();
        QTest::keyClicks(pole, tekst);
    }
    void Enter(QLineEdit* pole) { QTest::keyClick(pole, Qt::Key_Return); }
    // A timer the handlers started ticks once.
    void Tik(int numer)
    {
        // The check proves that a handler really started the run. When it fails, only this helper
        // is left: the tick is skipped and the calling test goes on. numer counts from 1 as
        // zegar_Timer does, while zegary counts from 0, so Tik(3) looks at zegary[2].
        ASSERT_TRUE(okno->zegary[numer - 1]->isActive()) << "zegar" << numer;
        okno->zegar_Timer(numer);
    }
    // The task's runs and Next steps until none is left: the first active
    // timer ticks, else Next is pressed.
    void DoKonca()
    {
        // Each pass makes one tick or one press. The limit of 40 keeps a run that never ends from
        // hanging the test; the caller's check for "Start" then fails instead.
        for (int krok = 0; krok < 40; ++krok) {
            bool tik = false;
            // The search stops at the lowest active timer because a tick may stop its own timer or
            // start another, so the next pass has to look again from the beginning.
            for (int n = 1; n <= 8; ++n)
                if (okno->zegary[n - 1]->isActive()) {
                    okno->zegar_Timer(n);
                    tik = true;
                    break;
                }
            // Next is pressed only when no timer is active, and any other caption ends the loop.
            // Pressing the button at "Start" would open a new task.
            if (!tik && Tekst(okno->klawisz) == NapisDalej)
                okno->klawisz_Click();
            else if (!tik)
                break;
        }
    }
    // typ is the index of the task: 0 comparison, 1 addition, 2 subtraction, 3 multiplication, 4
    // division, 5 equations with an absolute value. A test of the demonstration sets cwicz itself
    // and leaves CWICZENIA off.
    void Cwiczenia(int typ)
    {
        okno->CWICZENIA->setChecked(true);
        okno->cwicz[typ]->setChecked(true);
    }
    // A reference to the window's shared state, not a copy: values read after a click or a tick
    // are those the handlers have just written.
    StanUjemnych& s = StanOknaUjemnych();
};

TEST_F(ZadaniaUjemnychTest, WlasnaParaPorownaniaOcenionaIPunktowana)
{
    Otworz();
    Cwiczenia(0);
    Pisz(okno->licz_ba[0], "4");
    Pisz(okno->licz_ba[1], "-6");
    Pisz(okno->znak, "<");
    Enter(okno->znak);
    EXPECT_EQ(Tekst(okno->ocena[0]), "Popraw");
    // A wrong answer starts the marker run too, so the pupil sees where the numbers lie before
    // trying again.
    Tik(1);
    // The markers move ten steps to the unit and their indexes cross those of the boxes: 4 from
    // licz_ba[0] puts suwak[1] at 40, and -6 from licz_ba[1] puts suwak[0] at -60.
    EXPECT_EQ(okno->suwak[1]->value(), 40);
    EXPECT_EQ(okno->suwak[0]->value(), -60);
    Pisz(okno->znak, ">");
    okno->Sprawdzenie_Click();
    EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->ocena[1]), "0");  // a wrong try came first
    Tik(1);
    EXPECT_TRUE(okno->CWICZENIA->isChecked());

    // A new own pair answered right at once scores 1 at any level.
    okno->trud[1]->setChecked(true);
    // The box takes an expression, not just a number: |-5| is worth 5, which makes "=" the right
    // sign.
    Pisz(okno->licz_ba[0], "|-5|");
    Pisz(okno->licz_ba[1], "5");
    Pisz(okno->znak, "=");
    okno->Sprawdzenie_Click();
    EXPECT_EQ(Tekst(okno->ocena[1]), "1");
    okno->Sprawdzenie_Click();  // no task open any more
    EXPECT_EQ(Tekst(okno->ocena[1]), "1");
}

// The pupil's numbers take either decimal sign, whatever the system's.
TEST_F(ZadaniaUjemnychTest, WlasneLiczbyZKazdymZnakiemDziesietnym)
{
    // The separator is shared by the whole program, so the old one is kept and put back in the
    // last line. A fatal ASSERT written directly in this body would return before that line.
    const std::string separator = SeparatorDziesietny;
    Otworz();
    Cwiczenia(0);
    for (const char* systemowy : {",", "."}) {
        SeparatorDziesietny = systemowy;
        Pisz(okno->licz_ba[0], "0,5");
        Pisz(okno->licz_ba[1], "0.25");
        // The text must stay as typed, comma and point side by side; only its value is worked out,
        // so 0,5 > 0.25 holds under both settings.
        EXPECT_EQ(Tekst(okno->licz_ba[0]) + " " + Tekst(okno->licz_ba[1]), "0,5 0.25") << systemowy;
        Pisz(okno->znak, ">");
        okno->Sprawdzenie_Click();
        EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze") << systemowy;
        // The right answer's run is ticked through before the second pass types a new pair.
        Tik(1);
    }
    SeparatorDziesietny = separator;
}

TEST_F(ZadaniaUjemnychTest, PorownaniePoziomu2DalejDopieroPoDobrejOdpowiedzi)
{
    Otworz();
    okno->trud[1]->setChecked(true);
    Cwiczenia(0);
    okno->klawisz_Click();
    // cwicz[3] stands in for the locked choices here: it stays disabled from Start until the
    // second run is over, even after the right answer.
    EXPECT_FALSE(okno->cwicz[3]->isEnabled());
    Tik(1);
    EXPECT_EQ(Tekst(okno->klawisz), NapisDalej);
    // The number is kept now because the second run replaces LiczbaGorna with its absolute value.
    // If -7 is drawn, LiczbaGorna becomes 7 while the label reads "|-7|", and both checks below
    // need the old -7.
    const double gorna = s.LiczbaGorna;
    okno->klawisz_Click();  // Next before the answer only shows the labels
    EXPECT_FALSE(okno->zegary[0]->isActive());
    // This picks a wrong sign whatever was drawn: ">" when "<" is right, and "<" when ">" or "="
    // is right.
    UstawNapis(okno->znak, s.ZnakPoprawny == "<" ? ">" : "<");
    okno->Sprawdzenie_Click();
    EXPECT_EQ(Tekst(okno->ocena[0]), "Popraw");
    UstawNapis(okno->znak, s.ZnakPoprawny);
    okno->Sprawdzenie_Click();
    EXPECT_FALSE(okno->cwicz[3]->isEnabled());  // the second run is still due
    okno->klawisz_Click();
    EXPECT_EQ(s.LiczbaGorna, std::abs(gorna));
    Tik(1);
    EXPECT_EQ(Tekst(okno->klawisz), "Start");
    EXPECT_TRUE(okno->cwicz[3]->isEnabled());
    EXPECT_EQ(Tekst(okno->suw_text[1]), "|" + ujemne_liczby::Tekst(gorna) + "|");
    EXPECT_EQ(Tekst(okno->ocena[1]), "0");
}

TEST_F(ZadaniaUjemnychTest, EtykietaPrzesunieciaPokazujeCalyTekst)
{
    Otworz();
    okno->cwicz[1]->setChecked(true);
    Pisz(okno->text_liczba[0], "-5");
    Pisz(okno->text_liczba[1], "13");
    Enter(okno->text_liczba[1]);
    Tik(1);
    QLineEdit* etykieta = okno->przesuw_text[0];
    // The check is fatal because the text and position checks below say something only about a
    // label that is shown.
    ASSERT_FALSE(etykieta->isHidden());
    EXPECT_TRUE(etykieta->text().startsWith("13"));
    EXPECT_TRUE(TekstSieMiesci(etykieta));
    EXPECT_TRUE(PokazujePoczatek(*etykieta));
    // It still starts where the lower value label starts.
    EXPECT_EQ(etykieta->x(), okno->suw_text[0]->x());
}

TEST_F(ZadaniaUjemnychTest, ZablokowanyTypZadaniaMaSzaryNapis)
{
    Otworz();
    Cwiczenia(0);
    okno->klawisz_Click();
    QWidget* typ = okno->cwicz[3];
    ASSERT_FALSE(typ->isEnabled());
    EXPECT_EQ(PikseleNapisu(typ), 0);
    // The same widget is counted again when enabled. Without this half, a count of 0 could also
    // mean that the caption was not found at all.
    typ->setEnabled(true);
    EXPECT_GT(PikseleNapisu(typ), 0);
}

TEST_F(ZadaniaUjemnychTest, DemonstracjaDodawaniaKrokPoKroku)
{
    Otworz();
    okno->cwicz[1]->setChecked(true);
    Pisz(okno->text_liczba[0], "-5");
    // The button stays hidden while the second operand is missing; Enter in that box completes the
    // task -5 + 2 and brings it out.
    EXPECT_TRUE(okno->klawisz->isHidden());
    Pisz(okno->text_liczba[1], "2");
    Enter(okno->text_liczba[1]);
    EXPECT_FALSE(okno->klawisz->isHidden());
    Tik(1);
    // The first run takes both markers to the first operand, -5. The second then moves suwak[1]
    // alone by the 2 being added, from -50 to -30.
    EXPECT_EQ(okno->suwak[0]->value(), -50);
    EXPECT_EQ(okno->suwak[1]->value(), -50);
    EXPECT_EQ(Tekst(okno->klawisz), NapisDalej);
    EXPECT_FALSE(okno->przesuw_text[0]->isHidden());
    EXPECT_TRUE(okno->przesuw_text[0]->text().startsWith("2"));
    EXPECT_FALSE(okno->trud[0]->isEnabled());

    okno->klawisz_Click();
    Tik(2);
    EXPECT_EQ(okno->suwak[1]->value(), -30);
    // Five dark counters stand for -5. Each tick of timer 3 cancels one of them against the 2, so
    // the count goes 5, 4, 3.
    EXPECT_EQ(Ciemne(), 5);
    EXPECT_EQ(Tekst(okno->text_liczba[2]), "-(5-2)");
    EXPECT_EQ(Tekst(okno->suw_text[1]), "-3");

    okno->klawisz_Click();
    Tik(3);
    EXPECT_EQ(Ciemne(), 4);
    Tik(3);
    EXPECT_EQ(Ciemne(), 3);
    EXPECT_EQ(Tekst(okno->klawisz), NapisDalej);
    // Timer 3 is still active although the button already says Next. This extra tick, with nothing
    // left to cancel, stops it, writes the result and gives the choices back.
    Tik(3);
    EXPECT_FALSE(okno->zegary[2]->isActive());
    EXPECT_EQ(Tekst(okno->text_liczba[3]), "-3");
    EXPECT_EQ(Tekst(okno->klawisz), "Start");
    EXPECT_TRUE(okno->trud[0]->isEnabled());
    EXPECT_TRUE(okno->cwicz[2]->isEnabled());
}

TEST_F(ZadaniaUjemnychTest, LicznikiDochodzaDoDwudziestu)
{
    Otworz();
    okno->cwicz[1]->setChecked(true);
    Pisz(okno->text_liczba[0], "15");
    Pisz(okno->text_liczba[1], "5");
    Enter(okno->text_liczba[1]);
    Tik(1);
    okno->klawisz_Click();
    Tik(2);
    okno->klawisz_Click();
    // The number of ticks is left open, so the loop follows the timer and not Tik, which would
    // fail once the timer has stopped. The limit of 8 ends the loop if it never does, and the
    // isActive check below reports that.
    for (int i = 0; i < 8 && okno->zegary[2]->isActive(); ++i)
        okno->zegar_Timer(3);
    EXPECT_EQ(Jasne(), 20);
    EXPECT_FALSE(okno->zegary[2]->isActive());
    EXPECT_EQ(Tekst(okno->text_liczba[3]), "20");
}

TEST_F(ZadaniaUjemnychTest, MnozenieBezZadaniaNieDajeOceny)
{
    Otworz();
    Cwiczenia(3);
    // 0 is the answer that could pass by chance, since it might match a product that was never
    // set. With no task open the check must give neither mark nor points.
    UstawNapis(okno->text_liczba[3], "0");
    okno->Sprawdzenie_Click();
    EXPECT_EQ(Tekst(okno->ocena[0]), "");
    EXPECT_EQ(Tekst(okno->ocena[1]), "0");
}

TEST_F(ZadaniaUjemnychTest, WlasneIlorazyIIloczynyDokladnie)
{
    SeparatorDziesietny = ",";
    Otworz();
    Cwiczenia(4);
    Pisz(okno->text_liczba[0], "1");
    Pisz(okno->text_liczba[1], "8");
    Pisz(okno->text_liczba[3], "0,125");
    Enter(okno->text_liczba[3]);
    EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->ocena[1]), "1");

    okno->cwicz[3]->setChecked(true);
    // In double arithmetic 0.1 * 0.2 gives 0.020000000000000004, so a plain comparison with 0,02
    // would reject the right answer. The quotient 1 : 8 = 0,125 above has no such remainder.
    Pisz(okno->text_liczba[0], "0,1");
    Pisz(okno->text_liczba[1], "0,2");
    Pisz(okno->text_liczba[3], "0,02");
    Enter(okno->text_liczba[3]);
    EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
}

TEST_F(ZadaniaUjemnychTest, DzieleniePrzezZeroIZleWyrazenie)
{
    ZapisKomunikatow komunikaty;
    Otworz();
    Cwiczenia(4);
    Pisz(okno->text_liczba[0], "5");
    Pisz(okno->text_liczba[1], "0");
    Pisz(okno->text_liczba[3], "1");
    Enter(okno->text_liczba[3]);
    // Fatal, because the next line reads teksty[0]. A zero divisor brings a message and leaves the
    // mark empty: the task is refused, not judged.
    ASSERT_EQ(komunikaty.teksty.size(), 1u);
    EXPECT_EQ(komunikaty.teksty[0], "Dzielnik musi by\xE6 r\xF3\xBFny od zera. Popraw.");
    EXPECT_EQ(Tekst(okno->ocena[0]), "");

    // Level 2: an empty divisor is a bad expression, reported once.
    okno->trud[1]->setChecked(true);
    okno->klawisz_Click();
    Pisz(okno->text_liczba[0], "6");
    Enter(okno->text_liczba[0]);
    Enter(okno->text_liczba[0]);
    // One message from the zero divisor and one for each of the two Enters make 3.
    EXPECT_EQ(komunikaty.teksty.size(), 3u);

    // The bad expression is marked as a wrong try, where the zero divisor above got no mark.
    EXPECT_EQ(Tekst(okno->ocena[0]), "Popraw");
}

TEST_F(ZadaniaUjemnychTest, WlasneRownanieWDemonstracji)
{
    Otworz();
    okno->cwicz[5]->setChecked(true);
    Pisz(okno->licz_ba[1], "4");
    // Nothing is typed into the sign box, and the solution below shows that the task was taken as
    // |x| = 4. Its two roots put suwak[1] at -40 and suwak[0] at 40.
    Enter(okno->znak);
    Tik(1);
    EXPECT_EQ(okno->suwak[1]->value(), -40);
    EXPECT_EQ(okno->suwak[0]->value(), 40);
    EXPECT_EQ(Tekst(okno->text_war_bez[1]), "x = -4  or  x = 4");
    EXPECT_EQ(Tekst(okno->klawisz), "Start");

    // |x| < 0 has no solution: the message, no run, every choice back.
    UstawNapis(okno->licz_ba[1], "");
    Pisz(okno->licz_ba[1], "0");
    Pisz(okno->znak, "<");
    // The typed sign must stand alone in the box, not beside the one that was there before.
    EXPECT_EQ(Tekst(okno->znak), "<");
    Enter(okno->znak);
    // The literal is split after \xEA because a hex escape swallows every hex digit that follows,
    // and the "d" of "dna" is one.
    EXPECT_EQ(Tekst(okno->text_war_bez[1]),
              "Warto\x9C\xE6 bezwzgl\xEA"
              "dna liczby jest zawsze nieujemna.");
    EXPECT_FALSE(okno->zegary[0]->isActive());
    EXPECT_FALSE(s.AnimacjaTrwa);
    EXPECT_TRUE(okno->CWICZENIA->isEnabled());
    EXPECT_TRUE(okno->trud[2]->isEnabled());
    EXPECT_TRUE(okno->cwicz[0]->isEnabled());
}

TEST_F(ZadaniaUjemnychTest, RownanieCwiczenieObieKolejnosciIWielkieLitery)
{
    Otworz();
    Cwiczenia(5);
    okno->klawisz_Click();
    const std::string c = ujemne_liczby::Tekst(ujemne_liczby::Wartosc(s.OdpowiedzDruga));
    const std::string z = s.ZnakZadania;
    const std::string odpowiedz = z == "="   ? "X = " + c + " LUB x = -" + c
                                  : z == ">" ? "x > " + c + " lub X < -" + c
                                             : "x < " + c + " I x > -" + c;
    // Wrong whatever was drawn: even for |x| = 1 it names only one of the two roots.
    UstawNapis(okno->text_war_bez[1], "x = 1");
    Enter(okno->text_war_bez[1]);
    EXPECT_EQ(Tekst(okno->ocena[0]), "Popraw");
    UstawNapis(okno->text_war_bez[1], odpowiedz);
    Enter(okno->text_war_bez[1]);
    EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze") << odpowiedz;
    EXPECT_EQ(Tekst(okno->ocena[1]), "0");
}

// A click on the answer line keeps its "?" selected, so the typed answer
// replaces it: whether the click brings the focus or Start gave it already.
TEST_F(ZadaniaUjemnychTest, KlikniecieWOdpowiedzZastepujePytajnik)
{
    Otworz();
    Cwiczenia(5);
    for (const bool fokusPoStarcie : {true, false}) {
        SCOPED_TRACE(fokusPoStarcie ? "the line has the focus" : "the click brings the focus");
        okno->klawisz_Click();
        QLineEdit* odpowiedz = okno->text_war_bez[1];
        ASSERT_EQ(Tekst(odpowiedz), "?");
        if (fokusPoStarcie) {
            ASSERT_TRUE(odpowiedz->hasFocus());
            ASSERT_EQ(odpowiedz->selectedText(), QStringLiteral("?"));
        } else {
            // The second pass takes the focus away, so that the click has to bring it back; the
            // first pass clicks a line that already has it.
            okno->klawisz->setFocus();
        }
        const std::string c = ujemne_liczby::Tekst(ujemne_liczby::Wartosc(s.OdpowiedzDruga));
        const std::string z = s.ZnakZadania;
        const std::string tekst = z == "="   ? "x = " + c + " lub x = -" + c
                                  : z == ">" ? "x > " + c + " lub x < -" + c
                                             : "x < " + c + " i x > -" + c;
        // The click lands near the right end of the line. An ordinary line edit would drop the
        // selection there and set the cursor, and the typed answer would then be added to the "?"
        // instead of replacing it.
        QTest::mouseClick(odpowiedz, Qt::LeftButton, {}, QPoint(odpowiedz->width() - 4, odpowiedz->height() / 2));
        ASSERT_TRUE(odpowiedz->hasFocus());
        QTest::keyClicks(odpowiedz, QString::fromLatin1(tekst.c_str()));
        EXPECT_EQ(Tekst(odpowiedz), tekst);
        Enter(odpowiedz);
        EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
        // The run has to finish, because the next pass needs the button back at "Start" to draw
        // another task.
        DoKonca();  // the marker run of the right answer
    }
}

TEST_F(ZadaniaUjemnychTest, OdejmowanieCwiczeniePrzepisaneNaDodawanie)
{
    Otworz();
    Cwiczenia(2);
    okno->klawisz_Click();
    const std::string odjemna = Tekst(okno->liczba_ujemna[0]);
    EXPECT_EQ(odjemna, ujemne_liczby::Tekst(s.LiczbaGorna));
    EXPECT_EQ(Tekst(okno->text_liczba[0]), "");
    Pisz(okno->text_liczba[3], ujemne_liczby::Tekst(s.Suma).c_str());
    Enter(okno->text_liczba[3]);
    EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
    EXPECT_EQ(Tekst(okno->ocena[1]), "1");
    // Only the right answer fills in the addition: the minuend, until now shown in
    // liczba_ujemna[0] alone, appears in text_liczba[0], with LiczbaB beside it as the number to
    // add.
    EXPECT_EQ(Tekst(okno->text_liczba[0]), odjemna);
    EXPECT_EQ(Tekst(okno->text_liczba[1]), ujemne_liczby::WNawiasie(s.LiczbaB));
    Tik(1);
    // The exercise goes from timer 1 straight to timer 4 with no press of Next between them. The
    // axis scale depends on the task, so the expected position is computed with SkalaOsi.
    Tik(4);
    EXPECT_EQ(okno->suwak[1]->value(), ujemne_liczby::Pozycja(s.Suma, s.SkalaOsi));
    EXPECT_EQ(Tekst(okno->text_liczba[2]), s.ZapisPosredni);
    EXPECT_TRUE(okno->CWICZENIA->isChecked());
    EXPECT_TRUE(okno->cwicz[0]->isEnabled());
}

// |x+a| < c or > c shown in three runs: the markers at -c and c, shifted
// onto the solutions, then the sweep of the solution set.
TEST_F(ZadaniaUjemnychTest, NierownoscPoziomu2WTrzechBiegach)
{
    Otworz();
    okno->trud[1]->setChecked(true);
    okno->cwicz[5]->setChecked(true);
    std::uint32_t ziarno = 1;
    // The comma sets the seed and then draws the equation it yields, passing over seeds that give
    // "=", because only an inequality has the third run.
    while (UstawZiarnoLosowe(ziarno), ujemne_liczby::LosujRownanie(2).ZnakZadania == "=")
        ++ziarno;
    // The trial draw has used up random numbers, so the seed is set again; Start then draws the
    // very task that was just examined.
    UstawZiarnoLosowe(ziarno);
    okno->klawisz_Click();
    Tik(1);
    // After the first run LiczbaGorna holds -c, hence the minus. For |x+2| < 5 the markers stand
    // at 5 and -5, and the shift by a = 2 takes them to 3 and -7.
    const double a = s.Przesuniecie, c = -s.LiczbaGorna;
    EXPECT_EQ(okno->suwak[0]->value(), ujemne_liczby::Pozycja(c, 1));
    EXPECT_EQ(Tekst(okno->text_war_bez[1]), s.Rozwiazanie1);
    EXPECT_EQ(Tekst(okno->klawisz), NapisDalej);
    EXPECT_FALSE(okno->przesuw_text[1]->isHidden());

    okno->klawisz_Click();
    Tik(6);
    EXPECT_EQ(okno->suwak[0]->value(), ujemne_liczby::Pozycja(c - a, 1));
    EXPECT_EQ(okno->suwak[1]->value(), ujemne_liczby::Pozycja(-c - a, 1));
    EXPECT_EQ(Tekst(okno->klawisz), NapisDalej);

    okno->klawisz_Click();
    Tik(5);
    // For "<" the markers change places and so sweep the segment between the solutions, -7 to 3 in
    // the example. For ">" they run outwards to the ends of the axis, 200 steps or 20 units from
    // zero.
    if (s.ZnakZadania == "<") {
        EXPECT_EQ(okno->suwak[0]->value(), ujemne_liczby::Pozycja(-c - a, 1));
        EXPECT_EQ(okno->suwak[1]->value(), ujemne_liczby::Pozycja(c - a, 1));
    } else {
        EXPECT_EQ(okno->suwak[0]->value(), 200);
        EXPECT_EQ(okno->suwak[1]->value(), -200);
    }
    EXPECT_EQ(Tekst(okno->text_war_bez[2]), s.Rozwiazanie2);
    EXPECT_EQ(Tekst(okno->klawisz), "Start");
    EXPECT_FALSE(s.AnimacjaTrwa);
    EXPECT_TRUE(okno->trud[0]->isEnabled());
}

// Every drawn demonstration, of each type at each level, runs through its
// Next steps back to Start with every choice given back.
TEST_F(ZadaniaUjemnychTest, KazdaDemonstracjaWracaDoStartu)
{
    Otworz();
    for (int typ = 0; typ < 6; ++typ)
        for (int poziom = 0; poziom < 3; ++poziom)
            for (std::uint32_t ziarno = 1; ziarno <= 6; ++ziarno) {
                okno->trud[poziom]->setChecked(true);
                okno->cwicz[typ]->setChecked(true);
                // The seed is set right before Start, so the type, level and seed named in the
                // trace are enough to repeat a failing task.
                UstawZiarnoLosowe(ziarno);
                okno->klawisz_Click();
                DoKonca();
                SCOPED_TRACE(testing::Message() << "typ " << typ << " poziom " << poziom + 1 << " ziarno " << ziarno);
                EXPECT_EQ(Tekst(okno->klawisz), "Start");
                EXPECT_FALSE(s.AnimacjaTrwa);
                EXPECT_TRUE(okno->trud[0]->isEnabled());
                EXPECT_TRUE(okno->cwicz[0]->isEnabled());
                EXPECT_TRUE(okno->CWICZENIA->isEnabled());
                EXPECT_FALSE(okno->CWICZENIA->isChecked());
            }
}

// Every drawn exercise answered right at once scores its level and, after
// its runs and Next steps, gives every choice back.
TEST_F(ZadaniaUjemnychTest, KazdeCwiczenieDobrzeRozwiazaneKonczySie)
{
    Otworz();
    okno->CWICZENIA->setChecked(true);
    for (int typ = 0; typ < 6; ++typ) {
        int suma = 0;  // a new type restarts the score, a new level does not
        for (int poziom = 0; poziom < 3; ++poziom) {
            if (poziom == 1 && typ >= 1 && typ <= 4) continue;  // the pupil writes the operands there
            okno->trud[poziom]->setChecked(true);
            okno->cwicz[typ]->setChecked(true);
            for (std::uint32_t ziarno = 1; ziarno <= 4; ++ziarno) {
                SCOPED_TRACE(testing::Message() << "typ " << typ << " poziom " << poziom + 1 << " ziarno " << ziarno);
                UstawZiarnoLosowe(ziarno);
                okno->klawisz_Click();
                // Some tasks show a marker run before the answer, as comparison at level 2 does,
                // and others do not, so the tick is conditional where Tik would fail.
                if (okno->zegary[0]->isActive()) okno->zegar_Timer(1);
                if (typ == 0) {
                    UstawNapis(okno->znak, s.ZnakPoprawny);
                } else if (typ <= 2) {
                    UstawNapis(okno->text_liczba[3], ujemne_liczby::Tekst(s.Suma));
                } else if (typ <= 4) {
                    const double r = typ == 3 ? s.Iloczyn : s.Iloraz;
                    // A result of zero is answered in box 2 and any other in box 3.
                    UstawNapis(okno->text_liczba[r != 0 ? 3 : 2], ujemne_liczby::Tekst(r));
                } else {
                    const std::string& f = poziom == 0 ? s.FormyRozwiazania1 : s.FormyRozwiazania2;
                    UstawNapis(okno->text_war_bez[poziom == 0 ? 1 : 2], f.substr(0, f.find('!')));
                }
                okno->Sprawdzenie_Click();
                EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
                // Four tasks at each level add up to 4 + 8 + 12 = 24 points for a type, or 4 + 12
                // = 16 where level 2 is left out.
                suma += poziom + 1;
                EXPECT_EQ(Tekst(okno->ocena[1]), std::to_string(suma));
                DoKonca();
                EXPECT_EQ(Tekst(okno->klawisz), "Start");
                EXPECT_FALSE(s.AnimacjaTrwa);
                EXPECT_TRUE(okno->CWICZENIA->isChecked());
                EXPECT_TRUE(okno->CWICZENIA->isEnabled());
                EXPECT_TRUE(okno->trud[0]->isEnabled());
                EXPECT_TRUE(okno->cwicz[0]->isEnabled());
            }
        }
    }
}

TEST_F(ZadaniaUjemnychTest, PrawoDziesiateArytmetycznie)
{
    PokazUjemneDlaPrawa(10, true);
    // The call above has opened the window without Otworz, so okno must be pointed at the single
    // instance before the helpers or the checks use it.
    okno = &JednoOkno<ujemne>();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->cwicz[0]->isChecked());
    EXPECT_TRUE(okno->trud[2]->isChecked());
    EXPECT_TRUE(okno->Opt[1]->isChecked());
    // The casts give the list one element type; without them frames of different classes could not
    // stand in one braced list.
    for (QWidget* w : {static_cast<QWidget*>(okno->Frame1), static_cast<QWidget*>(okno->Frame2),
                       static_cast<QWidget*>(okno->Frame4)})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(okno->licz_ba[1]->isHidden());
    EXPECT_EQ(okno->Tryb(), TrybUruchomienia::InnePrawo);  // no properties lesson open
}

// The properties lesson's law choice reaches the letter tasks; with the law
// 9 of a plain letter and an inequality, Start and three Next presses.
TEST_F(ZadaniaUjemnychTest, LiteroweZadanieDodawaniaZLekcjiWlasnosci)
{
    QPointer<wlasnosci> w = new wlasnosci();
    w->wybor[9]->setChecked(true);
    w->zastosowanie[1]->setChecked(true);
    w->cwicz9();
    okno = &JednoOkno<ujemne>();
    EXPECT_EQ(okno->Tryb(), TrybUruchomienia::MonotonicznoscDodawania);
    EXPECT_TRUE(okno->cwicz[5]->isChecked());
    EXPECT_TRUE(okno->trud[0]->isChecked());
    // The left side of a letter task is an expression, so its box is twice as wide, and it must
    // still end where the sign begins, within a pixel.
    EXPECT_DOUBLE_EQ(Szer(okno->licz_ba[0]), 2 * Szer(okno->text_liczba[0]));
    EXPECT_NEAR(Lewo(okno->licz_ba[0]) + Szer(okno->licz_ba[0]), Lewo(okno->znak), 1);
    EXPECT_FALSE(okno->text_war_bez[2]->isHidden());

    std::uint32_t ziarno = 1;
    for (;; ++ziarno) {
        UstawZiarnoLosowe(ziarno);
        const ujemne_liczby::ZadanieLiterowe z = ujemne_liczby::LosujZadanieDodawania();
        // A minus before the letter or an "=" would not fit the fixed series of ticks and presses
        // below, so seeds are tried until neither turns up.
        if (z.Litera[0] != '-' && z.ZnakZadania != "=") break;
    }
    UstawZiarnoLosowe(ziarno);
    okno->klawisz_Click();
    Tik(1);
    const double c = ujemne_liczby::Wartosc(s.OdpowiedzDruga);
    EXPECT_EQ(okno->suwak[0]->value(), ujemne_liczby::Pozycja(c, 1));
    EXPECT_EQ(Tekst(okno->suw_text[0]), s.WyrazenieZadania);
    EXPECT_EQ(Tekst(okno->klawisz), NapisDalej);

    okno->klawisz_Click();
    EXPECT_NE(Tekst(okno->text_war_bez[1]).find(s.OdpowiedzDruga), std::string::npos);
    EXPECT_FALSE(okno->przesuw_text[0]->isHidden());
    okno->klawisz_Click();
    Tik(7);
    // The boundary is the right side less the shift: a + 3 < 5 gives 5 - 3 = 2.
    const int granica = ujemne_liczby::Pozycja(c - s.Przesuniecie, 1);
    EXPECT_EQ(okno->suwak[1]->value(), granica);
    okno->klawisz_Click();
    EXPECT_EQ(Tekst(okno->klawisz), "Start");
    // The button already says "Start" while the last sweep is still to tick. It leaves suwak[1] on
    // the boundary and sends suwak[0] to one end of the axis; which end depends on the sign, hence
    // the absolute value.
    Tik(8);
    EXPECT_EQ(okno->suwak[1]->value(), granica);
    EXPECT_EQ(std::abs(okno->suwak[0]->value()), 200);

    // The law no longer chosen: Next presses do nothing.
    w->wybor[3]->setChecked(true);
    EXPECT_EQ(okno->Tryb(), TrybUruchomienia::InnePrawo);
    delete w.data();
    // The hook must outlive the lesson: once the lesson is deleted it answers -1, for no law, and
    // does not reach into the destroyed object.
    EXPECT_EQ(WybranePrawoWlasnosci(), -1);
}

// The properties lesson's Start hands law 9 over; coming back and pressing
// Start again applies the preset again.
TEST_F(ZadaniaUjemnychTest, StartLekcjiWlasnosciPonawiaUstawienia)
{
    QPointer<wlasnosci> w = new wlasnosci();
    w->Zaladuj();
    w->wybor[9]->setChecked(true);
    w->zastosowanie[0]->setChecked(true);
    w->CWICZENIA->setChecked(true);
    // No task has been run in the properties lesson, so the state its Start needs for the
    // hand-over is set by hand.
    w->ZadanieZakonczone = true;
    w->klawisz_Click();
    okno = &JednoOkno<ujemne>();
    ASSERT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->cwicz[0]->isChecked());
    EXPECT_TRUE(okno->trud[2]->isChecked());
    EXPECT_TRUE(okno->Opt[0]->isChecked());
    // The level is changed so that the second Start has something to put back; without this the
    // check of trud[2] would pass even if no preset were applied.
    okno->trud[0]->setChecked(true);
    w->ZadanieZakonczone = true;  // as its activation leaves it
    w->klawisz_Click();
    EXPECT_TRUE(okno->trud[2]->isChecked());
    EXPECT_TRUE(okno->Frame1->isHidden());
    delete w.data();
}

TEST_F(ZadaniaUjemnychTest, LiteroweZadanieOcenianeWObuFormach)
{
    // The lambda plays the part of an open properties lesson with law 10 chosen.
    WybranePrawoWlasnosci = [] { return 10; };
    PokazUjemneDlaPrawa(10, false);
    okno = &JednoOkno<ujemne>();
    okno->CWICZENIA->setChecked(true);
    okno->klawisz_Click();
    // Fatal, because insert(1, " ") further down throws on an empty string.
    ASSERT_FALSE(s.FormaOdwrocona.empty());
    QLineEdit* pole = okno->text_war_bez[s.ZadanieWprost.empty() ? 2 : 3];
    EXPECT_EQ(okno->text_war_bez[3]->isHidden(), s.ZadanieWprost.empty());
    UstawNapis(pole, "a>12345");
    okno->Sprawdzenie_Click();
    EXPECT_EQ(Tekst(okno->ocena[0]), "Popraw");
    std::string zOdstepami = s.FormaOdwrocona;
    // A space behind the first character must not cost the pupil the mark.
    zOdstepami.insert(1, " ");
    UstawNapis(pole, zOdstepami);
    okno->Sprawdzenie_Click();
    EXPECT_EQ(Tekst(okno->ocena[0]), "Bardzo dobrze");
}

}  // namespace
}  // namespace narvoA
