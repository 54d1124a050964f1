/*
 * Makes a rounding exercise and works out the answer it expects. LosujZadanie draws a number and
 * an accuracy as text, and Oczekiwany later takes such texts from the boxes, cleans them with
 * OczyscPole and picks the way of rounding by the accuracy. Inside, numbers carry "."; the
 * caller's separator is put back into results at the end.
 */
#include "lessons/przybl/przyblizenia.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"

namespace narvoA {

namespace {

double Liczba(std::string_view t, std::string_view separator)
{
    std::string s(t);
    // An empty separator would be found at position 0 and put a stray "." in front of the number.
    if (const auto p = s.find(separator); !separator.empty() && p != std::string::npos)
        s.replace(p, separator.size(), ".");
    return Val(s);
}

// The power of ten that u is, if it is one.
std::optional<int> PotegaDziesieciu(double u)
{
    for (int k = 0; k <= 15; ++k)
        if (u == std::pow(10.0, k)) return k;
    return std::nullopt;
}

}  // namespace

std::string FormatPojedynczy(float x, std::string_view separator)
{
    char bufor[32];
    std::snprintf(bufor, sizeof bufor, "%.7g", static_cast<double>(x));
    return Replace(bufor, ".", separator);
}

ZadaniePrzyblizenia LosujZadanie(std::string_view separator)
{
    ZadaniePrzyblizenia z;
    z.liczbaMiejsc = static_cast<int>(LiczbaLosowa() * 3) + 1;
    const float f = LiczbaLosowa();
    int w = static_cast<int>(LiczbaLosowa() * 30);
    if (w == 0) w = 1;
    const float liczba = static_cast<float>(w) + f;
    z.trybCalkowity = static_cast<int>(LiczbaLosowa() * 2);
    if (z.trybCalkowity == 1) {
        // 1, 10 or 100 for 1 to 3 places. The number grows by the same factor: 12.34567 with 100
        // becomes 1234.567.
        const int u = static_cast<int>(std::pow(10, z.liczbaMiejsc - 1));
        z.dokladnosc = std::to_string(u);
        z.liczba = FormatPojedynczy(liczba * static_cast<float>(u), separator);
    } else {
        z.dokladnosc = "0" + std::string(separator) + std::string(z.liczbaMiejsc - 1, '0') + "1";
        z.liczba = FormatPojedynczy(liczba, separator);
    }
    return z;
}

std::string OczyscPole(std::string_view t)
{
    std::string s = Trim(t);
    if (s.rfind("\r\n", 0) == 0) s.erase(0, 2);
    return s;
}

Oczekiwanie Oczekiwany(std::string_view liczba, std::string_view dokladnosc, std::string_view separator)
{
    const std::string dziesiata = "0" + std::string(separator) + "1";
    Oczekiwanie o;
    o.dokladnosc = OczyscPole(dokladnosc);
    if (o.dokladnosc.empty()) o.dokladnosc = dziesiata;
    const std::string zapis = OczyscPole(liczba);
    const double u = Liczba(o.dokladnosc, separator);
    if (u >= 1) {
        o.calkowita = true;
        const auto k = PotegaDziesieciu(u);
        // Powers of ten round the written digits. Other accuracies give the nearest multiple: 12
        // at 5 is round(2.4) * 5 = 10.
        o.wynik = k ? ZaokraglijZapis(zapis, -*k) : FormatOgolny(std::round(Liczba(zapis, ",") / u) * u, ".");
    } else {
        const auto p = o.dokladnosc.find(separator);
        o.liczbaMiejsc = p == std::string::npos ? 0 : static_cast<int>(o.dokladnosc.size() - p - separator.size());
        // "0,00" has decimals but the value 0, so it falls back to one decimal without asking for
        // the prompt.
        if (o.liczbaMiejsc == 0 || u == 0) {
            o.pierwszyMonit = o.liczbaMiejsc == 0;
            o.liczbaMiejsc = 1;
            o.dokladnosc = dziesiata;
        }
        o.wynik = ZaokraglijZapis(zapis, o.liczbaMiejsc);
    }
    o.wynik = Replace(o.wynik, ".", separator);
    return o;
}

}  // namespace narvoA
