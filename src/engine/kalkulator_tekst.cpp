/*
 * Finds equals signs in calculator lines, tests names and numbers, formats results to two decimals
 * and puts variable values into formulas. Positions passed between these functions count from 1,
 * with 0 for not found, while the loops index strings from 0. PodstawZmienne joins values to their
 * neighbours with * and, after each variable, has UsunZbedneGwiazdki drop the stars that no digit
 * follows. The functions share no changing state; those that rewrite a text do so in place.
 */
#include "engine/kalkulator_tekst.h"

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/znaki.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace narvoA {

namespace {

const std::string kOkoloRowne(1, static_cast<char>(Znak::OkoloRowne));

unsigned char Kod(char c)
{
    return static_cast<unsigned char>(c);
}

bool Cyfra(char c)
{
    return std::isdigit(Kod(c)) != 0;
}

// A letter of Windows-1250: one with a case.
bool Litera(char c)
{
    return MalaLitera(Kod(c)) != WielkaLitera(Kod(c));
}

// The character next to a name that makes the name a use of a variable.
bool OddzielaNazwe(char c)
{
    // Codes below 65 take in digits, operators, brackets, = and the blank. The unsigned code
    // matters: a signed char above 127 would be negative and pass as a separator.
    return Kod(c) == Znak::Kropka || Kod(c) < 65;
}

}  // namespace

int SzukajZnakuRownosci(int pocz, std::string_view txt)
{
    const int rowna = InStr(txt, "=", pocz);
    const int okolo = InStr(txt, kOkoloRowne, pocz);
    // A missing sign gives 0, which std::min would choose; the sum gives the other position, or 0
    // when both are missing.
    if (rowna == 0 || okolo == 0) return rowna + okolo;
    return std::min(rowna, okolo);
}

int OstatniZnakRownosci(std::string_view txt)
{
    int ostatni = 0;
    for (int p = SzukajZnakuRownosci(1, txt); p > 0; p = SzukajZnakuRownosci(p + 1, txt))
        ostatni = p;
    return ostatni;
}

int LiczbaZnakowRownosci(std::string_view txt)
{
    int ile = 0;
    for (int p = SzukajZnakuRownosci(1, txt); p > 0; p = SzukajZnakuRownosci(p + 1, txt))
        ++ile;
    return ile;
}

// Rounds the decimal digits, not the binary value. 1.005 is stored slightly too low, yet its
// digits read 100500000000000 with n = 1; the digit at index 3 is 5, so 100 becomes 101 and the
// result is 1.01, written with SeparatorDziesietny.
std::string FormatujLiczbe(double wartosc)
{
    if (!std::isfinite(wartosc)) return FormatOgolny(wartosc);
    // The value is 0.cyfry x 10^n, read from its 15 significant digits.
    char bufor[40];
    std::snprintf(bufor, sizeof bufor, "%.14e", std::fabs(wartosc));
    std::string cyfry = std::string(1, bufor[0]) + std::string(bufor + 2, 14);
    int n = std::atoi(std::strchr(bufor, 'e') + 1) + 1;

    constexpr int kMiejsca = 2;
    const int zostaje = n + kMiejsca;
    // For 0.0004 n is -3 and nothing reaches the second decimal. For 0.005 n is -2: no digit is
    // kept, but the dropped 5 still rounds up to 0.01.
    if (zostaje < 0) return "0";
    if (zostaje < static_cast<int>(cyfry.size())) {
        const bool wGore = cyfry[static_cast<size_t>(zostaje)] >= '5';
        cyfry.resize(static_cast<size_t>(zostaje));
        if (wGore) {
            int i = zostaje - 1;
            while (i >= 0 && cyfry[static_cast<size_t>(i)] == '9')
                cyfry[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++cyfry[static_cast<size_t>(i)];
            } else {
                // The carry ran past the first digit: 9.999 keeps 999, which turns to 000, then
                // 1000 with n = 2, and prints as 10.
                cyfry.insert(cyfry.begin(), '1');
                ++n;
            }
        }
    }
    // Places outside the digits read as 0: those before the first digit in 0.01, and those after
    // the last in numbers longer than 15 digits.
    const auto cyfraNa = [&](int k) {
        return k >= 0 && k < static_cast<int>(cyfry.size()) ? cyfry[static_cast<size_t>(k)] : '0';
    };
    std::string calkowite;
    for (int k = 0; k < n; ++k)
        calkowite += cyfraNa(k);
    if (calkowite.empty()) calkowite = "0";
    std::string ulamek;
    for (int k = n; k < n + kMiejsca; ++k)
        ulamek += cyfraNa(k);
    while (!ulamek.empty() && ulamek.back() == '0')
        ulamek.pop_back();
    std::string wynik = ulamek.empty() ? calkowite : calkowite + SeparatorDziesietny + ulamek;
    // A value such as -0.001 rounds to 0 and must not print as -0.
    const bool zero = wynik.find_first_not_of("0" + SeparatorDziesietny) == std::string::npos;
    return wartosc < 0 && !zero ? "-" + wynik : wynik;
}

std::string FormatujLiczbe(std::string_view tekstLiczby)
{
    return FormatujLiczbe(WartoscLiczby(tekstLiczby));
}

bool JestLiczba(std::string_view tekst)
{
    // Needs a digit on at least one side of the point: 5. and .5 pass, a lone point does not. The
    // whole text must match, so 12A fails.
    static const std::regex kLiczba(R"([+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?)");
    const std::string kropkowy = TekstZKropka(tekst);
    return std::regex_match(kropkowy, kLiczba);
}

double WartoscLiczby(std::string_view tekstLiczby)
{
    return LiczbaWpisana(tekstLiczby);
}

bool JestNazwa(std::string_view tekst)
{
    // A function word directly before a digit is a call, so SIN30 is no name, while SIN alone
    // passes.
    static const std::regex kWywolanie("(SIN|COS|CTG|TG|ABS|INT|SQR|EXP|LOG|LN)[0-9]");
    return !tekst.empty() && Litera(tekst[0]) &&
           std::all_of(tekst.begin(), tekst.end(), [](char c) { return Litera(c) || Cyfra(c); }) &&
           !std::regex_search(std::string(tekst), kWywolanie);
}

bool JestNazwaDefinicji(std::string_view tekst)
{
    // X^2 can be defined like a plain name; A^ fails for its empty exponent and A^2^3 for its
    // second ^.
    const std::size_t potega = tekst.find('^');
    if (potega == std::string_view::npos) return JestNazwa(tekst);
    const std::string_view wykladnik = tekst.substr(potega + 1);
    return JestNazwa(tekst.substr(0, potega)) && !wykladnik.empty() &&
           std::all_of(wykladnik.begin(), wykladnik.end(), [](char c) { return Litera(c) || Cyfra(c); });
}

// One separating neighbour is enough: A counts in 2A but not in AB. A text that is just the name
// has no neighbour and gives false.
bool WystapienieSieLiczy(std::string_view tekst, int p, int dlugosc)
{
    if (p > 1 && OddzielaNazwe(tekst[static_cast<size_t>(p - 2)])) return true;
    const size_t po = static_cast<size_t>(p - 1 + dlugosc);
    return po < tekst.size() && (OddzielaNazwe(tekst[po]) || tekst[po] == '^');
}

void StalaEWMalych(std::string& w, int od)
{
    for (size_t i = static_cast<size_t>(std::max(od, 1) - 1); i < w.size(); ++i) {
        if (w[i] != 'E') continue;
        const char przed = i > 0 ? w[i - 1] : ' ';
        const char po = i + 1 < w.size() ? w[i + 1] : ' ';
        // The E of 2E+3 belongs to a number and stays, while the E of 2E or E+1 becomes the
        // constant.
        const bool wykladnik = Cyfra(przed) && (po == '+' || po == '-');
        if (!Litera(przed) && !Litera(po) && !Cyfra(po) && !wykladnik) w[i] = 'e';
    }
}

void SpojnikiWMalych(std::string& linia, int od)
{
    const auto litera = [&](int i) { return i >= 0 && i < static_cast<int>(linia.size()) && Litera(linia[i]); };
    for (std::string_view slowo : {"AND", "LUB", "NOT", "OR"}) {
        const int dl = static_cast<int>(slowo.size());
        for (auto p = linia.find(slowo, static_cast<size_t>(std::max(od, 1) - 1)); p != std::string::npos;
             p = linia.find(slowo, p + 1)) {
            const int i = static_cast<int>(p);
            // Inside a longer word the letters stay: ORB is kept, A OR B becomes A or B.
            if (litera(i - 1) || litera(i + dl)) continue;
            for (int k = i; k < i + dl; ++k)
                linia[k] = static_cast<char>(MalaLitera(Kod(linia[k])));
        }
    }
}

void UsunZbedneGwiazdki(std::string& w)
{
    size_t i = 0;
    while (i < w.size()) {
        if (w[i] != '*') {
            ++i;
        } else if (i + 1 == w.size()) {
            w.erase(i);
        } else if (!Cyfra(w[i + 1])) {
            // Only a star before a digit is needed, since 2*3 would otherwise read 23; 2*(3)
            // becomes 2(3).
            w.erase(i, 1);
            ++i;
        } else {
            ++i;
        }
    }
}

void PodstawZmienne(std::string& w, int s, const ZmienneKalkulatoraTablica& zmienne, int liczba, bool narzedzieAktywne)
{
    static constexpr std::string_view kPrzedGwiazdka = "1;2;3;4;5;6;7;8;9;0;pi;e;)";
    static constexpr std::string_view kPoGwiazdka = "pie;";
    bool poLiterze = false;
    // Variables go in by table order, and each search starts again at s, so it also passes over
    // values written for earlier variables.
    for (int k = 0; k < liczba; ++k) {
        const ZmiennaKalkulatora& zmienna = zmienne[static_cast<size_t>(k)];
        const std::string& nazwa = zmienna.Nazwa;
        if (nazwa.empty()) continue;
        std::string v = FormatOgolny(zmienna.Wartosc);
        // The brackets protect the sign: 2*-3 would lose its star in UsunZbedneGwiazdki and turn
        // into 2-3.
        if (zmienna.Wartosc < 0) v = "(" + v + ")";

        bool podstawiaj = true;
        if (narzedzieAktywne && nazwa != "pi") {
            // With a tool active the first occurrence decides for the whole text, and a text equal
            // to the name is left as it is.
            const int pierwsze = InStr(w, nazwa);
            podstawiaj = nazwa != w && pierwsze > 0 && WystapienieSieLiczy(w, pierwsze, static_cast<int>(nazwa.size()));
        }
        // Searching on after each value keeps a value that holds the name
        // (the "E" of an exponent) from being replaced again without end.
        int od = s > 0 ? s : 1;
        for (int p = podstawiaj ? InStr(w, nazwa, od) : 0; p > 0; p = InStr(w, nazwa, od)) {
            const size_t i = static_cast<size_t>(p - 1);
            std::string r;
            bool poNazwie = false;
            // With A = 3, 2A becomes 2*3; without the star the digits would run together as 23.
            if (p > 1 && kPrzedGwiazdka.find(w[i - 1]) != std::string_view::npos) {
                r = "*" + v;
            } else {
                r = v;
                poNazwie = p > 1;
            }
            if (w.size() > static_cast<size_t>(p)) {
                // The Mid test keeps the i of pi itself from being taken for a following factor.
                if (poLiterze || (kPoGwiazdka.find(w[i + 1]) != std::string_view::npos && Mid(w, p, 2) != "pi"))
                    r += "*";
            }
            // Stays set for the rest of the call, so later values get a star whatever follows
            // them; the cleanup below removes those not before a digit.
            poLiterze = poLiterze || poNazwie;
            w.replace(i, nazwa.size(), r);
            od = p + static_cast<int>(r.size());
        }
        UsunZbedneGwiazdki(w);
    }
}

}  // namespace narvoA
