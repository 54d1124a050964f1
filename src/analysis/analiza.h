#pragma once
// Analysis of drawn graphs in the main window: zeros and intersections, sign
// and monotonicity charts, limits, asymptotes, tangents, integrals and the
// point moved along a graph with the arrow keys. Its window-level state is
// kept here; the controls are the window's panels. Zeros and the intersection list
// are plain routines of their own (analysis/miejsca_zerowe.h).
#include <string>

namespace narvoA {

struct KolumnaPrawa;
class Plotno;

// What the analysis draws on and reads: the canvas and the option boxes of
// the right-hand column.
struct OknoAnalizy {
    Plotno* pic1;
    KolumnaPrawa& kolumnaPrawa;
};

class Analiza {
public:
    explicit Analiza(const OknoAnalizy& okno) : okno_(okno) {}

    // The end-point circles and the vertical, horizontal and oblique
    // asymptotes of a drawn formula, listed in TekstAsymptot.
    void RysujAsymptoty(const std::string& wzor, double krok);
    // The truth-value plot of a relation or statement: the points where it holds.
    void AnalizaPrzebiegu(const std::string& wzor);
    // Forgets the walk of the vector along a translated graph.
    void ZerujPunktNaKrzywej();
    // The menu item "W&zor": the formulas with their points, then the
    // asymptotes, in one box.
    void mnu_parametry_wzor_Click();
    // The arrow keys and Esc: the point traced along a graph, the moved axes
    // and the like. Later work fills it in.
    void RuchStrzalkami(int KeyCode, int Shift);

private:
    OknoAnalizy okno_;
};

}  // namespace narvoA
