#pragma once
// Three small services of the equation panel: a stored line drawn across
// the view (which also writes its coefficients back into the boxes of the
// linear family), the labels of the point boxes, and the Info help.
namespace narvoA {

struct OknoWykresow;

// Draws line n of the line list; with family 1 current (and neither "abs"
// nor "int") its slope and intercept, or A, B, C, go into the boxes.
void RysujProstaPrzezPunkt(OknoWykresow& o, int n);
// Labels and fills the point boxes for the point, vector or parametric entry.
void OpiszPolaPunktu(OknoWykresow& o);
void InfoLiniowa_Click(OknoWykresow& o);
void InfoLiniowa_MouseUp(OknoWykresow& o);

}  // namespace narvoA
