#pragma once
// Program-wide colours as Windows colour values 0x00BBGGRR, and the font
// faces and sizes that every window draws with.
#include <cstdint>
#include <string>

namespace narvoA {

using Kolor = std::uint32_t;
constexpr Kolor RGB(int r, int g, int b)
{
    return static_cast<Kolor>(r) | (static_cast<Kolor>(g) << 8) | (static_cast<Kolor>(b) << 16);
}

extern Kolor KolorRysowania;  // pen of the figures
extern Kolor KolorTla;        // background of the canvas
extern Kolor KolorDrugi;      // second pen
extern Kolor KolorOsi;        // axes
extern Kolor KolorPolaczen;   // connecting lines
extern Kolor KolorTlaPol;     // background of the edit boxes
extern Kolor KolorTekstuPol;  // text of the edit boxes
extern Kolor KolorWykresu1, KolorWykresu2;
// What the clear command restores.
extern Kolor KolorTlaDomyslny, KolorOsiDomyslny;

// The design colours of the main window that the load copies.
constexpr Kolor kKolorOsiProjektu = RGB(128, 0, 128);
constexpr Kolor kKolorTlaPolProjektu = RGB(192, 255, 255);
constexpr Kolor kKolorTekstuPolProjektu = RGB(0, 0, 128);
constexpr Kolor kKolorPaneli = RGB(255, 224, 192);

// Sets every colour above to its default.
void UstawKoloryDomyslne();

// Font faces and the five sizes (points).
extern std::string CzcionkaWzorow, CzcionkaLiter, CzcionkaTekstu;
extern float RozmiarMini, RozmiarSredni, RozmiarMaly, RozmiarDuzy, RozmiarWielki;

// The hidden information text shown on Ctrl + right click.
extern std::string TekstUkryty;

}  // namespace narvoA
