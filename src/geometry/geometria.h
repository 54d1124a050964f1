#pragma once
// The geometry toolbox of the main window: figures built with the mouse and
// the function keys, measurements, vectors and the six transformations,
// with the store of the objects they keep.
#include "common/obiekty.h"

namespace narvoA {

class Geometria {
public:
    Obiekty obiekty;

    // Redraws every stored object; the figure of the transformations panel;
    // opens or closes the drawing toolbox; marks every circle with its centre
    // and rim points; the function-key worker of the key rule (polygons,
    // triples, grid, panels). Later work fills them in.
    void PrzerysujWszystko();
    void RysujFigurePrzek();
    void funkcje_rysowania_Click();
    void ZaznaczOkregi();
    void KlawiszFunkcyjny(int nr, int Shift);
    // Deletes the selected or last object of a kind; the canvas double-click
    // (a dot at the mouse point); a vector with its arrow head. Later work
    // fills them in.
    void UsunObiekt(int rodzaj);
    void pic1_DblClick();
    void RysujWektor(double x1, double y1, double x2, double y2);
    // The perpendicular tool released: the vector or line at right angles
    // to the current direction, from (X, Y). Later work fills it in.
    void prostopadle_MouseUp(int Button, int Shift, double X, double Y);
};

}  // namespace narvoA
