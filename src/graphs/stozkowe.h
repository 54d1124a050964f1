#pragma once
// The four conic keys of the equation panel (circle, ellipse, parabola,
// hyperbola) and the drawing of a circle, ellipse or hyperbola from its
// equation. A circle drawn from its equation becomes a circle object of the
// geometry toolbox; circles and ellipses take the hatching of the fill keys.
#include "common/kolory.h"

namespace narvoA {

class Obiekty;
struct OknoWykresow;

void row_klawisz_MouseDown(OknoWykresow& o, int Index, int Button);
void row_klawiszN_MouseDown(OknoWykresow& o, int Index, int Button);
// Lays the panel out for conic key `index` (0..3) in its current state.
void RowKlawisz(OknoWykresow& o, int index);
// Draws the conic of the current kind (11 circle, 12 ellipse, 14 hyperbola):
// for the circle (a, b) is the centre and c the radius, for the others a and
// b are the semi-axes. False when the circle list is full: the circle is
// then neither drawn nor stored, and the pupil is told.
bool RysujOkragRownania(OknoWykresow& o, double& a, double& b, double& c);

// The canvas fill style of a circle or ellipse from the chosen fill key and
// the dash option: 2 or 3 hatched, 4 or 5 hatched diagonally, 1 none.
int StylWypelnieniaOkregu(bool kluczPoziomy, bool kluczPionowy, bool kreskowana);
// Appends a circle of an equation to the circle list (named "O" and its
// number); false, with nothing changed, when the list is full.
bool DodajOkragRownania(Obiekty& obiekty, float sx, float sy, float r, int wypelnienie, int styl, Kolor kolor);

}  // namespace narvoA
