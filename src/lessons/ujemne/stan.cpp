/*
 * Keeps one state object for the whole program and turns the chosen law's number into a launch
 * mode.
 */
#include "lessons/ujemne/stan.h"

namespace narvoA {

std::function<int()> WybranePrawoWlasnosci;

StanUjemnych& StanOknaUjemnych()
{
    static StanUjemnych stan;
    return stan;
}

TrybUruchomienia Tryb(bool ramkaTypowWidoczna)
{
    if (ramkaTypowWidoczna) return TrybUruchomienia::Zwykly;
    // Calling an empty std::function throws, so an unset one counts as -1, neither law.
    const int prawo = WybranePrawoWlasnosci ? WybranePrawoWlasnosci() : -1;
    if (prawo == 9) return TrybUruchomienia::MonotonicznoscDodawania;
    if (prawo == 10) return TrybUruchomienia::MonotonicznoscMnozenia;
    return TrybUruchomienia::InnePrawo;
}

}  // namespace narvoA
