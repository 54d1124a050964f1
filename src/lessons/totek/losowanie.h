#pragma once
// The lottery of the lotto window without a widget: reading the pupil's
// proposal and the wanted hits, drawing six of 49, counting the hits and the
// result line.
#include <array>
#include <optional>
#include <string>

namespace narvoA::lotto {

using Szostka = std::array<int, 6>;

// What the six boxes of the proposal hold.
struct Propozycja {
    enum class Stan {
        Poprawna,     // six different numbers 1 … 49
        DoLosowania,  // a box empty, out of range or a repeat: six are drawn for it
        Zla,          // a box starts as a number but is none (7a): the pupil mends it
    };
    Stan stan = Stan::DoLosowania;
    Szostka liczby{};
    int zlePole = -1;  // the box of a bad text
};
Propozycja CzytajPropozycje(const std::array<std::string, 6>& pola);

// The wanted hits: an empty box or a sign reads 0, which becomes 1; above 6 is 6.
int CzytajTrafienia(const std::string& pole);

// Six different numbers of 1 … 49 in the order drawn: the k-th by a uniform
// index into the numbers not drawn yet, in increasing order.
Szostka LosujSzesc();

int Trafienia(const Szostka& propozycja, const Szostka& losowanie);

// «Liczba losowań - 153      Trafiono -  4» (the same in both languages).
std::string LiniaWyniku(long long losowania, int trafienia);
// The draw as the box shows it: each number after two blanks.
std::string TekstLosowania(const Szostka& s);

}  // namespace narvoA::lotto
