#pragma once
// Text primitives every part of the program uses. Positions are 1-based
// character positions, as in the rest of the program; texts are single-byte
// Windows-1250 strings with the program's own symbol codes.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace narvoA {

// A routine called with an argument outside its range. Handlers catch it and
// skip the failing step, as they do with every run-time failure.
struct BladWykonania : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Removes `ile` characters from the 1-based position `poz`. A position past the
// end leaves the text as it is; a position below 1 is a caller error.
void UsunZnaki(std::string& tekst, int ile, int poz);
// Inserts `wstawka` so that it starts at `poz`; `poz` = length + 1 appends.
void WstawZnaki(std::string& tekst, std::string_view wstawka, int poz);

// Up to `ile` characters from `poz` (1-based); ile < 0 takes the rest.
std::string Mid(std::string_view s, int poz, int ile = -1);
std::string Left(std::string_view s, int ile);
std::string Right(std::string_view s, int ile);
// 1-based position of `szukany` in `s` from position `od`, 0 when absent.
int InStr(std::string_view s, std::string_view szukany, int od = 1);
// 1-based position of the last `szukany` in `s`, 0 when absent.
int InStrRev(std::string_view s, std::string_view szukany);
// Every occurrence of `co` replaced by `czym`, scanning left to right once.
std::string Replace(std::string_view s, std::string_view co, std::string_view czym);
// In place, each pair (co, czym) in the order given, as Replace does it; a
// pattern the text lacks costs only its search, not a new string.
void Zamiany(std::string& tekst, std::initializer_list<std::pair<std::string_view, std::string_view>> reguly);
// Replaces `co` by `czym` again and again until no `co` is left. The loop ends
// because every pass must make the text shorter; a replacement that does not
// shrink the text runs one pass only.
std::string ZamienDoSkutku(std::string_view s, std::string_view co, std::string_view czym);
std::string Trim(std::string_view s);
// Whether `wiersz` (without its CR LF) is one whole line of a text whose
// lines end in CR LF: a line that only holds it, or ends with it, is another.
bool MaWiersz(std::string_view tekst, std::string_view wiersz);

// Case mapping of the Windows-1250 code page (Polish letters, Š/š, Ž/ž, ...).
unsigned char MalaLitera(unsigned char c);
unsigned char WielkaLitera(unsigned char c);
std::string MaleLitery(std::string_view s);
std::string WielkieLitery(std::string_view s);

// The lines of a built-in text joined by CR LF, as a text box keeps them.
template <std::size_t N>
std::string Wiersze(const char* const (&w)[N])
{
    std::string t;
    for (std::size_t i = 0; i < N; ++i)
        t += (i ? "\r\n" : "") + std::string(w[i]);
    return t;
}

}  // namespace narvoA
