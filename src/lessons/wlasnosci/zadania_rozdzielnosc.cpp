// The exercises of distributivity (law 4): products worked out by splitting
// a number into tens and units, brackets multiplied out, factors taken out
// of a sum and two binomials multiplied.
#include "engine/ulamek.h"
#include "lessons/wlasnosci/zadania_wspolne.h"

namespace narvoA::wlasnosci_zadania {

using namespace formy;

namespace {

// With los(n) giving 0 to n-1, f is 2 to 7 below level 3 and 20 to 70 there, and n is 13 to 32 at
// level 1 and 27 to 59 above.
Zadanie Prawo4Liczby(int poziom, Los& los)
{
    Zadanie z;
    const int f = poziom < 3 ? los(6) + 2 : (los(6) + 2) * 10;
    int n = poziom == 1 ? los(20) + 13 : los(33) + 27;
    const int moneta = Moneta(los);
    // A round n would leave no units part to split off, so 30 becomes 39 and u is 1 to 9.
    if (n % 10 == 0) n += 9;
    const int t = 10 * (n / 10), u = n % 10;
    const std::string F = N(f), T = N(t), U = N(u);
    z.liczbowe = true;
    z.OdpowiedzLiczbowa = f * n;
    z.tresc = moneta == 0 ? F + K + N(n) : N(n) + K + F;
    // The solution mirrors the factor order of the question: for f = 4, n = 23 it gives 4 times 20
    // plus 4 times 3, then 80+12, then 92.
    z.rozwiazanie = {moneta == 0 ? F + K + T + "+" + F + K + U : T + K + F + "+" + U + K + F, N(t * f) + "+" + N(u * f),
                     N(f * n)};
    return z;
}

// Level 3: the captions of the six types, Polish and English.
std::string NapisPoziomu3(int typ, bool polski, int p, const std::string& L, const std::string& M)
{
    // Polish texts for types 0 to 3 end here, so cases 0 to 2 below serve English alone.
    if (typ < 4 && (polski || typ == 3)) return WylaczPolski(typ, p, L, M);
    switch (typ) {
    case 0: return "Turn off the number " + N(p) + " front bracket.";
    case 1: return "Turn off the number -" + N(p) + " front bracket.";
    case 2: return "Turn off the number " + L + " front bracket.";
    case 4:
        // The literal is split because the next letter, c, is a hex digit and would be read into
        // the escape.
        return polski ? "Wy\xB3\xB9"
                        "cz najwi\xEAkszy wsp\xF3lny czynnik przed nawias."
                      : "Turn off the greatest common factor before the bracket.";
    default:
        return polski ? "Wykonaj mno\xBF"
                        "enie."
                      : "Do the multiplication.";
    }
}

Zadanie Prawo4Litery(const Warunki& w, Pule& pule, Los& los)
{
    Zadanie z;
    Litery l = DwieLitery(los);
    int p = los(10) + 1, f = los(10) + 1;
    const int q = los(10) + 1, e = los(10) + 1, wybor = los(3);
    const std::string S = Moneta(los) == 1 ? "+" : "-";
    const int k = los(10) + 1;
    int h = los(10) + 1;
    z.napis = w.polski ? "Zamie\xF1 iloczyn na sum\xEA." : "Replace the product of the amount";
    if (w.poziom < 3) {
        // Each level has its own pool at index level minus one, so the level must be at least 1.
        const int typ = TypZPuli(pule.PulaTypowRozdzielnosci[w.poziom - 1], "012", los);
        if (w.poziom == 1) {
            // At level 1 a drawn 1 is replaced by 2 to 8.
            if (f == 1) f = los(7) + 2;
        } else {
            z.napis = w.polski ? "Zamie\xF1 iloczyn na sum\xEA" : "Replace the product of the amount";
            f = -f;
            h = -h;
        }
        Wpisz(z, Wymnoz(typ, k, l.X, S, p, f, h, l.Y));
        z.jedynkaZbedna = typ == 0;
        return z;
    }
    // p is now 2 to 11, so the number taken out is not a bare 1.
    ++p;
    // The draws give minus and plus, plus and minus, or two minuses, but not two pluses.
    const std::string S3 = wybor == 1 ? "+" : "-", T = wybor == 0 ? "+" : "-";
    const int typ = TypZPuli(pule.PulaTypowRozdzielnosci[2], "012345", los);
    // Alphabetical order must be set before LM is built, since LM is a copy: the product reads ab,
    // not ba.
    if (typ >= 2 && l.Y < l.X) std::swap(l.X, l.Y);
    const std::string &L = l.X, &M = l.Y, LM = L + M;
    z.napis = NapisPoziomu3(typ, w.polski, p, L, M);
    if (typ < 4) {
        Wpisz(z, Wylacz(typ, p, S3, L, M));
        return z;
    }
    if (typ == 4) {
        int d1 = los(5) + 1, d2 = los(5) + 1;
        if (d1 == d2) ++d2;
        // Dividing by g leaves coprime coefficients, so nothing more can come out of the bracket.
        // With p = 3, d1 = 2, d2 = 4 the terms are 6 and 12, g is 6, and the bracket holds 1 and
        // 2.
        const int g = static_cast<int>(nwd(d1 * p, d2 * p));
        d1 = d1 * p / g;
        d2 = d2 * p / g;
        const std::string D2 = d2 == 1 ? "" : N(d2), nawias = "(" + N(d1) + S3 + D2 + M + ")";
        Wpisz(z, {N(d1 * g) + L + S3 + N(d2 * g) + L + M,
                  N(d1) + K + N(g) + L + S3 + N(d2) + K + N(g) + L + M,
                  {N(g) + L + nawias, nawias + K + N(g) + L}});
        return z;
    }
    // U is the sign of the product of the two second terms: plus when S3 and T agree. (2a-3)(4+5b)
    // gives 8a+10ab-12-15b, and the second accepted answer only swaps the middle terms.
    const std::string C = f == 1 ? "" : N(f), U = S3 == T ? "+" : "-", drugi = "(" + N(q) + T + Pierwszy(e, M) + ")";
    const std::string reszta = U + Pierwszy(long(e) * f, M);
    Wpisz(z, {"(" + N(p) + L + S3 + N(f) + ")" + drugi,
              N(p) + L + drugi + S3 + C + drugi,
              {N(q * p) + L + T + N(e * p) + LM + S3 + N(q * f) + reszta,
               N(q * p) + L + S3 + N(q * f) + T + N(e * p) + LM + reszta}});
    return z;
}

}  // namespace

Zadanie Prawo4(const Warunki& w, Pule& pule, Los& los)
{
    return w.liczby ? Prawo4Liczby(w.poziom, los) : Prawo4Litery(w, pule, los);
}

}  // namespace narvoA::wlasnosci_zadania
