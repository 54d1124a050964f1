/*
 * Turns what was typed into an accuracy below 1 ending in 1: "0,005" becomes "0,001" with 3
 * places.
 */
#include "lessons/kit/dokladnosc.h"

#include "engine/liczby.h"
#include "engine/zmienne.h"

namespace narvoA {

std::string ZKropka(std::string t)
{
    if (const auto p = t.find(','); p != std::string::npos) t[p] = '.';
    return t;
}

Dokladnosc CzytajDokladnosc(std::string tekst)
{
    const std::string dziesiata = "0" + SeparatorDziesietny + "1";
    if (tekst.empty() || Val(tekst) >= 1) tekst = dziesiata;
    if (tekst.back() != '1') tekst.back() = '1';
    // Tested again because the new last digit can raise the value: "0" has just become "1", which
    // falls back to 0.1.
    if (Val(tekst) >= 1) tekst = dziesiata;
    Dokladnosc d;
    d.tekst = tekst;
    d.eps = Val(ZKropka(tekst));
    auto p = tekst.find(',');
    if (p == std::string::npos) p = tekst.find('.');
    d.miejsca = p == std::string::npos ? 0 : static_cast<int>(tekst.size() - p - 1);
    return d;
}

}  // namespace narvoA
