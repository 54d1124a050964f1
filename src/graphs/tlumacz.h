#pragma once
// The text passes of the free-formula translator: what the pupil typed into
// the y= or W= box, in school notation with the signs of the formula face,
// becomes the working formula the engine evaluates. Each pass is a plain
// text rewrite so that it can be checked on its own; the stage that runs
// them in order and prepares the plot loop lives with the plot engine.
#include <string>
#include <string_view>

namespace narvoA {

// The shapes a typed formula can take.
enum class KsztaltWzoru { Zwykly, Zbior, Czesci };

// The text holds a symbol code (above the ASCII range), as every sign of
// the formula face is.
bool ZawieraSymbol(std::string_view wzor);

// Signs of the formula face back to words, as typed (pass 1: the
// implication keeps a blank before "to") and after the definitions (pass 2,
// which also reads the second codes of <= and >=).
void PrzebiegWyswietlania1(std::string& wzor);
void PrzebiegWyswietlania2(std::string& wzor);

// " i " becomes "and", every blank goes, and a doubled y= prefix is cut to one.
void UsunOdstepy(std::string& wzor, const std::string& y);

// A set-builder formula starts with "{"; a piecewise one holds "dla", "gdy"
// or "for" anywhere.
KsztaltWzoru RozpoznajKsztalt(const std::string& wzor);

// The condition of a set-builder formula {...: condition}, with the y name
// turned into the engine's y slot.
std::string WarunekZbioru(const std::string& wzor, const std::string& y);

// Every whole occurrence of the y name becomes the engine's y slot, so that
// a relation in x and y typed into the y= box reaches the engine in its own
// notation (the normaliser never sees a literal y).
void ZmiennaYNaKod(std::string& wzor, const std::string& y);

// "for" and "gdy" become "dla".
void UjednolicDla(std::string& wzor);

// A checked piecewise text y=f dla c lub y=g dla d becomes the sum of each
// piece times its condition, (f)*(c)+(g)*(d).
void ZlozCzesci(std::string& wzor, const std::string& y);

// The logic words: if .. then .. becomes the implication "to", no/false/
// nieprawda become "nie", true becomes "tak"; the text goes to lower case.
void SlowaLogiczne(std::string& wzor);

// Writes the keywords in capitals (same length, so positions stay), so that
// the letters of definitions can be replaced without touching a keyword; the
// x name too, when it is not "x" and the formula holds no composition.
void NormujSlowaKluczowe(std::string& wzor, const std::string& zmienna);
// Every occurrence of the word in capitals, left to right as Replace finds
// them, in place.
void SlowoWielkimi(std::string& wzor, std::string_view slowo);

}  // namespace narvoA
