#pragma once
// Colours as 24-bit rows: a row of "0" and "1" texts (bit 23 first) is the
// colour value 0x00BBGGRR, and the set operations on the positions of its
// ones make new colours.
#include <array>
#include <optional>
#include <string>

namespace narvoA {

enum class Dzialanie { Suma = 0, Iloczyn = 1, Roznica = 2, Inwersja = 3 };

// One row: the 24 bit cells, bit 23 first; an empty text is a bit not set yet.
using WierszBitow = std::array<std::string, 24>;

// The rule of an operation for one bit ('0' or '1'): OR, AND, AND NOT, NOT a.
char Regula(Dzialanie d, char a, char b);
// The row's value; none while a bit is empty.
std::optional<long> Wartosc(const WierszBitow& w);
// The value of the row as the grid shows it, where a bit not set yet reads 0.
long WartoscWidoczna(const WierszBitow& w);
// The result row of the operation on rows a and b (b unused for inversion).
WierszBitow WynikDzialania(Dzialanie d, const WierszBitow& a, const WierszBitow& b);
// Every result bit follows the rule.
bool WynikPoprawny(Dzialanie d, const WierszBitow& a, const WierszBitow& b, const WierszBitow& wynik);
// "kolor1=" 16711935 " = " FF00FF "  (szestnastkowo)".
std::string OpisKoloru(const char* nazwa, long wartosc);
// A toggled bit cell: "1" becomes "0", anything else "1".
std::string Przelaczony(const std::string& bit);

}  // namespace narvoA
