/*
 * Reads the boxes into numbers, draws sixes and compares them. The six that Trafienia checks
 * against a draw comes from CzytajPropozycje, or from LosujSzesc when the boxes gave none. Only
 * the random generator carries state from call to call.
 */
#include "lessons/totek/losowanie.h"

#include <algorithm>
#include <vector>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"

namespace narvoA::lotto {

namespace {

bool SameCyfry(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Propozycja CzytajPropozycje(const std::array<std::string, 6>& pola)
{
    Propozycja p;
    bool wszystkiePoprawne = true;
    for (int i = 0; i < 6; ++i) {
        const std::string t = Trim(pola[i]);
        const double n = Val(t);
        const bool wZakresie = n >= 1 && n <= 49;
        // The first such box ends the reading: "12a" counts as 12 but is not all digits, so it is
        // Zla, while "50" only leads to DoLosowania.
        if (wZakresie && !SameCyfry(t)) {
            p.stan = Propozycja::Stan::Zla;
            p.zlePole = i;
            return p;
        }
        // Only the boxes before i are searched, and the 0 stored for an unusable one cannot match
        // a number from 1 to 49.
        if (!wZakresie || std::count(p.liczby.begin(), p.liczby.begin() + i, static_cast<int>(n)) > 0)
            wszystkiePoprawne = false;
        p.liczby[i] = wZakresie ? static_cast<int>(n) : 0;
    }
    p.stan = wszystkiePoprawne ? Propozycja::Stan::Poprawna : Propozycja::Stan::DoLosowania;
    return p;
}

int CzytajTrafienia(const std::string& pole)
{
    const int n = static_cast<int>(Val(Trim(pole)));
    return n < 1 ? 1 : n > 6 ? 6 : n;
}

Szostka LosujSzesc()
{
    std::vector<int> pozostale(49);
    for (int i = 0; i < 49; ++i)
        pozostale[i] = i + 1;
    Szostka s{};
    for (int k = 0; k < 6; ++k) {
        const int n = 49 - k;
        // A random value of 0.5 with 49 numbers left gives 24.5, index 24 and the number 25; min
        // keeps the index inside the list should the float product reach n.
        const int indeks = std::min(n - 1, static_cast<int>(LiczbaLosowa() * static_cast<float>(n)));
        s[k] = pozostale[indeks];
        pozostale.erase(pozostale.begin() + indeks);
    }
    return s;
}

int Trafienia(const Szostka& propozycja, const Szostka& losowanie)
{
    return static_cast<int>(std::count_if(propozycja.begin(), propozycja.end(), [&](int n) {
        return std::find(losowanie.begin(), losowanie.end(), n) != losowanie.end();
    }));
}

std::string LiniaWyniku(long long losowania, int trafienia)
{
    return "Liczba losowa\xF1 - " + std::to_string(losowania) + "      Trafiono -  " + std::to_string(trafienia);
}

std::string TekstLosowania(const Szostka& s)
{
    std::string t;
    for (int n : s)
        t += "  " + std::to_string(n);
    return t;
}

}  // namespace narvoA::lotto
