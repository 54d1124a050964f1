#pragma once
// The keypad family or conic of the current graph as the analysis reads it
// (its tangents, the point moved on a conic): the graphs fill it in from
// their parameters.

namespace narvoA {

struct RodzinaWykresu {
    int rodzaj = 0;
    // a..d in box order: for the circle a, b the centre and c the radius;
    // for the ellipse and the hyperbola a, b the semi-axes; parabola p = a.
    double a = 0, b = 0, c = 0, d = 0;
    bool liniowaOgolna = false, kwadratowaOgolna = false;
    // The option "f.od.": the inverse function is drawn.
    bool odwrotna = false;
    // The pattern picture shown (1 the linear family).
    int wzorzec = 0;
};

}  // namespace narvoA
