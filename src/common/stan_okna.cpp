/*
 * Stacks the letters of a caption one under another and stores the three captions of the mapping
 * panel in the window state for the current language.
 */
#include "common/stan_okna.h"

#include "common/narvoA.h"

namespace narvoA {

std::string NapisPionowy(const std::string& tekst, int wiodace, int konczace)
{
    std::string wynik;
    for (int i = 0; i < wiodace; ++i)
        wynik += "\r\n";
    // Steps by byte, which is one character in Windows-1250. For example "ab" with wiodace 1 gives
    // "\r\na\r\nb", with no break after the last letter unless konczace asks for one.
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (i > 0) wynik += "\r\n";
        wynik += tekst[i];
    }
    for (int i = 0; i < konczace; ++i)
        wynik += "\r\n";
    return wynik;
}

void UstawNapisyPionowe(StanOknaGlownego& stan)
{
    if (Jezyk == 1) {
        stan.NapisPrzeciwdziedzina = NapisPionowy("Przeciwdziedzina", 0);
        stan.NapisDziedzina = NapisPionowy("Dziedzina", 3);
        stan.NapisZbiorWartosci = NapisPionowy(
            "Zbi\xF3r warto\x9C"
            "ci",
            1);
    } else {
        stan.NapisPrzeciwdziedzina = NapisPionowy("Counerfeit", 3);
        stan.NapisDziedzina = NapisPionowy("Field", 5, 1);
        stan.NapisZbiorWartosci = NapisPionowy("Set of values", 1);
    }
}

}  // namespace narvoA
