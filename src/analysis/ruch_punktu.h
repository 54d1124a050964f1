#pragma once
// The arithmetic of the point the arrow keys move: which plotted sample the
// trace takes next, the secant through the pressed point that turns into the
// tangent, the points and focal radii of the conics, the exact slopes of the
// keypad families and the turn of the last line. No widget is needed here.
#include <functional>
#include <optional>
#include <string>

#include "common/rodzina.h"

namespace narvoA {

// The plotted samples of one graph, 1..n; a sample without a value holds NaN
// as its y. x and y step by `krok` doubles (the sample tables keep two
// graphs side by side).
struct ProbkiWykresu {
    int n = 0;
    const double* x = nullptr;
    const double* y = nullptr;
    int krok = 1;

    bool Ma(int i) const;
    double X(int i) const { return x[i * krok]; }
    double Y(int i) const { return y[i * krok]; }
};

// The sample the trace moves to from i0 in the direction d (+1 or -1): the
// next one with a value inside ymin..ymax whose two neighbours have values,
// wrapping from one end of the graph to the other. Sample 0 is no sample.
int WybierzProbke(const ProbkiWykresu& p, int i0, int d, double ymin, double ymax);

// A formula's value at x taken to four decimals, or none where undefined.
using Funkcja = std::function<std::optional<double>(double)>;

// The line through the pressed point K and the traced point P, and what it
// leaves for the coefficient boxes and the quotient texts.
struct Sieczna {
    double kx = 0, ky = 0;  // K
    double px = 0, py = 0;  // P
    double nachylenie = 0;  // its slope; kept between steps
    double vx = 0, vy = 0;  // dx and dy
    bool styczna = false;   // P reached K: the line is the tangent at K
};

// One step with P the new sample: the secant through K and P, or, when P is
// within one plotting step of K, the tangent at K from the difference
// quotients of f. d is the direction of the step; `nieokreslona` marks an
// undefined sample.
void KrokSiecznej(Sieczna& s, int d, bool nieokreslona, double krokX, const Funkcja& f);

// The three lines of the definitions panel: dx and dy, the quotient, and the
// limit; the quotient's dx and dy as rounded for them (WektorVy may change).
struct TekstyIlorazu {
    std::string linia[3];
};
TekstyIlorazu OpiszIloraz(double& vx, double& vy, double nachylenie);

// The point of a conic (kinds 11..14) for the curve parameter t: circle
// centre (a, b) radius c; ellipse and hyperbola semi-axes a, b; parabola p = a.
struct Punkt2 {
    double x = 0, y = 0;
};
Punkt2 PunktStozkowej(int rodzaj, double a, double b, double c, double t);
// The foci of the ellipse (on the longer axis) or the hyperbola.
void OgniskaStozkowej(int rodzaj, double a, double b, Punkt2& f1, Punkt2& f2);
// The focal radii of P on the ellipse or hyperbola and their sum or
// difference, each rounded to three places.
struct PromienieOgniskowe {
    double r1 = 0, r2 = 0, razem = 0;
};
PromienieOgniskowe Promienie(int rodzaj, double a, double b, Punkt2 p);

// The exact slope of the family's tangent at x (kinds 1..10); none where it
// cannot be formed (outside the domain, a division by zero).
std::optional<double> NachylenieRodziny(const RodzinaWykresu& r, double x);
// The point of a conic (12..14) above or below x on the side s of the marked
// y, and the slope there; y = 0 means a vertical tangent.
struct StycznaStozkowej {
    double y = 0;
    double nachylenie = 0;
};
std::optional<StycznaStozkowej> NachylenieStozkowej(const RodzinaWykresu& r, double x, double s);

// The numerical tangent of a typed formula at x0: the right quotient with
// h = 0.0001 checked against the left one with h = 0.001.
struct StycznaNumeryczna {
    bool istnieje = false;
    double y0 = 0, nachylenie = 0, vx = 0, vy = 0;
};
StycznaNumeryczna StycznaWzoru(double x0, const Funkcja& f);

// The slope of the last line after Shift + Up (gora) or Shift + Down: a step
// that grows with the slope, folded at 12.
double ObrocNachylenie(double a, bool gora);

}  // namespace narvoA
