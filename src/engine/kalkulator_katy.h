#pragma once
// The calculator's trigonometric calls: sin30 means the sine of 30, and in
// degree mode the angles go in and come out in degrees. Each call is
// evaluated on its own by the main engine and its value takes its place.
#include <string>

namespace narvoA {

// Thrown where a computation of the calculator ends; what it already wrote
// into the lines stays.
struct KoniecObliczenia {};

// Evaluates `wzor` on its own with the main engine (x not given), leaving
// Wynik and WynikTekst. Ends the computation when the engine rejects the
// formula; the engine has shown its box.
void ObliczWKalkulatorze(std::string wzor);

// Rewrites the trigonometric calls of the working text `w` (upper case,
// function names in lower case, variables replaced) for the angle mode. A call
// without its closing bracket shows "Wrong expression. Correct." (unless an
// error has been shown already, BladPokazany) and ends the computation; so,
// silently, does a degree group without a value.
void PrzepiszFunkcjeKatowe(std::string& w, bool stopnie);

}  // namespace narvoA
