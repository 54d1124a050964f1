#pragma once
// The stored objects drawn again onto the canvas in its current view, kind by
// kind, each kind over the ones before it: lines, circles, segments, vectors,
// axis components, help points, dots, and labelled points with their letters.
#include <functional>

namespace narvoA {

class Obiekty;
class Plotno;

// What the drawing reads of the window's switches.
struct OpcjeRysowania {
    bool przybornik = false;       // the drawing toolbox is on
    bool narzedzieOkrag = false;   // the circle tool is active
    bool pomocniczePunkty = true;  // the help-point mode key is raised
    int rozmiarKropki = 1;         // RozmiarKropkiNorm
};

// A vector's head in the canvas's pen, from the tail to the head.
using RysujGrot = std::function<void(double x1, double y1, double x2, double y2)>;

// Draws with the line width GruboscPiora; a dashed vector leaves it at 1.
void RysujObiekty(Plotno& p, const Obiekty& o, const OpcjeRysowania& opcje, const RysujGrot& grot);

}  // namespace narvoA
