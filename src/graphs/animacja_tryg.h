#pragma once
// The arithmetic of the trigonometric animation: the radius of the unit
// circle turns by pi/6 or pi/12 a key press, the graph of sin, cos, tg or
// ctg grows a point a step, and the point boxes show the angle as a
// fraction of pi and the exact value.
#include <string>

namespace narvoA {

// krok·pi/n as a reduced fraction, "p" standing for pi (the symbol face
// draws it so): 1, 6 is "p/6", 12, 6 is "2p", -4, 6 is "-2p/3". krok is not 0.
std::string KatJakoPi(int krok, int n);
// The column of the exact-value table (angles k·pi/12) for the step
// counter; a negative counter counts back from 24.
int KolumnaTryg(int krok, bool pi6);
// x of the circle's centre: left of the y axis while the axes are shown, so
// that the graph has room, else the origin.
double SrodekKola(int rodzaj, bool osie, double lewo, double mnoznik);
// The small dots are this many times smaller than the big ones.
int DzielnikKropki(double skala, double mnoznik, bool osie);
// The function of the kind at a, to four decimals (0 for other kinds).
double WartoscAnimacji(int rodzaj, double a);
// The counter starts again after this many steps (fewer with the axes,
// where the graph has left the canvas long before).
bool LicznikDoZerowania(int krok, bool osie);
// The counter after a step, held where it would leave its range.
int NastepnyKrok(int krok, int KeyCode);

}  // namespace narvoA
