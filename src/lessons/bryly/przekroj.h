#pragma once
// The section outline of the solids window without a widget: the chain of
// sides that drags and clicks build, its completion into a closed figure,
// and the hatch lines of a triangle, a quadrilateral of two segments and a
// polygon. Sides are numbered from 1 as the pupil sees them; index 0 of the
// vectors is side 1.
#include <vector>

#include "lessons/bryly/bryla.h"

namespace narvoA::bryly {

// Sides an outline holds; one more is refused.
constexpr int kPojemnoscBokow = 100;

struct Przekroj {
    std::vector<Odcinek> Boki;  // BokiPrzekroju; its size is n
    Odcinek BokNajnizszy, BokSkrajnyLewy, DrugiOdcinek;
    std::vector<Odcinek> BokiOdLewej;
    // Slope m and intercept b of each side; m = 9999 for a vertical side.
    std::vector<float> m, b, mL, bL;
    bool CzworokatZDwoch = false;
    bool PrzekrojGotowy = false;

    int n() const { return static_cast<int>(Boki.size()); }
    void Wyczysc()
    {
        Boki.clear();
        BokiOdLewej.clear();
        PrzekrojGotowy = false;
    }
};

// The outline together with the clicks and the press point.
struct Obrys {
    Przekroj p;
    Punkt PunktStartu;
    Punkt PunktyKlikniec[3];
    int LiczbaKlikniec = 0;

    // A left press without Shift at q.
    void WcisniecieLewe(Punkt q);
    // A right press without Shift: the outline and the clicks are dropped.
    void WcisnieciePrawe();
    // Any other press: the clicks are dropped.
    void WcisniecieInne();
    // A release of any button at q (before the drag rule below).
    void Puszczenie(Punkt q);
    // A left release without Shift away from PunktStartu: the drag from
    // PunktStartu to q becomes the next side of the chain.
    void Przeciagniecie(Punkt q);
};

// Completes an outline of one side and a click, or of two sides.
void UporzadkujOdcinki(Przekroj& p, Punkt PunktStartu);

// What the section button draws: the closing side of a polygon (pen width
// 1), the hatch lines and the outline (pen width of the pen) in the order
// given.
struct Kreskowanie {
    std::vector<Odcinek> domkniecie;
    std::vector<Odcinek> kreski;
    std::vector<Odcinek> kontur;
};
// One press of the section button: prepares the outline once, then hatches
// it (horizontal, vertical: the keys pressed) with the spacing d; a
// triangle's sides turn after it, so the next press hatches along the next.
Kreskowanie PrzyciskPrzekroju(Przekroj& p, Punkt PunktStartu, bool poziome, bool pionowe, float d);

}  // namespace narvoA::bryly
