#pragma once
// Text routines of the ten-line calculator that need no engine: finding the
// equals sign of a line, the number form of results, and putting the values
// of the variable table into a line.
#include <array>
#include <string>
#include <string_view>

namespace narvoA {

// Both "=" and the approximately-equal code count as the equals sign of a line.
// The position (1-based) of whichever comes first from `pocz` on, 0 for none.
int SzukajZnakuRownosci(int pocz, std::string_view txt);
// The position of the last equals sign of either kind, 0 for none.
int OstatniZnakRownosci(std::string_view txt);
// How many equals signs of either kind `txt` holds.
int LiczbaZnakowRownosci(std::string_view txt);

// A result as the pupil reads it: at least one integer digit, at most two
// decimals, no trailing zeros and no trailing separator (5 not "5,").
// Halves go away from zero, decided on the number's 15-digit decimal form.
std::string FormatujLiczbe(double wartosc);
// The same for a number text in the locale's form ("0,333333333333333").
std::string FormatujLiczbe(std::string_view tekstLiczby);

// A whole number text: sign, digits, decimal point ("." or the locale's
// separator) and an exponent, nothing else.
bool JestLiczba(std::string_view tekst);
// The value of a number text in the locale's form.
double WartoscLiczby(std::string_view tekstLiczby);

// A name a line can define: a letter, then letters and digits (a, ab, r1),
// in upper case as the computation compares names. A function name followed
// by a digit is a call (SIN30), not a name.
bool JestNazwa(std::string_view tekst);
// A left side a line defines: a name, or a name with a power (C^2, the
// area of a square), which lines below it may use as it stands.
bool JestNazwaDefinicji(std::string_view tekst);

// One entry of the calculator's variable table.
struct ZmiennaKalkulatora {
    double Wartosc = 0;
    std::string Nazwa;
};
// 31 entries; each of the ten lines adds at most one, next to "pi".
constexpr int kPojemnoscZmiennychKalkulatora = 31;
using ZmienneKalkulatoraTablica = std::array<ZmiennaKalkulatora, kPojemnoscZmiennychKalkulatora>;

// With a construction tool active, whether the occurrence of a name of
// `dlugosc` characters at position `p` of `tekst` is a use of that name:
// a multiplication dot or a character below "A" next to it. A segment AB is
// thus no use of a point A.
bool WystapienieSieLiczy(std::string_view tekst, int p, int dlugosc);

// The line is upper-cased, so the constant e reaches the working text as "E".
// From position `od` on, an "E" that stands alone (no letter or digit after
// it, no letter before it) becomes "e" again; an "E" between a digit and a
// sign is the exponent of a number (1E+25) and stays. Runs after the
// variables are replaced, so a variable named e keeps its value.
void StalaEWMalych(std::string& w, int od);
// The logic words "and", "or", "lub" and "not" that stand apart in the
// upper-cased line (no letter before or after them, spaces still in place),
// from position `od` on, go back to the lower case the engine reads them in;
// the same letters inside a name (HAND, KOR) stay the name's.
void SpojnikiWMalych(std::string& linia, int od);

// Drops every "*" that ends the text or stands before anything but a digit;
// the engine multiplies by juxtaposition there.
void UsunZbedneGwiazdki(std::string& w);

// Puts the values of the first `liczba` entries of `zmienne` into the working
// text `w` of a line whose equals sign stands at `s` (0 for an expression):
// the definition's own name is never replaced; a value gets a "*" before it
// after a digit, "pi", "e" or ")", and after a letter the values that follow
// in the line are joined by "*".
void PodstawZmienne(std::string& w, int s, const ZmienneKalkulatoraTablica& zmienne, int liczba, bool narzedzieAktywne);

}  // namespace narvoA
