/*
 * Sorts a key into one of a few receivers and then calls the matching service of the window. The
 * choice is a pure function of the key, the modifiers and, in the fuller rule, the animation flag;
 * only the dispatch step acts. A key without a receiver ends there silently.
 */
#include "plane/reguly_klawiszy.h"

#include "plane/uslugi.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

bool Strzalka(int KeyCode)
{
    return KeyCode >= kod::Lewo && KeyCode <= kod::Dol;
}
bool AltX(int KeyCode, int Shift)
{
    return Shift == kAlt && KeyCode == kod::X;
}

}  // namespace

// The animation test must stay first, because Left and Right also pass the arrow test below it.
Odbiorca RegulaKlawisza(int KeyCode, int Shift, bool animacja)
{
    if (animacja && Shift == 0 && (KeyCode == kod::Lewo || KeyCode == kod::Prawo)) return Odbiorca::Animacja;
    if (Strzalka(KeyCode) || KeyCode == kod::Esc) return Odbiorca::Strzalki;
    if ((KeyCode >= kod::Dzielenie && KeyCode <= kod::F12) || KeyCode == kod::KlawiszShift ||
        (Shift == kAlt && KeyCode == kod::Z))
        return Odbiorca::Funkcyjny;
    if (AltX(KeyCode, Shift)) return Odbiorca::Litery;
    return Odbiorca::Nikt;
}

// Esc and the animation have no part here: Esc gives Nikt, and a plain Left goes to the arrow
// worker.
Odbiorca RegulaStrzalek(int KeyCode, int Shift)
{
    if (Strzalka(KeyCode)) return Odbiorca::Strzalki;
    return AltX(KeyCode, Shift) ? Odbiorca::Litery : Odbiorca::Nikt;
}

void Przekaz(Odbiorca kto, UslugiOkna& uslugi, int KeyCode, int Shift)
{
    switch (kto) {
    case Odbiorca::Animacja: uslugi.AnimacjaKrok(KeyCode); break;
    case Odbiorca::Strzalki: uslugi.RuchStrzalkami(KeyCode, Shift); break;
    // F1 (112) becomes 1, F12 becomes 12 and the divide key 0. The Shift key gives 16 - 111 = -95
    // and Z gives -21, so the worker must expect negative numbers.
    case Odbiorca::Funkcyjny: uslugi.KlawiszFunkcyjny(KeyCode - kod::PodstawaFunkcyjnych, Shift); break;
    case Odbiorca::Litery: uslugi.ZmianaLiter(); break;
    case Odbiorca::Nikt: break;
    }
}

void PrzekazKlawisz(UslugiOkna& uslugi, bool animacja, int KeyCode, int Shift)
{
    Przekaz(RegulaKlawisza(KeyCode, Shift, animacja), uslugi, KeyCode, Shift);
}

void PrzekazStrzalki(UslugiOkna& uslugi, int KeyCode, int Shift)
{
    Przekaz(RegulaStrzalek(KeyCode, Shift), uslugi, KeyCode, Shift);
}

}  // namespace narvoA
