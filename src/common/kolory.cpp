/*
 * Defines the colours, fonts and sizes that the windows share, and fills the colours with their
 * defaults. Until UstawKoloryDomyslne runs, each colour is 0, which is black.
 */
#include "common/kolory.h"

namespace narvoA {

Kolor KolorRysowania, KolorTla, KolorDrugi, KolorOsi, KolorPolaczen, KolorTlaPol, KolorTekstuPol;
Kolor KolorWykresu1, KolorWykresu2, KolorTlaDomyslny, KolorOsiDomyslny;

std::string CzcionkaWzorow = "Gothic";
std::string CzcionkaLiter = "Gothic";
std::string CzcionkaTekstu;
float RozmiarMini = 8.25f, RozmiarSredni = 11, RozmiarMaly = 9.75f, RozmiarDuzy = 12, RozmiarWielki = 14;

std::string TekstUkryty;

void UstawKoloryDomyslne()
{
    KolorRysowania = RGB(0, 0, 255);
    KolorTla = RGB(255, 255, 255);
    KolorDrugi = RGB(0, 128, 0);
    KolorOsi = kKolorOsiProjektu;
    KolorPolaczen = KolorOsi;
    KolorTlaPol = kKolorTlaPolProjektu;
    KolorTekstuPol = kKolorTekstuPolProjektu;
    // These are copies of values set above, so their sources must come first; changing
    // KolorRysowania later leaves KolorWykresu1 as it was.
    KolorWykresu1 = KolorRysowania;
    KolorWykresu2 = KolorDrugi;
    KolorTlaDomyslny = KolorTla;
    KolorOsiDomyslny = KolorOsi;
}

}  // namespace narvoA
