#pragma once
// Drawing the coordinate systems onto the canvas: axes with their arrow
// heads, the variable names, the origin, the numbered ticks and the grid, in
// the standard and in the universal system. The state of the keys and menus
// that decides what is drawn comes in as plain values, so the drawing can be
// run (and measured) without the main window.
#include <string>

#include "plane/widok.h"

namespace narvoA {

class Plotno;

struct OpcjeOsi {
    double skala = 1;    // SkalaUkladu: also the tick distance
    double mnoznik = 1;  // MnoznikZakresu
    double skalaOknaX = 1, skalaOknaY = 1;
    bool osieWylaczone = false;             // the axes key is pressed
    bool obrazWczytany = false;             // a picture was pasted onto the canvas
    bool siatkaZaznaczona = false;          // the grid box is ticked
    bool biegunowy = false;                 // the polar mode
    bool wykresStatystyczny = false;        // a statistics chart is shown
    bool animacjaTrygonometryczna = false;  // the animation of a trigonometric family
    bool siatkaLiniami = true;              // dotted lines, else dots
    long kolorOsi = 0x800080;
    long kolorDrugi = 0x008000;
    std::string zmienna = "x", zmiennaY = "y";
    std::string czcionka = "MS Sans Serif";
    double rozmiar = 8.25;
};

// Draws the standard system over what the canvas holds: axes, names and
// numbers in kolor1 and kolor2, the grid when siatka allows it. Returns true
// when the axes were drawn (not a blank sheet).
bool RysujOsieStandardowe(Plotno& p, const Widok& w, const OpcjeOsi& o, long kolor1, long kolor2, bool siatka);
// The grid alone in the given colour, as the grid box and the blank sheet
// draw it: dotted lines or dots at the whole numbers of the view.
void RysujSiatke(Plotno& p, const Widok& w, bool liniami, long kolor);
// The axis lines alone, where the grid box redraws the parts it erased.
void RysujLinieOsi(Plotno& p, const Widok& w, const OpcjeOsi& o);
// Clears the canvas and draws the universal system (when the axes are shown).
void RysujOsieUniwersalne(Plotno& p, const Widok& w, const OpcjeOsi& o);

}  // namespace narvoA
