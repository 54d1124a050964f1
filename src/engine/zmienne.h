#pragma once
// Program-wide variables of the module narvoA that the formula engine and the
// normaliser read or write. They are declared here because the engine is the
// lowest layer; what the engine only reads of the window comes through its
// interface (engine/okno_wzoru.h).
#include <string>

namespace narvoA {

// The language: 1 Polish, any other value English. Set by the start window.
extern int Jezyk;

// The main window's current formula; "!" after a formula error.
extern std::string WzorBiezacy;
// The formula error box has been shown in the current request.
extern bool BladPokazany;

// Implications and equivalences are written with not, lub and and.
extern bool RozwinImplikacje;
// The texts of the random values already given to m, joined.
extern std::string UzyteLosowe;
// Display copy of the normalised formula, and the normaliser's relation mask.
extern std::string WzorOpis;
extern std::string WzorMaska;
// The last operation evaluated was a relation, the relation "=", a connective.
extern bool WynikRelacja;
extern bool WynikRownosc;
extern bool WynikSpojnik;

// The error mode of the formula evaluators reads these: the number of pieces
// of a piecewise formula, a plot in progress, a logical sentence being drawn
// and a relation formula.
extern int LiczbaCzesci;
extern bool RysowanieWykresu;
extern bool WzorZdanie;
extern bool WzorRelacja;

// Pi (4 * atan 1) and e.
extern const double Pi;
extern const double StalaE;

}  // namespace narvoA
