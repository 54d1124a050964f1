/*
 * Does the arithmetic and the text layout of the lesson without touching any control. A number is
 * split once by trial division, and the result lines, the school columns and the gcd table are
 * built from that split. The texts are also read back: the lcm is taken from behind the last
 * equals sign of its line, and the crossing-out looks up whole lines of a column, so a change of
 * format must be made on both sides.
 */
#include "lessons/rozklad/rozklad_liczby.h"

#include <algorithm>
#include <cmath>

namespace narvoA::czynniki {

// Puts a blank where a minus would stand: 12 gives " 12" and -3 gives "-3".
std::string ZeZnakiem(Liczba n)
{
    return (n < 0 ? "" : " ") + std::to_string(n);
}

std::string Zwykla(Liczba n)
{
    return std::to_string(n);
}

// The closing factor is kept apart from the divisors, so the list is never empty: a prime gives
// itself and 1 gives 1.
std::vector<Liczba> Czynniki::Wszystkie() const
{
    std::vector<Liczba> w = dzielniki;
    w.push_back(ostatni);
    return w;
}

namespace {

// The largest r with r * r <= m, for m not negative. The square root in double can land one off
// for large m, and the two loops correct it either way.
Liczba PierwiastekCalkowity(Liczba m)
{
    auto r = static_cast<Liczba>(std::sqrt(static_cast<double>(m)));
    while (r * r > m)
        --r;
    while ((r + 1) * (r + 1) <= m)
        ++r;
    return r;
}

}  // namespace

// Splits off the smallest divisor until none is left up to the root; what remains is the closing
// factor. For 60 the divisors are 2, 2, 3, ilorazy holds 60, 30, 15 and ostatni is 5. For 0 and 1
// there are no divisors and ostatni is the number itself.
Czynniki RozlozNaCzynniki(Liczba n)
{
    // An odd number is never tried with an even divisor; the step is chosen
    // once, from the number as read.
    const Liczba pierwszy = n % 2 == 0 ? 2 : 3;
    const Liczba krok = n % 2 == 0 ? 1 : 2;
    Czynniki c;
    Liczba m = n;
    for (;;) {
        // The root is taken anew from the shrunken m, and the search starts again at the first
        // divisor, so repeated factors are found and come out in rising order.
        const Liczba granica = PierwiastekCalkowity(m);
        Liczba znaleziony = 0;
        for (Liczba d = pierwszy; d <= granica; d += krok) {
            if (m % d == 0) {
                znaleziony = d;
                break;
            }
        }
        if (znaleziony == 0) break;
        c.dzielniki.push_back(znaleziony);
        // Stored before the division: the left column shows each number next to the divisor that
        // splits it.
        c.ilorazy.push_back(m);
        m /= znaleziony;
    }
    c.ostatni = m;
    return c;
}

std::string LiniaRozkladu(Liczba n, const Czynniki& c)
{
    std::string linia = ZeZnakiem(n) + "=";
    for (Liczba d : c.dzielniki)
        linia += ZeZnakiem(d) + kKropka;
    return linia + ZeZnakiem(c.ostatni);
}

// For 60 the left column reads 60, 30, 15, 5, 1 and the right one 2, 2, 3, 5. The closing 1 has no
// partner and no line end.
Kolumny KolumnyRozkladu(const Czynniki& c)
{
    Kolumny k;
    for (std::size_t i = 0; i < c.dzielniki.size(); ++i) {
        k.lewa += Zwykla(c.ilorazy[i]) + kNowaLinia;
        k.prawa += Zwykla(c.dzielniki[i]) + kNowaLinia;
    }
    k.prawa += Zwykla(c.ostatni) + kNowaLinia;
    k.lewa += Zwykla(c.ostatni) + kNowaLinia + "1";
    k.czynniki = c.Wszystkie();
    return k;
}

namespace {

std::string Naglowek(const char* nazwa, Liczba a, Liczba b)
{
    return std::string(nazwa) + "(" + Zwykla(a) + " ; " + Zwykla(b) + ")=";
}

// The length is compared first, because the unsigned subtraction would wrap for a shorter text.
bool KonczySie(const std::string& s, const std::string& koniec)
{
    return s.size() >= koniec.size() && s.compare(s.size() - koniec.size(), koniec.size(), koniec) == 0;
}

std::string Wiersz(Liczba a, Liczba b, bool zeZnakiem)
{
    return zeZnakiem ? ZeZnakiem(a) + " ; " + ZeZnakiem(b) : Zwykla(a) + " ; " + Zwykla(b);
}

}  // namespace

// Builds both result lines and the gcd; a must not be 0. For 12 and 18 the common factors are 2
// and 3, so g is 6 and the lcm is 36.
LinieNwdNww LiniePary(Liczba a, Liczba b, const Czynniki& czynnikiA)
{
    LinieNwdNww l{Naglowek("NWD", a, b), Naglowek("NWW", a, b), 1};
    Liczba resztaB = b;
    for (Liczba d : czynnikiA.dzielniki) {
        // Dividing resztaB as it goes counts a prime no more often than b holds it: in 12 and 18
        // the second 2 meets 9 and is skipped.
        if (resztaB % d != 0) continue;
        l.nwd += ZeZnakiem(d) + kKropka;
        resztaB /= d;
        l.g *= d;
    }
    // If one number divides the other, the collected factors are replaced by that number alone.
    // This test must come first: with b equal to 0 it returns before a % b.
    if (b % a == 0 || a == b || a == 1) {
        l.nwd = Naglowek("NWD", a, b) + ZeZnakiem(a);
        l.g = a;
        l.nww += ZeZnakiem(b);
        return l;
    }
    if (a % b == 0 || b == 1) {
        l.nwd = Naglowek("NWD", a, b) + ZeZnakiem(b);
        l.g = b;
        l.nww += ZeZnakiem(a);
        return l;
    }
    const Liczba q = czynnikiA.ostatni;
    if (resztaB % q == 0) {
        l.nwd += ZeZnakiem(q);
        l.g *= q;
    }
    // The dot is left over when the closing factor of a is not common.
    if (l.nwd.back() == kKropka) l.nwd.pop_back();
    // Avoids a doubled result: 4 and 6 share only one 2, so the line already ends in "= 2". With
    // nothing in common, as for 4 and 9, it ends in "=" and only " 1" is added.
    std::string koniec = l.nwd.back() == '=' ? ZeZnakiem(l.g) : "=" + ZeZnakiem(l.g);
    if (KonczySie(l.nwd, koniec)) koniec.clear();
    l.nwd += koniec;
    if (l.g > 1) {
        // Divides before multiplying; g divides a exactly, so nothing is lost and the product
        // stays small: 12 / 6 * 18 = 36.
        l.nww += "(" + ZeZnakiem(a) + kKropka + ZeZnakiem(b) + "/" + ZeZnakiem(l.g) + ")=" + ZeZnakiem(a / l.g * b);
    } else {
        l.nww += ZeZnakiem(a) + kKropka + ZeZnakiem(b) + "=" + ZeZnakiem(a * b);
    }
    return l;
}

// Each row shows the pair still to be divided and the common prime taken from it. For 12 and 18
// the rows are 12 ; 18 with 2, 6 ; 9 with 3, and 2 ; 3 with 1.
Kolumny TabelaNwd(Liczba a, Liczba b, const Czynniki& czynnikiA)
{
    Kolumny t;
    Liczba ra = a, rb = b;
    for (Liczba d : czynnikiA.dzielniki) {
        if (rb % d != 0) continue;
        t.lewa += Wiersz(ra, rb, true) + kNowaLinia;
        t.prawa += Zwykla(d) + kNowaLinia;
        t.czynniki.push_back(d);
        ra /= d;
        rb /= d;
    }
    // For 1 the closing factor is 1, which would otherwise be listed as a common prime.
    if (a < 2) return t;
    const Liczba q = czynnikiA.ostatni;
    if (rb % q == 0) {
        t.prawa += Zwykla(q) + kNowaLinia;
        t.czynniki.push_back(q);
        t.lewa += Wiersz(ra, rb, true) + kNowaLinia;
        ra /= q;
        rb /= q;
        t.prawa += std::string("1") + kNowaLinia;
        t.lewa += Wiersz(ra, rb, false);
    } else {
        t.lewa += Wiersz(ra, rb, true) + kNowaLinia;
        t.prawa += std::string("1") + kNowaLinia;
    }
    return t;
}

// Skips the blank ZeZnakiem writes and stops at the first character that is not a digit. Without
// an equals sign, or without digits behind it, the result is 0.
Liczba LiczbaPoOstatnimRownasie(const std::string& linia)
{
    const auto poz = linia.rfind('=');
    if (poz == std::string::npos) return 0;
    std::size_t i = poz + 1;
    while (i < linia.size() && linia[i] == ' ')
        ++i;
    bool ujemna = false;
    if (i < linia.size() && linia[i] == '-') {
        ujemna = true;
        ++i;
    }
    Liczba n = 0;
    for (; i < linia.size() && linia[i] >= '0' && linia[i] <= '9'; ++i)
        n = n * 10 + (linia[i] - '0');
    return ujemna ? -n : n;
}

std::string DoPierwszegoRownasie(const std::string& linia)
{
    const auto poz = linia.find('=');
    return poz == std::string::npos ? linia : linia.substr(0, poz + 1);
}

std::string TekstCzynnikow(const std::vector<Liczba>& czynniki)
{
    std::string t;
    for (Liczba d : czynniki)
        t += Zwykla(d) + kKropka;
    return t;
}

namespace {

// The factors joined by dots, in brackets when there are two or more and the
// caller wants them.
std::string Czesc(const std::vector<Liczba>& czynniki, bool nawiasy)
{
    std::string t = TekstCzynnikow(czynniki);
    if (!t.empty()) t.pop_back();
    if (nawiasy && czynniki.size() > 1) t = "(" + t + ")";
    return t;
}

// Removes one occurrence only, so repeated factors are crossed out one for one.
void UsunRaz(std::vector<Liczba>& z, Liczba d)
{
    if (auto it = std::find(z.begin(), z.end(), d); it != z.end()) z.erase(it);
}

}  // namespace

// Pairs each factor of b with a free equal factor of a; a pair is used up once. For 2, 2, 3 and 2,
// 3, 3 the column becomes #, #, 3 and one 3 is left to multiply by. If nothing is left of b, the
// factors of a stand without brackets.
Skreslenie SkreslWspolne(const std::vector<Liczba>& czynnikiA, const std::vector<Liczba>& czynnikiB,
                         const std::string& kolumnaB)
{
    std::vector<Liczba> wolneA = czynnikiA, zostaleB = czynnikiB;
    std::vector<std::string> linie = Linie(kolumnaB);
    for (Liczba p : czynnikiB) {
        if (std::find(wolneA.begin(), wolneA.end(), p) == wolneA.end()) continue;
        UsunRaz(wolneA, p);
        UsunRaz(zostaleB, p);
        if (auto it = std::find(linie.begin(), linie.end(), Zwykla(p)); it != linie.end()) *it = "#";
    }
    const std::string czescB = Czesc(zostaleB, true);
    std::string czescA = Czesc(czynnikiA, !czescB.empty());
    if (!czescB.empty()) czescA += kKropka;
    return {ZLinii(linie), czescA + czescB};
}

// Uses the factors the caller says are crossed out, without checking them against a. Two or more
// factors of a keep their brackets even when nothing is left of b.
std::string IloczynPoSkresleniu(const std::vector<Liczba>& czynnikiA, std::vector<Liczba> czynnikiB,
                                const std::vector<Liczba>& skreslone)
{
    for (Liczba p : skreslone)
        UsunRaz(czynnikiB, p);
    const std::string czescB = Czesc(czynnikiB, true);
    std::string czescA = Czesc(czynnikiA, true);
    if (!czescB.empty()) czescA += kKropka;
    return czescA + czescB;
}

// A line end at the very end adds no empty line, and a last line without one still counts. The
// step of 2 is the length of kNowaLinia.
std::vector<std::string> Linie(const std::string& kolumna)
{
    std::vector<std::string> linie;
    std::size_t od = 0;
    while (od < kolumna.size()) {
        const auto koniec = kolumna.find(kNowaLinia, od);
        if (koniec == std::string::npos) {
            linie.push_back(kolumna.substr(od));
            break;
        }
        linie.push_back(kolumna.substr(od, koniec - od));
        od = koniec + 2;
    }
    return linie;
}

// Ends every line, the last one too, so Linie gives the same list back.
std::string ZLinii(const std::vector<std::string>& linie)
{
    std::string t;
    for (const auto& l : linie)
        t += l + kNowaLinia;
    return t;
}

}  // namespace narvoA::czynniki
