/*
 * Maps typed keys to the codes a calculator line stores and tidies the lines before they are
 * computed. Tidying trims a box, copies it into the shadow line and only then swaps words for
 * signs, so both hold one formula in two spellings. Enter tidies every line first and spaces the
 * closing = of its own line second.
 */
#include "engine/kalkulator_edycja.h"

#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA {

namespace {

std::string Kod(unsigned char c)
{
    return std::string(1, static_cast<char>(c));
}

}  // namespace

int ZnakKlawiszaKalkulatora(int KeyAscii, bool czcionkaGotycka, bool maleLitery)
{
    // Stands outside the font switch, so * gives the dot with either font.
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    if (czcionkaGotycka) {
        switch (KeyAscii) {
        case '#': KeyAscii = Znak::MniejszeRowne; break;
        case '$': KeyAscii = Znak::WiekszeRowne; break;
        case '\'': KeyAscii = Znak::Pi; break;
        case '&': KeyAscii = Znak::Rozne; break;
        case ' ': KeyAscii = 0; break;
        default: break;
        }
    }
    // The signs <= and >= become their second codes here; the computation's
    // upper-casing turns them back.
    if (maleLitery && KeyAscii > 0 && KeyAscii < 256) KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
    return KeyAscii;
}

void UporzadkujJednaLinie(std::string& pole, std::string& linia, bool czcionkaGotycka)
{
    pole = Trim(pole);
    linia = pole;
    if (!czcionkaGotycka) return;
    pole = ZamienDoSkutku(pole, "pi", Kod(Znak::Pi));
    pole = ZamienDoSkutku(pole, "<>", Kod(Znak::Rozne));
    pole = ZamienDoSkutku(pole, "<=", Kod(Znak::MniejszeRowne));
    pole = ZamienDoSkutku(pole, ">=", Kod(Znak::WiekszeRowne));
}

void UporzadkujLinieKalkulatora(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, bool czcionkaGotycka)
{
    for (std::size_t i = 0; i < pola.size(); ++i)
        UporzadkujJednaLinie(pola[i], linie[i], czcionkaGotycka);
}

void OdstepPrzedKoncowymZnakiem(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, int Index)
{
    std::string& linia = linie[static_cast<size_t>(Index)];
    // The length test leaves a lone = alone and keeps size - 2 a valid index. A second pass finds
    // the space and changes nothing.
    if (linia.size() > 1 && linia.back() == '=' && linia[linia.size() - 2] != ' ') {
        linia.insert(linia.size() - 1, " ");
        pola[static_cast<size_t>(Index)] = linia;
    }
}

void EnterWLinii(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, int Index, bool czcionkaGotycka)
{
    // Comes first because the next step reads the shadow copy, which is stale until the box is
    // trimmed into it; a blank typed after = would hide the sign.
    UporzadkujLinieKalkulatora(pola, linie, czcionkaGotycka);
    OdstepPrzedKoncowymZnakiem(pola, linie, Index);
}

}  // namespace narvoA
