#pragma once
// What the plane and the graphs ask of the subsystems above them: the graphs
// redraw their table and follow the view with the domain boxes, the geometry
// redraws its objects, the text window trims the W&zor text. The main window
// fills it in with the subsystems it owns.
#include <optional>
#include <string>

#include "common/rodzina.h"

namespace narvoA {

class UslugiOkna {
public:
    // Graphs: the draw command; the graph table drawn again after a view
    // change; the plotting interval from the view; one step of the
    // trigonometric animation (0 the start picture, 37 Left, 39 Right), and
    // the animation switched off as its menu item switches it, when it runs
    // (a mode that takes the plane ends it); the captions of the point boxes;
    // their share of the plot-state reset and of the clear command.
    virtual void cmdrysujf_Click() = 0;
    virtual void RysujWykresy() = 0;
    virtual void DziedzinaZWidoku() = 0;
    virtual void AnimacjaKrok(int krok) = 0;
    virtual void ZakonczAnimacje() = 0;
    virtual void OpiszPolaPunktu() = 0;
    virtual void ZerujWykresy() = 0;
    virtual void CzyscWykresy() = 0;
    // The letter set (Latin or Gothic) of the definition boxes and the
    // canvas; the stored line drawn through the marked point.
    virtual void ZmianaLiter() = 0;
    // The definitions panel shown or hidden; the circle family drawn as the
    // current curve with centre (a, b) and radius c.
    virtual void PrzelaczPanelInfo() = 0;
    virtual void RysujOkragRodziny(double a, double b, double c) = 0;
    virtual void RysujProstaPrzezPunkt(int n) = 0;
    // The keypad family or conic of the current graph, and its value at
    // WartoscX (none where undefined or outside its domain).
    virtual RodzinaWykresu Rodzina() = 0;
    virtual std::optional<double> WartoscRodziny() = 0;
    // The free-formula mode entered (as its key raised), and every keypad key
    // released: the drawing toolbox takes over the formula bar.
    virtual void funDow() = 0;
    // F12: the y= box and the W= box of sets change places.
    virtual void ZamienPoleWzoru() = 0;
    virtual void klawiszeZamknij() = 0;
    // The circle family's parameters of the current curve kind (centre x,
    // centre y, radius): the circle last made or changed on the canvas.
    virtual void ParametryOkregu(double a, double b, double c) = 0;
    // The right-hand side of the equation drawn last; true once after the
    // current graph was translated by a vector and drawn (the translation is
    // then forgotten).
    virtual std::string WzorFunkcji() = 0;
    virtual bool ZakonczPrzesuniecie() = 0;
    // Statistics: the tables beside the canvas shown as the table key says.
    virtual void rezerwaclick() = 0;

    // Analysis: the arrow keys and Esc (tracing a point along a graph,
    // moving the axes).
    virtual void RuchStrzalkami(int KeyCode, int Shift) = 0;

    // Geometry: redraw every stored object; the figure of the transformations
    // panel; open or close the drawing toolbox; mark every circle with its
    // centre and rim points; the function-key worker of the key rule
    // (polygons, triples, grid, panels).
    virtual void PrzerysujWszystko() = 0;
    virtual void RysujFigurePrzek() = 0;
    virtual void funkcje_rysowania_Click() = 0;
    virtual void ZaznaczOkregi() = 0;
    virtual void KlawiszFunkcyjny(int nr, int Shift) = 0;
    // Delete the selected or last object of a kind (1 line, 2 segment,
    // 4 circle, 5 point); the canvas double-click action; a vector with its
    // arrow head in the canvas's pen.
    virtual void UsunObiekt(int rodzaj) = 0;
    virtual void pic1_DblClick() = 0;
    virtual void RysujWektor(double x1, double y1, double x2, double y2) = 0;
    // The perpendicular tool released at (X, Y): the vector drawn from it
    // (TrybRownoleglosci 2) or the line through it (1).
    virtual void prostopadle_MouseUp(int Button, int Shift, double X, double Y) = 0;
    // The parallel tool released at (X, Y): the current vector from the press
    // point (TrybRownoleglosci 2) or the line along it (1).
    virtual void rownolegle_MouseUp(int Button, int Shift, double X, double Y) = 0;

    // Analysis: the limits of the asymptote passes forgotten.
    virtual void ZerujGraniceAsymptot() = 0;

    // Text window: cut the W&zor text back to its formula lines.
    virtual void wzor_teksty() = 0;

protected:
    ~UslugiOkna() = default;
};

}  // namespace narvoA
