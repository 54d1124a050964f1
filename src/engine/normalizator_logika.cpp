// Implication, equivalence, "or", the Polish "i" and negation. The engine has
// no negation: a negated bracket has each relation inside turned into its
// opposite and "and" swapped with "lub".
#include <functional>

#include "engine/komunikat.h"
#include "engine/normalizator_etapy.h"
#include "engine/okno_wzoru.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA::normalizator {

namespace {

// Capacity of the table of brackets that enclose one connective.
constexpr int kNawiasyObejmujace = 51;
// Connectives of one kind rewritten in one formula at most.
constexpr int kPrzebiegiSpojnika = 255;
// The longest text the connectives may grow to. An expanded equivalence
// holds both its operands twice, so a chain of them doubles the text with
// every pass; far below this length the engine has run out of slots.
constexpr int kNajdluzszyWzor = 4096;

// Forma(p, q, bezNawiasow): the new text of one connective.
using Forma = std::function<std::string(const std::string&, const std::string&, bool)>;

struct Para {
    int otwarcie = 0;
    int zamkniecie = 0;
};

// The ")" that matches the "(" at o when it lies at or before position i;
// otherwise some position after i. The counting walk only moves its
// candidate right, so it can stop there.
int ZamkniecieDo(const std::string& wzor, int o, int i)
{
    int kandydat = InStr(wzor, ")", o + 2);
    for (int biezacy = o; kandydat > 0 && kandydat <= i;) {
        const int nastepny = InStr(wzor, "(", biezacy + 1);
        const int dalszy = InStr(wzor, ")", kandydat + 1);
        if (nastepny == 0 || nastepny >= kandydat || dalszy == 0) break;
        biezacy = nastepny;
        kandydat = dalszy;
    }
    return kandydat;
}

// The innermost bracket pair around position i (its "(" rightmost), or none.
// A pair that closes before i holds no pair around i either, so the search
// steps over it.
Para ObejmujacyNawias(const std::string& wzor, int i)
{
    int najblizszy = 0;
    int obejmujace = 0;
    for (int o = InStr(wzor, "("); o > 0 && o < i;) {
        const int z = ZamkniecieDo(wzor, o, i);
        if (z == 0) break;
        if (z > i) {
            if (++obejmujace > kNawiasyObejmujace) throw BladWykonania("too many brackets around a connective");
            najblizszy = o;
            o = InStr(wzor, "(", o + 1);
        } else {
            o = InStr(wzor, "(", z + 1);
        }
    }
    if (najblizszy == 0) return {};
    return {najblizszy, DopasujNawias(wzor, najblizszy)};
}

// Where an operand after the connective at i ends that is not bracketed:
// before the next connective of the kind, or at the end.
int KoniecDoSpojnika(const std::string& wzor, std::string_view slowo, int i)
{
    const int nastepny = InStr(wzor, slowo, i + 3);
    return nastepny > 0 ? nastepny - 1 : Dl(wzor);
}

// The ")" of the last of the bracket groups that follow one another from g.
int KoniecGrup(const std::string& wzor, int g)
{
    int koniec = 0;
    while (g > 0) {
        koniec = DopasujNawias(wzor, g);
        if (koniec == 0) throw BladWykonania("bracket group without its end");
        g = InStr(wzor, "(", koniec + 1);
    }
    return koniec;
}

// One connective in a text without brackets: its operands run from the
// start and up to the next connective of the kind.
void PrzepiszBezNawiasow(std::string& wzor, std::string_view slowo, int i, const Forma& forma)
{
    const int koniec = KoniecDoSpojnika(wzor, slowo, i);
    const std::string p = Left(wzor, i - 1);
    const std::string q = Mid(wzor, i + 3, koniec - i - 2);
    wzor = forma(p, q, true) + Mid(wzor, koniec + 1);
}

// One connective in a text with brackets: the innermost enclosing pair
// bounds its operands, else the start and the bracket groups after it; every
// copy of the same connective with the same operands is rewritten with it.
void PrzepiszWNawiasach(std::string& wzor, std::string_view slowo, int i, const Forma& forma)
{
    int poczatek = 1;
    int koniec;
    const Para para = ObejmujacyNawias(wzor, i);
    if (para.otwarcie > 0) {
        poczatek = para.otwarcie + 1;
        koniec = para.zamkniecie - 1;
    } else if (Znak(wzor, i + 3) != '(') {
        koniec = KoniecDoSpojnika(wzor, slowo, i);
    } else {
        koniec = KoniecGrup(wzor, i + 3);
    }
    const std::string p = Mid(wzor, poczatek, i - poczatek);
    const std::string q = Mid(wzor, i + 3, koniec - i - 2);
    wzor = Replace(wzor, Mid(wzor, poczatek, koniec - poczatek + 1), forma(p, q, false));
}

// Every connective `slowo` with its two operands becomes `forma`.
bool EtapSpojnika(std::string& wzor, std::string_view slowo, const Forma& forma)
{
    if (InStr(wzor, slowo) == 0) return true;
    if (InStr(wzor, "not") > 0) RozwinImplikacje = true;
    int przebiegi = 0;
    for (int i = InStr(wzor, slowo); i > 0; i = InStr(wzor, slowo)) {
        if (++przebiegi > kPrzebiegiSpojnika) {
            wzor = "!";
            return false;
        }
        if (InStr(wzor, "(") == 0)
            PrzepiszBezNawiasow(wzor, slowo, i, forma);
        else
            PrzepiszWNawiasach(wzor, slowo, i, forma);
        if (Dl(wzor) > kNajdluzszyWzor) throw BladWykonania("formula too long");
    }
    return true;
}

// Replaces every `co` that starts between s and e (e excluded), keeping e on
// the same bracket.
void ZamienWNawiasie(std::string& wzor, int s, int& e, std::string_view co, std::string_view czym)
{
    const int roznica = static_cast<int>(czym.size()) - static_cast<int>(co.size());
    for (int p = InStr(wzor, co, s); p > 0 && p < e; p = InStr(wzor, co, p + static_cast<int>(czym.size()))) {
        UsunZnaki(wzor, static_cast<int>(co.size()), p);
        WstawZnaki(wzor, czym, p);
        e += roznica;
    }
}

// The relations and connectives inside the bracket from s become their
// opposites, through marks that no relation contains.
void Zaprzecz(std::string& wzor, int s)
{
    int e = DopasujNawias(wzor, s);
    ZamienWNawiasie(wzor, s, e, ">=", "!");
    ZamienWNawiasie(wzor, s, e, "<=", "$");
    ZamienWNawiasie(wzor, s, e, "<>", "%");
    ZamienWNawiasie(wzor, s, e, ">", "&&");
    ZamienWNawiasie(wzor, s, e, "<", "@@");
    ZamienWNawiasie(wzor, s, e, "=", "''");
    ZamienWNawiasie(wzor, s, e, "and", "LUB");
    ZamienWNawiasie(wzor, s, e, "lub", "AND");
    Zamien(wzor, "AND", "and");
    Zamien(wzor, "LUB", "lub");
    Zamien(wzor, "''", "<>");
    Zamien(wzor, "@@", ">=");
    Zamien(wzor, "&&", "<=");
    Zamien(wzor, "%", "=");
    Zamien(wzor, "$", ">");
    Zamien(wzor, "!", "<");
}

}  // namespace

bool EtapImplikacja(std::string& wzor)
{
    return EtapSpojnika(wzor, "imp", [](const std::string& p, const std::string& q, bool) {
        return RozwinImplikacje ? "(not(" + p + ")lub(" + q + "))" : "(IMP((" + p + ")O(" + q + ")))";
    });
}

bool EtapRownowaznosc(std::string& wzor)
{
    return EtapSpojnika(wzor, "eqv", [](const std::string& p, const std::string& q, bool bezNawiasow) {
        if (RozwinImplikacje) return "((" + p + "and" + q + ")lub(not(" + p + ")andnot(" + q + ")))";
        const std::string forma = "EQV((" + p + ")O(" + q + "))";
        return bezNawiasow ? "(" + forma + ")" : forma;
    });
}

void EtapLubI(std::string& wzor)
{
    Zamien(wzor, "or", "lub");
    // The "i" of pi, sin and int stays; one before "not" is always a word.
    for (int k = InStr(wzor, "i", 2); k > 0; k = InStr(wzor, "i", k + 1)) {
        const char przed = Znak(wzor, k - 1);
        const bool slowo = (przed != 'p' && przed != 's' && Znak(wzor, k + 1) != 'n') || Mid(wzor, k + 1, 3) == "not";
        if (slowo) {
            UsunZnaki(wzor, 1, k);
            WstawZnaki(wzor, "and", k);
            k += 2;
        }
    }
}

bool EtapNegacja(std::string& wzor)
{
    // Each pass takes out the letters "not" and writes no "t", so it ends.
    for (int n = InStr(wzor, "not("); n > 0; n = InStr(wzor, "not(")) {
        UsunZnaki(wzor, 3, n);
        Zaprzecz(wzor, n);
    }
    if (wzor.starts_with("and")) UsunZnaki(wzor, 3, 1);
    if (wzor.starts_with("(and")) UsunZnaki(wzor, 3, 2);
    Zamien(wzor, "!", "");
    if (InStr(wzor, "not") == 0) return true;
    if (!BladPokazany) {
        BladPokazany = true;
        if (!BiezaceOknoWzoru().TrybZbiorow())
            PokazKomunikat(
                "Wyra\xBF"
                "enie do kt\xF3rego odnosi si\xEA operator negacji musi by\xE6 w nawiasie.Popraw.",
                IkonaKomunikatu::Informacja);
    }
    wzor = "!";
    return false;
}

void EtapPorzadkiSpojnikow(std::string& wzor)
{
    Zamien(wzor, "lublub", "lub");
    Zamien(wzor, "luband", "lub");
    Zamien(wzor, "andand", "and");
    Zamien(wzor, "(and", "(");
    Zamien(wzor, "(lub", "(");
}

void EtapUsunSeparatory(std::string& wzor)
{
    Zamien(wzor, "O", "");
}

}  // namespace narvoA::normalizator
