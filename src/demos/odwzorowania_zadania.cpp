/*
 * Builds exercise formulas as text from whole-number coefficients. Small helpers settle how a
 * coefficient, a constant term or a fraction is written, and each template joins their results, so
 * signs and omitted ones are handled in one place. Inverses are not derived by algebra at run
 * time: each has a template of its own that takes the same coefficients as its function. Nothing
 * here keeps state, and the results depend only on the parameters.
 */
#include "demos/odwzorowania_zadania.h"

#include <cctype>
#include <cstdlib>

#include "engine/ulamek.h"

namespace narvoA::odwzorowania {

namespace {

std::string N(int n)
{
    return std::to_string(n);
}

// The coefficient part before x: nothing for 1, "-" for -1, the number else.
std::string Wspolczynnik(int a)
{
    return a == 1 ? "" : a == -1 ? "-" : N(a);
}

// "+b", "-b" or nothing for 0.
std::string Wyraz(int b)
{
    return b > 0 ? "+" + N(b) : b < 0 ? N(b) : "";
}

// A reduced fraction p/q as the bounds write it: p alone when q is 1.
std::string Ulamek(int p, int q)
{
    // skroc_ulamek changes both variables in place; 4 and 2 come back as 2 and 1, and the result
    // is "2".
    double licznik = p, mianownik = q;
    skroc_ulamek(licznik, mianownik);
    const int l = static_cast<int>(licznik), m = static_cast<int>(mianownik);
    return m == 1 ? N(l) : N(l) + "/" + N(m);
}

// Bytes from 128 up count as letters, so accented letters also hold a word together. The cast is
// needed because isalpha is undefined for negative char values.
bool Litera(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 128;
}

}  // namespace

// A constant standing alone must not carry a plus: a = 0, b = 3 gives "3", while a = -1, b = -2
// gives "-x-2".
std::string Liniowa(int a, int b, const std::string& x)
{
    const std::string czesc = a == 0 ? "" : Wspolczynnik(a) + x;
    std::string w = czesc.empty() && b > 0 ? N(b) : czesc + Wyraz(b);
    return w.empty() ? "0" : w;
}

// Solves for the variable as (x-b)/a and keeps the divisor positive by moving the sign to the
// front: a = -2, b = 3 gives "-(x-3)/2".
std::string LiniowaOdwrotna(int a, int b, const std::string& x)
{
    if (a == 0) return {};
    const int A = std::abs(a);
    const std::string licznik = b > 0 ? x + "-" + N(b) : b < 0 ? x + "+" + N(-b) : x;
    if (A == 1) return a > 0 ? licznik : b == 0 ? "-" + x : "-(" + licznik + ")";
    const std::string iloraz = (b == 0 ? licznik : "(" + licznik + ")") + "/" + N(A);
    return a > 0 ? iloraz : "-" + iloraz;
}

// a is expected to be nonzero; unlike in Liniowa, a zero coefficient has no case of its own.
std::string Kwadratowa(int a, int b, const std::string& x)
{
    return Wspolczynnik(a) + x + "^2" + Wyraz(b);
}

// Writes the root of (x-b)/a. For negative a the numerator is turned round instead of the divisor:
// a = -2, b = 5 gives "sqr((5-x)/2)".
std::string Pierwiastek(int a, int b, const std::string& x)
{
    const int A = std::abs(a), B = std::abs(b);
    std::string pod;
    if (b == 0)
        pod = (a > 0 ? x : "-" + x) + (A == 1 ? "" : "/" + N(A));
    else if (a == 1)
        pod = b > 0 ? x + "-" + N(b) : x + "+" + N(B);
    else if (a == -1)
        pod = b > 0 ? N(b) + "-" + x : "-" + x + "-" + N(B);
    else if (a > 0)
        pod = "(" + (b > 0 ? x + "-" + N(b) : x + "+" + N(B)) + ")/" + N(A);
    else
        pod = "(" + N(b) + "-" + x + ")/" + N(A);
    return "sqr(" + pod + ")";
}

// What stands under the root must not be negative, and dividing by a negative a reverses the
// inequality: a = -2, b = 5 gives "x<=5".
std::string WarunekPierwiastka(int a, int b, const std::string& x)
{
    return x + (a > 0 ? ">=" : "<=") + N(b);
}

std::string Hiperbola1(int a, int b, const std::string& x)
{
    if (b == 0) return N(a) + "/" + x;
    return N(a) + "/(" + x + Wyraz(b) + ")";
}

std::string WarunekHiperboli1(int b, const std::string& x)
{
    return x + " <> " + N(-b);
}

// This undoes Hiperbola1 for the same a and b, hence the changed sign: 3/(x+2) is matched by
// "3/x-2".
std::string Hiperbola2(int a, int b, const std::string& x)
{
    return N(a) + "/" + x + Wyraz(-b);
}

std::string WarunekHiperboli2(const std::string& x)
{
    return x + " <> 0";
}

// With a = 2, c = 4, d = -3 the formula is "2x/(4x-3)" without 3/4, and the inverse is "3x/(4x-2)"
// without 1/2. c must be nonzero, as it is the denominator of both bounds.
Homograficzna ZadanieHomograficzne(int a, int c, int d, const std::string& x)
{
    Homograficzna h;
    const std::string mianownik = Wspolczynnik(c) + x;
    h.wzor = Wspolczynnik(a) + x + "/(" + mianownik + Wyraz(d) + ")";
    h.warunek = x + " <> " + Ulamek(-d, c);
    const std::string licznik = d == 1 ? "-" + x : d == -1 ? x : N(-d) + x;
    h.odwrotna = licznik + "/(" + mianownik + (a > 0 ? "-" + N(a) : "+" + N(-a)) + ")";
    h.warunekOdwrotnej = x + " <> " + Ulamek(a, c);
    return h;
}

// Both names are exchanged in a single pass over the source, so a name just written is not changed
// back: "y=2x" becomes "x=2y".
std::string ZamienZmienne(const std::string& wzor, const std::string& x, const std::string& y)
{
    std::string wynik;
    for (std::size_t i = 0; i < wzor.size();) {
        // The letter before is looked up in the source, not in wynik. A digit does not join a
        // word, so the x in "2x" is replaced and the one in "exp" is not.
        const bool poczatek = i == 0 || !Litera(wzor[i - 1]);
        bool zamieniony = false;
        for (const auto& [co, czym] : {std::pair{&x, &y}, std::pair{&y, &x}}) {
            const std::size_t n = co->size();
            if (!poczatek || n == 0 || wzor.compare(i, n, *co) != 0) continue;
            if (i + n < wzor.size() && Litera(wzor[i + n])) continue;
            wynik += *czym;
            i += n;
            zamieniony = true;
            break;
        }
        if (!zamieniony) wynik += wzor[i++];
    }
    return wynik;
}

}  // namespace narvoA::odwzorowania
