#pragma once
// The stages of NormalizujWzor, in the files of their concern, and the text
// searches they share. Positions are 1-based, as everywhere in the formula
// routines. A stage that rejects the formula writes "!" into it and returns
// false; a run-time failure (BladWykonania) is left to NormalizujWzor's one
// handler.
#include <string>
#include <string_view>

namespace narvoA::normalizator {

// Every occurrence of `co` replaced by `czym` in one left-to-right pass.
void Zamien(std::string& wzor, std::string_view co, std::string_view czym);
// The character at 1-based position `poz`, or 0 outside the text.
char Znak(const std::string& wzor, int poz);
// Whether the text from `poz` on reads as a number other than 0.
bool CzytaSieJakoNiezero(const std::string& wzor, int poz);
// Whether `c` is one of "x", "]", "m", "e", "0", ")" or a digit 1 to 9: the
// characters after which a name or constant is multiplied.
bool MnozySiePo(char c);
// The closing `zam` that matches the opening `otw` at `poz`, by the counting
// walk: the first closing at or after poz + 2 is the candidate, and every
// opening before it moves the candidate to the next closing. 0 when there
// is no closing at all.
int DopasujNawias(const std::string& wzor, int poz, std::string_view otw = "(", std::string_view zam = ")");
// Length of a text as the int of the 1-based routines.
inline int Dl(const std::string& s)
{
    return static_cast<int>(s.size());
}

// Logic connectives: implication, equivalence, "or" and "i", negation, the
// clean-up of doubled connectives and the operand separator "O".
bool EtapImplikacja(std::string& wzor);
bool EtapRownowaznosc(std::string& wzor);
void EtapLubI(std::string& wzor);
bool EtapNegacja(std::string& wzor);
void EtapPorzadkiSpojnikow(std::string& wzor);
void EtapUsunSeparatory(std::string& wzor);

// Functions, bars, floor brackets, constants and implicit multiplication.
void EtapOznaczArcctg(std::string& wzor);
void EtapLosowe(std::string& wzor);
void EtapExp(std::string& wzor);
void EtapKreskiWNawiasach(std::string& wzor);
void EtapNazwaPrzedKreska(std::string& wzor);
void EtapMnozeniePrzedNazwami(std::string& wzor);
void EtapArgumentyFunkcji(std::string& wzor);
void EtapOpis(const std::string& wzor);
void EtapNazwyFunkcji(std::string& wzor);
void EtapCalosciIKreski(std::string& wzor);
void EtapRozwinArcctg(std::string& wzor);
void EtapStale(std::string& wzor);
void EtapMnozenie(std::string& wzor);

// Relations: each with its operands in brackets, and the one-character codes.
void EtapRelacje(std::string& wzor);

}  // namespace narvoA::normalizator
