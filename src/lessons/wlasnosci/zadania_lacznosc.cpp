// The exercises of associativity: sums to regroup and like terms to collect
// (law 2), products to regroup and monomials to multiply (law 3).
#include <cstdlib>

#include "lessons/wlasnosci/zadania_wspolne.h"

namespace narvoA::wlasnosci_zadania {

using namespace formy;

namespace {

// The value is appended as the last line of the solution, so the result shown and the number
// stored for the check cannot differ.
void Liczbowe(Zadanie& z, std::string tresc, long wartosc, std::string krok1, std::string krok2)
{
    z.liczbowe = true;
    z.tresc = std::move(tresc);
    z.OdpowiedzLiczbowa = static_cast<double>(wartosc);
    z.rozwiazanie = {std::move(krok1), std::move(krok2), N(wartosc)};
}

// The second and third numbers are made to fit each other: at level 1 they add up to a round
// hundred, at levels 2 and 3 they cancel. Level 1 with a=57, b=40 and the hundred 300 has c=260:
// (57+40)+260 becomes 57+(40+260), then 57+300, which is 357.
Zadanie Prawo2Liczby(int poziom, Los& los)
{
    Zadanie z;
    int a = los(60) + 34;
    const int b = los(53) + 27;
    const int c = poziom == 1 ? (los(5) + 1) * 100 - b : -b;
    const int moneta = Moneta(los);
    // One coin decides both the sign of a and the form of the task, so a negative a appears only
    // where it opens the sum and never after a plus.
    if (poziom == 3 && moneta == 0) a = -a;
    const std::string A = N(a), B = N(b), C = N(c);
    const long wartosc = poziom == 1 ? a + b + c : a;
    if (moneta == 0) {
        if (poziom == 1)
            Liczbowe(z, "(" + A + "+" + B + ")+" + C, wartosc, A + "+(" + B + "+" + C + ")", A + "+" + N(b + c));
        else
            Liczbowe(z, "(" + A + "+" + B + ")-" + B, wartosc, A + "+(" + B + "-" + B + ")", A + "+0");
    } else {
        if (poziom == 1)
            Liczbowe(z, B + "+(" + C + "+" + A + ")", wartosc, "(" + B + "+" + C + ")+" + A, N(b + c) + "+" + A);
        else
            Liczbowe(z, B + "+(" + C + "+" + A + ")", wartosc, "(" + B + C + ")+" + A, "0+" + A);
    }
    return z;
}

// Signs are drawn for all levels at once, but A and B count only from level 2 and v only at level
// 3. Two types in three of the bag collect letters at levels 1 and 2; the remaining one collects
// numbers.
Zadanie Prawo2Litery(int poziom, Pule& pule, Los& los)
{
    Zadanie z;
    const std::string L = DwieLitery(los).X;
    int n = los(10) + 1, m = los(10) + 1;
    if (Moneta(los) == 1) n = -n;
    const int v = los(3);
    const int A = Moneta(los), B = Moneta(los);
    int p = los(10) + 1, q = los(10) + 1;
    std::string krok;
    if (poziom == 1) {
        if (TypZPuli(pule.PulaTypowLacznosciDodawania[0], "012", los) < 2) {
            z.tresc = "(" + N(n) + "+" + Pierwszy(p, L) + ")+" + Pierwszy(q, L);
            krok = N(n) + "+(" + Pierwszy(p, L) + "+" + Pierwszy(q, L) + ")";
            // Both coefficients are positive here, so their sum is at least 2 and can be written
            // out without a special case for 1.
            z.Odpowiedz[0] = N(p + q) + L + NastepnaLiczba(n);
            z.Odpowiedz[1] = N(n) + "+" + N(p + q) + L;
        } else {
            n = std::abs(n);
            // The larger number goes first and the smaller is subtracted, which keeps the sum
            // positive: n=3 and m=8 become 8 and -3, so the bracket collects to 5. When m is not
            // larger, the two are simply added.
            if (m > n) {
                const int stare = n;
                n = m;
                m = -stare;
            }
            z.tresc = "(" + Pierwszy(p, L) + "+" + N(n) + ")" + NastepnaLiczba(m);
            krok = Pierwszy(p, L) + "+(" + N(n) + NastepnaLiczba(m) + ")";
            z.Odpowiedz[0] = Pierwszy(p, L) + "+" + N(n + m);
            z.Odpowiedz[1] = N(n + m) + "+" + Pierwszy(p, L);
        }
    } else if (poziom == 2) {
        if (TypZPuli(pule.PulaTypowLacznosciDodawania[1], "012", los) < 2) {
            if (A == 1) p = -p;
            if (B == 1) q = -q;
            const int k = p + q;
            z.tresc = "(" + N(n) + Nastepny(p, L) + ")" + Nastepny(q, L);
            krok = N(n) + "+(" + Pierwszy(p, L) + Nastepny(q, L) + ")";
            z.Odpowiedz[0] = (k != 0 ? Pierwszy(k, L) : "") + NastepnaLiczba(n);
            z.Odpowiedz[1] = N(n) + (k != 0 ? Nastepny(k, L) : "");
        } else {
            const int s = n + m;
            z.tresc = "(" + Pierwszy(p, L) + NastepnaLiczba(n) + ")+" + N(m);
            krok = Pierwszy(p, L) + "+(" + N(n) + "+" + N(m) + ")";
            z.Odpowiedz[0] = Pierwszy(p, L) + NastepnaLiczba(s);
            z.Odpowiedz[1] = (s != 0 ? N(s) : "") + "+" + Pierwszy(p, L);
        }
    } else {
        if (A == 1) p = -p;
        if (B == 1) q = -q;
        if (v > 0) m = -m;
        const int k = p + q, s = n + m;
        z.tresc = "(" + N(n) + Nastepny(p, L) + ")" + Nastepny(q, L) + NastepnaLiczba(m);
        krok = N(n) + "+(" + Pierwszy(p, L) + Nastepny(q, L) + ")" + NastepnaLiczba(m);
        // Either sum may vanish. A zero letter term leaves only the number, and if that is zero
        // too the first answer stays empty, while the second becomes 0.
        z.Odpowiedz[0] = k != 0 ? Pierwszy(k, L) + NastepnaLiczba(s) : s != 0 ? N(s) : "";
        z.Odpowiedz[1] = N(s) + (k != 0 ? Nastepny(k, L) : "");
    }
    // When everything cancels only the second answer, 0, is written out.
    z.rozwiazanie = {krok, z.Odpowiedz[0].empty() ? z.Odpowiedz[1] : z.Odpowiedz[0]};
    return z;
}

// The fraction has b at the bottom, so grouping it with b leaves only k. That k is 1 at level 1
// and 2 to 4 above it, where a and b come from smaller ranges.
Zadanie Prawo3Liczby(int poziom, Los& los)
{
    Zadanie z;
    int a = poziom == 1 ? los(60) + 34 : los(12) + 14;
    int b = poziom == 1 ? los(53) + 27 : los(23) + 17;
    const int k = poziom == 1 ? 1 : los(3) + 2;
    // Built while b is still positive and left so when b changes sign at level 3; the minus then
    // belongs to b alone.
    const std::string F = "(" + N(k) + "/" + N(b) + ")";
    const int moneta = Moneta(los);
    if (poziom < 3) {
        const std::string A = N(a), B = N(b);
        if (moneta == 0)
            Liczbowe(z, "(" + A + K + B + ")" + K + F, long(k) * a, A + K + "(" + B + K + F + ")", A + K + N(k));
        else
            Liczbowe(z, B + K + "(" + F + K + A + ")", long(k) * a, "(" + B + K + F + ")" + K + A, N(k) + K + A);
        return z;
    }
    if (Moneta(los) == 0) a = -a;
    if (Moneta(los) == 0) b = -b;
    // The product of b and the fraction is k or -k, depending on the sign of b. With a=15, b=-20
    // and k=3 the value is -45.
    const long v = b > 0 ? long(k) * a : -long(k) * a;
    // The steps pull the sign of the whole product to the front and go on with absolute values, so
    // no brackets are needed round negative numbers: -15 times (20 times 3/20), then -15 times 3.
    const std::string z_ = Znak(v), A = N(std::abs(a)), B = N(std::abs(b));
    if (moneta == 0)
        Liczbowe(z, "(" + N(a) + K + Nawias(b) + ")" + K + F, v, z_ + A + K + "(" + B + K + F + ")", z_ + A + K + N(k));
    else
        Liczbowe(z, N(b) + K + "(" + F + K + Nawias(a) + ")", v, z_ + "(" + B + K + F + ")" + K + A, z_ + N(k) + K + A);
    return z;
}

// Two types in three multiply a monomial by a number, the third multiplies two monomials. Level 1
// is all positive; levels 2 and 3 have signs, and level 3 also gathers them in front in the worked
// step.
Zadanie Prawo3Litery(int poziom, Pule& pule, Los& los)
{
    Zadanie z;
    const Litery l = DwieLitery(los);
    const std::string &L = l.X, &M = l.Y, LM = Alfabetycznie(L, M);
    int c = los(10) + 1;
    if (Moneta(los) == 1) c = -c;
    const int E = Moneta(los), F = Moneta(los);
    int p = los(10) + 1, q = los(10) + 1;
    const bool liczba = TypZPuli(pule.PulaTypowLacznosciMnozenia[poziom - 1], "012", los) < 2;
    if (poziom == 1) {
        c = std::abs(c);
    } else {
        if (E == 0) p = -p;
        if (F == 0) q = -q;
    }
    // A coefficient 1 is drawn once more (and may come again).
    for (int* x : {&p, &q, &c})
        if (*x == 1) *x = los(7) + 1;
    const long iloczyn = liczba ? long(c) * p : long(p) * q;
    const std::string litery = liczba ? L : LM, wsp = poziom == 1 ? N(iloczyn) : Wspolczynnik(iloczyn);
    std::string krok;
    if (poziom == 1) {
        z.tresc = liczba ? "(" + N(p) + L + ")" + K + N(c) : "(" + N(p) + L + ")" + K + "(" + N(q) + M + ")";
        krok = liczba ? N(p) + L + K + N(c) : N(p) + L + K + N(q) + M;
    } else if (poziom == 2) {
        z.tresc = liczba ? "(" + Wspolczynnik(p) + L + ")" + K + Nawias(c)
                         : "(" + N(p) + L + ")" + K + "(" + N(q) + M + ")";
        krok = liczba ? Wspolczynnik(p) + L + K + Nawias(c) : N(p) + L + K + Nawias(q) + M;
    } else {
        const std::string prowadzacy = p == -1 ? "-" : N(p);
        if (liczba) {
            z.tresc = "(" + prowadzacy + L + ")" + K + Nawias(c);
            krok = Znak(iloczyn) + (p != -1 ? N(std::abs(p)) : "") + L + K + N(std::abs(c));
        } else {
            z.tresc = "(" + prowadzacy + L + ")" + K + "(" + Wspolczynnik(q) + M + ")";
            // The sign of the product stands in front and coefficients of 1 or -1 disappear, the
            // second one together with its K. With p=-3 and q=4 the coefficients are written -3
            // and 4 and the answer has -12; with q=1 the second letter follows the first directly.
            krok = Znak(iloczyn) + (std::abs(p) != 1 ? N(std::abs(p)) : "") + L +
                   (std::abs(q) != 1 ? K + N(std::abs(q)) : "") + M;
        }
    }
    z.Odpowiedz[0] = wsp + litery;
    z.Odpowiedz[1] = wsp + K + litery;
    z.rozwiazanie = {krok, z.Odpowiedz[0]};
    return z;
}

}  // namespace

Zadanie Prawo2(const Warunki& w, Pule& pule, Los& los)
{
    // The numbers version needs no bag, because a coin alone picks its form.
    return w.liczby ? Prawo2Liczby(w.poziom, los) : Prawo2Litery(w.poziom, pule, los);
}

Zadanie Prawo3(const Warunki& w, Pule& pule, Los& los)
{
    return w.liczby ? Prawo3Liczby(w.poziom, los) : Prawo3Litery(w.poziom, pule, los);
}

}  // namespace narvoA::wlasnosci_zadania
