// The three modes of the window and the screens of the six task types: the
// type choice prepares a screen, the exercises check box turns it into a
// graded exercise or back into the explorer.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/widocznosc.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace ujemne_kontrolki;

namespace {

// Prepares the lesson window for a new mode by resetting the shared widgets and the s_ state to a
// blank base, then revealing what the chosen type and level need. cwicz_Click sets up one type;
// CWICZENIA_Click switches between exercises and the explorer, and falls back to comparison when
// no type is checked. Both take the level from trud and treat a hidden Frame1 as a window without
// its type choice. No task is drawn here: the generators later fill the rows and s_ with one.
double Srodek(const QWidget* w)
{
    return (SzerokoscOkna - Szer(w)) / 2;
}
}  // namespace

// The range goes first because Qt clamps setValue to the range in force: asking for 150 while the
// range is still -20 to 20 would leave the marker at 20.
void ujemne::PostawZnaczniki(int zakres, int wartosc, bool widoczne)
{
    for (QScrollBar* m : suwak) {
        m->setRange(-zakres, zakres);
        m->setValue(wartosc);
        m->setVisible(widoczne);
    }
}

// All six options cleared: an exclusive group keeps one checked, so the
// clearing lifts the exclusion for a moment. No type choice runs.
void ujemne::WyczyscTypy()
{
    for (QRadioButton* c : cwicz) {
        c->setAutoExclusive(false);
        c->setChecked(false);
        c->setAutoExclusive(true);
    }
}

void ujemne::cwicz_Click(int Index)
{
    const double W = SzerokoscOkna;
    // isHidden looks at the frame's own hide flag, so ramka is right even before the window itself
    // is on screen; isVisible would be false then.
    const bool ramka = !Frame1->isHidden(), cwiczenia = CWICZENIA->isChecked();
    // The highest checked level wins, and with none checked the level is 1.
    const int poziom = trud[2]->isChecked() ? 3 : trud[1]->isChecked() ? 2 : 1;

    text_war_bez[3]->hide();
    UstawNapis(text_war_bez[3], "?");
    for (QAction* a : {info, dlaczego_plus, warto_wiedziec})
        a->setVisible(false);
    UstawFaze(FazaZadania::Start);
    Pokaz({klawisz, suwak_szybkosci});
    znak->setEnabled(true);
    CWICZENIA->setEnabled(true);
    for (QLineEdit* p : liczba_ujemna)
        UstawNapis(p, "");
    Ukryj({liczba_ujemna[0], liczba_ujemna[1], znak_minus, znak_rowna[0], znak_rowna[1], znak_rowna[2]});
    // Equations lock licz_ba[0] and level 2 addition locks text_liczba[3]; unlocking them here
    // keeps a lock from following the pupil into another type.
    for (QLineEdit* p : {licz_ba[0], text_liczba[1], text_liczba[3]})
        p->setReadOnly(false);
    UstawNapis(znak, "?");
    // No task is open after a type choice; porownaj, dodawanie and IloczynLubIloraz clear this
    // flag when they set one.
    s_.ZadanieZakonczone = true;
    s_.PrzesuniecieGotowe = 0;
    Ukryj({znak_por, licz_ba_por[0], licz_ba_por[1], Frame4, przesuw_text[0], przesuw_text[1]});
    for (QLineEdit* p : licz_ba)
        UstawNapis(p, "0");
    // A starting place only: comparison and equations centre the sign again in the switch below.
    UstawZnakNaMiejscu(Index == Odejmowanie ? W / 2 : W / 3);
    Ukryj({text_war_bez[0], text_war_bez[1], text_war_bez[2], text_liczba[0], text_liczba[1], text_liczba[2],
           text_liczba[3], przeciwny, suw_text[0], suw_text[1], text_przeciw, tekst});
    UstawNapis(ocena[0], "");
    UstawNapis(ocena[1], "0");
    if (ramka) Frame2->show();
    Ukryj({liczba[0], liczba[1], liczba[2], znak, licz_ba[0], licz_ba[1]});
    UstawNapis(liczba[0], "0");
    s_.LiczbaGorna = s_.LiczbaDolna = 0;
    UstawNapis(text_war_bez[1], "?");
    UstawNapis(text_war_bez[2], "?");
    ustaw();
    UstawNapis(text_liczba[0], "");
    UstawNapis(text_liczba[1], "");
    Ukryj({slup[0], slup[1]});

    // In exercises the markers keep the range they already have, which the cases below read back
    // through suwak[0]->maximum().
    if (!cwiczenia) PostawZnaczniki(200, 0, true);
    for (QRadioButton* r : trud)
        r->setEnabled(true);

    switch (Index) {
    case Porownanie:
        UstawZnakNaMiejscu(Srodek(znak));
        Pokaz({znak, licz_ba[0], licz_ba[1], suwak[0], suwak[1]});
        if (poziom == 3) {
            UstawNapis(znak_por, "?");
            // The lower row takes its widths from the upper boxes, so the two rows match.
            for (int i = 0; i < 2; ++i) {
                UstawNapis(licz_ba_por[i], "");
                UstawSzer(licz_ba_por[i], Szer(licz_ba[i]));
            }
            PostawZnakPorownania();
            Pokaz({znak_por, licz_ba_por[0], licz_ba_por[1]});
            if (ramka) Frame4->show();
        }
        if (cwiczenia) {
            Sprawdzenie->show();
        } else {
            s_.LiczbaDolna = s_.LiczbaGorna = s_.LiczbaB = s_.WiekszyModul = 0;
            UkryjLiczniki();
            suwak[0]->setValue(0);
            suwak[1]->setValue(0);
            UstawNapis(liczba[0], "0");
        }
        break;
    case Dodawanie:
    case Odejmowanie:
        // Subtraction shows a plus as well, because its second row rewrites the difference as a
        // sum: 5 - 3 becomes 5 + (-3).
        UstawNapis(znak, "+");
        if (Index == Odejmowanie && !cwiczenia) UstawZnakNaMiejscu(Srodek(znak));
        Pokaz({znak, text_liczba[0], text_liczba[1], znak_rowna[0]});
        if (Index == Odejmowanie) {
            Pokaz({liczba_ujemna[0], znak_minus, liczba_ujemna[1], znak_rowna[2]});
            dlaczego_plus->setVisible(true);
        }
        // Passing the current maximum back keeps the range and just returns both markers to zero.
        PostawZnaczniki(suwak[0]->maximum(), 0, true);
        // At level 2 dodawanie gives the sum and leaves the operands blank, so the result box must
        // not be editable; at the other levels it takes an answer.
        if (cwiczenia) text_liczba[3]->setReadOnly(poziom == 2);
        break;
    case Mnozenie:
    case Dzielenie:
        UstawNapis(znak, Index == Mnozenie ? std::string("\x95") : ZnakDzielenia);
        Pokaz({znak, text_liczba[0], text_liczba[1], znak_rowna[0]});
        // Products and quotients are not shown on the axis: the markers go back to zero but stay
        // hidden.
        PostawZnaczniki(suwak[0]->maximum(), 0, false);
        info->setVisible(true);
        break;
    case Rownania:
        UstawNapis(znak, "=");
        UstawZnakNaMiejscu(Srodek(znak));
        UstawNapis(licz_ba[0], "");
        UstawNapis(licz_ba[1], "");
        // The left side holds the equation, which cw5 writes.
        licz_ba[0]->setReadOnly(true);
        Pokaz({znak, licz_ba[0], licz_ba[1], text_war_bez[1], suwak[0], suwak[1]});
        if (poziom >= 2) text_war_bez[2]->show();
        warto_wiedziec->setVisible(poziom == 3);
        if (cwiczenia) {
            Sprawdzenie->show();
        } else {
            Sprawdzenie->hide();
            // An own equation at level 1 gets no Przesuniecie from cw5, so a shift left by an
            // earlier task would still be in force without this.
            if (poziom == 1) s_.Przesuniecie = 0;
        }
        break;
    default: break;
    }
    // The range test relies on the four operations being neighbours in the enumeration, from
    // Dodawanie to Dzielenie.
    if (Index >= Dodawanie && Index <= Dzielenie) znak->setReadOnly(true);
    if (cwiczenia || Index == Porownanie) klawisz->setFocus();
}

// Runs in two parts: a reset common to both directions, then either the exercise screen of the
// checked type or the explorer.
void ujemne::CWICZENIA_Click()
{
    suwak[0]->setEnabled(true);
    suwak[1]->setEnabled(true);
    Ukryj({liczba[3], liczba[4], suw_text[0], suw_text[1], text_przeciw, tekst});
    znak->setEnabled(true);
    znak->setReadOnly(false);
    UstawRozmiarCzcionki(text_przeciw, 12);
    text_war_bez[3]->hide();
    UstawNapis(text_war_bez[3], "?");
    // While an animation runs, the change of mode stops here, and the task state and marker ranges
    // it may be using stay as they are.
    if (s_.AnimacjaTrwa) return;
    UstawNapis(ocena[1], "0");
    UstawNapis(ocena[0], "");
    UstawNapis(liczba[0], "0");
    UstawNapis(liczba[1], "0=0");
    Ukryj({przesuw_text[0], przesuw_text[1]});

    const bool ramka = !Frame1->isHidden();
    const int poziom = trud[2]->isChecked() ? 3 : trud[1]->isChecked() ? 2 : 1;
    if (CWICZENIA->isChecked()) {
        UstawGore(text_przeciw, Gora(Frame3) - Wys(text_przeciw) - 50);
        Ukryj({slup[0], slup[1], liczba[0], liczba[1], liczba[2]});
        klawisz->show();
        s_.TrybPokazu = false;
        suwak_szybkosci->show();
        for (QScrollBar* m : suwak)
            m->setRange(-200, 200);
        Frame3->show();
        Frame2->setVisible(ramka);
        s_.LiczbaGorna = s_.LiczbaDolna = 0;
        suwak[1]->setValue(0);
        Pokaz({suwak[1], suwak[0]});
        // The four operations start an exercise with blank operands and no middle step or result;
        // the generator brings these back when the task has them.
        const auto BezWyniku = [this] {
            UstawNapis(text_liczba[0], "");
            UstawNapis(text_liczba[1], "");
            Ukryj({text_liczba[2], text_liczba[3], znak_rowna[1]});
        };
        switch (WybranyTyp()) {
        case Porownanie:
            UstawNapis(licz_ba[0], "");
            UstawNapis(licz_ba[1], "");
            UstawNapis(znak, "?");
            dlaczego_plus->setVisible(false);
            Pokaz({znak, licz_ba[0], licz_ba[1], Sprawdzenie});
            klawisz->setFocus();
            przeciwny->hide();
            if (poziom == 3) {
                UstawNapis(znak_por, "?");
                UstawNapis(licz_ba_por[0], "");
                UstawNapis(licz_ba_por[1], "");
                Pokaz({znak_por, licz_ba_por[0], licz_ba_por[1]});
                if (ramka) Frame4->show();
            }
            break;
        case Dodawanie:
        case Odejmowanie:
            suwak[0]->setValue(0);
            suwak[1]->setValue(0);
            BezWyniku();
            UkryjLiczniki();
            Sprawdzenie->show();
            dlaczego_plus->setVisible(WybranyTyp() == Odejmowanie);
            if (WybranyTyp() == Odejmowanie) znak_rowna[2]->show();
            break;
        case Mnozenie:
        case Dzielenie:
            Sprawdzenie->show();
            dlaczego_plus->setVisible(false);
            PostawZnaczniki(200, 0, false);
            BezWyniku();
            break;
        case Rownania:
            UstawZnakNaMiejscu(Srodek(znak));
            UstawNapis(licz_ba[0], "");
            UstawNapis(licz_ba[1], "");
            UstawNapis(znak, "=");
            s_.ZadanieZakonczone = true;
            for (int i = 1; i < 4; ++i)
                UstawNapis(text_war_bez[i], "?");
            Pokaz({suwak[0], suwak[1]});
            licz_ba[0]->setReadOnly(true);
            Pokaz({znak, licz_ba[0], licz_ba[1], Sprawdzenie, text_war_bez[1]});
            if (poziom >= 2) text_war_bez[2]->show();
            warto_wiedziec->setVisible(poziom == 3);
            break;
        // Reached when no type is checked, as WyczyscTypy leaves the group in the explorer. Qt's
        // setChecked emits toggled but not clicked, so this branch shows the comparison row
        // itself.
        default:
            cwicz[Porownanie]->setChecked(true);
            Frame2->setVisible(ramka);
            suwak[1]->setValue(0);
            Pokaz({suwak[1], suwak[0], znak, licz_ba[0], licz_ba[1], Sprawdzenie});
            Ukryj({text_war_bez[1], text_war_bez[2]});
            klawisz->setFocus();
            break;
        }
        return;
    }
    // Without the type choice there is no explorer to return to, so the exercise controls are just
    // put away.
    if (!ramka) {
        Ukryj({Sprawdzenie, Frame3, Frame2});
        return;
    }
    UstawGore(text_przeciw, Gora(przeciwny) + 2 * Wys(przeciwny));
    for (QAction* a : {warto_wiedziec, dlaczego_plus, info})
        a->setVisible(false);
    Ukryj({text_war_bez[0], text_war_bez[1], text_war_bez[2], liczba_ujemna[0], liczba_ujemna[1], znak_minus,
           przesuw_text[0], przesuw_text[1], text_liczba[0], text_liczba[1], text_liczba[2], text_liczba[3],
           znak_rowna[0], znak_rowna[1], znak_rowna[2]});
    s_.WlasneLiczby = false;
    UkryjLiczniki();
    // Narrowing the range also moves a marker lying outside it: one left at 150 comes to 20.
    for (QScrollBar* m : suwak)
        m->setRange(-20, 20);
    licz_ba[0]->setReadOnly(false);
    s_.ZadanieZakonczone = true;
    // With the types cleared, the next tick of the check box lands in the default branch above and
    // starts with comparison.
    WyczyscTypy();
    Pokaz({slup[0], slup[1]});
    Ukryj({Frame3, klawisz, suwak_szybkosci, znak, Frame2, suwak[1], licz_ba[0], licz_ba[1], Sprawdzenie});
    przeciwny->show();
    // A timer still ticking from a task must not act on the explorer.
    zegary[0]->stop();
    Pokaz({liczba[0], liczba[1], liczba[2], suwak[0]});
    // The marker takes the focus once it is shown, so the arrow keys move it at once.
    suwak[0]->setFocus();
    Ukryj({znak_por, Frame4, licz_ba_por[0], licz_ba_por[1]});
    UstawNapis(znak_por, "?");
    UstawNapis(licz_ba_por[0], "");
    UstawNapis(licz_ba_por[1], "");
    UstawNapis(liczba[0], "0");
    UstawNapis(liczba[1], "0=0");
    ustaw();
}

}  // namespace narvoA
