#pragma once
// The plot state that only the graph subsystem and its analysis read: the
// kind's pattern, the family parameters, the equation text, the pen, the
// end-point circles and the flags of the current formula.
#include <string>

namespace narvoA {

// The displayed equation of the current graph (y name, "=", formula).
extern std::string TekstRownania;
// The set as typed in set mode, and the plotted condition of a set-builder formula.
extern std::string WzorZbioru;
// The current formula is an equation (its top relation is "=").
extern bool WykresRownosc;
// The entry box that had the focus last: 3 the y= box, 7..9 a definition line.
extern int KodFokusuWzoru;
// The definition line whose text begins with the typed formula.
extern int NrLiniiDefinicji;
// The family pattern picture shown (0 none, 15 general line, 16 general quadratic).
extern int NrWzorca;
extern bool LiniowaOgolna, KwadratowaOgolna;
// The parameters a..d of the current family.
extern double ParA, ParB, ParC, ParD;
// Radius of the end-point circles of the current graph.
extern float PromienKolek;
// A sign or monotonicity chart is being drawn: the sample count is kept.
extern bool AnalizaWToku;
// The text of the shown formula box at the last relation or set registration.
extern std::string TekstOstatniegoWpisu;
// A coefficient box of a family could not be evaluated.
extern int BladWspolczynnika;
// The value of the range or entry box evaluated last.
extern double WartoscPolaWpisu;
// The Latin definition lines in small letters without blanks, as the
// definitions panel stored them last.
extern std::string DefinicjeZnormalizowane[3];
// A vector drawing was saved with the text window open: the definitions
// panel stays hidden once.
extern bool OknoTekstuWidoczne;

}  // namespace narvoA
