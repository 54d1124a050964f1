#pragma once
// The value of a keypad family or conic at one x straight from its
// parameters, without the formula engine, and of its inverse function while
// the option "f.od." is ticked. The plot loops call it at every sample.

namespace narvoA {

// The current family: kind 1..14 (others have no value), the parameters
// a..d in box order (for the circle a, b the centre and c the radius; for
// the ellipse and the hyperbola a, b the semi-axes; for the parabola a = p),
// the general forms of families 1 and 2, the inverse option and the x step.
struct ParametryRodziny {
    int Rodzaj = 0;
    float A = 0, B = 0, C = 0, D = 0;
    bool LiniowaOgolna = false;
    bool KwadratowaOgolna = false;
    bool Odwrotna = false;
    double KrokX = 0.04;
};

// A value, or none: an undefined point lifts the pen. A family without a
// value here (the vertical general line, the kinds without a formula) gives
// 0 as a defined point.
struct WartoscTypowa {
    bool Okreslona = true;
    double Wartosc = 0;
};

WartoscTypowa WartoscFunkcjiTypowej(const ParametryRodziny& p, double x);

}  // namespace narvoA
