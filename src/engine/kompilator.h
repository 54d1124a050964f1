#pragma once
// The formula compiler: one pass turns every innermost bracket group of a
// token string into postfix order and drops its brackets; the entry points
// repeat passes until no bracket is left and then compile the top level.
// The bracket matcher is also a service of its own for the domain analysis.
#include <array>
#include <string>

namespace narvoA {

// The bracket table holds at most this many groups; more make a bad formula.
constexpr int kNajwiecejNawiasow = 300;

// Position (1-based) of the k-th "(" and of the ")" that closes it, k = 1..
extern std::array<int, kNajwiecejNawiasow + 1> NawiasOtw;
extern std::array<int, kNajwiecejNawiasow + 1> NawiasZam;
// The text inside the k-th group: the compiler's table, and the matcher's
// own table, which the domain analysis keeps while the engine compiles.
extern std::array<std::string, kNajwiecejNawiasow + 1> GrupyWzoru;
extern std::array<std::string, kNajwiecejNawiasow + 1> GrupyNawiasow;
// Number of groups: 1 when the text has no bracket (group 1 is the whole
// text), 0 when it has a ")" but no "(".
extern int LiczbaNawiasow;
// Non-zero when the formula calls a function: the compiler then runs its
// function pass once, and sets FunkcjeZakodowane after its first pass.
extern int LiczbaFunkcji;
extern bool FunkcjeZakodowane;

// Operation numbers of the operator tokens "DD" + the character of that code.
namespace dzialanie {
constexpr int Potega = 1, Iloraz = 2, Iloczyn = 3, Suma = 4;
constexpr int WiekszeRowne = 5, MniejszeRowne = 6, Mniejsze = 7, Rowne = 8, Wieksze = 9, Rozne = 10;
constexpr int Sin = 11, Cos = 12, Tg = 13, Ctg = 14, Ln = 15, Abs = 16, Int = 17, Exp = 18, Sqr = 19, Rnd = 20,
              Arctg = 21;
constexpr int I = 22, Lub = 23, Implikacja = 24, Rownowaznosc = 25;
}  // namespace dzialanie

// One compiler pass; "!" for unmatched brackets, two relations in a group or
// any failure of the pass.
void KompilujWzor(std::string& wzor);
// `czesc` starts 3 characters before a group's "(" at the 1-based position
// `poz` of `wzor` and ends with its ")". A function name there becomes the
// group followed by the function's operator token, in place and at the same
// length; `czesc` receives the new text.
void KodFunkcji(std::string& czesc, std::string& wzor, int poz);
// Fills NawiasOtw, NawiasZam, GrupyNawiasow and LiczbaNawiasow; unmatched
// brackets make the text "!". More than 300 groups is a BladWykonania.
void TablicaNawiasow(std::string& wzor);

}  // namespace narvoA
