/*
 * Rewrites a typed formula in place through separate passes that keep no state between calls.
 * Positions from InStr count from 1, with 0 for not found, while direct string indexing counts
 * from 0. Order matters: blanks have to go before RozpoznajKsztalt looks at the first character,
 * and UjednolicDla has to run before ZlozCzesci, which knows only "dla".
 */
#include "graphs/tlumacz.h"

#include <algorithm>

#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA {

namespace {

std::string Z(unsigned char kod)
{
    return std::string(1, static_cast<char>(kod));
}

}  // namespace

bool ZawieraSymbol(std::string_view wzor)
{
    // The cast is needed where char is signed: the byte BF is 191 unsigned but -65 signed and
    // would fail the test. Polish letters above the ASCII range count as symbols too.
    return std::any_of(wzor.begin(), wzor.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

void PrzebiegWyswietlania1(std::string& wzor)
{
    // Without a symbol code none of the sign pairs could match, so only the plain word "imp" is
    // left to replace.
    if (!ZawieraSymbol(wzor)) {
        Zamiany(wzor, {{"imp", "to"}});
        return;
    }
    Zamiany(wzor, {{"imp", "to"},
                   {Z(Znak::Pi), "pi"},
                   {Z(Znak::MniejszeRowne), "<="},
                   {Z(Znak::WiekszeRowne), ">="},
                   {Z(Znak::Rozne), "<>"},
                   {Z(Znak::Implikacja), " to"}});
}

void PrzebiegWyswietlania2(std::string& wzor)
{
    if (!ZawieraSymbol(wzor)) return;
    Zamiany(wzor, {{Z(Znak::Pi), "pi"},
                   {Z(Znak::MniejszeRowne), "<="},
                   {Z(Znak::MniejszeRowne2), "<="},
                   {Z(Znak::WiekszeRowne), ">="},
                   {Z(Znak::WiekszeRowne2), ">="},
                   {Z(Znak::Rozne), "<>"},
                   {Z(Znak::Implikacja), "to"}});
}

void UsunOdstepy(std::string& wzor, const std::string& y)
{
    // This has to precede the removal of blanks, since the blanks are what tell the word "i" from
    // a letter: "x>1 i x<3" ends as "x>1andx<3".
    for (int p = InStr(wzor, " i "); p > 0; p = InStr(wzor, " i "))
        wzor.replace(p - 1, 3, "and");
    Zamiany(wzor, {{" ", ""}});
    // With no y name the prefix would be a bare "=", and the loop below would cut doubled equals
    // signs.
    if (y.empty()) return;
    const std::string przedrostek = y + "=", podwojny = przedrostek + przedrostek;
    // Each round removes one prefix, so "y=y=y=x" takes two rounds to become "y=x".
    while (InStr(wzor, podwojny) > 0)
        UsunZnaki(wzor, static_cast<int>(przedrostek.size()), InStr(wzor, przedrostek));
}

KsztaltWzoru RozpoznajKsztalt(const std::string& wzor)
{
    // The brace is tested first, so a set whose condition contains "for" or "gdy" is still a set.
    if (!wzor.empty() && wzor[0] == '{') return KsztaltWzoru::Zbior;
    for (std::string_view slowo : {"dla", "gdy", "for"})
        if (InStr(wzor, slowo) > 0) return KsztaltWzoru::Czesci;
    return KsztaltWzoru::Zwykly;
}

std::string WarunekZbioru(const std::string& wzor, const std::string& y)
{
    const int dwukropek = InStr(wzor, ":");
    // In "{x:x>2}" the colon is at 3, so 3 characters from position 4 give "x>2". Without a colon,
    // "{x>2}" is read from position 2 with the same result. A text too short for a condition gives
    // an empty one.
    const int od = dwukropek > 0 ? dwukropek + 1 : 2;
    const int ile = static_cast<int>(wzor.size()) - od;  // the last character stays out
    std::string warunek = ile > 0 ? Mid(wzor, od, ile) : std::string();
    ZmiennaYNaKod(warunek, y);
    return warunek;
}

void ZmiennaYNaKod(std::string& wzor, const std::string& y)
{
    if (!y.empty()) Zamiany(wzor, {{y, Z(Znak::ZmiennaY)}});
}

void UjednolicDla(std::string& wzor)
{
    Zamiany(wzor, {{"for", "dla"}, {"gdy", "dla"}});
}

// With y as the name, "y=x^2dlax<0luby=xdlax>=0" becomes "(x^2)*(x<0)+(x)*(x>=0)". The first name
// turns into "(", a later one together with its "lub" into ")+(", and the last bracket is added at
// the end. The text must start with the name, or the opening bracket is missing.
void ZlozCzesci(std::string& wzor, const std::string& y)
{
    wzor = Replace(wzor, "dla", ")*(");
    if (y.empty()) return;
    const int dl = static_cast<int>(y.size());
    for (int p = InStr(wzor, y); p > 0;) {
        const int zRownym = dl + (Mid(wzor, p + dl, 1) == "=" ? 1 : 0);
        if (p == 1) {
            UsunZnaki(wzor, zRownym, 1);
            WstawZnaki(wzor, "(", 1);
            p = InStr(wzor, y, 2);
        } else if (p > 3) {
            // The three characters before a later piece are its "lub".
            UsunZnaki(wzor, 3 + zRownym, p - 3);
            WstawZnaki(wzor, ")+(", p - 3);
            // Position p now lies just behind the inserted ")+(", so the search goes on in the new
            // piece.
            p = InStr(wzor, y, p);
        } else {
            // A name at position 2 or 3 has no room for "lub" before it and is stepped over.
            p = InStr(wzor, y, p + 1);
        }
    }
    wzor += ")";
}

// The literal is split after \xBF because the next letter, e, is a hexadecimal digit and would be
// read as part of the escape.
void SlowaLogiczne(std::string& wzor)
{
    Zamiany(wzor, {{" (", "("},
                   {"( ", "("},
                   {" )", ")"},
                   {"no(", "nie("},
                   {"false(", "nie("},
                   {"true(", "tak("},
                   {"nieprawda(", "nie("},
                   {"if",
                    "je\xBF"
                    "eli"},
                   {"then", "to"}});
    // Lower case comes before the last replacement so that the word typed with a capital is
    // removed too; "to" alone then carries the implication.
    wzor = MaleLitery(wzor);
    Zamiany(wzor, {{"je\xBF"
                    "eli",
                    ""}});
}

// The order of the list counts: "ctg" stands before "tg", because "tg" first would give "cTG", in
// which "ctg" is no longer found.
void NormujSlowaKluczowe(std::string& wzor, const std::string& zmienna)
{
    for (std::string_view slowo : {"not(",
                                   "nie(",
                                   "to",
                                   "imp",
                                   "eqv",
                                   "sqr",
                                   "rnd",
                                   "arc",
                                   "pi",
                                   "ctg",
                                   "tg",
                                   "lub",
                                   "exp",
                                   "sin",
                                   "cos",
                                   "and",
                                   "or",
                                   "abs",
                                   "int",
                                   "tak",
                                   "je\xBF"
                                   "eli",
                                   "prawda",
                                   "true",
                                   "false",
                                   "log",
                                   "ln"}) {
        SlowoWielkimi(wzor, slowo);
    }
    // The name comes after the keywords, so that its letter inside them is already a capital: with
    // t as the name, "tg(t)" is "TG(t)" by now and becomes "TG(T)".
    if (zmienna != "x" && !zmienna.empty() && InStr(wzor, Z(Znak::Zlozenie)) == 0) SlowoWielkimi(wzor, zmienna);
}

void SlowoWielkimi(std::string& wzor, std::string_view slowo)
{
    // An empty word would be found at the same position again and again, and the loop would not
    // end.
    if (slowo.empty()) return;
    // Each search starts after the last word written, where the text is
    // still as it came, so the words found are those Replace would find.
    for (size_t p = wzor.find(slowo); p != std::string::npos; p = wzor.find(slowo, p + slowo.size()))
        for (size_t i = p; i < p + slowo.size(); ++i)
            wzor[i] = static_cast<char>(WielkaLitera(static_cast<unsigned char>(wzor[i])));
}

}  // namespace narvoA
