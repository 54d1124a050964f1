#pragma once
// What the mapping panel says of its arrow diagram, without a widget: whether
// it is a function, constant or one-to-one, the verdict line in either
// language, and the texts of its pairs in the data table and on the plane.
#include <array>
#include <optional>
#include <string>

#include "demos/odwzorowania_zbiory.h"

namespace narvoA::odwzorowania {

enum class Werdykt { NieFunkcja, Funkcja, Stala, Roznowartosciowa };

// One row of the diagram as the test sees it.
struct WierszGrafu {
    // The argument box holds text and is enabled and visible.
    bool argument = false;
    // The value row of its arrow, 0 for none.
    int NrWartosci = 0;
};
struct WarunkiGrafu {
    bool wzor = false;      // a mapping formula is set
    bool komputer = false;  // the computer draws the arrows
    bool cwicenia = false;  // exercise mode: always a function
    // Arguments dealt with by the pupil: joined, removed, undefined.
    int rozpatrzone = 0;
};
struct OcenaGrafu {
    Werdykt werdykt = Werdykt::NieFunkcja;
    bool roznowartosciowa = false;
    bool Funkcja() const { return werdykt != Werdykt::NieFunkcja; }
};

// An argument without an arrow, or a pupil who has not dealt with every
// argument of a formula, is no function; fewer than two arrows make a
// constant and one-to-one function.
OcenaGrafu OcenGraf(const std::array<WierszGrafu, kWiersze + 1>& wiersze, const WarunkiGrafu& w);
std::string TekstWerdyktu(Werdykt w, bool polski);

// A text that is a number written as the program writes numbers (the
// general format, the locale's separator), and that number; nothing for any
// other text.
std::optional<double> LiczbaZwykla(const std::string& tekst);
// A value as the data table shows it: a number with at most two decimals,
// any other text unchanged.
std::string TekstTabeli(const std::string& wartosc);
// A number rounded to three decimals, as the panel shows computed numbers.
std::string TrzyMiejsca(double x);
// An answer's value agrees with a value the panel shows when both round
// alike to `cyfry` decimals, or when the answer rounds to the value shown:
// 400/127 = 3.1496 is shown as 3.15, which rounds to 3.2 (a half goes to the
// even neighbour), while the answer itself rounds to 3.1.
bool ZgodnaWartosc(double odpowiedz, double pokazana, int cyfry);

}  // namespace narvoA::odwzorowania
