// The answer boxes of the rational-numbers lesson: which keys each takes,
// what Enter does, where the focus goes, and how typing turns the task on
// screen into the pupil's own.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/widocznosc.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/zdarzenia_pola.h"

namespace narvoA {

using namespace ujemne_kontrolki;
namespace ul = ujemne_liczby;

namespace {

// Digits, a decimal sign ("," or "." whatever the system's), "-", the bar and
// Backspace; the operation boxes take brackets too.
bool KlawiszPola(int k, bool nawiasy)
{
    // Code 8 is Backspace. It has to be listed because the callers zero each code refused here,
    // and the pupil could then no longer delete.
    return (k >= '0' && k <= '9') || ZnakDziesietny(k) || k == '-' || k == '|' || k == 8 || (nawiasy && (k == '(' || k == ')'));
}

}  // namespace

ujemne::~ujemne()
{
    // The callbacks handed over in PodlaczPola capture this, so they must not outlive the object.
    OdlaczPola(this);
}

// Ties the handlers below to the boxes. Each KeyPress handler gets the key code by reference and
// writes 0 into it to swallow the key; a code left alone goes on to the box.
void ujemne::PodlaczPola()
{
    PodlaczPole(znak, {.KeyPress = [this](int& k) { znak_KeyPress(k); },
                       .Click = [this] { znak_Click(); },
                       .DblClick = [this] { znak_DblClick(); },
                       .GotFocus = [this] { znak_GotFocus(); },
                       .LostFocus = [this] { znak_LostFocus(); }});
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, since the callbacks run long after the loop variable is
        // gone.
        PodlaczPole(licz_ba[i], {.KeyPress = [this, i](int& k) { licz_ba_KeyPress(i, k); },
                                 .Click = [this, i] { licz_ba_Click(i); },
                                 .GotFocus = [this, i] { licz_ba_GotFocus(i); },
                                 .LostFocus = [this, i] { licz_ba_LostFocus(i); }});
        PodlaczPole(liczba_ujemna[i], {.KeyPress = [this, i](int& k) { liczba_ujemna_KeyPress(i, k); },
                                       .GotFocus = [this, i] { liczba_ujemna_GotFocus(i); }});
        PodlaczPole(ocena[i], {.Click = [this] { klawisz->setFocus(); }});
    }
    for (int i = 0; i < 4; ++i) {
        PodlaczPole(text_liczba[i], {.KeyPress = [this, i](int& k) { text_liczba_KeyPress(i, k); },
                                     .GotFocus = [this, i] { text_liczba_GotFocus(i); }});
        PodlaczPole(text_war_bez[i], {.KeyPress = [this, i](int& k) { text_war_bez_KeyPress(i, k); },
                                      .GotFocus = [this, i] { text_war_bez_GotFocus(i); }});
    }
    PodlaczPole(znak_minus, {.GotFocus = [this] { klawisz->setFocus(); }});
}

// The sign can be edited in two cases: an equation before its Next phase, or a comparison in
// exercise mode. Otherwise the box is locked and the focus moves on to the button.
void ujemne::znak_GotFocus()
{
    const bool otwarty = (WybranyTyp() == Rownania && !Dalej()) ||
                         (CWICZENIA->isChecked() && WybranyTyp() == Porownanie);
    znak->setReadOnly(!otwarty);
    if (!otwarty) klawisz->setFocus();
}

// Enter before the Next phase checks the answer, except in an equation. There, at level 1, it
// starts the equation with the sign now in the box; at levels 2 and 3 the key is just swallowed.
void ujemne::znak_KeyPress(int& KeyAscii)
{
    const int typ = WybranyTyp();
    if (KeyAscii == 13 && !Dalej()) {
        KeyAscii = 0;
        if (typ != Rownania) {
            Sprawdzenie_Click();
        } else if (Poziom() == 1) {
            // The flag has to be up before klawisz_Click, which reads it to tell a typed equation
            // from one to be drawn. The old answers go back to "?" because they belonged to the
            // former sign.
            s_.WlasneLiczby = true;
            UstawNapis(text_war_bez[1], "?");
            UstawNapis(text_war_bez[2], "?");
            liczba_lost();
            klawisz_Click();
            klawisz->setFocus();
        }
        return;
    }
    const bool przyjmuje = (CWICZENIA->isChecked() && typ == Porownanie) || (typ == Rownania && !Dalej());
    if (przyjmuje) {
        // Codes below 32, such as Backspace, are left to the box itself. A printable one is
        // written here and then zeroed, or the box would insert it a second time.
        znak->setReadOnly(false);
        // The box holds one character: a typed one takes its place.
        if (KeyAscii >= 32) {
            UstawNapis(znak, std::string(1, static_cast<char>(KeyAscii)));
            KeyAscii = 0;
        }
    }
    // Outside comparison exercises one key is enough, so the focus leaves at once.
    if (!(CWICZENIA->isChecked() && typ == Porownanie)) klawisz->setFocus();
}

// From level 2 up an equation is not typed by the pupil. With the flag down, the next press of the
// button does not go to liczba_lost for numbers.
void ujemne::znak_LostFocus()
{
    if (WybranyTyp() == Rownania && Poziom() >= 2) s_.WlasneLiczby = false;
}

void ujemne::znak_Click()
{
    UstawNapis(ocena[0], "");
    if (WybranyTyp() == Rownania && (Dalej() || Poziom() >= 2)) klawisz->setFocus();
}

// Steps the sign round a ring: "?" or ">" gives "<", then "=", then ">". Three double clicks on
// "?" therefore end at ">", and a fourth returns to "<". Another text stays as it is.
void ujemne::znak_DblClick()
{
    const bool rownanie = WybranyTyp() == Rownania;
    if (rownanie && (Dalej() || Poziom() >= 2)) {
        klawisz->setFocus();
        return;
    }
    const std::string z = Napis(znak);
    if (z == "?" || z == ">")
        UstawNapis(znak, "<");
    else if (z == "<")
        UstawNapis(znak, "=");
    else if (z == "=")
        UstawNapis(znak, ">");
    if (rownanie && Poziom() == 1) {
        // A changed sign makes a different equation, so the task counts as the pupil's own and
        // unfinished, and the former answers are dropped.
        s_.WlasneLiczby = true;
        s_.ZadanieZakonczone = false;
        UstawNapis(text_war_bez[1], "?");
        UstawNapis(text_war_bez[2], "?");
    }
}

// Equations pass through untouched, and so do the boxes at level 3, whose contents must survive a
// mere change of focus.
void ujemne::licz_ba_GotFocus(int Index)
{
    const int typ = WybranyTyp();
    if (typ == Porownanie && Dalej()) {
        klawisz->setFocus();
        return;
    }
    // Entering the first box starts an own pair afresh.
    if (typ != Rownania && Index == 0 && Poziom() != 3)
        for (QLineEdit* p : licz_ba)
            UstawNapis(p, "");
}

// The order of the branches matters: equations that cannot be edited at all are turned away first,
// then those waiting in the Next phase. Only a level 1 equation before that phase reaches the
// branch that opens the second box, and only in the ordinary mode.
void ujemne::licz_ba_Click(int)
{
    UstawNapis(ocena[0], "");
    const int typ = WybranyTyp(), poziom = Poziom();
    if (typ == Porownanie && Dalej()) {
        klawisz->setFocus();
    } else if (typ == Rownania && (poziom >= 2 || PrawoWlasnosci(9) || PrawoWlasnosci(10))) {
        klawisz->setFocus();
    } else if (typ == Rownania && Dalej()) {
        licz_ba[1]->setReadOnly(true);
        klawisz->setFocus();
        WlaczPoziomy(false);
    } else if (typ == Rownania) {
        licz_ba[1]->setReadOnly(Tryb() != TrybUruchomienia::Zwykly);
    } else if (typ == Porownanie && poziom == 3) {
        s_.WlasneLiczby = false;
        klawisz->setFocus();
    }
}

// Any accepted key makes the numbers the pupil's own. Enter checks them in exercise mode and
// otherwise runs the demonstration through klawisz_Click.
void ujemne::licz_ba_KeyPress(int, int& KeyAscii)
{
    const int typ = WybranyTyp();
    if (Dalej()) {
        KeyAscii = 0;
        klawisz->setFocus();
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        // Typing in a demonstration disables the sign box further down, so Enter must give it back
        // before going on.
        znak->setEnabled(true);
        if (CWICZENIA->isChecked()) {
            Sprawdzenie_Click();
        } else {
            if (typ == Porownanie && Poziom() == 3) s_.WlasneLiczby = false;
            klawisz_Click();
        }
        klawisz->setFocus();
        return;
    }
    if (!KlawiszPola(KeyAscii, false)) {
        KeyAscii = 0;
        return;
    }
    // These flags go together: unfinished keeps klawisz_Click in exercise mode from drawing a new
    // task over the typed numbers, and WlasneLiczby sends it to liczba_lost to read them.
    s_.ZadanieZakonczone = false;
    s_.WlasneLiczby = true;
    s_.BlednaProba = false;
    Ukryj({suw_text[0], suw_text[1]});
    if (typ == Rownania) {
        if (Poziom() == 1) {
            UstawNapis(text_war_bez[1], "?");
            UstawNapis(text_war_bez[2], "?");
        }
    } else if (CWICZENIA->isChecked()) {
        // In an exercise the pupil has to supply the sign for the new pair, so the box opens with
        // "?". In a demonstration it is emptied and locked, as the old sign no longer fits the
        // numbers.
        znak->setEnabled(true);
        UstawNapis(znak, "?");
        znak->setReadOnly(false);
    } else {
        UstawNapis(znak, "");
        znak->setReadOnly(true);
        znak->setEnabled(false);
    }
}

// Leaving a box reads the pair, but only before the Next phase and outside equations. At level 3
// of a comparison the own-number flag is dropped instead and nothing is read.
void ujemne::licz_ba_LostFocus(int)
{
    const int typ = WybranyTyp();
    if (typ == Porownanie && Poziom() == 3) {
        s_.WlasneLiczby = false;
        return;
    }
    if (Dalej() || typ == Rownania) return;
    CzytajPare(false);
}

// The row and the line back to their start before the pupil's own numbers.
void ujemne::WierszOd0()
{
    // At level 2 the pupil looks for the operands of a given result, so the result box is locked
    // and keeps its text. At the other levels it is the answer and starts empty.
    text_liczba[3]->setReadOnly(Poziom() == 2);
    if (Poziom() != 2) UstawNapis(text_liczba[3], "");
    UstawLewo(text_liczba[3], Lewo(znak_rowna[1]) + Szer(znak_rowna[1]));
    UkryjLiczniki();
    ZerujOs();
    Ukryj({suw_text[0], suw_text[1]});
}

void ujemne::PokazWiersz()
{
    UstawNapis(text_liczba[2], "");
    Pokaz({text_liczba[2], text_liczba[3], znak_rowna[1]});
    WierszOd0();
}

// Unlike WierszOd0, this empties and hides the result whatever the level, since in a demonstration
// the lesson fills it in.
void ujemne::UkryjWynikDemonstracji()
{
    UstawNapis(text_liczba[2], "");
    UstawNapis(text_liczba[3], "");
    Ukryj({text_liczba[2], text_liczba[3], znak_rowna[1]});
    UstawLewo(text_liczba[3], Lewo(znak_rowna[1]) + Szer(znak_rowna[1]));
    UkryjLiczniki();
    ZerujOs();
    Ukryj({suw_text[0], suw_text[1]});
}

// In the Next phase an operation box is locked and the focus goes on to
// the button; else the box is open.
bool ujemne::ZamknietyWDalej(QLineEdit* pole)
{
    // The return value tells the calling GotFocus handler to stop, so that merely entering a
    // locked box does not wipe the finished row.
    pole->setReadOnly(Dalej());
    if (Dalej()) klawisz->setFocus();
    return Dalej();
}

// In a demonstration, entering any of the boxes takes the old result away. In an exercise only the
// operands, 0 and 1, restart the row; entering the result box must leave the operands in place.
void ujemne::text_liczba_GotFocus(int Index)
{
    if (ZamknietyWDalej(text_liczba[Index])) return;
    const bool cwiczenia = CWICZENIA->isChecked();
    if (Index == 3 && cwiczenia && Poziom() == 2 && WybranyTyp() >= Dodawanie && WybranyTyp() <= Dzielenie) {
        text_liczba[3]->setReadOnly(true);
        klawisz->setFocus();
    }
    if (!cwiczenia) {
        UkryjWynikDemonstracji();
    } else if (Index <= 1) {
        PokazWiersz();
        UstawNapis(ocena[0], "");
    }
}

// Checks run from the strictest down: the Next phase, then the locked result of level 2, then
// Enter, then ordinary typing. An Enter that none of the cases takes falls through to KlawiszPola,
// which does not accept code 13.
void ujemne::text_liczba_KeyPress(int Index, int& KeyAscii)
{
    const int typ = WybranyTyp();
    const bool cwiczenia = CWICZENIA->isChecked(), dzialanie = typ >= Dodawanie && typ <= Dzielenie;
    if (Dalej()) {
        text_liczba[Index]->setReadOnly(true);
        KeyAscii = 0;
        klawisz->setFocus();
        return;
    }
    if (cwiczenia && Poziom() == 2 && dzialanie) {
        text_liczba[3]->setReadOnly(true);
        // Enter is let through even in the locked result box, so the pupil can ask for the check
        // from there.
        if (Index == 3 && KeyAscii != 13) {
            KeyAscii = 0;
            klawisz->setFocus();
            return;
        }
    }
    if (KeyAscii == 13) {
        if (!cwiczenia && Index <= 1 && (typ == Dodawanie || typ == Odejmowanie)) {
            KeyAscii = 0;
            WlasneDzialanie();
            return;
        }
        if (!cwiczenia && (typ == Mnozenie || typ == Dzielenie)) {
            KeyAscii = 0;
            // Typing an operand hides the button further down, so it must be visible again before
            // it can take the focus.
            klawisz->show();
            klawisz->setFocus();
            klawisz_Click();
            return;
        }
        if (cwiczenia && dzialanie) {
            KeyAscii = 0;
            if (Poziom() == 2 && (typ == Mnozenie || typ == Dzielenie)) s_.WlasneLiczby = false;
            Sprawdzenie_Click();
            return;
        }
    }
    if (KlawiszPola(KeyAscii, true)) {
        // The verdict on a finished task stays on screen; only one on a task still being solved is
        // cleared by typing.
        if (!s_.ZadanieZakonczone) UstawNapis(ocena[0], "");
        if (Index <= 1) {
            s_.ZadanieZakonczone = false;
            s_.WlasneLiczby = true;
            s_.BlednaProba = false;
            // While the operands are being typed Enter is the way on, so the button cannot start
            // something else halfway.
            klawisz->hide();
        }
    } else if (Index != 2) {
        KeyAscii = 0;
    }
}

// A demonstration hides the row built from the two numbers until they are entered. An exercise
// shows it empty, for the pupil to fill in.
void ujemne::liczba_ujemna_GotFocus(int Index)
{
    if (ZamknietyWDalej(liczba_ujemna[Index])) return;
    if (!CWICZENIA->isChecked()) {
        Ukryj({text_liczba[0], text_liczba[1], znak_rowna[0], znak});
        for (QLineEdit* p : text_liczba)
            UstawNapis(p, "");
        UkryjWynikDemonstracji();
        return;
    }
    UstawNapis(text_liczba[0], "");
    UstawNapis(text_liczba[1], "");
    Pokaz({text_liczba[0], text_liczba[1], znak_rowna[0], znak});
    PokazWiersz();
}

void ujemne::liczba_ujemna_KeyPress(int, int& KeyAscii)
{
    if (Dalej()) {
        KeyAscii = 0;
        klawisz->setFocus();
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        if (!CWICZENIA->isChecked())
            WlasneDzialanie();
        else if (WybranyTyp() == Odejmowanie && !Trim(Napis(liczba_ujemna[0])).empty() &&
                 !Trim(Napis(liczba_ujemna[1])).empty())
            Sprawdzenie_Click();
        return;
    }
    if (!KlawiszPola(KeyAscii, true)) {
        KeyAscii = 0;
        return;
    }
    if (!s_.ZadanieZakonczone) UstawNapis(ocena[0], "");
    // A visible button marks the first key of a new entry. Later keys find it hidden and leave the
    // flags alone, except that level 2 raises WlasneLiczby again on each one.
    if (!klawisz->isHidden()) {
        s_.ZadanieZakonczone = false;
        s_.WlasneLiczby = true;
        s_.BlednaProba = false;
        klawisz->hide();
    }
    if (Poziom() == 2) s_.WlasneLiczby = true;
}

void ujemne::text_war_bez_GotFocus(int Index)
{
    if (Index >= 1 && CWICZENIA->isChecked()) {
        // With all of the text selected, the first typed key replaces the "?".
        text_war_bez[Index]->setCursorPosition(0);
        text_war_bez[Index]->selectAll();
    }
}

void ujemne::text_war_bez_KeyPress(int, int& KeyAscii)
{
    if (!CWICZENIA->isChecked()) {
        if (KeyAscii == 13) KeyAscii = 0;
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        Sprawdzenie_Click();
    }
    // Rewrites the left side as a distance between two points, in which the centre can be read
    // off: a shift of 4 turns |x+4| into |x-(-4)|. A negative shift already has that form, as in
    // |x-4|, and is left out.
    if (WybranyTyp() == Rownania && Poziom() == 3 && s_.Przesuniecie >= 0)
        UstawNapis(licz_ba[0], "|x-(" + ul::Tekst(-s_.Przesuniecie) + ")|");
}

}  // namespace narvoA
