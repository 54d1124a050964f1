#pragma once
// The parametric and polar keys of the equation panel: entering and leaving
// each mode lays the panel out (the two coordinate boxes or the r= box, the
// range boxes of the parameter), offers its examples in the text window and
// sets the curve kind; the range boxes take numbers, p for pi and Enter to
// draw. The plots are the curve objects of graphs/krzywa.h.
#include <string>

namespace narvoA {

struct OknoWykresow;

void rowpar(OknoWykresow& o);
void rowparN(OknoWykresow& o);
void row_biegun_MouseDown(OknoWykresow& o, int Button);
void row_biegunN_MouseDown(OknoWykresow& o, int Button);
void td_rowd_KeyPress(OknoWykresow& o, int Index, int& KeyAscii);
void td_rowd_LostFocus(OknoWykresow& o, int Index);

// The example lists the two modes show, one text each.
std::string PrzykladyParametryczne();
std::string PrzykladyBiegunowe();

// The keys' actions and the range boxes' filters, owned by o.kontekst.
void PolaczPaneleKrzywych(OknoWykresow& o);

}  // namespace narvoA
