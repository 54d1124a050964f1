// The exercises of the inverse operations: equations in one letter solved
// line by line, by the inverse of addition (law 5) or of multiplication
// (law 6), with the task's numbers on the picture's two arrows.
#include <cstdlib>

#include "common/tablice.h"
#include "lessons/wlasnosci/zadania_wspolne.h"

namespace narvoA::wlasnosci_zadania {

using namespace formy;

namespace {

const std::string kWyznacz =
    "Wyznacz warto\x9C\xE6"
    " niewiadomej ";

// The lines of the worked solution, the last one the first accepted answer,
// then the other accepted answers.
void Rozwiazanie(Zadanie& z, std::vector<std::string> linie, const std::vector<std::string>& inne)
{
    // The list must not be empty, and its last line is copied as the main answer before the list
    // is moved away. The other answers start at index 1, so at most seven fit.
    z.linie = static_cast<int>(linie.size());
    z.Odpowiedz[0] = linie.back();
    for (std::size_t i = 0; i < inne.size(); ++i)
        z.Odpowiedz[i + 1] = inne[i];
    z.rozwiazanie = std::move(linie);
}

// The arrows a → b → c and back; types 0 and 3 go forward by the operation,
// types 1 and 2 by its inverse.
void Obrazek(Zadanie& z, int typ, std::string a, std::string b, std::string c, std::string dol,
             const std::string& dzialanie, const std::string& odwrotne)
{
    // In types 0 and 3 the unknown starts the chain and the operation leads to the result. In the
    // other two types the equation itself is written with the inverse, so the two signs change
    // places.
    const bool wprost = typ == 0 || typ == 3;
    z.strzalki = wlasnosci_reguly::Strzalki{std::move(a),
                                            std::move(b),
                                            std::move(c),
                                            std::move(dol),
                                            wprost ? dzialanie : odwrotne,
                                            wprost ? odwrotne : dzialanie};
}

}  // namespace

// Types 0 to 3 stand for x+a, x-a, a-x and a+x on the left side. Level 3 has a signed right side,
// level 2 a second letter in place of one number, and level 1 small numbers with no negative
// solution.
Zadanie Prawo5(const Warunki& w, Pule& pule, Los& los)
{
    Zadanie z;
    if (w.liczby) return z;
    const Litery l = DwieLitery(los);
    const std::string &L = l.X, &M = l.Y;
    z.napis = w.polski ? "Rozwi\xB9\xBF r\xF3wnanie" : "Solve the equation.";
    const int typ = TypZPuli(pule.PulaTypow, "0123", los);
    int a = los(10) + 1;
    // The second number is also the bottom text of the picture, since addition needs no separate
    // form of it.
    auto obrazek = [&](std::string x, std::string y, std::string c) { Obrazek(z, typ, x, y, c, y, "+", "-"); };
    if (w.poziom == 3) {
        int c = los(10) + 1;
        if (los(3) != 0) c = -c;
        const std::string A = N(a), C = N(c);
        if (typ == 2) {
            z.tresc = A + "-" + L + "=" + C;
            obrazek(A, L, C);
            // A negative c brings its own minus, so the lines where it follows another term are
            // written in two ways. For a=4 and c=-3 they run from 4-x=-3 through -3+x=4, x-3=4 and
            // x=4+3 to x=7.
            Rozwiazanie(z,
                        {C + "+" + L + "=" + A, c > 0 ? L + "+" + C + "=" + A : L + C + "=" + A,
                         c > 0 ? L + "=" + A + "-" + C : L + "=" + A + "+" + N(std::abs(c)), L + "=" + N(a - c)},
                        {N(a - c) + "=" + L});
            return z;
        }
        const bool minus = typ == 1;
        const long x = minus ? c + a : c - a;
        const std::string odwrotne = C + (minus ? "+" : "-") + A + "=" + L;
        z.tresc = (typ == 3 ? A + "+" + L : L + (minus ? "-" : "+") + A) + "=" + C;
        obrazek(L, A, C);
        std::vector<std::string> linie{odwrotne, N(x) + "=" + L, L + "=" + N(x)};
        // Type 3 has the unknown second, so a line that swaps the terms is put in front; the rest
        // is the same as for type 0. With a=6 and c=-2: 6+x=-2, x+6=-2, -2-6=x, -8=x, x=-8.
        if (typ == 3) linie.insert(linie.begin(), L + "+" + A + "=" + C);
        Rozwiazanie(z, linie, {N(x) + "=" + L});
        return z;
    }
    int b = los(10) + 1;
    if (w.poziom == 2) {
        const std::string A = N(a), B = N(b);
        z.napis = w.polski || typ < 2 ? kWyznacz + L : "Determine the unknown " + L;
        // The second letter counts as known, so the answer is an expression and nothing can be
        // worked out further. Other orders of its terms and the equation turned round are
        // therefore listed as answers too. Types 0 and 1 use only b, types 2 and 3 only a.
        switch (typ) {
        case 0:
            z.tresc = L + "+" + M + "=" + B;
            obrazek(L, M, B);
            Rozwiazanie(z, {B + "-" + M + "=" + L, L + "=" + B + "-" + M},
                        {B + "-" + M + "=" + L, L + "=-" + M + "+" + B, "-" + M + "+" + B + "=" + L});
            break;
        case 1:
            z.tresc = L + "-" + M + "=" + B;
            obrazek(L, M, B);
            Rozwiazanie(z, {B + "+" + M + "=" + L, L + "=" + B + "+" + M},
                        {M + "+" + B + "=" + L, L + "=" + M + "+" + B, B + "+" + M + "=" + L});
            break;
        case 2:
            z.tresc = A + "-" + L + "=" + M;
            obrazek(A, L, M);
            Rozwiazanie(z, {M + "+" + L + "=" + A, L + "+" + M + "=" + A, L + "=" + A + "-" + M},
                        {A + "-" + M + "=" + L, L + "=-" + M + "+" + A, "-" + M + "+" + A + "=" + L});
            break;
        default:
            z.tresc = A + "+" + L + "=" + M;
            obrazek(L, A, M);
            Rozwiazanie(z, {L + "+" + A + "=" + M, M + "-" + A + "=" + L, L + "=" + M + "-" + A},
                        {M + "-" + A + "=" + L, L + "=-" + A + "+" + M, "-" + A + "+" + M + "=" + L});
        }
        return z;
    }
    // Level 1 orders the numbers so that the solution is not negative.
    if ((typ == 0 || typ == 3) ? a > b : typ == 2 && b > a) std::swap(a, b);
    const std::string A = N(a), B = N(b);
    if (typ == 2) {
        z.tresc = A + "-" + L + "=" + B;
        obrazek(A, L, B);
        Rozwiazanie(z, {B + "+" + L + "=" + A, L + "+" + B + "=" + A, L + "=" + A + "-" + B, L + "=" + N(a - b)},
                    {N(a - b) + "=" + L});
        return z;
    }
    const bool minus = typ == 1;
    const long x = minus ? b + a : b - a;
    z.tresc = (typ == 3 ? A + "+" + L : L + (minus ? "-" : "+") + A) + "=" + B;
    obrazek(L, A, B);
    std::vector<std::string> linie{B + (minus ? "+" : "-") + A + "=" + L, N(x) + "=" + L, L + "=" + N(x)};
    if (typ == 3) linie.insert(linie.begin(), L + "+" + A + "=" + B);
    Rozwiazanie(z, linie, {N(x) + "=" + L});
    return z;
}

// Types 0 to 3 stand for x times a, x divided by a, a divided by x, and a times x. The numbers are
// built backwards from a product, so each division comes out whole.
Zadanie Prawo6(const Warunki& w, Pule& pule, Los& los)
{
    Zadanie z;
    if (w.liczby) return z;
    const Litery l = DwieLitery(los);
    const std::string &L = l.X, &M = l.Y, &D = w.dzielenie;
    z.napis = w.polski ? "Rozwi\xB9\xBF r\xF3wnanie" : "Solve the equation";
    const int typ = TypZPuli(pule.PulaTypow, "0123", los);
    // The bottom text is a separate argument here, because type 1 shows a negative divisor there
    // in brackets.
    auto obrazek = [&](std::string x, std::string y, std::string c, std::string dol) {
        Obrazek(z, typ, x, y, c, dol, K, D);
    };
    if (w.poziom == 2) {
        const int a = los(10) + 2, p = a * (los(10) + 1);
        const std::string A = N(a), P = N(p);
        z.napis = (w.polski ? kWyznacz : "Determine the unknown ") + L;
        // The condition is added only where the solution divides by the second letter, in types 0
        // and 2. Type 1 multiplies by it, and type 3 divides by a number that is at least 2.
        const std::string i = " " + SlowoI + " ", warunek = i + M + "<>0";
        switch (typ) {
        case 0:
            z.tresc = L + M + "=" + P;
            obrazek(L, M, P, M);
            Rozwiazanie(z, {P + D + M + "=" + L, L + "=" + P + D + M + warunek},
                        {P + D + M + "=" + L + warunek, L + "=" + P + "/" + M + warunek,
                         P + "/" + M + "=" + L + warunek});
            break;
        case 1:
            z.tresc = L + D + M + "=" + P;
            obrazek(L, M, P, M);
            Rozwiazanie(z, {P + M + "=" + L, L + "=" + P + M},
                        {M + K + P + "=" + L, L + "=" + M + K + P, P + M + "=" + L});
            break;
        case 2:
            z.tresc = A + D + L + "=" + M;
            obrazek(A, L, M, L);
            Rozwiazanie(z, {M + L + "=" + A, L + M + "=" + A, L + "=" + A + D + M + warunek},
                        {A + D + M + "=" + L + warunek, L + "=" + A + "/" + M + warunek,
                         A + "/" + M + "=" + L + warunek});
            break;
        default:
            z.tresc = A + L + "=" + M;
            obrazek(L, A, M, A);
            Rozwiazanie(z, {L + K + A + "=" + M, M + D + A + "=" + L, L + "=" + M + D + A},
                        {M + D + A + "=" + L, L + "=" + M + "/" + A, M + "/" + A + "=" + L});
        }
        return z;
    }
    // Level 1 has positive numbers; level 3 gives them signs, and a negative
    // factor or divisor after an operator goes in brackets.
    const bool znaki = w.poziom == 3;
    int a = los(10) + 2;
    // The sign is drawn only at level 3, because the left side of the test stops the draw at level
    // 1. The same holds for the later signs.
    if (znaki && Moneta(los) == 1) a = -a;
    const int k = los(10) + 1;
    // Being a multiple of a, c divides exactly, and k is at least 1, so neither c nor the solution
    // is 0.
    int c = std::abs(a) * k;
    if (znaki && los(3) != 0) c = -c;
    const std::string A = N(a), Ab = Nawias(a), C = N(c), k_ = N(c / a);
    switch (typ) {
    case 0:
        z.tresc = L + K + Ab + "=" + C;
        obrazek(L, A, C, A);
        Rozwiazanie(z, {C + D + Ab + "=" + L, k_ + "=" + L, L + "=" + k_}, {k_ + "=" + L});
        break;
    case 1: {
        int b = a;
        // Level 3 draws a new divisor, negative once in four times, and the dividend is then found
        // by multiplying. With b=-4 and q=5, x:(-4)=5 leads to x=-20.
        if (znaki) {
            b = los(10) + 2;
            if (los(4) == 3) b = -b;
        }
        int q = los(10) + 2;
        if (znaki && los(4) > 1) q = -q;
        const std::string Q = N(q), x = N(long(q) * b);
        z.tresc = L + D + Nawias(b) + "=" + Q;
        obrazek(L, N(b), Q, Nawias(b));
        Rozwiazanie(z, {Q + K + Nawias(b) + "=" + L, x + "=" + L, L + "=" + x}, {x + "=" + L});
        break;
    }
    case 2: {
        int p = std::abs(a) * k;
        if (znaki && los(4) > 1) p = -p;
        const std::string P = N(p), x = N(p / a);
        z.tresc = P + D + L + "=" + A;
        obrazek(P, L, A, L);
        // The unknown is the divisor, so it is first multiplied over to the other side. With a=-3
        // and p=12, 12:x=-3 becomes -3x=12 and ends in x=-4; p is not 0, so neither is x.
        Rozwiazanie(z, {A + L + "=" + P, L + K + Ab + "=" + P, L + "=" + P + D + Ab, L + "=" + x}, {x + "=" + L});
        break;
    }
    default:
        z.tresc = A + L + "=" + C;
        obrazek(L, A, C, A);
        // The coefficient is written plain before the letter, but once it moves behind an operator
        // the bracketed form Ab is used.
        Rozwiazanie(z, {L + K + Ab + "=" + C, C + D + Ab + "=" + L, k_ + "=" + L, L + "=" + k_}, {k_ + "=" + L});
    }
    return z;
}

}  // namespace narvoA::wlasnosci_zadania
