#pragma once
// The walk of the parameter of parametric and polar curves without a
// window: the range texts read with p as pi, the number of steps, and the
// tests that keep a stroke from joining two branches of a curve across the
// view.
#include <string>

namespace narvoA {

// The corners of the view as the jump tests read them.
struct ZakresWidoku {
    double xmin, xmax, ymin, ymax;
};

// A range box's text for the engine: the first "p" reads as pi, and after a
// digit as a factor ("2p" becomes "2*pi").
std::string TekstZakresu(std::string tekst);

// The longest walk: some 700 turns of a closed curve at the step pi/70, and
// a curve that leaves the view has long left it. Beyond it a walk adds
// nothing the canvas can show, and a range of 0..10^7 would keep the
// program busy for minutes.
inline constexpr int kMaksKrokowParametru = 100000;

// The steps of a walk from t0 by dt that reach t1, the end included, counted
// so that the sum of the steps does not stop one short of the end; at most
// kMaksKrokowParametru.
int KrokiParametru(double t0, double t1, double dt);

// A parametric sample whose y changed sign by more than the view's height
// either way, or whose x jumped by the view's width, starts a new branch.
bool SkokParametryczny(double xp, double yp, double x, double y, const ZakresWidoku& v);
// The polar test also breaks at a zero of y.
bool SkokBiegunowy(double xp, double yp, double x, double y, const ZakresWidoku& v);

}  // namespace narvoA
