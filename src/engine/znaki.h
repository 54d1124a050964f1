#pragma once
// ZnakiMatematyczne: the single-byte codes that the formula fonts draw as
// mathematical signs. The formula routines and the code page of the display
// both use these names, so a sign means the same byte everywhere.

namespace narvoA::Znak {

constexpr unsigned char Negacja = 126;         // negation, complement, difference
constexpr unsigned char Rozne = 128;           // not equal
constexpr unsigned char OkoloRowne = 134;      // approximately equal: a rounded result
constexpr unsigned char Pi = 135;              // pi
constexpr unsigned char MniejszeRowne = 138;   // less or equal
constexpr unsigned char WiekszeRowne = 142;    // greater or equal
constexpr unsigned char Kropka = 149;          // multiplication dot
constexpr unsigned char Implikacja = 153;      // implication arrow
constexpr unsigned char MniejszeRowne2 = 154;  // less or equal, second code
constexpr unsigned char WiekszeRowne2 = 158;   // greater or equal, second code
constexpr unsigned char Zlozenie = 164;        // composition of functions
constexpr unsigned char Suma = 167;            // union, "or"
constexpr unsigned char Nieskonczonosc = 168;  // infinity
constexpr unsigned char DomknietyPrawy = 169;  // closed right end of an interval
constexpr unsigned char Rownowaznosc = 174;    // equivalence arrow; "tends to" in the limit statement
constexpr unsigned char ZbiorPusty = 193;      // empty set
constexpr unsigned char Rzeczywiste = 194;     // real numbers
constexpr unsigned char Iloczyn = 199;         // intersection, "and"
constexpr unsigned char Zawieranie = 205;      // inclusion
constexpr unsigned char KoniecGranicy = 215;   // closes "x tends to x0" in the limit statement
constexpr unsigned char ZmiennaY = 224;        // the y variable in every text handed to the engine
constexpr unsigned char DomknietyLewy = 225;   // closed left end of an interval

// Codes that only the key map of the set boxes produces; the fonts show them
// as signs of their own and no formula routine reads them. (The map's "@"
// gives KoniecGranicy, which the limit statement writes too.)
constexpr unsigned char kTylkoDoWyswietlania[] = {176, 185, 187, 196, 197, 201, 203, 206, 207, 219, 220, 221, 223};

}  // namespace narvoA::Znak
