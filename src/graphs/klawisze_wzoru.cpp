/*
 * Turns typed key codes, in place, into the signs of a formula face and tidies formula text as a
 * whole. The two box routines first swap single keys for signs and then settle the case of what is
 * left; the W= box and the Gothic lines share one helper and differ only in which codes they ask
 * it to keep. The text routines count positions from one. Nothing is remembered between calls.
 */
#include "graphs/klawisze_wzoru.h"

#include <algorithm>

#include "engine/tekst.h"
#include "engine/zapis.h"
#include "engine/znaki.h"

namespace narvoA {

void KlawiszPolaY(int& kod, bool gothic)
{
    switch (kod) {
    case '\\': kod = Znak::Negacja; break;
    case '`': kod = Znak::Rownowaznosc; break;
    case '*': kod = Znak::Kropka; break;
    case '\'':
        if (gothic) kod = Znak::Pi;
        break;
    case '&':
        if (gothic) kod = Znak::Rozne;
        break;
    case '!':
        if (gothic) kod = Znak::Implikacja;
        break;
    case '@': kod = Znak::Zlozenie; break;
    default: break;
    }
    if (kod > 0 && kod < 256) kod = MalaLitera(static_cast<unsigned char>(kod));
    // After the small letters: they would turn these two codes into letters.
    if (kod == '#')
        kod = Znak::MniejszeRowne;
    else if (kod == '$')
        kod = Znak::WiekszeRowne;
}

namespace {

bool KlawiszZbioru(int kod)
{
    return (kod >= 33 && kod <= 67) || kod == 78 || kod == 79 || kod == 80 || kod == 82 || (kod >= 90 && kod <= 99) ||
           kod == 110 || kod == 111 || kod == 112 || kod == 114 || kod == 122 || (kod >= 123 && kod <= 125) ||
           kod == Znak::Kropka;
}

// The Gothic definition lines keep N, O and P as typed letters.
bool KlawiszLiniiZbioru(int kod)
{
    // Small n, o and p (110 to 112) still count as set keys here; just the capitals, 78 to 80,
    // fall through to the plain letter branch of ZnakLubWielka.
    return KlawiszZbioru(kod) && (kod < 78 || kod > 80);
}

// A kept key becomes its set sign; the rest, and a and b, capitals.
void ZnakLubWielka(int& kod, bool zachowany)
{
    if (zachowany) {
        ZnakSpecjalny(kod);
        if (kod == 'a' || kod == 'b') kod = WielkaLitera(static_cast<unsigned char>(kod));
    } else if (kod > 0 && kod < 256) {
        kod = WielkaLitera(static_cast<unsigned char>(kod));
    }
}

}  // namespace

void KlawiszPolaW(int& kod)
{
    if (kod == '`')
        kod = Znak::Rownowaznosc;
    else if (kod == '*')
        kod = Znak::Kropka;
    // KlawiszZbioru sees the code after the swap above, so a typed * is tested as Znak::Kropka,
    // which it accepts.
    ZnakLubWielka(kod, KlawiszZbioru(kod));
}

void KlawiszLiniiGotyckiej(int& kod)
{
    ZnakLubWielka(kod, KlawiszLiniiZbioru(kod));
}

void UsunPodwojneZnakiZbiorow(std::string& tekst)
{
    const std::string i(1, static_cast<char>(Znak::Iloczyn)), lub(1, static_cast<char>(Znak::Suma));
    const std::string klamra(1, static_cast<char>(196));
    std::string zapamietany;
    int pozycja = 0;
    for (const std::string& wzorzec : {i + lub, i + i, lub + lub, klamra}) {
        // The whole pattern is cut, both signs of a pair, so each pass shortens the text and the
        // loop ends. The sign and place of the last cut are kept for the step after the loops.
        for (int p = InStr(tekst, wzorzec); p > 0; p = InStr(tekst, wzorzec)) {
            zapamietany = wzorzec.substr(0, 1);
            pozycja = p;
            UsunZnaki(tekst, static_cast<int>(wzorzec.size()), p);
        }
    }
    if (zapamietany.empty() || InStr(tekst, zapamietany) > 0 || InStr(tekst, i) > 0 || InStr(tekst, lub) > 0) return;
    // A pair found at position 2 of a four-character text leaves two characters, and one sign goes
    // back in between them. The limit, one past the last character, matters when later cuts made
    // the text shorter than pozycja.
    WstawZnaki(tekst, zapamietany, std::min(pozycja, static_cast<int>(tekst.size()) + 1));
}

std::string ZnakiKrojuGotyckiego(std::string tekst)
{
    // The braces make a string of two characters. With parentheses the code would be taken as a
    // count of blanks.
    const auto znak = [](unsigned char kod) { return std::string{static_cast<char>(kod), ' '}; };
    tekst = Replace(tekst, "pi", znak(Znak::Pi));
    tekst = Replace(tekst, ">=", znak(Znak::WiekszeRowne));
    tekst = Replace(tekst, "<=", znak(Znak::MniejszeRowne));
    return Replace(tekst, "<>", znak(Znak::Rozne));
}

}  // namespace narvoA
