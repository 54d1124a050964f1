#include "engine/liczby.h"

#include "engine/tekst.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace narvoA {

std::string SeparatorDziesietny = ",";

double Val(std::string_view tekst)
{
    // Blanks are no part of the text read: "- 83" is -83 and "2 4" is 24.
    std::string s(tekst);
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    size_t i = 0;
    std::string liczba;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) liczba += s[i++];
    const auto cyfra = [&](size_t k) { return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); };
    bool cyfry = false;
    while (cyfra(i)) {
        liczba += s[i++];
        cyfry = true;
    }
    if (i < s.size() && s[i] == '.') {
        liczba += s[i++];
        while (cyfra(i)) {
            liczba += s[i++];
            cyfry = true;
        }
    }
    if (!cyfry) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t k = i + 1;
        std::string wykladnik = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) wykladnik += s[k++];
        if (cyfra(k)) {
            while (cyfra(k))
                wykladnik += s[k++];
            liczba += wykladnik;
        }
    }
    const double x = std::strtod(liczba.c_str(), nullptr);
    return std::isfinite(x) ? x : (x > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max());
}

std::optional<double> LiczbaCala(std::string_view s, std::string_view separator)
{
    const std::string t = separator.empty() ? Trim(s) : Replace(Trim(s), separator, ".");
    double wynik = 0;
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), wynik);
    if (t.empty() || blad != std::errc() || koniec != t.data() + t.size()) return std::nullopt;
    return wynik;
}

std::optional<double> LiczbaZapisu(std::string_view s)
{
    return LiczbaCala(s, ",");
}

std::string TekstZKropka(std::string_view s)
{
    std::string t(s);
    for (const std::string_view znak : {std::string_view(","), std::string_view(SeparatorDziesietny)}) {
        if (znak.empty() || znak == ".") continue;
        if (const auto p = t.find(znak); p != std::string::npos) {
            t.replace(p, znak.size(), ".");
            break;
        }
    }
    return t;
}

double LiczbaWpisana(std::string_view s)
{
    return Val(TekstZKropka(s));
}

bool ZnakDziesietny(int znak)
{
    return znak == '.' || znak == ',' ||
           (SeparatorDziesietny.size() == 1 && znak == static_cast<unsigned char>(SeparatorDziesietny[0]));
}

std::string ZaokraglijZapis(std::string_view zapis, int miejsca)
{
    const bool ujemna = !zapis.empty() && zapis[0] == '-';
    if (!zapis.empty() && (zapis[0] == '-' || zapis[0] == '+')) zapis.remove_prefix(1);
    const auto punkt = zapis.find_first_of(".,");
    // A leading 0 takes the carry of 99.5 -> 100.
    std::string cyfry = "0" + std::string(zapis.substr(0, punkt));
    const int calkowite = static_cast<int>(cyfry.size());
    if (punkt != std::string_view::npos) cyfry += zapis.substr(punkt + 1);
    const int zostaje = calkowite + miejsca;
    if (zostaje < 0) return miejsca > 0 ? "0." + std::string(miejsca, '0') : "0";
    if (static_cast<int>(cyfry.size()) < zostaje) cyfry.append(zostaje - cyfry.size(), '0');
    const bool wGore = static_cast<int>(cyfry.size()) > zostaje && cyfry[zostaje] >= '5';
    cyfry.resize(zostaje);
    for (int i = zostaje - 1; wGore && i >= 0; --i) {
        if (cyfry[i] == '9') {
            cyfry[i] = '0';
        } else {
            ++cyfry[i];
            break;
        }
    }
    std::string wynik = miejsca >= 0 ? cyfry.substr(0, calkowite) : cyfry + std::string(-miejsca, '0');
    wynik.erase(0, std::min(wynik.find_first_not_of('0'), wynik.size() - 1));
    if (miejsca > 0) wynik += "." + cyfry.substr(calkowite);
    const bool zero = wynik.find_first_not_of("0.") == std::string::npos;
    return ujemna && !zero ? "-" + wynik : wynik;
}

std::string FormatStaly(double x, int miejsca)
{
    // 15 significant digits written out without an exponent.
    char bufor[40];
    std::snprintf(bufor, sizeof bufor, "%.14e", x);
    const std::string t(bufor);
    const auto e = t.find('e');
    const int wykladnik = std::atoi(t.c_str() + e + 1);
    const bool ujemna = t[0] == '-';
    std::string cyfry = t.substr(ujemna, 1) + t.substr(ujemna + 2, e - ujemna - 2);
    std::string zapis;
    if (wykladnik < 0) {
        zapis = "0." + std::string(-wykladnik - 1, '0') + cyfry;
    } else {
        if (static_cast<int>(cyfry.size()) <= wykladnik) cyfry.append(wykladnik + 1 - cyfry.size(), '0');
        zapis = cyfry.substr(0, wykladnik + 1) + "." + cyfry.substr(wykladnik + 1);
    }
    std::string wynik = ZaokraglijZapis((ujemna ? "-" : "") + zapis, miejsca);
    // The program's format keeps the sign of a negative number that rounds
    // to 0: -0,0001 shows as -0,00.
    if (x < 0 && wynik[0] != '-') wynik = "-" + wynik;
    return Replace(wynik, ".", SeparatorDziesietny);
}

std::string FormatOgolny(double x)
{
    return FormatOgolny(x, SeparatorDziesietny);
}

std::string FormatOgolny(double x, std::string_view separator)
{
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
    if (x == 0.0) return "0";
    char bufor[40];
    // 15 significant digits; to_chars gives the text of printf's %.14e, faster.
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::scientific, 14).ptr;
    std::string t(bufor, koniec);
    const auto e = t.find('e');
    int wykladnik = std::atoi(t.c_str() + e + 1);
    std::string mantysa = t.substr(0, e);
    const bool ujemna = mantysa[0] == '-';
    if (ujemna) mantysa.erase(0, 1);
    std::string cyfry = mantysa.substr(0, 1) + mantysa.substr(2);
    while (cyfry.size() > 1 && cyfry.back() == '0')
        cyfry.pop_back();

    std::string wynik;
    if (wykladnik >= 15 || wykladnik < -5) {
        wynik = cyfry.substr(0, 1);
        if (cyfry.size() > 1) {
            wynik += separator;
            wynik += cyfry.substr(1);
        }
        char w[16];
        std::snprintf(w, sizeof w, "E%c%02d", wykladnik < 0 ? '-' : '+', std::abs(wykladnik));
        wynik += w;
    } else if (wykladnik < 0) {
        wynik = "0";
        wynik += separator;
        wynik += std::string(static_cast<size_t>(-wykladnik - 1), '0') + cyfry;
    } else {
        const auto calkowite = static_cast<size_t>(wykladnik) + 1;
        if (cyfry.size() <= calkowite) {
            wynik = cyfry + std::string(calkowite - cyfry.size(), '0');
        } else {
            wynik = cyfry.substr(0, calkowite);
            wynik += separator;
            wynik += cyfry.substr(calkowite);
        }
    }
    return ujemna ? "-" + wynik : wynik;
}

namespace {

// Decide the half from the decimal text of the number, so that 2.675 to two
// decimals behaves as the pupil reads it, not as its binary value.
double ZaokraglijZapisem(double y, double skala)
{
    char bufor[64];
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, y, std::chars_format::general, 15).ptr;
    double czytane = y;
    std::from_chars(bufor, koniec, czytane);
    const double dolna = std::floor(czytane);
    const double reszta = czytane - dolna;
    double wynik;
    if (reszta > 0.5)
        wynik = dolna + 1;
    else if (reszta < 0.5)
        wynik = dolna;
    else
        wynik = std::fmod(dolna, 2.0) == 0.0 ? dolna : dolna + 1;
    return wynik / skala;
}

}  // namespace

double PotegaDziesieciu(int n)
{
    // The powers a double holds exactly, where std::pow gives the same
    // doubles. Above them the compiler's own value of a power (a table it
    // fills when it builds) can be a unit off the library's, as 10^23 is.
    static constexpr std::array<double, 23> kDokladne = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && n < static_cast<int>(kDokladne.size()) ? kDokladne[static_cast<std::size_t>(n)]
                                                              : std::pow(10.0, n);
}

double ZaokraglijParzyscie(double x, int cyfry)
{
    if (!std::isfinite(x)) return x;
    const double skala = PotegaDziesieciu(cyfry);
    const double y = x * skala;
    if (!std::isfinite(y)) return x;
    // Below 1e15 the text is y on the grid of 15 significant digits, whose
    // step is at most |y| * 1e-14, 0.1 from 1e13 and 1 from 1e14. Rounding
    // keeps order and keeps the whole numbers and the halves on the grid,
    // so the text read back falls on the side of the half that y is on
    // unless y lies within a step of it; from 1e14 the half is off the grid
    // and only an exact half is in doubt. y - floor(y), rounded for y in
    // (-1, 0) alone, errs there by far less than the step at a half.
    const double modul = std::fabs(y);
    if (modul < 1e15) {
        const double zapas = modul < 1e13 ? modul * 1e-14 : (modul < 1e14 ? 0.1 : 0.0);
        const double dolna = std::floor(y);
        const double reszta = y - dolna;
        if (std::fabs(reszta - 0.5) > zapas) return (reszta > 0.5 ? dolna + 1 : dolna) / skala;
    } else if (modul < 1e36) {
        // From 1e15 the 15 digits end at a step of 10^k, k >= 1, so the text
        // read back is a whole number and no half is left to decide: it is
        // |y| rounded to a multiple of that step. Up to 1e22 the step is
        // exact, so is the remainder that fma gives, and the product of the
        // digits and the step is the double nearest the text. A bound of the
        // exponent a unit off matters only within an ulp of a power of ten,
        // which rounds to that power at either step. An exact half of a
        // step, where the text's own rounding decides, goes to it.
        static constexpr std::array<double, 21> kGranice = {1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
                                                            1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
                                                            1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36};
        int k = 1;
        while (modul >= kGranice[static_cast<std::size_t>(k - 1)])
            ++k;
        const double krok = PotegaDziesieciu(k);
        double cyfry15 = std::floor(modul / krok);
        double ponad = std::fma(-cyfry15, krok, modul);
        if (ponad < 0) {
            cyfry15 -= 1;
            ponad += krok;
        } else if (ponad >= krok) {
            cyfry15 += 1;
            ponad -= krok;
        }
        if (2 * ponad != krok) return std::copysign((2 * ponad > krok ? cyfry15 + 1 : cyfry15) * krok, y) / skala;
    }
    return ZaokraglijZapisem(y, skala);
}

Waluta::Waluta(double x)
{
    const double skalowana = ZaokraglijParzyscie(x * kSkala);
    if (!std::isfinite(skalowana) || std::fabs(skalowana) >= 9.2e18) throw BladWykonania("Waluta: overflow");
    jednostki_ = static_cast<std::int64_t>(skalowana);
}

}  // namespace narvoA
