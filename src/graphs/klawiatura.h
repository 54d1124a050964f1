#pragma once
// The keypad of curve families in the equation panel: ten picture keys
// klawisz(1..10), each turning the panel into a row of coefficient boxes
// with its labels and the pattern picture of its general formula; with Ctrl
// key 1 gives the general line and key 2 the general quadratic. The typed
// coefficients are kept per family for the whole run.
namespace narvoA {

struct OknoWykresow;

// The left press of a raised family key (it is down now), of a pressed one
// (it is up now); Shift is the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
void klawisz_MouseDown(OknoWykresow& o, int Index, int Button, int Shift);
void klawiszN_MouseDown(OknoWykresow& o, int Index, int Button, int Shift);
// Sets the family and the panel for key `index` in its current state.
void Klawisze(OknoWykresow& o, int index, int shift);
// The same with the animation branch in front (the animation switch).
void KlawiszeMouseUp(OknoWykresow& o, int index, int button, int shift);
// Labels, boxes and pattern picture of families 1..10.
void UstawParametryTypu(OknoWykresow& o, int rodzaj);
// Raises every keypad and conic key and enters the free-formula mode.
void klawiszeZamknij(OknoWykresow& o);

void danie_GotFocus(OknoWykresow& o, int Index);
void danie_LostFocus(OknoWykresow& o, int Index);
void danie_rp_LostFocus(OknoWykresow& o, int Index);
// Lower case, "*" as the multiplication dot, Enter draws (KeyAscii 0 after).
void danie_KeyPress(OknoWykresow& o, int Index, int& KeyAscii);
void danie_rp_KeyPress(OknoWykresow& o, int Index, int& KeyAscii);
void dan_Click(OknoWykresow& o, int Index);

// Connects the keypad, the conic keys, the coefficient boxes, the Info
// button, the options, the grid key and the fill keys to their handlers.
void PolaczKlawiature(OknoWykresow& o);

}  // namespace narvoA
