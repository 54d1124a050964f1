#pragma once
// The plotting interval as the user sees it: the domain boxes text_dz(0)
// (start) and text_dz(2) (end) under the plane, how a typed bound is applied,
// how the bounds follow the view, and the key przedzialek that gives them
// back to the view. The rules work on the boxes' texts, so they are checked
// without the window; the window routines read and write the boxes.
#include <string>

namespace narvoA {

struct OknoWykresow;
struct PasekWzorow;

// The end typed by the user; while false the bound follows the view.
extern bool DziedzinaDoUstalona;
// The text of the end box when the interval was last applied.
extern std::string DziedzinaDoStala;

// What the rules read of the view and the window.
struct WidokDziedziny {
    double lgx = -4, pdx = 4;       // the x edges of the view
    bool ukladPelny = true;         // all four quadrants, not R+
    double skala = 1;               // SkalaUkladu
    double punktyNaJednostke = 25;  // LiczbaKrokow / (2 * ZakresOsi)
};

// The box texts: [0] start, [2] end ([1] is the "<x<" between them).
using TekstyDziedziny = std::string[3];

// Applies box Index (0 start, 2 end) to DziedzinaRysowania: the text is
// trimmed and lower-cased, evaluated at x = 0 and snapped down to the
// plotting grid; a bound beyond the view becomes the view's edge. A text that
// cannot be evaluated shows "#" and changes nothing.
void UstawDziedzineTekst(int Index, TekstyDziedziny& teksty, const WidokDziedziny& w);
// The bounds from the view; a bound the user fixed keeps its value while it
// lies inside the view.
void DziedzinaZWidokuTekst(TekstyDziedziny& teksty, const WidokDziedziny& w);
// Both bounds back to the view, forgetting the typed ones.
void PrzedzialekTekst(TekstyDziedziny& teksty, const WidokDziedziny& w);

// The same on the main window's boxes.
void UstawDziedzine(OknoWykresow& o, int Index);
void DziedzinaZWidoku(OknoWykresow& o);
void przedzialek_Click(OknoWykresow& o);
void text_dz_KeyPress(int Index, int& KeyAscii);
void text_dz_LostFocus(OknoWykresow& o, int Index);
// Creates the three boxes on the formula panel; PolaczPolaDziedziny connects
// them once the graphs exist.
void UtworzPolaDziedziny(PasekWzorow& pasek);
void PolaczPolaDziedziny(OknoWykresow& o);

// The left edge of the view (lg.x); the interval's start without a canvas.
double LewyWidoku(const OknoWykresow& o);
// The canvas pen becomes solid (a formula with no excluded points).
void UstawPioroCiagle(OknoWykresow& o);

}  // namespace narvoA
