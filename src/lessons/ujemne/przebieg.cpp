// The task flow of the rational-numbers lesson: the Start / Next button and
// the levels. The press decides and prepares; the generators, the check and
// the animations of the number line do the work.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "common/tablice.h"
#include "engine/tekst.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/widocznosc.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace ujemne_kontrolki;

// Looks from the highest button down, so level 1 is also the answer when none is checked.
int ujemne::Poziom() const
{
    return trud[2]->isChecked() ? 3 : trud[1]->isChecked() ? 2 : 1;
}

// The exercise box is switched along with the levels, so neither the mode nor the level can change
// under a running task. The task types have their own switch in WlaczTypy, and callers that need
// both must call both.
void ujemne::WlaczPoziomy(bool wlacz)
{
    CWICZENIA->setEnabled(wlacz);
    for (QRadioButton* r : trud)
        r->setEnabled(wlacz);
}

void ujemne::WlaczTypy(bool wlacz)
{
    for (QRadioButton* r : cwicz)
        r->setEnabled(wlacz);
}

void ujemne::UstawDalej()
{
    UstawFaze(FazaZadania::Dalej);
    WlaczPoziomy(false);
}

void ujemne::UstawStart()
{
    UstawFaze(FazaZadania::Start);
    WlaczPoziomy(true);
}

// The two numbers in the state and the two sliders show the same thing, so they are reset
// together; zeroing one alone would leave the line out of step with the next task.
void ujemne::ZerujOs()
{
    s_.LiczbaGorna = s_.LiczbaDolna = 0;
    suwak[0]->setValue(0);
    suwak[1]->setValue(0);
}

void ujemne::ZaznaczWszystko(QLineEdit* pole)
{
    pole->setFocus();
    pole->setCursorPosition(0);
    pole->selectAll();
}

// The callback may be unset; then no law is chosen and the answer is false for any number.
bool ujemne::PrawoWlasnosci(int prawo) const
{
    return WybranePrawoWlasnosci && WybranePrawoWlasnosci() == prawo;
}

// Where the pupil answers an equation: the first line, or for a letter task
// the line the task's form needs.
void ujemne::UstawOdpowiedzRownania()
{
    if (Tryb() == TrybUruchomienia::Zwykly) {
        ZaznaczWszystko(text_war_bez[1]);
        return;
    }
    // Box 3 is needed where the task takes one more line. For law 9 that is a letter with a minus,
    // such as "-a"; otherwise it is a task drawn with its sides swapped, which alone leaves
    // ZadanieWprost filled.
    const bool trzecia = PrawoWlasnosci(9) ? !s_.Litera.empty() && s_.Litera[0] == '-' : !s_.ZadanieWprost.empty();
    text_war_bez[3]->setVisible(trzecia);
    ZaznaczWszystko(text_war_bez[trzecia ? 3 : 2]);
}

// Clears the previous row and line first, then draws the task with dodawanie, and only then writes
// the instruction, which quotes the s_.Suma just drawn.
void ujemne::NowaSuma()
{
    const int typ = WybranyTyp(), poziom = Poziom();
    przesuw_text[0]->hide();
    UstawNapis(text_liczba[2], "");
    UstawNapis(text_liczba[3], "");
    Pokaz({text_liczba[2], text_liczba[3], znak_rowna[1]});
    UstawNapis(ocena[0], "");
    UstawLewo(text_liczba[3], Lewo(znak_rowna[1]) + Szer(znak_rowna[1]));
    UkryjLiczniki();
    ZerujOs();
    Ukryj({suw_text[0], suw_text[1]});
    s_.BlednaProba = false;
    dodawanie();
    if (poziom == 2) {
        UstawRozmiarCzcionki(text_przeciw, 10);
        UstawNapis(text_przeciw,
                   std::string(typ == Dodawanie ? "Wpisz liczby o r\xF3\xBFnych znakach kt\xF3rych suma = "
                                                : "Wpisz liczby o tych samych znakach kt\xF3rych r\xF3\xBF"
                                                  "nica = ") +
                       ujemne_liczby::Tekst(s_.Suma) + ".");
        text_przeciw->show();
        // In a subtraction the pupil types into the liczba_ujemna pair, so that pair is emptied
        // and gets the focus in place of text_liczba.
        if (typ == Odejmowanie)
            for (QLineEdit* p : liczba_ujemna)
                UstawNapis(p, "");
        (typ == Dodawanie ? text_liczba[0] : liczba_ujemna[0])->setFocus();
        text_liczba[3]->setReadOnly(true);
    } else {
        text_liczba[3]->setReadOnly(false);
        text_liczba[3]->setFocus();
    }
}

// The product or quotient is read only after the generator has run. At level 2 it goes into the
// instruction, because the pupil has to find the operands; at the other levels the focus goes to a
// box to fill in.
void ujemne::NoweDzialanie()
{
    const bool iloczyn = WybranyTyp() == Mnozenie;
    iloczyn ? mnozenie() : dzielenie();
    const double wynik = iloczyn ? s_.Iloczyn : s_.Iloraz;
    if (Poziom() == 2) {
        UstawRozmiarCzcionki(text_przeciw, 10);
        UstawNapis(text_przeciw,
                   std::string(iloczyn ? "Wpisz liczby, kt\xF3rych iloczyn = " : "Wpisz liczby, kt\xF3rych iloraz = ") +
                       ujemne_liczby::Tekst(wynik) + ".");
        text_przeciw->show();
    } else {
        text_liczba[wynik != 0 ? 3 : 2]->setFocus();
    }
    s_.BlednaProba = false;
}

// The second run of a comparison: to the absolute values at level 2, to the
// values of the two expressions at level 3; the right sign is shown.
void ujemne::DrugiBiegPorownania(bool cwiczenia)
{
    // Level 2 sends both markers to their absolute values: from -7 and 4 to 7 and 4. Level 3 sends
    // the lower one to the value of the right expression and the upper one to that of the left.
    if (Poziom() == 2) {
        s_.LiczbaDolna = std::abs(s_.LiczbaDolna);
        s_.LiczbaGorna = std::abs(s_.LiczbaGorna);
    } else {
        Ukryj({przesuw_text[0], przesuw_text[1]});
        s_.LiczbaDolna = s_.WartoscPrawa;
        s_.LiczbaGorna = s_.WartoscLewa;
    }
    if (cwiczenia || Poziom() == 2) UstawNapis(znak, s_.ZnakPoprawny);
    s_.AnimacjaTrwa = true;
    zegary[0]->start();
    // Finished and no longer the pupil's own: with these two set, the next press in the Start
    // phase draws a new pair.
    s_.ZadanieZakonczone = true;
    s_.WlasneLiczby = false;
    klawisz->setFocus();
}

// One button drives all task types. In the Start phase it prepares or draws a task, in the Next
// phase it runs the next movement on the line. Exercise mode is handled completely in the first
// half and returns; what follows is the demonstration.
void ujemne::klawisz_Click()
{
    UstawNapis(text_war_bez[3], "?");
    // The sign box may have been disabled by typing in a number box, so each press gives it back.
    for (QWidget* w : std::initializer_list<QWidget*>{suwak[0], suwak[1], znak})
        w->setEnabled(true);
    // The phase is read once, before the generators and liczba_lost run, because the press must be
    // finished in the phase in which it began.
    const bool start = !Dalej();
    if (start) Ukryj({suw_text[0], suw_text[1]});
    const int typ = WybranyTyp(), poziom = Poziom();

    if (CWICZENIA->isChecked()) {
        WlaczPoziomy(false);
        WlaczTypy(false);
        // Own numbers have to be read before the task is prepared. Equations allow them in
        // exercises only at level 1.
        if (s_.WlasneLiczby && start && (typ == Porownanie || (typ == Rownania && poziom == 1))) liczba_lost();
        znak->setReadOnly(false);
        // A new task is drawn only when the last one is finished, so pressing Start halfway does
        // not throw the current one away.
        const bool nowe = start && s_.ZadanieZakonczone;
        switch (typ) {
        case Porownanie:
            // Three cases: a finished task at Start gives a new pair; an unfinished one only shows
            // the texts suw_text; and Next after a finished one runs the second movement.
            if (nowe) {
                s_.BlednaProba = false;
                UkryjLiczniki();
                porownaj();
            } else if (start || !s_.ZadanieZakonczone) {
                Pokaz({suw_text[0], suw_text[1]});
            } else {
                s_.BlednaProba = false;
                UkryjLiczniki();
                DrugiBiegPorownania(true);
            }
            break;
        case Dodawanie:
        case Odejmowanie:
            // The button never reads Next here.
            if (s_.ZadanieZakonczone)
                NowaSuma();
            else
                przesuw_text[0]->hide();
            break;
        case Mnozenie:
        case Dzielenie:
            if (s_.ZadanieZakonczone) NoweDzialanie();
            break;
        case Rownania:
            if (!start) {
                Ukryj({przesuw_text[0], przesuw_text[1]});
                if (poziom == 1) {
                    zegary[4]->start();
                    WlaczPoziomy(false);
                } else if (poziom == 2) {
                    s_.AnimacjaTrwa = true;
                    // Moves both ends by the shift before the run: for |x+4| = 7 they go from -7
                    // and 7 to -11 and 3, the solutions for x. While PrzesuniecieGotowe is 0 the
                    // other timer runs first and the ends stay put.
                    if (s_.PrzesuniecieGotowe != 0) {
                        s_.LiczbaGorna -= s_.Przesuniecie;
                        s_.LiczbaDolna -= s_.Przesuniecie;
                        zegary[4]->start();
                    } else {
                        zegary[5]->start();
                    }
                } else {
                    s_.AnimacjaTrwa = true;
                    if (s_.PrzesuniecieGotowe != 0) {
                        zegary[4]->start();
                    } else {
                        // At level 3 both numbers start at the centre and move apart by the right
                        // side. For |x+4| = 7 both are at -4 and become -11 and 3. The scale must
                        // be worked out again from the new ends before the timer starts.
                        s_.LiczbaGorna -= s_.PrawaStrona;
                        s_.LiczbaDolna += s_.PrawaStrona;
                        s_.SkalaOsi = ujemne_liczby::SkalaOsi({s_.LiczbaGorna, s_.LiczbaDolna});
                        zegary[5]->start();
                    }
                }
                // Returns so that the answer boxes are not selected while the line is moving.
                return;
            }
            if (nowe) {
                // The line and the answers are cleared before cw5 draws the equation.
                // PrzesuniecieGotowe goes to 0 afterwards, so the Next phase starts from its first
                // movement.
                ZerujOs();
                s_.BlednaProba = false;
                UstawNapis(ocena[0], "");
                for (int i = 1; i < 4; ++i)
                    UstawNapis(text_war_bez[i], "?");
                cw5();
                s_.PrzesuniecieGotowe = 0;
            }
            UstawOdpowiedzRownania();
            break;
        default: break;
        }
        return;
    }

    // Sums are missing here because typed ones are started by WlasneDzialanie, not by this button.
    if (s_.WlasneLiczby && start && (typ == Porownanie || typ == Rownania)) liczba_lost();
    znak->setReadOnly(true);
    switch (typ) {
    case Porownanie:
        s_.TrybPokazu = true;
        // Next after a drawn pair leads to the second movement. At Start a pair is drawn only if
        // the pupil has not typed one, which the line above has already read.
        if (!start && !s_.WlasneLiczby) {
            DrugiBiegPorownania(false);
            return;
        }
        if (start && !s_.WlasneLiczby) porownaj();
        s_.ZadanieZakonczone = true;
        klawisz->setFocus();
        if (poziom != 2) s_.WlasneLiczby = false;
        break;
    case Dodawanie:
    case Odejmowanie:
        s_.TrybPokazu = true;
        if (start) {
            UstawNapis(text_liczba[2], "");
            UstawNapis(text_liczba[3], "");
            if (!s_.WlasneLiczby) dodawanie();
            suwanie();
        } else {
            WlaczPoziomy(false);
            s_.AnimacjaTrwa = true;
            // Next shows a sum in two steps. The flag picks the step and is lowered when the
            // second one starts, so the following sum begins with the first again.
            if (!s_.DrugiKrokSumy) {
                przesuw_text[0]->hide();
                zegary[1]->start();
            } else {
                suw_text[1]->show();
                s_.DrugiKrokSumy = false;
                zegary[2]->start();
            }
        }
        s_.ZadanieZakonczone = true;
        s_.WlasneLiczby = false;
        klawisz->setFocus();
        break;
    case Mnozenie:
    case Dzielenie:
        typ == Mnozenie ? mnozenie() : dzielenie();
        s_.ZadanieZakonczone = true;
        break;
    case Rownania:
        if (start) {
            // Raised before cw5, which may start the animation itself; the test of the timer below
            // lowers it again if nothing is running.
            s_.AnimacjaTrwa = true;
            UstawNapis(text_war_bez[1], "?");
            UstawNapis(text_war_bez[2], "?");
            cw5();
            klawisz->setFocus();
            // A task that ended at once (an own one with nothing to solve,
            // or none at all) runs no animation to give the choices back.
            if (!zegary[0]->isActive()) {
                s_.AnimacjaTrwa = false;
                WlaczPoziomy(true);
            }
            if (Trim(Napis(znak)) == "=") {
                s_.WlasneLiczby = false;
                WlaczPoziomy(true);
            }
        } else if (Tryb() != TrybUruchomienia::Zwykly) {
            // In the other modes the equation is a letter task, and KrokiLiterowe takes over the
            // whole Next phase.
            KrokiLiterowe();
        } else {
            Ukryj({przesuw_text[0], przesuw_text[1]});
            if (poziom == 1) {
                zegary[4]->start();
                s_.WlasneLiczby = false;
            } else {
                s_.AnimacjaTrwa = true;
                if (s_.PrzesuniecieGotowe != 0) {
                    // The same moves of the ends as in exercise mode. They are done once per
                    // press, just before the timer, since each one works on the values left by the
                    // last.
                    if (poziom == 2) {
                        s_.LiczbaGorna -= s_.Przesuniecie;
                        s_.LiczbaDolna -= s_.Przesuniecie;
                    }
                    zegary[4]->start();
                } else {
                    if (poziom == 3) {
                        s_.LiczbaGorna -= s_.PrawaStrona;
                        s_.LiczbaDolna += s_.PrawaStrona;
                        s_.SkalaOsi = ujemne_liczby::SkalaOsi({s_.LiczbaGorna, s_.LiczbaDolna});
                    }
                    zegary[5]->start();
                }
            }
            return;
        }
        break;
    default: break;
    }
    if (CWICZENIA->isChecked()) return;
    // The phase is asked for afresh, since the calls above may have changed it. The task types
    // stay locked while Next is awaited and come back once a finished task is in the Start phase.
    if (Dalej())
        WlaczTypy(false);
    else if (s_.ZadanieZakonczone)
        WlaczTypy(true);
}

// Puts the lesson back to its state before a task and then lays out the boxes for the level. Index
// counts from 0, so Index 2 is level 3.
void ujemne::trud_Click(int Index)
{
    text_war_bez[3]->hide();
    s_.PrzesuniecieGotowe = 0;
    UstawFaze(FazaZadania::Start);
    CWICZENIA->setEnabled(true);
    Ukryj({przesuw_text[0], przesuw_text[1]});
    s_.AnimacjaTrwa = false;
    ZerujOs();
    Ukryj({suw_text[0], suw_text[1]});
    for (QLineEdit* p :
         {liczba_ujemna[0], liczba_ujemna[1], text_liczba[0], text_liczba[1], text_liczba[2], text_liczba[3]})
        UstawNapis(p, "");
    warto_wiedziec->setVisible(false);
    text_przeciw->hide();
    // Counting the task as finished makes the next press in exercise mode draw a new one instead
    // of going on with the old.
    s_.ZadanieZakonczone = true;
    UstawNapis(znak_por, "?");
    for (QLineEdit* p : licz_ba_por)
        UstawNapis(p, "");
    Ukryj({znak_por, licz_ba_por[0], licz_ba_por[1], Frame4});

    const int typ = WybranyTyp();
    const auto Linie = [this](bool widoczne) {
        for (int i = 1; i < 3; ++i) {
            if (widoczne) UstawNapis(text_war_bez[i], "?");
            text_war_bez[i]->setVisible(widoczne);
        }
    };
    const auto Puste = [this] {
        UstawNapis(licz_ba[0], "");
        UstawNapis(licz_ba[1], "");
    };
    // Apart from comparisons, the other modes have one layout for all levels, so the arrangement
    // by level is skipped.
    if (Tryb() != TrybUruchomienia::Zwykly && typ != Porownanie) {
        if (typ == Rownania) {
            Puste();
            Linie(true);
        }
        klawisz->setFocus();
        return;
    }
    switch (Index) {
    case 0:
        // Level 1 has a single answer line, and only the left box is emptied; the right side of
        // the equation keeps its text.
        if (typ == Rownania) {
            UstawNapis(licz_ba[0], "");
            UstawNapis(text_war_bez[1], "?");
            text_war_bez[1]->show();
            text_war_bez[2]->hide();
        } else {
            Linie(false);
            Puste();
        }
        if (typ == Porownanie) UstawNapis(znak, "?");
        for (QLineEdit* p : licz_ba)
            UstawSzer(p, s_.SzerokoscBazowa0);
        s_.PunktyPoziomu = 1;
        break;
    case 1:
        if (typ == Rownania) {
            for (QLineEdit* p : licz_ba)
                UstawSzer(p, s_.SzerokoscBazowa0);
            Puste();
            Linie(true);
        } else {
            Puste();
            Linie(false);
        }
        if (typ == Porownanie) UstawNapis(znak, "?");
        s_.PunktyPoziomu = 2;
        break;
    default:
        Puste();
        if (typ == Rownania) {
            warto_wiedziec->setVisible(true);
            // The expressions of level 3 are longer, so the boxes are widened; levels 1 and 2 put
            // the base width back for equations.
            for (QLineEdit* p : licz_ba)
                UstawSzer(p, 1200);
            Linie(true);
        }
        if (typ == Porownanie) {
            UstawNapis(znak, "?");
            // The boxes in the second row take the widths of those above, so that each value lines
            // up with its expression.
            for (int i = 0; i < 2; ++i)
                UstawSzer(licz_ba_por[i], Szer(licz_ba[i]));
            PostawZnakPorownania();
            Pokaz({znak_por, licz_ba_por[0], licz_ba_por[1]});
            if (Tryb() == TrybUruchomienia::Zwykly) Frame4->show();
        }
        s_.PunktyPoziomu = 3;
        break;
    }
    // Has to come after the switch, which may change the width: the right edge of the box must
    // touch the sign. With the sign at 3000 and a width of 1200 the box starts at 1800.
    UstawLewo(licz_ba[0], Lewo(znak) - Szer(licz_ba[0]));
    klawisz->setFocus();
}

}  // namespace narvoA
