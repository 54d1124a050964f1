/*
 * Breaks a value into digits for seven bead columns, writes its digit notation and two expanded
 * sums, and reads typed numerals back. Zatwierdz and Strzalka put a new value in Liczba, and
 * pokaz_liczbe derives beads, notations and box texts, using zamien for fractions outside base 10.
 * All of them share the fields of Liczydlo, so order counts: after PodstawaUkladu or
 * CyfrPoPrzecinku changes, UstawGranice must run before a value is clamped, and SkalaUlamka must
 * change together with CyfrPoPrzecinku.
 */
#include "lessons/uklady/liczydlo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA::uklady_liczenia {

namespace {

constexpr int kBackspace = 8;

char Separator()
{
    return SeparatorDziesietny.empty() ? '.' : SeparatorDziesietny[0];
}

// Counts by the length of the floor's text: 12.5 gives "12", so 2, and 0.25 gives "0", so 1. A
// minus sign would be counted too.
int LiczbaCyfrCzesciCalkowitej(double x)
{
    return static_cast<int>(TekstLiczby(std::floor(x)).size());
}

}  // namespace

std::string TekstLiczby(double x)
{
    return FormatOgolny(x);
}

double LiczbaTekstu(std::string_view s)
{
    std::string t(s);
    const int poz = SeparatorDziesietny.empty() ? 0 : InStr(t, SeparatorDziesietny);
    if (poz > 0) t.replace(static_cast<std::size_t>(poz - 1), SeparatorDziesietny.size(), ".");
    // Only digits with one point count: the standard reading would take an
    // exponent ("1E5") too, which no box of the lesson means.
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    std::size_t koniec = i;
    if (koniec < t.size() && (t[koniec] == '-' || t[koniec] == '+')) ++koniec;
    bool kropka = false;
    while (koniec < t.size() &&
           (std::isdigit(static_cast<unsigned char>(t[koniec])) || (t[koniec] == '.' && !kropka))) {
        kropka = kropka || t[koniec] == '.';
        ++koniec;
    }
    return Val(std::string_view(t).substr(i, koniec - i));
}

double Potega(double b, int e)
{
    return e >= 0 ? std::pow(b, e) : 1.0 / std::pow(b, -e);
}

// Remainders come lowest digit first, so each goes in front of the text: 26 in base 16 gives "A",
// then "1A". The base must be at least 2, or the loop would divide by zero or never end.
std::string zmiana_ukladu(double wartosc, int podstawa)
{
    long long v = std::llround(std::floor(wartosc));
    if (v <= 0) return "0";
    static constexpr char kCyfry[] = "0123456789ABCDEF";
    std::string zapis;
    while (v > 0) {
        const long long r = v % podstawa;
        // Outside base 16 a digit is its decimal text, as the lesson writes it.
        zapis.insert(0, podstawa == 16 ? std::string(1, kCyfry[r]) : std::to_string(r));
        v /= podstawa;
    }
    return zapis;
}

// "1A" in base 16 is 1 * 16 + (65 - 55) * 1 = 26. Letters must be capitals, as "a" would count 42,
// and digits are not checked against the base.
double WartoscZapisu(std::string_view zapis, int podstawa)
{
    double suma = 0;
    const int n = static_cast<int>(zapis.size());
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(zapis[static_cast<std::size_t>(i)]);
        const double cyfra = podstawa == 16 && c > 64 ? c - 55.0 : LiczbaTekstu(std::string(1, static_cast<char>(c)));
        suma += cyfra * Potega(podstawa, n - 1 - i);
    }
    return suma;
}

// Base 2 without fractions gives 127 and exponent 6; base 10 with two fraction digits gives
// 9999999 / 100 = 99999.99 and exponent 4.
void Liczydlo::UstawGranice()
{
    const double b = PodstawaUkladu;
    // b^(7 - k) - b^(-k), computed as the shown value of seven digits b - 1,
    // so that the value the abacus rounds to compares equal with it.
    Maksimum = (Potega(b, kKolumny) - 1) / Potega(b, CyfrPoPrzecinku);
    NajwyzszaPotega = kKolumny - 1 - CyfrPoPrzecinku;
}

double Liczydlo::Krok() const
{
    return 1.0 / Potega(PodstawaUkladu, CyfrPoPrzecinku);
}

// Adds one digit to both expanded forms, keeping their terms in step. A plus sign appears when
// text is already there, so both strings must be cleared before a new expansion. A letter comes
// with its value in wartoscCyfry, so A is written as 10.
void Liczydlo::DopiszWyraz(char cyfra, std::string_view wartoscCyfry, int wykladnik)
{
    if (!ZapisPotegowy.empty()) {
        ZapisPotegowy += '+';
        ZapisWartosci += '+';
    }
    const std::string b = TekstLiczby(PodstawaUkladu);
    const std::string e = TekstLiczby(wykladnik);
    const std::string cyfraTekst = wartoscCyfry.empty() ? std::string(1, cyfra) : std::string(wartoscCyfry);
    ZapisPotegowy += cyfraTekst + kKropka + b + '^' + (wykladnik < 0 ? "(" + e + ")" : e);
    ZapisWartosci += cyfraTekst + kKropka + TekstLiczby(Potega(PodstawaUkladu, wykladnik));
}

PolaLiczby Liczydlo::pokaz_liczbe(double v, bool cwiczenia)
{
    PolaLiczby pola;
    ZapisCyfrowy.clear();
    ZapisPotegowy.clear();
    ZapisWartosci.clear();
    const int b = PodstawaUkladu;
    const int k = CyfrPoPrzecinku;
    // Scaling turns fraction digits into whole columns: 0.625 in base 2 with k = 3 becomes 5,
    // shown as 101.
    if (TrybUlamkow()) v = ZaokraglijParzyscie(Potega(b, k) * v);

    // The min keeps p inside Koraliki even when NajwyzszaPotega has not been updated for the
    // current k.
    for (int p = std::min(NajwyzszaPotega + k, kKolumny - 1); p >= 0; --p) {
        const double miejsce = Potega(b, p);
        double d = std::floor(v / miejsce);
        // A value beyond the columns fills them with b - 1; callers clamp first.
        if (d >= b) d = b - 1;
        if (d < 0) d = 0;
        v -= d * miejsce;
        Koraliki[static_cast<std::size_t>(p)] = static_cast<int>(d);
        ZapisCyfrowy += TekstLiczby(d);
    }
    // Digits 10 to 15 were appended as two characters above, so base 16 takes its notation from
    // Liczba, which must already hold the shown value. Other bases lose their leading zeros, but a
    // lone 0 stays.
    if (b == 16)
        ZapisCyfrowy = zmiana_ukladu(Liczba, 16);
    else
        while (ZapisCyfrowy.size() > 1 && ZapisCyfrowy[0] == '0')
            ZapisCyfrowy.erase(0, 1);

    const auto pokazWPolach02 = [&](const std::string& t) {
        if (!cwiczenia) pola.pole[0] = pola.pole[2] = t;
    };
    if (!TrybUlamkow()) {
        if (!cwiczenia && b == 10) ZapisCyfrowy = TekstLiczby(Liczba);
        pokazWPolach02(ZapisCyfrowy);
        const int n = static_cast<int>(ZapisCyfrowy.size());
        for (int i = 0; i < n; ++i) {
            const char c = ZapisCyfrowy[static_cast<std::size_t>(i)];
            const bool litera = static_cast<unsigned char>(c) > 64;
            DopiszWyraz(c, litera ? TekstLiczby(static_cast<unsigned char>(c) - 55) : std::string(), n - 1 - i);
        }
    } else if (b != 10) {
        // Exercises with fractions run in base 10 only, so this is the explore panel.
        if (!cwiczenia) {
            // The digits are read as a decimal number just to place the point: "101" with k = 3
            // becomes 0.101. zamien then reads that text in base b, and Liczba becomes 0.5 + 0.125
            // = 0.625.
            ZapisCyfrowy = TekstLiczby(LiczbaTekstu(ZapisCyfrowy) / Potega(10, k));
            pokazWPolach02(ZapisCyfrowy);
            zamien(ZapisCyfrowy);
        }
    } else {
        // Rounded like v, so text and beads agree: with k = 2, 3.14159 becomes 3.14. Without its
        // separator that is "314", and m = 1 gives the exponents 0, -1 and -2.
        Liczba = ZaokraglijParzyscie(Potega(b, k) * Liczba) / Potega(b, k);
        std::string s = TekstLiczby(Liczba);
        if (!cwiczenia) ZapisCyfrowy = s;
        pokazWPolach02(s);
        const int m = LiczbaCyfrCzesciCalkowitej(Liczba);
        const int poz = InStr(s, SeparatorDziesietny);
        if (poz > 0) UsunZnaki(s, static_cast<int>(SeparatorDziesietny.size()), poz);
        std::size_t z = 0;
        for (int i = m; i >= 1 - k && z < s.size(); --i, ++z)
            DopiszWyraz(s[z], {}, i - 1);
    }
    // Filled last, because zamien and the rounding above may have changed Liczba and the expanded
    // forms.
    if (!cwiczenia) {
        pola.pole[3] = ZapisRozwiniety();
        pola.pole[1] = TekstLiczby(Liczba);
    }
    return pola;
}

void Liczydlo::zamien(std::string_view pole0)
{
    const int b = PodstawaUkladu;
    if (!TrybUlamkow()) {
        Liczba = WartoscZapisu(ZapisCyfrowy, b);
        return;
    }
    Liczba = 0;
    std::string t = Trim(pole0);
    const int poz = SeparatorDziesietny.empty() ? 0 : InStr(t, SeparatorDziesietny);
    if (poz > 0) t.replace(static_cast<std::size_t>(poz - 1), SeparatorDziesietny.size(), ".");
    const std::string kropka = ".";
    const int m = LiczbaCyfrCzesciCalkowitej(Val(t));
    const int pozKropki = InStr(t, kropka);
    if (pozKropki > 0) UsunZnaki(t, 1, pozKropki);
    std::size_t z = 0;
    // For "0.101" m is 1, so the exponents run 0, -1, -2, -3. One place beyond the columns is
    // admitted; after Zatwierdz, pokaz_liczbe rounds it off and builds the terms anew.
    for (int i = m; i >= -CyfrPoPrzecinku && z < t.size(); --i, ++z) {
        const char c = t[z];
        Liczba += LiczbaTekstu(std::string(1, c)) * Potega(b, i - 1);
        DopiszWyraz(c, {}, i - 1);
    }
}

PolaLiczby Liczydlo::Zatwierdz(int pole, std::string_view pole0, std::string_view pole1)
{
    Liczba = 0;
    ZapisCyfrowy.clear();
    if (pole == 0) {
        // zamien reads whole numerals from this field, so it must be set before the call.
        ZapisCyfrowy = Trim(pole0);
        if (PodstawaUkladu == 10)
            Liczba = LiczbaTekstu(pole0);
        else
            zamien(pole0);
    } else {
        Liczba = LiczbaTekstu(pole1);
    }
    // Without the clamp the beads would stop at b - 1 while box 1 showed the larger number; in
    // base 2 an entry of 200 becomes 127.
    ObetnijDoMaksimum();
    return pokaz_liczbe(Liczba, false);
}

std::array<Naglowek, kKolumny> Liczydlo::Naglowki() const
{
    std::array<Naglowek, kKolumny> n;
    for (int j = 0; j < kKolumny; ++j) {
        const int e = j - CyfrPoPrzecinku;
        auto& h = n[static_cast<std::size_t>(j)];
        h.wykladnik = TekstLiczby(e);
        h.wykladnikWidoczny = !PostacWartosci;
        h.podstawa = PostacWartosci ? TekstLiczby(Potega(PodstawaUkladu, e)) : TekstLiczby(PodstawaUkladu);
    }
    return n;
}

// Changes Liczba and the limits but shows nothing itself. Even for a key that returns false,
// Liczba has already taken the typed value.
bool Liczydlo::Strzalka(int klawisz, std::string_view pole1)
{
    constexpr int kGora = 38;
    constexpr int kDol = 40;
    UstawGranice();
    const double s = Krok();
    const double wpisana = LiczbaTekstu(pole1);
    if (wpisana != Liczba) Liczba = wpisana;
    if (klawisz == kGora) {
        // One step below the limit, so that the next line lands on it: in base 10, 10000000
        // becomes 9999998, then 9999999. Down does the same from above.
        if (Liczba > Maksimum) Liczba = Maksimum - s;
        if (Liczba < Maksimum) Liczba += s;
    } else if (klawisz == kDol) {
        if (Liczba > Maksimum) Liczba = Maksimum + s;
        if (Liczba > 0) Liczba -= s;
    } else {
        return false;
    }
    return true;
}

bool CyfraUkladu(int klawisz, int podstawa, bool separator)
{
    if (klawisz == kBackspace) return true;
    if (separator && klawisz == static_cast<unsigned char>(Separator())) return true;
    if (podstawa == 16) return (klawisz >= '0' && klawisz <= '9') || (klawisz >= 'A' && klawisz <= 'F');
    // Works because digit codes are consecutive: base 8 takes '0' to '7'. It suits bases up to 10,
    // hence the separate line for 16.
    return klawisz >= '0' && klawisz < '0' + podstawa;
}

int FiltrPolaLiczby(int pole, int klawisz, int podstawa, bool ulamki)
{
    if (klawisz >= 'a' && klawisz <= 'z') klawisz -= 'a' - 'A';
    // The cast matters where plain char is signed: the dot's code would be negative and match no
    // key.
    if (klawisz == '*') klawisz = static_cast<unsigned char>(kKropka);
    const bool cyfra = klawisz >= '0' && klawisz <= '9';
    bool przyjety = false;
    switch (pole) {
    case 1: przyjety = cyfra || klawisz == kBackspace; break;
    case 3:
        przyjety = cyfra || klawisz == kBackspace || klawisz == static_cast<unsigned char>(kKropka) || klawisz == '+' ||
                   klawisz == '^' || (ulamki && klawisz == static_cast<unsigned char>(Separator()));
        break;
    default: przyjety = CyfraUkladu(klawisz, podstawa, ulamki); break;
    }
    return przyjety ? klawisz : 0;
}

}  // namespace narvoA::uklady_liczenia
