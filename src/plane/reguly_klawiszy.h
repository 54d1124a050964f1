#pragma once
// The two key rules that nearly every control of the main window runs on
// key-down, so that the arrows, Esc, the function keys and the Alt shortcuts
// act on the plane wherever the focus is. A rule only forwards: the control
// still gets the key as usual (a text box moves its caret on an arrow that
// was forwarded too).
namespace narvoA {

class UslugiOkna;

// The desktop's key codes the rules and the canvas test.
namespace kod {
constexpr int Backspace = 8, Enter = 13, KlawiszShift = 16, Esc = 27, Spacja = 32;
constexpr int Lewo = 37, Gora = 38, Prawo = 39, Dol = 40, Delete = 46;
constexpr int V = 86, X = 88, Z = 90;
constexpr int Dzielenie = 111, F1 = 112, F12 = 123;
// The function-key worker's number is the key code less this.
constexpr int PodstawaFunkcyjnych = 111;
}  // namespace kod

// Where a rule sends a key: one step of the trigonometric animation, the
// arrow-key worker, the function-key worker, the letter-set switch.
enum class Odbiorca { Nikt, Animacja, Strzalki, Funkcyjny, Litery };

// PrzekazKlawisz: the first test that holds decides. Left and Right without
// a modifier step the animation while it runs; arrows and Esc go to the
// arrow-key worker; F1..F12, the keypad divide key, the Shift key itself
// and Alt+Z to the function-key worker; Alt+X switches the letter set.
Odbiorca RegulaKlawisza(int KeyCode, int Shift, bool animacja);
// PrzekazStrzalki: arrows with any modifier, else Alt+X.
Odbiorca RegulaStrzalek(int KeyCode, int Shift);

// Hands the key to the worker chosen.
void Przekaz(Odbiorca kto, UslugiOkna& uslugi, int KeyCode, int Shift);
// The rules as the controls run them.
void PrzekazKlawisz(UslugiOkna& uslugi, bool animacja, int KeyCode, int Shift);
void PrzekazStrzalki(UslugiOkna& uslugi, int KeyCode, int Shift);

}  // namespace narvoA
