/*
 * Turns rows of bit texts into numbers and applies the set operations to them bit by bit, without
 * keeping any state. WynikPoprawny rebuilds the result through WynikDzialania and compares the
 * texts, so an unset bit in the given result counts as wrong.
 */
#include "lessons/kolor_dz/bity.h"

#include <cstdio>

namespace narvoA {

char Regula(Dzialanie d, char a, char b)
{
    const bool x = a == '1', y = b == '1';
    switch (d) {
    case Dzialanie::Suma: return x || y ? '1' : '0';
    case Dzialanie::Iloczyn: return x && y ? '1' : '0';
    case Dzialanie::Roznica: return x && !y ? '1' : '0';
    case Dzialanie::Inwersja: return x ? '0' : '1';
    }
    return '0';
}

std::optional<long> Wartosc(const WierszBitow& w)
{
    for (const std::string& bit : w)
        if (bit.empty()) return std::nullopt;
    return WartoscWidoczna(w);
}

long WartoscWidoczna(const WierszBitow& w)
{
    long v = 0;
    // Bit 23 comes first, so each step doubles what came before: a row ending in 101 gives 1, 2,
    // 5.
    for (const std::string& bit : w)
        v = 2 * v + (bit == "1");
    return v;
}

WierszBitow WynikDzialania(Dzialanie d, const WierszBitow& a, const WierszBitow& b)
{
    WierszBitow w;
    // An unset bit counts as 0 here, so the result row is complete even when a or b is not.
    for (size_t j = 0; j < w.size(); ++j)
        w[j] = std::string(1, Regula(d, a[j].empty() ? '0' : a[j][0], b[j].empty() ? '0' : b[j][0]));
    return w;
}

bool WynikPoprawny(Dzialanie d, const WierszBitow& a, const WierszBitow& b, const WierszBitow& wynik)
{
    return WynikDzialania(d, a, b) == wynik;
}

std::string OpisKoloru(const char* nazwa, long wartosc)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%lX", wartosc);
    return std::string(nazwa) + std::to_string(wartosc) + " = " + hex + "  (szestnastkowo)";
}

std::string Przelaczony(const std::string& bit)
{
    return bit == "1" ? "0" : "1";
}

}  // namespace narvoA
