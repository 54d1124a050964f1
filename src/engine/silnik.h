#pragma once
// The formula engine's entry points. WartoscFunkcji (main engine) and
// WartoscFunkcjiN (twin engine, row NrWzoru of KomorkiN) compile a formula on
// the first call after their cache mark was cleared and evaluate the stored
// compiled formula for x at every call; the results are left in the
// variables of engine/obliczanie.h. The formula text passed in is a scratch
// copy: it holds "!" after a bad formula, and otherwise an unspecified
// leftover; a cached call does not read it at all.
//
// Calling order: clear the cache mark when the formula changes (and
// BladPokazany before a new draw request); for each x pass a fresh copy of the
// formula; stop when the copy or WzorBiezacy is "!"; "#" in WynikTekst (or
// Nieokreslone) means no value at this x. The handle of engine/wzor.h
// follows this order for a caller.
#include <span>
#include <string>
#include <string_view>

#include "engine/kompilator.h"
#include "engine/obliczanie.h"
#include "engine/skompilowany.h"
#include "engine/tokeny.h"

namespace narvoA {

// Cache marks: true while the stored compiled formula is the caller's. The
// callers clear them; only the entry points set them. A caller may restore a
// saved WzorSkompilowanyN with its LicznikKomorekZapisN (and NrWzoru) and set
// WzorGotowyN to go back to that formula without compiling it.
extern bool WzorGotowy;
extern bool WzorGotowyN;
extern SkompilowanyWzor WzorSkompilowany;
extern SkompilowanyWzor WzorSkompilowanyN;
// LicznikKomorek as it stood when the compiled formula was stored.
extern int LicznikKomorekZapis;
extern int LicznikKomorekZapisN;

// Evaluate by reducing the token string step by step instead of running its
// decoded program; both give the same results, and the tests compare them.
extern bool ObliczanieKrokowe;

void WartoscFunkcji(std::string& wzor, double x);
void WartoscFunkcjiN(std::string& wzor, double x);
// With x as a text: a text that is not a number leaves the x slots of a first
// call as the tokeniser filled them from WartoscX (the calculator relies on
// it), and is a BladWykonania on a cached call.
void WartoscFunkcji(std::string& wzor, std::string_view x);
void WartoscFunkcjiN(std::string& wzor, std::string_view x);

// A run of samples for many x at once: the x, and for each the results a
// call at that x leaves.
struct Probki {
    std::span<const double> x;
    std::span<double> wartosc;   // Wynik (WynikN)
    std::span<double> posredni;  // WynikPosredni
    std::span<bool> okreslona;   // the result text is not "#"
};
// As many calls of WartoscFunkcji (WartoscFunkcjiN) in order, one at each x
// with a fresh copy of the formula, would give: the same results for every
// sample and the same state afterwards, in far less time for a cached
// formula. Stops after a sample whose text becomes "!" (the text is then
// "!"); returns the number of samples evaluated. The spans of results are
// at least as long as x.
size_t WartosciFunkcji(std::string& wzor, const Probki& probki);
size_t WartosciFunkcjiN(std::string& wzor, const Probki& probki);

// Sets WzorBiezacy to "!" and shows the formula error box. The callers test
// and set BladPokazany, so that a request shows it once.
void BladWyrazenia();
// The box alone, for a window that keeps its own formulas.
void KomunikatBleduWyrazenia();

}  // namespace narvoA
