#pragma once
// The token string: the engine's one representation of a formula from the
// tokeniser on. Every number and variable becomes a three-character operand
// token that names a value slot; the compiler adds three-character operator
// tokens. Slot characters are data: every search over a token string steps
// over a token as a whole, so a slot whose code is that of "(" or "-" is
// never read as a sign.
#include <array>
#include <string>
#include <string_view>

#include "engine/liczby.h"

namespace narvoA {

// The x and y the engine substitutes. The tokenisers put them into the x and
// y slots they give out; the main engine refills y at every call.
extern Waluta WartoscX;
extern float WartoscY;

// Slots 1..255 exist; index 0 is never given out.
constexpr int kOstatniaKomorka = 255;
// Rows of KomorkiN: the twin engine's formulas use 0..98, row 99 is its
// shadow row and row 100 the main engine's.
constexpr int kWierszCieniaN = 99;
constexpr int kWierszCieniaGlowny = 100;

extern std::array<double, kOstatniaKomorka + 1> Komorki;
extern std::array<std::array<double, kOstatniaKomorka + 1>, kWierszCieniaGlowny + 1> KomorkiN;
// The last slot given out; shared by both engines.
extern int LicznikKomorek;
// The row of KomorkiN the twin engine uses.
extern int NrWzoru;

// Tags of the token string.
namespace znacznik {
constexpr std::string_view Stala = "ff";
constexpr std::string_view X = "FF";
constexpr std::string_view StalaN = "gg";
constexpr std::string_view XN = "GG";
constexpr std::string_view Y = "HH";
constexpr std::string_view Dzialanie = "DD";
}  // namespace znacznik

// Whether the two characters are a tag, and whether that tag names an operand.
constexpr bool JestZnacznikiem(char a, char b)
{
    return a == b && (a == 'f' || a == 'F' || a == 'g' || a == 'G' || a == 'H' || a == 'D');
}
constexpr bool JestZnacznikiemOperandu(char a, char b)
{
    return JestZnacznikiem(a, b) && a != 'D';
}

// Length of the piece of the token string that starts at the 0-based index i:
// 3 for a token, 1 for a sign, bracket or letter.
inline size_t DlugoscSegmentu(std::string_view s, size_t i)
{
    return i + 2 < s.size() && JestZnacznikiem(s[i], s[i + 1]) ? 3 : 1;
}
inline bool JestTokenem(std::string_view s, size_t i)
{
    return DlugoscSegmentu(s, i) == 3;
}
inline bool JestOperandem(std::string_view s, size_t i)
{
    return JestTokenem(s, i) && JestZnacznikiemOperandu(s[i], s[i + 1]);
}

// 0-based index of the first occurrence of `szukany` that starts on a piece
// boundary at or after `od`, or npos.
size_t ZnajdzWTokenach(std::string_view s, std::string_view szukany, size_t od = 0);
inline bool ZawieraWTokenach(std::string_view s, std::string_view szukany)
{
    return ZnajdzWTokenach(s, szukany) != std::string_view::npos;
}

// The tokenisers of the main and the twin engine: numbers, x and y of the
// canonical text become operand tokens with new slots from LicznikKomorek + 1,
// in place; a formula that needs more than 255 slots becomes "!".
void TokenyWzoru(std::string& wzor);
void TokenyWzoruN(std::string& wzor);

}  // namespace narvoA
