// The exercises of commutativity: sums to add in a handy order and like
// terms to collect (law 0), products to regroup and monomials to put in
// order (law 1).
#include <cmath>
#include <cstdlib>

#include "lessons/wlasnosci/zadania_wspolne.h"

namespace narvoA::wlasnosci_zadania {

using namespace formy;

namespace {

// Two terms with zero terms left out, "0" when both are zero.
std::string DwaWyrazy(long k1, const std::string& L1, long k2, const std::string& L2)
{
    // An empty letter marks a plain number, so one function serves both a letter with a number and
    // two letters.
    auto pierwszy = [](long k, const std::string& L) { return L.empty() ? N(k) : Pierwszy(k, L); };
    auto nastepny = [](long k, const std::string& L) { return L.empty() ? NastepnaLiczba(k) : Nastepny(k, L); };
    // Whichever term comes first is written without a plus, also when it is the second one moved
    // up: 2 and 3 with the letters x and none give 2x+3, while 0 and 3 give 3.
    if (k1 != 0) return pierwszy(k1, L1) + (k2 != 0 ? nastepny(k2, L2) : "");
    return k2 != 0 ? pierwszy(k2, L2) : "0";
}

// The result line is made from the same value that is stored as the answer, after the two
// intermediate steps.
void Liczbowe(Zadanie& z, std::string tresc, long wartosc, std::string krok1, std::string krok2)
{
    z.liczbowe = true;
    z.tresc = std::move(tresc);
    z.OdpowiedzLiczbowa = static_cast<double>(wartosc);
    z.rozwiazanie = {std::move(krok1), std::move(krok2), N(wartosc)};
}

// The first and last numbers are chosen to go well together, with b between them in the task. At
// levels 1 and 2 they add up to a round s; at level 3 they give 0, -1 or 1.
Zadanie Prawo0Liczby(int poziom, Pule& pule, Los& los)
{
    Zadanie z;
    if (poziom < 3) {
        const bool pierwszy = poziom == 1;
        const int a = pierwszy ? los(7) + 1 : los(54) + 46;
        int b = pierwszy ? los(8) + 1 : los(86) + 13;
        const int s = pierwszy ? 10 * los(2) + 10 : 100 * los(3) + 100;
        // The three numbers are kept different. The second step cannot bring back b equal to a:
        // that would need a=c+1, but a and c add up to the even number s. With a=4, b=4 and s=10,
        // b becomes 5 and c is 6, so 4+5+6 turns into (4+6)+5.
        if (b == a) ++b;
        const int c = s - a;
        if (c == b) ++b;
        const std::string A = N(a), B = N(b), C = N(c);
        if (Moneta(los) == 1)
            Liczbowe(z, A + "+" + B + "+" + C, a + b + c, "(" + A + "+" + C + ")+" + B, N(a + c) + "+" + B);
        else
            Liczbowe(z, A + "+" + B + "+" + C, a + b + c, B + "+(" + A + "+" + C + ")", B + "+" + N(a + c));
        return z;
    }
    int a = los(54) + 46;
    int b = los(94) + 46;
    const int typ = TypZPuli(pule.PulaTypowPrzemiennosciDodawania3, "012", los);
    if (Moneta(los) == 1) b = -b;
    const std::string pm = b > 0 ? "+" : "";
    int c = 0;
    if (typ == 0) {
        c = -a;
    } else if (typ == 1) {
        // The old a must be saved in c before a is overwritten. The pair then adds up to -1: a=50
        // becomes -51 with c=50, and b=-70 gives -51-70+50, regrouped as -70+(-51+50), which is
        // -71.
        c = a;
        a = -a - 1;
    } else {
        c = 1 - a;
    }
    // A plus is put before c only in type 1; in types 0 and 2 c is negative, as a is at least 46
    // there.
    const std::string A = N(a), B = pm + N(b), C = (typ == 1 ? "+" : "") + N(c);
    if (typ == 0) {
        Liczbowe(z, A + B + C, b, "(" + A + C + ")" + B, N(a + c) + B);
    } else {
        const std::string s1 = c >= 0 ? "+" : "", s2 = a + c >= 0 ? "+" : "";
        Liczbowe(z, A + B + C, a + b + c, N(b) + "+(" + A + s1 + N(c) + ")", N(b) + s2 + N(a + c));
    }
    return z;
}

// Level 1 has one letter and one number, level 2 collects a letter and two numbers, level 3 two
// letters. The sign coins are drawn before the level is looked at and have different uses in each.
Zadanie Prawo0Litery(int poziom, Los& los)
{
    Zadanie z;
    const Litery l = DwieLitery(los);
    const std::string &X = l.X, &Y = l.Y;
    int n = los(10) + 1, m = los(10) + 1;
    const int A = Moneta(los), B = Moneta(los), C = Moneta(los), D = Moneta(los);
    if (A == 1) n = -n;
    int p = los(10) + 1, q = los(10) + 1, r = los(10) + 1, s = los(10) + 1;
    if (poziom == 1) {
        // The smaller coefficient is subtracted from the larger, so the sum is not negative: 2 and
        // 5 become 5 and -2. Equal ones cancel, and the number n alone is then the answer.
        if (B == 1) {
            if (q > p) {
                const int stare = p;
                p = q;
                q = -stare;
            } else {
                q = -q;
            }
        }
        z.tresc = Pierwszy(p, X) + NastepnaLiczba(n) + Nastepny(q, X);
        const int suma = p + q;
        if (suma == 0) {
            z.Odpowiedz[0] = N(n);
        } else {
            const std::string S = suma == 1 ? "" : N(suma), S1 = N(suma), liczba = NastepnaLiczba(n),
                              przed = N(n) + "+";
            // Eight spellings are accepted: the coefficient 1 left out or written, K left out or
            // written, the letter before the coefficient, each with the number last or first. For
            // a sum other than 1 the first two pairs are the same.
            z.Odpowiedz = {S + X + liczba,      przed + S + X,      S1 + X + liczba,     przed + S1 + X,
                           S1 + K + X + liczba, przed + S1 + K + X, X + K + S1 + liczba, przed + X + K + S1};
        }
        z.rozwiazanie = {Pierwszy(p, X) + Nastepny(q, X) + NastepnaLiczba(n), z.Odpowiedz[0]};
        return z;
    }
    if (poziom == 2) {
        if (A == 0) p = -p;
        if (B == 0) q = -q;
        if (C == 0) n = -n;
        if (D == 0) m = -m;
        z.tresc = Pierwszy(p, X) + NastepnaLiczba(n) + Nastepny(q, X) + NastepnaLiczba(m);
        // The two answers differ only in the order of the terms. DwaWyrazy drops a term that
        // cancels, so they become equal then, and both are 0 when nothing is left.
        z.Odpowiedz[0] = DwaWyrazy(p + q, X, n + m, "");
        z.Odpowiedz[1] = DwaWyrazy(n + m, "", p + q, X);
        z.rozwiazanie = {"(" + Pierwszy(p, X) + Nastepny(q, X) + ")+(" + N(n) + NastepnaLiczba(m) + ")",
                         z.Odpowiedz[0]};
        return z;
    }
    if (A == 0) p = -p;
    if (B == 0) q = -q;
    if (C == 0) r = -r;
    if (D == 0) s = -s;
    z.tresc = Pierwszy(p, X) + Nastepny(q, Y) + Nastepny(r, X) + Nastepny(s, Y);
    z.Odpowiedz[0] = DwaWyrazy(p + r, X, q + s, Y);
    z.Odpowiedz[1] = DwaWyrazy(q + s, Y, p + r, X);
    // Each bracket holds one letter, and its first term is written afresh without a plus, although
    // it had a sign in front in the task.
    z.rozwiazanie = {"(" + Pierwszy(p, X) + Nastepny(r, X) + ")+(" + Pierwszy(q, Y) + Nastepny(s, Y) + ")",
                     z.Odpowiedz[0]};
    return z;
}

// The divisor d is made from a, so that a divided by d is 1, 2 or 3 up to sign and the product
// becomes easy once a and b change places.
Zadanie Prawo1Liczby(const Warunki& w, Pule& pule, Los& los)
{
    Zadanie z;
    const int poziom = w.poziom;
    const int typ = TypZPuli(pule.PulaTypowPrzemiennosciMnozenia[poziom - 1], "012", los);
    int a = los(30) + 14;
    int b = 2 * los(13) + 7;
    int E = 0, F = 0, G = 0;
    if (poziom > 1) {
        E = Moneta(los);
        F = Moneta(los);
        if (poziom == 3) G = Moneta(los);
        // Above level 1 at least one of the signs of a and d is asked for, so a task with negative
        // numbers is certain.
        if (E == 0 && F == 0) E = 1;
        if (E == 1) a = -a;
    }
    int d = a;
    if (typ > 0) {
        // Rounds a down to a multiple of 2 or 3, so that d comes out whole. For a negative a,
        // floor moves away from zero: -14 in type 2 becomes -15 with d=-5.
        a = (typ + 1) * static_cast<int>(std::floor(a / double(typ + 1)));
        d = a / (typ + 1);
    }
    if (F == 1) d = -d;
    if (G == 1) b = -b;
    // The product is formed first and is divisible by d, so the integer division loses nothing:
    // a=28, d=14 and b=9 give 18.
    const long wartosc = long(b) * a / d;
    const std::string tresc = "(" + N(a) + K + Nawias(b) + "):" + Nawias(d);
    if (poziom == 1) {
        Liczbowe(z, tresc, wartosc, "(" + N(b) + K + N(a) + "):" + N(d),
                 N(b) + K + "(" + N(a) + w.dzielenie + N(d) + ")");
    } else {
        // From level 2 on the sign of the result is put in front once and the steps use absolute
        // values.
        const std::string znak = wartosc < 0 ? "-" : "", B = N(std::abs(b)), A = N(std::abs(a)), D = N(std::abs(d));
        Liczbowe(z, tresc, wartosc, znak + "(" + B + K + A + "):" + D, znak + B + K + "(" + A + w.dzielenie + D + ")");
    }
    return z;
}

// The number is moved before the letters in the worked step, and the letters are put in
// alphabetical order only in the answer. Level 1 has one number, levels 2 and 3 have two,
// multiplied into k.
Zadanie Prawo1Litery(int poziom, Pule& pule, Los& los)
{
    Zadanie z;
    const Litery l = DwieLitery(los);
    const std::string &X = l.X, &Y = l.Y;
    int n = los(10) + 1, m = los(10) + 1;
    if (Moneta(los) == 1) n = -n;
    const int typ = TypZPuli(pule.PulaTypowJednomianu[poziom - 1], "012", los);
    const bool litera = typ < 2;  // types 0 and 1: a letter times a number first
    long k = n;
    std::string krok;
    if (poziom == 1) {
        z.tresc = litera ? "(" + X + K + Nawias(n) + ")" + Y : "(" + Y + X + ")" + K + Nawias(n);
        krok = litera ? "(" + N(n) + X + ")" + Y : N(n) + "(" + Y + X + ")";
    } else if (poziom == 2) {
        n = std::abs(n);
        m = std::abs(m);
        z.tresc = litera ? "(" + X + K + N(n) + ")" + Y + K + N(m) : "(" + Y + X + ")" + K + N(n) + K + N(m);
        krok = litera ? N(m) + "(" + N(n) + X + ")" + Y : N(m) + K + N(n) + "(" + Y + X + ")";
        k = long(m) * n;
    } else {
        // n ends up negative in every case, which is why its brackets are written out below. The
        // sign it was drawn with decides the answer: 4 and 3 become -4 and -3 with the product 12,
        // while -4 and 3 stay and give -12.
        if (n > 0) {
            n = -n;
            m = -m;
        }
        z.tresc = litera ? "(" + X + K + "(" + N(n) + "))(" + Y + K + Nawias(m) + ")"
                         : "(" + Y + X + ")" + K + "(" + N(n) + ")" + K + Nawias(m);
        krok = litera ? "(" + N(n) + X + ")(" + N(m) + Y + ")" : N(m) + K + "(" + N(n) + ")(" + Y + X + ")";
        k = long(m) * n;
    }
    // A coefficient of 1 is left out and -1 leaves only its minus.
    z.Odpowiedz[0] = Wspolczynnik(k) + Alfabetycznie(X, Y);
    z.rozwiazanie = {krok, z.Odpowiedz[0]};
    return z;
}

}  // namespace

Zadanie Prawo0(const Warunki& w, Pule& pule, Los& los)
{
    return w.liczby ? Prawo0Liczby(w.poziom, pule, los) : Prawo0Litery(w.poziom, los);
}

Zadanie Prawo1(const Warunki& w, Pule& pule, Los& los)
{
    return w.liczby ? Prawo1Liczby(w, pule, los) : Prawo1Litery(w.poziom, pule, los);
}

}  // namespace narvoA::wlasnosci_zadania
