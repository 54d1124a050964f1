/*
 * Keeps the open multiplication tasks as one string of five-character items such as "0307x", and
 * judges typed answers. TworzZbior fills the string, Losuj takes an item from it, and the checks
 * compare a box with the drawn pair.
 */
#include "lessons/tabliczkaM/tabliczka.h"

#include <cmath>
#include <cstdio>

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA {

namespace {

std::string Pozycja(int a, int b)
{
    char t[32];
    std::snprintf(t, sizeof t, "%02d%02dx", a, b);
    return t;
}

// A box that holds digits only, read as a number; nothing when it holds none.
std::optional<int> Wartosc(std::string_view t)
{
    const std::string s = Trim(t);
    if (s.empty()) return std::nullopt;
    return static_cast<int>(Val(s));
}

}  // namespace

// The mixed range gives 81 items; otherwise zakres 0 means the row of 2, from 2 times 1 to 2 times
// 10.
std::string TworzZbior(int zakres)
{
    std::string zbior;
    if (zakres == kZakresMieszany) {
        for (int a = 2; a <= 10; ++a)
            for (int b = 2; b <= 10; ++b)
                zbior += Pozycja(a, b);
    } else {
        for (int b = 1; b <= 10; ++b)
            zbior += Pozycja(zakres + 2, b);
    }
    return zbior;
}

int LiczbaZadan(const std::string& zbior)
{
    return static_cast<int>(zbior.size() / 5);
}

// The set must not be empty. After help the item stays in it and can be drawn again.
Czynniki Losuj(std::string& zbior, float r, bool pomocUzyta)
{
    const int n = LiczbaZadan(zbior);
    const int k = static_cast<int>(std::nearbyint(static_cast<double>(r) * (n - 1))) + 1;
    const std::string pozycja = zbior.substr(5 * (k - 1), 5);
    if (!pomocUzyta) zbior.erase(5 * (k - 1), 5);
    return {std::stoi(pozycja.substr(0, 2)), std::stoi(pozycja.substr(2, 2))};
}

Odpowiedz SprawdzIloczyn(std::string_view wynik, Czynniki z)
{
    const auto v = Wartosc(wynik);
    if (!v || *v == 0) return Odpowiedz::Brak;
    return *v == z.a * z.b ? Odpowiedz::Dobra : Odpowiedz::Zla;
}

Odpowiedz SprawdzCzynnik(std::string_view liczba2, Czynniki z)
{
    const auto v = Wartosc(liczba2);
    if (!v || *v <= 0) return Odpowiedz::Brak;
    // Compared as text, so "07" is wrong here, while SprawdzIloraz accepts it as 7.
    return Trim(liczba2) == std::to_string(z.b) ? Odpowiedz::Dobra : Odpowiedz::Zla;
}

Odpowiedz SprawdzIloraz(std::string_view liczba2, Czynniki z)
{
    const auto v = Wartosc(liczba2);
    if (!v || *v == 0) return Odpowiedz::Brak;
    return *v == z.b ? Odpowiedz::Dobra : Odpowiedz::Zla;
}

std::optional<float> WynikTestu::Stosunek() const
{
    // Before the first answer there is no ratio, which avoids dividing 0 by 0.
    if (punkty + bledy == 0) return std::nullopt;
    return static_cast<float>(punkty) / static_cast<float>(punkty + bledy);
}

}  // namespace narvoA
