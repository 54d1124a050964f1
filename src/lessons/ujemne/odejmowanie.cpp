/*
 * Turns a - b into a + (-b) and then regroups the sum, purely by editing the typed text; Lacznosc
 * takes a sum of the form that NaDodawanie builds.
 */
#include "lessons/ujemne/odejmowanie.h"

#include "engine/tekst.h"

namespace narvoA::ujemne_liczby {

ZamianaOdejmowania NaDodawanie(std::string_view odjemna, std::string_view odjemnik)
{
    ZamianaOdejmowania z{std::string(odjemnik), {}};
    std::string b = Trim(odjemnik);
    // Brackets are stripped first, so "-3" and "(-3)" both give 5+3 for the minuend 5, while "3"
    // gives 5+(-3).
    if (b.starts_with('('))
        b = b.size() >= 2 ? b.substr(1, b.size() - 2) : std::string();
    else if (b.starts_with('-'))
        z.odjemnik = "(" + b + ")";
    const std::string skladnik = b.starts_with('-') ? "+" + b.substr(1) : "+(-" + b + ")";
    z.suma = std::string(odjemna) + skladnik;
    return z;
}

KrokLacznosci Lacznosc(std::string_view suma, std::string_view odjemnik)
{
    const std::string e = Trim(suma);
    const int p = InStr(e, "+");
    if (p == 0) return {};
    return {Left(e, p - 1), Mid(e, p + 1) + "+" + Trim(odjemnik)};
}

}  // namespace narvoA::ujemne_liczby
