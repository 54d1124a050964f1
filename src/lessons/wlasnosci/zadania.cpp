// What every law's exercises share: the draws, the bags of task types, the
// forms of the terms, the two kinds of task of the distributivity law and
// the law of 1, and the check of an answer.
#include "lessons/wlasnosci/zadania.h"

#include <algorithm>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "lessons/wlasnosci/zadania_wspolne.h"

namespace narvoA::wlasnosci_zadania {

using namespace formy;

// Draws a whole number from 0 to n-1 by cutting off the fraction. The min keeps the result in
// range even for a draw that reaches 1.
int LosProgramu::operator()(int n)
{
    return std::min(n - 1, static_cast<int>(n * LiczbaLosowa()));
}

// Draws without putting back: a type does not return until the bag is used up and refilled, unless
// zestaw lists it more than once. From "012" a draw of 1 gives type 1 and leaves "02". Types are
// single digits and zestaw must not be empty.
int TypZPuli(std::string& pula, const char* zestaw, Los& los)
{
    if (pula.empty()) pula = zestaw;
    const int k = los(static_cast<int>(pula.size())) + 1;
    const int typ = pula[k - 1] - '0';
    UsunZnaki(pula, 1, k);
    return typ;
}

Litery DwieLitery(Los& los)
{
    std::string pula = "abcxyz";
    // X is taken out of the string before Y is drawn from the five letters left, so the two always
    // differ. With i = 2, X is "b" and Y comes from "acxyz"; Y may precede X in the alphabet.
    const int i = los(6) + 1;
    Litery l;
    l.X = Mid(pula, i, 1);
    UsunZnaki(pula, 1, i);
    l.Y = Mid(pula, los(5) + 1, 1);
    return l;
}

namespace formy {

std::string N(long k)
{
    return std::to_string(k);
}

// The first term of a sum: 1 gives "a", -1 gives "-a", 3 gives "3a".
std::string Pierwszy(long k, const std::string& L)
{
    if (k == 1) return L;
    if (k == -1) return "-" + L;
    return N(k) + L;
}

std::string Nastepny(long k, const std::string& L)
{
    if (k == 1) return "+" + L;
    if (k == -1) return "-" + L;
    // A negative number brings its own minus, so a sign is added just for k above 1: 3 gives
    // "+3a", -4 gives "-4a".
    return (k > 1 ? "+" : "") + N(k) + L;
}

std::string NastepnaLiczba(long k)
{
    // A zero term vanishes from the sum altogether.
    if (k == 0) return "";
    return (k > 0 ? "+" : "") + N(k);
}

std::string Wspolczynnik(long k)
{
    return k == 1 ? "" : k == -1 ? "-" : N(k);
}

std::string Nawias(long k)
{
    return k < 0 ? "(" + N(k) + ")" : N(k);
}

std::string Znak(long k)
{
    return k < 0 ? "-" : "";
}

std::string Alfabetycznie(const std::string& a, const std::string& b)
{
    return a < b ? a + b : b + a;
}

}  // namespace formy

WylaczIWymnoz Wylacz(int typ, int n, const std::string& S, const std::string& X, const std::string& Y)
{
    // The results hold the task, the line worked out from it and the accepted answers, in that
    // order.
    const std::string n_ = N(n);
    // The other sign, and the same written only when it is a minus.
    const std::string F = S == "+" ? "-" : "+", F_ = S == "+" ? "-" : "";
    switch (typ) {
    case 0: {
        WylaczIWymnoz w{
            n_ + S + n_ + X, n_ + K + "1" + S + n_ + X, {n_ + "(1" + S + X + ")", "(1" + S + X + ")" + K + n_}};
        // The swapped bracket is listed with a plus only, since turning (1-a) round would need a
        // leading minus.
        if (S == "+") {
            w.odpowiedzi.push_back("(" + X + "+1)" + K + n_);
            w.odpowiedzi.push_back(n_ + "(" + X + "+1)");
        }
        return w;
    }
    case 1: {
        // Taking out a negative number flips both signs: with n = 3, S = "+" and X = "a", 3+3a
        // becomes -3(-1-a), and the turned bracket is (-a-1).
        const std::string nawias = "(-1" + F + X + ")", odwrotny = "(" + F_ + X + "-1)", minus = "(-" + n_ + ")";
        return {n_ + S + n_ + X,
                "-" + n_ + K + "(-1)-" + n_ + (S == "-" ? X : "(-" + X + ")"),
                {"-" + n_ + nawias, nawias + K + minus, nawias + minus, odwrotny + K + minus, odwrotny + minus,
                 "-" + n_ + odwrotny}};
    }
    case 2: {
        // In the turned bracket the 1 comes first and needs a written sign just for a minus: 4ab-a
        // allows both (4b-1) and (-1+4b).
        const std::string S_ = S == "-" ? "-" : "";
        const std::string w1 = "(" + n_ + Y + S + "1)", w2 = "(" + S_ + "1+" + n_ + Y + ")";
        return {n_ + X + Y + S + X, n_ + X + Y + S + X + K + "1", {X + w1, w1 + X, w2 + X, X + w2}};
    }
    default:
        return {n_ + X + Y + S + Y,
                "-" + n_ + X + "(-" + Y + ")-" + Y + (S == "+" ? "(-1)" : K + "1"),
                {"-" + Y + "(-" + n_ + X + (S == "+" ? "-1)" : "+1)")}};
    }
}

// The type numbers mean the same as in Wylacz, so both must be called with the same values for the
// text to fit the task.
std::string WylaczPolski(int typ, int n, const std::string& X, const std::string& Y)
{
    const std::string wylacz =
        "Wy\xB3\xB9"
        "cz liczb\xEA ";
    switch (typ) {
    case 0: return wylacz + N(n) + " przed nawias.";
    case 1: return wylacz + "-" + N(n) + " przed nawias.";
    case 2: return wylacz + X + " przed nawias";
    default: return wylacz + "-" + Y + " przed nawias";
    }
}

namespace {

// The factor h·Y after a bracket: (a+5)b, (a+5)•4b, (a+5)(-b), (a+5)•(-4b).
std::string Mnoznik(int h, const std::string& Y)
{
    if (h > 0) return (h != 1 ? K : "") + Pierwszy(h, Y);
    return h == -1 ? "(-" + Y + ")" : K + "(" + N(h) + Y + ")";
}

}  // namespace

WylaczIWymnoz Wymnoz(int typ, int k, const std::string& X, const std::string& S, int p, int f, int h,
                     const std::string& Y)
{
    const std::string kX = Pierwszy(k, X), nawias = "(" + kX + S + N(p) + ")";
    if (typ == 0) {
        const std::string XY = Alfabetycznie(X, Y), mn = Mnoznik(h, Y);
        // The minus before p is moved into c. With k = 2, p = 5, h = -3 and S = "-", c is 15 and
        // the answers are -6ab+15b and 15b-6ab.
        const long c = S == "+" ? long(h) * p : -long(h) * p;
        // A positive factor writes the coefficient with all its digits, 1 too.
        const std::string pierwszy = h > 0 ? N(long(h) * k) + XY : Pierwszy(long(h) * k, XY);
        const std::string nastepny = h > 0 ? "+" + N(long(h) * k) + XY : Nastepny(long(h) * k, XY);
        return {nawias + mn, kX + mn + S + N(p) + mn, {pierwszy + NastepnaLiczba(c) + Y, N(c) + Y + nastepny}};
    }
    const long c = S == "+" ? long(f) * p : -long(f) * p;
    const std::vector<std::string> odpowiedzi{Pierwszy(long(f) * k, X) + NastepnaLiczba(c),
                                              N(c) + Nastepny(long(f) * k, X)};
    if (typ == 1) return {nawias + K + Nawias(f), kX + K + Nawias(f) + S + N(p) + K + Nawias(f), odpowiedzi};
    // The number in front stands bare at the start but in brackets after the sign: -3(a+5) gives
    // -3a+(-3) times 5.
    return {N(f) + nawias, N(f) + (k != 1 ? K : "") + kX + S + Nawias(f) + K + N(p), odpowiedzi};
}

Zadanie ZadaniePrawa(int prawo, const Warunki& w, Pule& pule, Los& los)
{
    using Generator = Zadanie (*)(const Warunki&, Pule&, Los&);
    static constexpr Generator kGeneratory[9] = {Prawo0, Prawo1, Prawo2, Prawo3, Prawo4,
                                                 Prawo5, Prawo6, Prawo7, Prawo8};
    // Laws 9 and 10 have no generator; they and any index out of range get an empty task.
    return prawo >= 0 && prawo < 9 ? kGeneratory[prawo](w, pule, los) : Zadanie{};
}

int Porownywane(int prawo, int poziom)
{
    // Tells how many leading entries of Odpowiedz count for a law and level; OdpowiedzDobra does
    // not look at those after them.
    if (prawo == 5 || prawo == 6) return poziom == 2 ? 4 : 2;
    if (prawo == 7) return poziom == 1 ? 8 : 2;
    if (prawo == 8) return 2;
    return 8;
}

namespace {

void ZamienPierwsze(std::string& s, const char* co, const char* czym)
{
    // InStr counts from 1 and gives 0 when nothing is found, in which case the text stays as it
    // is.
    const int i = InStr(s, co);
    if (i == 0) return;
    UsunZnaki(s, static_cast<int>(std::string_view(co).size()), i);
    WstawZnaki(s, czym, i);
}

// The normal form of an answer: lower case, no blanks, and for the laws
// whose answers join two parts by a word, the Polish word in place of the
// English one.
std::string Postac(std::string_view tekst, int prawo, int poziom, bool jedynkaZbedna)
{
    // Must come before the words are replaced, since they are searched for in lower case.
    std::string s = Replace(MaleLitery(tekst), " ", "");
    if (prawo == 6 && poziom == 2) ZamienPierwsze(s, "and", "i");
    if (prawo == 8) {
        ZamienPierwsze(s, "or", "lub");
        ZamienPierwsze(s, "and", "i");
    }
    // Drops a 1 that stands alone before a letter: "1a+1b" becomes "a+b", while "11a" stays,
    // because its second 1 follows a digit.
    if (jedynkaZbedna)
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            if (s[i] == '1' && (i == 0 || std::string_view("+-(").find(s[i - 1]) != std::string_view::npos) &&
                s[i + 1] >= 'a' && s[i + 1] <= 'z')
                s.erase(i, 1);
    return s;
}

}  // namespace

bool OdpowiedzDobra(const Zadanie& z, int prawo, int poziom, std::string_view odpowiedz)
{
    if (z.liczbowe) return LiczbaWpisana(odpowiedz) == z.OdpowiedzLiczbowa;
    // The pupil's text and the stored answers go through the same normal form, so case and blanks
    // make no difference.
    const std::string s = Postac(odpowiedz, prawo, poziom, z.jedynkaZbedna);
    // An answer of blanks alone ends here, and empty slots in Odpowiedz are skipped below, so
    // nothing never matches nothing.
    if (s.empty()) return false;
    for (int i = 0; i < Porownywane(prawo, poziom); ++i)
        if (!z.Odpowiedz[i].empty() && Postac(z.Odpowiedz[i], prawo, poziom, z.jedynkaZbedna) == s) return true;
    return false;
}

}  // namespace narvoA::wlasnosci_zadania
