#pragma once
// The sets of the function-mapping panel without a widget: the animals and
// their classes, the bag draws, the starred lists of what the panel shows,
// the default and random arguments and values of each domain, the argument
// expressions of the two-argument formulas and the key map of its boxes.
// Rows are numbered 1..8 as on the panel; element 0 of an array is unused.
#include <array>
#include <string>

namespace narvoA::odwzorowania {

constexpr int kWiersze = 8;
constexpr int kLiczbaZwierzat = 30;
using WierszePanelu = std::array<std::string, kWiersze + 1>;

enum class Dziedzina { R = 0, N = 1, T = 2 };

// --- animals ------------------------------------------------------------------
struct Zwierze {
    std::string Nazwa, Gromada;
};
struct TabelaZwierzat {
    std::array<Zwierze, kLiczbaZwierzat + 1> Zwierzeta;  // 1..30
    int LiczbaZwierzat = kLiczbaZwierzat;
    // The names in table order, each followed by one blank.
    std::string NazwyZwierzat;
    // "name-class*" for every animal in table order.
    std::string GromadyZwierzat;
};
// The table in Polish or in English; every name differs from the others.
TabelaZwierzat gromadka(bool polski);
// The class of a name in GromadyZwierzat; empty for a name not there.
std::string GromadaZwierzecia(const std::string& GromadyZwierzat, const std::string& nazwa);
// The row 1..30 of a name, 0 when there is none.
int NumerZwierzecia(const TabelaZwierzat& t, const std::string& nazwa);
// Takes a name and its blank out of a list of names each followed by one.
void UsunNazwe(std::string& nazwy, const std::string& nazwa);
// Eight different rows of the table, drawn from a bag.
std::array<int, kWiersze + 1> LosujZwierzeta();

// --- bags ---------------------------------------------------------------------
// Takes a random character out of a bag (it must not be empty).
char LosujZWorka(std::string& worek);
// A random permutation of "12345678": the value box of each argument's new value.
std::string LosujKolejnosc();

// --- starred lists ("*a*b*") -----------------------------------------------------
bool NaLiscie(const std::string& lista, const std::string& x);
// Removes an element given in its starred form, at its first place.
void UsunZListy(std::string& lista, const std::string& gwiazdkowany);
void DodajDoListy(std::string& lista, const std::string& x);
// "*" followed by each text and "*", in row order (empty rows skipped).
std::string ListaZWierszy(const WierszePanelu& teksty);

// --- arguments and values -----------------------------------------------------------
// The default arguments that the reset fills in: R -3..4, N 0..7 (pairs 0;7
// .. 7;0 for two-argument formulas), T the letters of the rows.
WierszePanelu ArgumentyDomyslne(Dziedzina d, bool dwuArg);
// Eight arguments drawn at random: R distinct integers -5..4 with one row
// 1..7 made "pi" (unless bezPi), N distinct digits, T distinct letters a..j
// with row 5 from e..n; two-argument formulas get a second number each
// and one row "d;pi" (R).
WierszePanelu ArgumentyLosowe(Dziedzina d, bool dwuArg, bool bezPi);
// Eight values without a formula: R and N the digits 0..6 (R with random
// signs) and "pi" in a random box 1..7; T distinct letters a..j.
WierszePanelu WartosciLosowe(Dziedzina d);

// The two-argument formulas, by the beginning of the mapping formula.
enum class DwuArg { Brak, Suma, Roznica, Iloczyn, Iloraz };
DwuArg RodzajDwuArg(const std::string& wzor);
// The name of the formula ("suma"...).
const char* NazwaDwuArg(DwuArg r);
// The expression of one argument box for the computation; a single number
// gets its neutral second argument, which the box then shows too.
std::string WyrazenieDwuArg(DwuArg r, std::string& pole);

// --- editing --------------------------------------------------------------------
// The key map of the panel's boxes: "*" becomes the multiplication dot, and
// letters become lower case unless the box keeps capitals.
int KlawiszPola(int KeyAscii, bool maleLitery);
// Another row than `i` already shows x: the duplicate test of an edited
// box, which so never refuses the box's own old text typed again.
bool Powtorzony(const WierszePanelu& pokazane, int i, const std::string& x);
// The next box after `i` (8 wraps to 1) for which `dostepny` holds; `i`
// itself when no other does.
template <class F>
int NastepnePole(int i, F dostepny)
{
    for (int k = 1; k <= kWiersze; ++k) {
        const int j = (i + k - 1) % kWiersze + 1;
        if (dostepny(j)) return j;
    }
    return i;
}

}  // namespace narvoA::odwzorowania
