#pragma once
// What the demonstrations write, without a widget: the captions of the two
// demo menus, the formulas, definition lines and explanations of each
// demonstration, and the sets of the step-by-step set demonstrations with
// their legend circles. Texts are built with the current variable names,
// keywords and decimal separator, so a renamed variable shows in them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace narvoA::pokazy {

// The demonstrations of the first menu, by their item numbers; item n of
// the second menu runs demonstration 40 + n.
inline constexpr std::array<int, 15> kPozycjeDemo1 = {18, 19, 20, 21, 23, 25, 29, 33, 34, 35, 36, 37, 38, 39, 40};
inline constexpr int kPozycjeDemo2 = 17;
inline constexpr int kPierwszyDemo2 = 40;

// The caption of the item that runs demonstration `numer` (18..57); the
// items with one caption show it in both languages.
std::string NapisPozycji(int numer, bool polski);

// A text built from pieces: "@x" and "@y" the variable names, "@for",
// "@and", "@or", "@if", "@then" the keywords, "@half" the number 0.5 as
// text, and "@inf", "@cap", "@cup", "@[", "@]", "@R", "@le", "@empty",
// "@eqv", "@comp" the symbol codes of infinity, intersection, union, the
// closed brackets, the reals, less-or-equal, the empty set, equivalence and
// composition. Every other character stands for itself.
std::string Szablon(std::string_view wzor);

// The truth words without their last three characters: "true", "false".
std::string Prawda();
std::string Falsz();

// The formula a single-step demonstration leaves in the y= box (18..33,
// 45..48, 50..52, 57); empty for the others.
std::string WzorDemo(int numer);
// The explanation of demonstrations 19, 20, 21, 23 and 56 for the text
// window; empty for the others.
std::string Wyjasnienie(int numer);

// The three definition lines of a demonstration step.
using Linie = std::array<std::string, 3>;

// Demonstration 18: the parameter, the function and the vector.
Linie LinieFunkcjiWPrzedziale();
// Demonstration 21: the second definition line (the meeting set).
std::string ZbiorSpotkania();

// --- the set demonstrations 34..40 ----------------------------------------------
// A legend circle: centre and radius in units of the range multiplier, the
// fill style, the step that draws it, and whether that step stores it (a
// circle drawn twice is stored by its second drawing). A background circle
// is filled with the background colour and stored with that colour.
struct KolkoLegendy {
    double sx, sy, r;
    int wypelnienie;
    int krok;
    bool zapisany = true;
    bool tlo = false;
};
struct ZbioryDemo {
    // The inequalities of A, B and D (B empty: B is the set of reals).
    std::string A, B, D;
    // The interval lines of A, B and their combination.
    Linie przedzialy;
    std::string TekstW;
    std::vector<KolkoLegendy> kolka;
    int kroki = 3;
};
// `gotycka`: the formula face is "Gothic", which draws the sign <=.
ZbioryDemo Zbiory(int numer, bool gotycka);
// The definition line of D for the text `d` of the y= box.
std::string LiniaD(int numer, const std::string& d);
// «A = { x : » + text + " }" for the set named `zbior`.
std::string LiniaZbioru(char zbior, const std::string& tekst);

// --- the second menu --------------------------------------------------------------
// Demonstration 41, step 1..3: the formula drawn and the definition line.
struct KrokRownowaznosci {
    std::string wzor, linia;
};
KrokRownowaznosci Rownowaznosc(int krok);

// Demonstration 42, step 1..3: the formula drawn and the three lines.
struct KrokImplikacji {
    std::string wzor;
    Linie linie;
};
KrokImplikacji Implikacja(int krok, bool polski);

// Demonstrations 43 and 44: the function drawn and the lines of step 1..4
// (step 3 changes only the first two lines; its third is empty).
std::string FunkcjaGranicy(int numer);
Linie LinieGranicy(int numer, int krok, bool polski);

// Demonstrations 50, 51, 52: the definition lines.
Linie LinieDefinicji(int numer, bool polski);

// Demonstration 53: the definition lines; 54 and 55: the hint.
Linie LinieProstokata(bool polski);
std::string PodpowiedzKrzywej(int numer, bool polski);
// Demonstration 56: the definition lines (`gotycka` writes pi as its sign).
Linie LinieRzutu(bool polski, bool gotycka);

}  // namespace narvoA::pokazy
