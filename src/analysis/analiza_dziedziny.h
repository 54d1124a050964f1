#pragma once
// The domain analysis before a plot (AnalizaDziedziny, graphs/dziedzina.h):
// the expressions whose zeros the graph must not be drawn through, the
// relation codes of a condition, and the zeros the sweep finds. The lists it
// leaves (PunktyWykluczone / WykluczoneX, PunktyGraniczne / PunktyGraniczneX)
// are read by the plot loops, the end-point and asymptote pass and the
// arrow-key tracer.
#include <array>
#include <string>
#include <vector>

#include "engine/wzor.h"

namespace narvoA {

// At most this many expressions and boundary points are kept. The twin
// engine keeps the constants of each compiled expression in its own row
// (1..98; rows 99 and 100 are the engines' shadow rows), so further
// expressions are dropped rather than sharing a row.
constexpr int kMaksWyrazen = 98;
constexpr int kMaksGranicznych = 200;

// Boundary points of the condition's relations: the count, their exact x
// (1..LiczbaGranicznych) and, per relation n, "=" n "=" and its code.
extern int LiczbaGranicznych;
extern std::array<double, kMaksGranicznych + 1> PunktyGraniczneX;
extern std::string KodyRelacji;
// Raised by the analysis when the formula has a power with a bracketed base
// or exponent; the asymptote pass counts it down.
extern int LiczbaAsymptotPionowych;
// The collected expressions (1..), and each one's handle in its row of the
// twin engine, which keeps its compiled form, so that the sweep never
// compiles an expression twice.
extern std::array<std::string, kMaksWyrazen + 1> WyrazeniaGraniczne;
extern std::array<Wzor, kMaksWyrazen + 1> WyrazeniaSkompilowane;

// What the collection found in a normalised formula: the excluded-point
// expressions (square-root arguments first, then logarithm arguments, then
// the rest) and, after them, one difference per relation sign.
struct WyrazeniaDziedziny {
    std::vector<std::string> wyrazenia;
    int pierwiastki = 0;
    int logarytmy = 0;
    int relacje = 0;
    std::string kody;        // KodyRelacji of the relations
    bool potegi = false;     // a power with a bracketed base or exponent
    bool odrzucony = false;  // such a power in a text the bracket matcher rejects
};

// Collects the expressions of a normalised formula; `nieznormalizowany` is the
// formula before normalisation (its "=", "<" or ">" call for the relation
// codes). A formula the bracket matcher rejects gives nothing more once it
// has a power.
WyrazeniaDziedziny ZbierzWyrazenia(const std::string& wzor, const std::string& nieznormalizowany);

// For every relation of a canonical formula, in the order >=, <=, <>, <, >,
// =: its code ("=" n "=" code, the text returned) and its difference
// left-(right) of the innermost bracket group about the sign (appended to
// roznice). The bracket tables of TablicaNawiasow must hold the same text.
std::string KodujRelacje(const std::string& tekst, std::vector<std::string>& roznice);

// The plotting grid point at or left of x (x first rounded to two decimals).
double KluczSiatki(double x, int krokiNaJednostke);
// x near pi, pi/2, e or e/2 (by |x| to two decimals) becomes that constant.
double PrzyciagnijStala(double x);

}  // namespace narvoA
