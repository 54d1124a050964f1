/*
 * Turns an infix formula into postfix tokens by rewriting its text in place. A pass matches the
 * brackets, moves function names behind their groups as operator tokens if that is not done yet,
 * matches again, and compiles the groups that hold no bracket. Each such group is cut into pieces,
 * its signs and logic words move behind their operands, and it goes back without its brackets,
 * ready to be an operand in the next pass. TablicaNawiasow shares the bracket positions and the
 * group count with the compiler, so calls must not overlap.
 */
#include "engine/kompilator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/tekst.h"
#include "engine/tokeny.h"

namespace narvoA {

std::array<int, kNajwiecejNawiasow + 1> NawiasOtw{};
std::array<int, kNajwiecejNawiasow + 1> NawiasZam{};
std::array<std::string, kNajwiecejNawiasow + 1> GrupyWzoru;
std::array<std::string, kNajwiecejNawiasow + 1> GrupyNawiasow;
int LiczbaNawiasow = 0;
int LiczbaFunkcji = 0;
// Has to be false when a new formula starts: once it is true, a pass no longer looks for function
// names.
bool FunkcjeZakodowane = false;

namespace {

// The codes run from 1 to 25, so the last byte can be a tab (9) or a line feed (10); trimming a
// compiled formula could cut its last operator.
std::string Operator(int n)
{
    return std::string(znacznik::Dzialanie) + static_cast<char>(n);
}

// Whether the character at the 0-based index i is a sign, bracket or letter
// of its own and not part of a token.
bool JestZwyklym(std::string_view s, size_t i)
{
    for (size_t k = 0; k < s.size(); k += DlugoscSegmentu(s, k))
        if (k >= i) return k == i && !JestTokenem(s, k);
    return false;
}

// The bracket matching of both the compiler and TablicaNawiasow; false when
// the brackets do not match.
bool DopasujNawiasy(const std::string& wzor, std::array<std::string, kNajwiecejNawiasow + 1>& grupy)
{
    // Kept between calls: a formula is matched once per compiler pass.
    static std::vector<size_t> otwarte, zamkniete;
    static std::vector<bool> wziety;
    otwarte.clear();
    zamkniete.clear();
    for (size_t i = 0; i < wzor.size(); i += DlugoscSegmentu(wzor, i)) {
        if (JestTokenem(wzor, i)) continue;
        if (wzor[i] == '(')
            otwarte.push_back(i);
        else if (wzor[i] == ')')
            zamkniete.push_back(i);
    }
    if (otwarte.size() > static_cast<size_t>(kNajwiecejNawiasow))
        throw BladWykonania("more bracket groups than the bracket table holds");
    const int n = static_cast<int>(otwarte.size());
    if (n == 0) {
        LiczbaNawiasow = zamkniete.empty() ? 1 : 0;
        NawiasOtw[1] = 0;
        NawiasZam[1] = 0;
        grupy[1] = wzor;
        return zamkniete.empty();
    }
    LiczbaNawiasow = n;
    wziety.assign(zamkniete.size(), false);
    size_t wziete = 0;
    // Going from the last "(" back, each takes the first free ")" after it, which is its own
    // because the groups inside it are already served. In "(a+(b))" the "(" at index 3 takes the
    // ")" at 5, then the one at 0 takes 6. A ")" left over fails the match at the end.
    for (int k = n; k >= 1; --k) {
        const size_t otw = otwarte[static_cast<size_t>(k - 1)];
        size_t z = 0;
        while (z < zamkniete.size() && (zamkniete[z] < otw || wziety[z]))
            ++z;
        if (z == zamkniete.size()) return false;
        wziety[z] = true;
        ++wziete;
        NawiasOtw[static_cast<size_t>(k)] = static_cast<int>(otw) + 1;
        NawiasZam[static_cast<size_t>(k)] = static_cast<int>(zamkniete[z]) + 1;
        grupy[static_cast<size_t>(k)] = wzor.substr(otw + 1, zamkniete[z] - otw - 1);
    }
    return wziete == zamkniete.size();
}

// A piece of a group: a token of 3 characters or a sign or letter of 1,
// held by value so that moving pieces around allocates nothing.
struct Kawalek {
    char z[3];
    std::uint8_t dlugosc;
    bool operator==(char c) const { return dlugosc == 1 && z[0] == c; }
};
using Kawalki = std::vector<Kawalek>;

// Has to spell the same token as Operator, since text from both ends up in one formula.
Kawalek OperatorKawalek(int n)
{
    return {{'D', 'D', static_cast<char>(n)}, 3};
}

Kawalki Podziel(std::string_view s)
{
    Kawalki k;
    k.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size();) {
        const size_t dl = DlugoscSegmentu(s, i);
        Kawalek kawalek{{s[i], dl == 3 ? s[i + 1] : '\0', dl == 3 ? s[i + 2] : '\0'}, static_cast<std::uint8_t>(dl)};
        k.push_back(kawalek);
        i += dl;
    }
    return k;
}

std::string Zlacz(const Kawalki& k)
{
    std::string s;
    s.reserve(k.size() * 3);
    for (const auto& kawalek : k)
        s.append(kawalek.z, kawalek.dlugosc);
    return s;
}

// The length test keeps the first byte of a token from being taken for a sign.
bool JestZnakiem(const Kawalek& kawalek, std::string_view znaki)
{
    return kawalek.dlugosc == 1 && znaki.find(kawalek.z[0]) != std::string_view::npos;
}

size_t Znajdz(const Kawalki& k, std::string_view znaki, size_t od)
{
    for (size_t i = od; i < k.size(); ++i)
        if (JestZnakiem(k[i], znaki)) return i;
    return std::string::npos;
}

// A word of plain letters ("and", "lub") at or after `od`.
size_t ZnajdzSlowo(const Kawalki& k, std::string_view slowo, size_t od)
{
    for (size_t i = od; i + slowo.size() <= k.size(); ++i) {
        bool jest = true;
        for (size_t j = 0; j < slowo.size() && jest; ++j)
            jest = k[i + j] == slowo[j];
        if (jest) return i;
    }
    return std::string::npos;
}

// The searches return npos when no further sign follows; the right operand then runs to the end,
// and the operator goes there.
void Wstaw(Kawalki& k, size_t poz, int dzialanie)
{
    if (poz == std::string::npos)
        k.push_back(OperatorKawalek(dzialanie));
    else
        k.insert(k.begin() + static_cast<std::ptrdiff_t>(poz), OperatorKawalek(dzialanie));
}

// Powers, then products and quotients, then sums: each sign moves behind its
// right operand, so "^" binds tightest and "*" and "/" group from the left.
void KompilujDzialania(Kawalki& k)
{
    for (size_t i; (i = Znajdz(k, "^", 0)) != std::string::npos;) {
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i));
        // After the erase, i is the first piece of the right operand, so the search starts one
        // further. An operand from an inner group holds no signs any more and is stepped over
        // whole. For a^b*c the pieces a b * c become a b DD1 * c, where DD1 is the token of code
        // 1.
        const size_t znak = Znajdz(k, "+*/", i + 1);
        const size_t potega = Znajdz(k, "^", i + 1);
        Wstaw(k, znak != std::string::npos && potega < znak ? potega : znak, dzialanie::Potega);
    }
    for (size_t i; (i = Znajdz(k, "*/", 0)) != std::string::npos;) {
        const int n = k[i] == '*' ? dzialanie::Iloczyn : dzialanie::Iloraz;
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i));
        Wstaw(k, Znajdz(k, "+*/", i + 1), n);
    }
    // Only sums are left here, so their operators can gather at the end: a+b+c gives a b c DD4
    // DD4, which adds b and c first.
    for (size_t i; (i = Znajdz(k, "+", 0)) != std::string::npos;) {
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i));
        k.push_back(OperatorKawalek(dzialanie::Suma));
    }
}

int NumerRelacji(char c)
{
    switch (c) {
    case '`': return dzialanie::WiekszeRowne;
    case '@': return dzialanie::MniejszeRowne;
    case '<': return dzialanie::Mniejsze;
    case '=': return dzialanie::Rowne;
    case '>': return dzialanie::Wieksze;
    default: return dzialanie::Rozne;
    }
}

// KompilujGrupe counts by position in this text and takes the first three as "=", "<" and ">"; a
// new order or sign needs its counters changed too.
constexpr std::string_view kRelacje = "=<>`@~";

// An innermost group in postfix order; false for two relations in it.
bool KompilujGrupe(std::string& grupa)
{
    Kawalki k = Podziel(grupa);
    int ile[6] = {};
    for (const auto& kawalek : k)
        if (JestZnakiem(kawalek, kRelacje)) ++ile[kRelacje.find(kawalek.z[0])];
    const int rozneZ3 = (ile[0] > 0) + (ile[1] > 0) + (ile[2] > 0);
    if (rozneZ3 > 1 || std::any_of(ile, ile + 5, [](int n) { return n > 1; })) return false;

    const size_t rel = Znajdz(k, kRelacje, 0);
    if (rel == std::string::npos) {
        KompilujDzialania(k);
    } else {
        const int n = NumerRelacji(k[rel].z[0]);
        // The sides are compiled apart so that a sum on the left stays before the right side:
        // a+b=c gives a b DD4 c DD8.
        Kawalki lewa(k.begin(), k.begin() + static_cast<std::ptrdiff_t>(rel));
        Kawalki prawa(k.begin() + static_cast<std::ptrdiff_t>(rel) + 1, k.end());
        KompilujDzialania(lewa);
        KompilujDzialania(prawa);
        k = std::move(lewa);
        k.insert(k.end(), prawa.begin(), prawa.end());
        k.push_back(OperatorKawalek(n));
    }

    // "and" binds tighter than "lub".
    for (size_t i; (i = ZnajdzSlowo(k, "and", 0)) != std::string::npos;) {
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i), k.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        // The operator stops before the next "lub": p and q lub r becomes p q DD22 lub r, then p q
        // DD22 r DD23.
        Wstaw(k, ZnajdzSlowo(k, "lub", i), dzialanie::I);
    }
    for (size_t i; (i = ZnajdzSlowo(k, "lub", 0)) != std::string::npos;) {
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i), k.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        k.push_back(OperatorKawalek(dzialanie::Lub));
    }
    grupa = Zlacz(k);
    return true;
}

struct NazwaFunkcji {
    std::string_view nazwa;
    int dzialanie;
};
// Each name is four characters with its bracket, because the function pass cuts exactly three
// characters before a "(".
constexpr NazwaFunkcji kFunkcje[] = {
    {"sin(", dzialanie::Sin},          {"cos(", dzialanie::Cos},   {"tan(", dzialanie::Tg},
    {"ctg(", dzialanie::Ctg},          {"log(", dzialanie::Ln},    {"abs(", dzialanie::Abs},
    {"int(", dzialanie::Int},          {"{_}(", dzialanie::Exp},   {"sqr(", dzialanie::Sqr},
    {"rnd(", dzialanie::Rnd},          {"atn(", dzialanie::Arctg}, {"IMP(", dzialanie::Implikacja},
    {"EQV(", dzialanie::Rownowaznosc},
};

void KompilujPrzebieg(std::string& wzor)
{
    if (!DopasujNawiasy(wzor, GrupyWzoru)) {
        wzor = "!";
        return;
    }
    if (LiczbaFunkcji != 0 && !FunkcjeZakodowane) {
        // Inner groups come first: rewriting sin(x) as (x) plus a token moves everything inside
        // three places left, which would spoil the stored positions of inner groups still to be
        // done. Outer positions hold because the length stays the same. The moved brackets are why
        // the matching runs again below.
        for (int k = LiczbaNawiasow; k >= 1; --k) {
            const int otw = NawiasOtw[static_cast<size_t>(k)];
            if (otw < 4) continue;
            std::string czesc = Mid(wzor, otw - 3, NawiasZam[static_cast<size_t>(k)] - otw + 4);
            KodFunkcji(czesc, wzor, otw - 3);
        }
    }
    if (!FunkcjeZakodowane && !DopasujNawiasy(wzor, GrupyWzoru)) {
        wzor = "!";
        return;
    }
    for (int k = 1; k <= LiczbaNawiasow; ++k) {
        std::string grupa = GrupyWzoru[static_cast<size_t>(k)];
        if (ZawieraWTokenach(grupa, "(")) continue;
        // Groups compiled earlier in this loop may have shifted the text, so the stored positions
        // no longer serve and the group is found by its content.
        const size_t poz = ZnajdzWTokenach(wzor, grupa);
        if (poz == std::string::npos) {
            wzor = "!";
            return;
        }
        FunkcjeZakodowane = true;
        const size_t dlugosc = grupa.size();
        if (!KompilujGrupe(grupa)) {
            wzor = "!";
            return;
        }
        wzor.replace(poz, dlugosc, grupa);
        GrupyWzoru[static_cast<size_t>(k)] = grupa;
        const size_t za = poz + grupa.size();
        if (poz > 0 && za < wzor.size() && wzor[poz - 1] == '(' && JestZwyklym(wzor, poz - 1) && wzor[za] == ')' &&
            !JestTokenem(wzor, za)) {
            // The closing bracket goes first, so that its index is still right.
            wzor.erase(za, 1);
            wzor.erase(poz - 1, 1);
        }
    }
}

}  // namespace

void KompilujWzor(std::string& wzor)
{
    try {
        KompilujPrzebieg(wzor);
    } catch (const std::exception&) {
        wzor = "!";
    }
}

void KodFunkcji(std::string& czesc, std::string& wzor, int poz)
{
    if (czesc.size() < 5 || poz < 1 || static_cast<size_t>(poz) + czesc.size() - 1 > wzor.size()) return;
    const size_t od = static_cast<size_t>(poz - 1);
    for (size_t i = od; i < od + 3; ++i)
        if (!JestZwyklym(wzor, i)) return;
    for (const auto& f : kFunkcje) {
        if (std::string_view(czesc).substr(0, 4) != f.nazwa) continue;
        // Four characters of name and bracket give way to "(" and a three-character token, so the
        // new size also measures the text being replaced: sin(x) and its replacement both take 6.
        czesc = "(" + czesc.substr(4, czesc.size() - 5) + ")" + Operator(f.dzialanie);
        wzor.replace(od, czesc.size(), czesc);
        return;
    }
}

// A later compiler pass overwrites NawiasOtw, NawiasZam and LiczbaNawiasow; only the texts in
// GrupyNawiasow outlast it.
void TablicaNawiasow(std::string& wzor)
{
    if (!DopasujNawiasy(wzor, GrupyNawiasow)) wzor = "!";
}

}  // namespace narvoA
