// The exercises of the numbers 1 and 0: a factor taken out so that 1 or −1
// stays in the bracket, products turned into sums (law 7), and equations
// whose right side is 0 (law 8).
#include <algorithm>
#include <cstdlib>

#include "common/tablice.h"
#include "lessons/wlasnosci/zadania_wspolne.h"

namespace narvoA::wlasnosci_zadania {

using namespace formy;

// Only the ranges, signs and captions are settled here; the texts come from Wylacz at level 1,
// where a factor is taken out, and from Wymnoz at levels 2 and 3, where a bracket is multiplied
// out. The letters and numbers are drawn before the levels part.
Zadanie Prawo7(const Warunki& w, Pule& pule, Los& los)
{
    Zadanie z;
    Litery l = DwieLitery(los);
    int n = los(10) + 1, m = los(10) + 1;
    const int c = los(3), s = Moneta(los);
    const int k1 = los(10) + 1;
    int k2 = los(10) + 1;
    z.napis = w.polski ? "Zamie\xF1 iloczyn na sum\xEA." : "Replace the product of the amount.";
    if (w.poziom == 1) {
        // The factor taken out becomes 2 to 11, because taking out 1 would leave the sum as it
        // was.
        ++n;
        const int typ = TypZPuli(pule.PulaTypowJedynki[0], "0123", los);
        // Types 2 and 3 take out a letter and need X before Y. The swap comes before the caption
        // and the task, so both name the same letter.
        if (typ >= 2 && l.Y < l.X) std::swap(l.X, l.Y);
        const std::string &X = l.X, &Y = l.Y;
        const char* angielskie[4] = {
            "Turn off the number {} before the bracket", "Turn off the number -{} before the bracket.",
            "Turn off the number {} before the bracket", "Turn off the number - {} before the bracket"};
        if (w.polski) {
            z.napis = WylaczPolski(typ, n, X, Y);
        } else {
            std::string napis = angielskie[typ];
            // Each caption holds exactly one {}, so find succeeds; type 2 puts the first letter
            // there, type 3 the second, and the other types the number.
            napis.replace(napis.find("{}"), 2, typ == 2 ? X : typ == 3 ? Y : N(n));
            z.napis = napis;
        }
        Wpisz(z, Wylacz(typ, n, c == 1 ? "+" : "-", X, Y));
        return z;
    }
    const std::string S = s == 1 ? "+" : "-";
    int typ = 0;
    if (w.poziom == 2) {
        typ = TypZPuli(pule.PulaTypowJedynki[1], "012", los);
        // A factor of 1 is replaced by 2 to 8, since multiplying by it would do nothing. Level 3
        // needs no such draw: there even 1 becomes -1, which turns the signs in the bracket.
        if (m == 1) m = los(7) + 2;
    } else {
        if (w.polski) z.napis = "Zamie\xF1 iloczyn na sum\xEA";
        k2 = -k2;
        m = -m;
        typ = TypZPuli(pule.PulaTypowJedynki[2], "012", los);
    }
    // Here n is the number inside the bracket, m the factor of types 1 and 2, and k2 the
    // coefficient of the monomial in type 0.
    Wpisz(z, Wymnoz(typ, k1, l.X, S, n, m, k2, l.Y));
    z.jedynkaZbedna = typ == 0;
    return z;
}

namespace {

// A number from 1 to 10, negative two times in three.
int LiczbaZeZnakiem(Los& los)
{
    // The result is never 0, and Prawo8 relies on that: a fraction with this number on top cannot
    // equal 0.
    const int x = los(10) + 1;
    return los(3) != 0 ? -x : x;
}

// +3, -3: the number with its sign.
std::string ZeZnakiem(int x)
{
    // A negative number brings its own minus, so only the plus has to be added.
    return (x > 0 ? "+" : "") + N(x);
}

}  // namespace

// Each equation is a product or a fraction equal to 0, so the solution splits it into factors and
// reads a root from each. The numbers mode returns an empty task before anything is drawn.
Zadanie Prawo8(const Warunki& w, Pule& pule, Los& los)
{
    Zadanie z;
    if (w.liczby) return z;
    Litery l = DwieLitery(los);
    const int m = LiczbaZeZnakiem(los);
    int n = LiczbaZeZnakiem(los);
    // (x+3)/(x+3)=0 would have no solution and (x+3)(x+3)=0 only one root.
    while (w.poziom == 2 && n == m)
        n = LiczbaZeZnakiem(los);
    const int d = TypZPuli(pule.PulaTypowZera1, "012", los);
    // Both bags are drawn from at every level, although level 1 uses only d and level 2 only typ.
    // Level 3 uses both: typ for the shape and d for a sign.
    const int typ = TypZPuli(pule.PulaTypowZera2, "0123", los);
    z.napis = w.polski ? "Rozwi\xB9\xBF r\xF3wnanie" : "Solve the equation";
    const std::string lub = " " + SlowoLub + " ", i = " " + SlowoI + " ";
    if (w.poziom == 1) {
        if (l.Y < l.X) std::swap(l.X, l.Y);
        const std::string &L1 = l.X, &L2 = l.Y;
        if (d == 0) {
            z.tresc = Wspolczynnik(m) + L1 + L2 + "=0";
            z.Odpowiedz = {L1 + "=0" + lub + L2 + "=0", L2 + "=0" + lub + L1 + "=0"};
        } else if (d == 1) {
            z.tresc = Wspolczynnik(m) + L1 + "/" + L2 + "=0";
            // A fraction is 0 when its top is 0 and its bottom is not, so the answer carries both
            // conditions.
            z.Odpowiedz[0] = L1 + "=0" + i + L2 + "<>0";
        } else {
            z.tresc = N(m) + "/" + L2 + "=0";
            z.Odpowiedz[0] = w.polski ? "brak rozwi\xB9zania" : "lack of solution";
        }
        z.rozwiazanie = {z.Odpowiedz[0]};
        return z;
    }
    const std::string &L1 = l.X, &L2 = l.Y, M = N(m);
    const std::string L1m = L1 + ZeZnakiem(m), L2n = L2 + ZeZnakiem(n), x1 = L1 + "=" + N(-m), x2 = L2 + "=" + N(-n);
    std::string linia;
    if (w.poziom == 2) {
        switch (typ) {
        case 0:
        case 1: {
            // Type 1 repeats the first letter in the second factor. With m=3, n=-2 and the letter
            // x it gives (x+3)(x-2)=0 and the roots x=-3 and x=2.
            const std::string &drugi = typ == 0 ? L2n : L1 + ZeZnakiem(n), x = typ == 0 ? x2 : L1 + "=" + N(-n);
            z.tresc = "(" + L1m + ")(" + drugi + ")=0";
            linia = L1m + "=0" + lub + drugi + "=0";
            z.Odpowiedz = {x1 + lub + x, x + lub + x1};
            break;
        }
        case 2:
            z.tresc = "(" + L1m + ")/(" + L2n + ")=0";
            linia = L1m + "=0" + i + L2n + "<>0";
            z.Odpowiedz = {x1 + i + L2 + "<>" + N(-n), L2 + "<>" + N(-n) + i + x1};
            break;
        default:
            // Both parts use one letter, so no condition on the bottom is written: at x=-m it
            // equals n-m, which the loop above keeps from being 0.
            z.tresc = "(" + L1m + ")/(" + L1 + ZeZnakiem(n) + ")=0";
            linia = L1m + "=0";
            z.Odpowiedz[0] = x1;
        }
        z.rozwiazanie = {linia, z.Odpowiedz[0]};
        return z;
    }
    // The root of m+x=0 is -m, that of m-x=0 is m.
    const std::string t = d == 0 ? "+" : "-", r1 = L1 + "=" + N(t == "-" ? m : -m);
    switch (typ) {
    case 0: {
        // The sign before the second letter is opposite to that of m, which makes its root
        // positive: m=-4 gives -4x+xy=0, then x(-4+y)=0, so y=4.
        const std::string s = m > 0 ? "-" : "+", r0 = L2 + "=" + N(std::abs(m));
        z.tresc = Wspolczynnik(m) + L1 + s + Alfabetycznie(L1, L2) + "=0";
        linia = L1 + "(" + M + s + L2 + ")=0";
        z.Odpowiedz = {L1 + "=0" + lub + r0, r0 + SlowoLub + L1 + "=0 "};
        break;
    }
    case 1:
        z.tresc = "(" + M + t + L1 + ")(" + L2n + ")=0";
        linia = M + t + L1 + "=0" + lub + L2n + "=0";
        z.Odpowiedz = {r1 + lub + x2, x2 + lub + r1};
        break;
    case 2:
        z.tresc = "(" + L2n + ")(" + M + t + L1 + ")=0";
        linia = L2n + "=0" + lub + M + t + L1 + "=0";
        z.Odpowiedz = {x2 + lub + r1, r1 + lub + x2};
        break;
    default: {
        // For d=1 or 2 the square is negative and the second root is m instead of -m: m=3 gives
        // -x^2+3x=0, then x(-x+3)=0, so x=3.
        const std::string u = d == 0 ? "" : "-", s3 = m > 0 ? "+" : "";
        const std::string r3 = L1 + "=" + N(u.empty() ? -m : m);
        z.tresc = u + L1 + "^2" + s3 + Wspolczynnik(m) + L1 + "=0";
        linia = L1 + "(" + u + L1 + s3 + M + ")=0";
        z.Odpowiedz = {L1 + "=0" + lub + r3, r3 + lub + L1 + "=0"};
    }
    }
    z.rozwiazanie = {linia, z.Odpowiedz[0]};
    return z;
}

}  // namespace narvoA::wlasnosci_zadania
