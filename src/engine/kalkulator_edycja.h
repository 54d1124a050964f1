#pragma once
// What the calculator's line boxes do with typing: the key map, the tidying
// of the lines when a line is left or Enter is pressed, and the space before
// a closing "=". The boxes show the formula font's signs; the shadow copies
// LinieKalkulatora keep the words ("pi", "<>", "<=", ">=").
#include "engine/kalkulator.h"

namespace narvoA {

// The code a typed key puts into a line: "*" the multiplication dot; with the
// formula font "#" "$" "'" "&" the signs <= >= pi <>, and a space nothing (0);
// letters in lower case unless `maleLitery` is false (the solids window keeps
// the case typed). 13 (Enter) stays 13.
int ZnakKlawiszaKalkulatora(int KeyAscii, bool czcionkaGotycka, bool maleLitery = true);

// A box trimmed and copied into its shadow copy; with the formula font the
// box then shows the words as signs. A line the program writes is tidied so
// too, and computes exactly as the same line typed.
void UporzadkujJednaLinie(std::string& pole, std::string& linia, bool czcionkaGotycka);
// Every box so.
void UporzadkujLinieKalkulatora(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, bool czcionkaGotycka);

// A line typed as 2+3= gets the space of 2+3 = before it is computed; the box
// then shows the shadow copy.
void OdstepPrzedKoncowymZnakiem(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, int Index);

// Enter in line Index, before the computation runs: the lines tidied, then
// the space before that line's closing "=".
void EnterWLinii(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, int Index, bool czcionkaGotycka);

}  // namespace narvoA
