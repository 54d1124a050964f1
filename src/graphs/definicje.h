#pragma once
// The lines of the definitions panel read as the translator needs them: the
// names of functions, sentences and parameters replaced by their bodies, the
// composition sign expanded into nested formulas, and the named sets of set
// mode replaced by their conditions. Plain text rewrites, so that each can
// be checked without a window; the panel hands its lines in and takes back
// the lines the rewrite changed.
#include <array>
#include <optional>
#include <string>

namespace narvoA {

using LinieDefinicji = std::array<std::string, 3>;

// A name may stand inside its own body (f(x)=f(x)+1, A=A∪B); the rewrite of
// one name ends after this many passes and leaves the text as it stands.
constexpr int kPrzebiegiPodstawienia = 11;

// Words of the notation that a one-letter definition must never break: the
// translator's keywords and the engine's function names are written in
// capitals (same length, so positions stay) before the names are replaced,
// and the text goes back to lower case afterwards.
void ChronSlowa(std::string& wzor, const std::string& zmienna);

struct KontekstDefinicji {
    // The three Latin lines; the line last edited receives the expansion of
    // a composition, and a composition line loses its old expansion.
    LinieDefinicji linie;
    int nrLinii = 0;
    // The lines hold sentences with their truth value in brackets.
    bool prawdy = false;
    // The y= box is shown, and its text.
    bool poleY = true;
    std::string tekstPolaY;
    std::string x = "x", y = "y";
    bool operator==(const KontekstDefinicji&) const = default;
};

// Functions and sentences of the lines substituted into the formula in two
// sweeps (a definition may use another one level deep), then the
// composition sign expanded, the rightmost formula applied first.
void PodstawDefinicje(std::string& wzor, KontekstDefinicji& k);

// The passes a typed formula takes after its domain analysis: the logic
// words, then the lines' functions and sentences substituted when some line
// holds a sentence with its truth value in brackets (`k.prawdy` is set from
// the lines), or a definition while no line names a set.
void PrzelozZDefinicjami(std::string& wzor, KontekstDefinicji& k);

// The last formula those passes took and what came of it: the same formula
// in the same context gives the same text and context again.
struct PrzekladDefinicji {
    std::string wzor;
    KontekstDefinicji k;
    std::string wynik;
    KontekstDefinicji po;
};
// The same passes, taken from the memory when its formula and context are
// these.
void PrzelozZDefinicjami(std::string& wzor, KontekstDefinicji& k, std::optional<PrzekladDefinicji>& pamiec);

// The named sets of set mode replaced by their conditions. The Latin lines
// get their names in capitals (written back); the Gothic lines are read as
// typed. A text before the first "=" of the formula is all that is drawn.
void PodstawZbiory(std::string& wzor, LinieDefinicji& linie, bool gotyckie);

// The parameters of the lines (a=1) put into a curve's formula, each name as
// "(" value ")". `parametryczna`: the value of line 0 is capped at 20 (the
// line shows the cap too), and pi stays a sign in the name.
void PodstawParametry(std::string& wzor, LinieDefinicji& linie, bool parametryczna, const std::string& zmienna);
// The value of a parameter line ("v = 12   [m/s]" gives "12"): the lower-case
// text after its first "=" up to a "[" (else a "{"), pi's sign as "PI";
// empty when the "=" is missing or first.
std::string WartoscParametru(const std::string& linia);

}  // namespace narvoA

namespace narvoA {

// A vector line of the panel: its own [a;b] (with factors, 2[1;3]+[0;1]),
// or a combination of the other two lines' vectors by their names (w=2u+v).
struct WektorLinii {
    bool poprawny = true;
    int zlaLinia = -1;  // the line whose bracket lacks its ";" or "]"
    double X = 0, Y = 0;
};

// `znormalizowane`: the three lines in small letters without blanks;
// `biezaca`: the line Enter was pressed in. Lines that begin with the y
// name and "=" are formulas and take no part.
WektorLinii PoliczWektor(const LinieDefinicji& znormalizowane, int biezaca, const std::string& y);

// The line as the panel stores it: small letters, every blank gone.
std::string NormujLinie(const std::string& linia);

}  // namespace narvoA
