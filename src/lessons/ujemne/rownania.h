#pragma once
// The equations and inequalities of the rational-numbers lesson without a
// widget: |x| R c and |x+a| R c drawn for a level, the pupil's own |x| R c,
// the accepted answers, and the letter tasks of the two monotonicity laws
// that the properties lesson hands over.
#include <string>
#include <string_view>

namespace narvoA::ujemne_liczby {

struct Rownanie {
    std::string WyrazenieZadania, ZnakZadania, OdpowiedzDruga;
    // The solution with its blanks; at levels 2 and 3 Rozwiazanie1 is the
    // middle step (x+a in place of x) and Rozwiazanie2 the solution.
    std::string Rozwiazanie1, Rozwiazanie2;
    double LiczbaGorna = 0, LiczbaDolna = 0, Przesuniecie = 0, PrawaStrona = 0;
    double SkalaOsi = 1;
};
Rownanie LosujRownanie(int poziom);

// The pupil's own |x| R c: the solution, or one of the two messages when
// there is nothing to solve (`komunikat` then holds it and the task ends).
struct WlasneRownanie {
    std::string Rozwiazanie1;
    bool komunikat = false;
    bool zeruj = false;  // the message of "no solution" also resets the line
};
// Nothing (an empty solution, no message) for a relation other than the three.
WlasneRownanie RozwiazWlasne(std::string_view relacja, double c);

// The accepted answers of a solution: its blanks removed, and the same with
// its two parts swapped around the first "or" (else "and"), joined by "!".
std::string FormyRozwiazania(std::string rozwiazanie);
// The pupil's answer as the check compares it: lower case, trimmed, the first
// "lub" made "or", then the first "i" made "and", every blank removed.
std::string NormalizujOdpowiedz(std::string_view odpowiedz);
// t equals one of the forms of "f1!f2" (or the single form).
bool JednaZForm(std::string_view t, std::string_view formy);

// A letter task of monotonicity of addition (+-L + s R c) or of
// multiplication (cL R ck, L:c R k) and what its demonstration shows.
struct ZadanieLiterowe {
    std::string Litera, WyrazenieZadania, OdpowiedzDruga, ZnakZadania, ZnakPoprawny;
    std::string FormyRozwiazania2, FormaOdwrocona;  // the two accepted answers
    std::string Rozwiazanie2;                       // multiplication: the letter side
    std::string WynikLiterowy, KrokLiterowy, ZadanieWprost;
    double LiczbaGorna = 0, LiczbaDolna = 0, Przesuniecie = 0, PrawaStrona = 0, WartoscLiterowa = 0;
    double SkalaOsi = 1;
    std::string lewy, znak, prawy;  // the task as the boxes show it
};
ZadanieLiterowe LosujZadanieDodawania();
ZadanieLiterowe LosujZadanieMnozenia(std::string_view znakDzielenia);

}  // namespace narvoA::ujemne_liczby
