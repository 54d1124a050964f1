/*
 * Defines the shared plot globals and the two resets, which only set fields and draw nothing.
 */
#include "graphs/stan_wykresu.h"

namespace narvoA {

double WartoscPolaWpisu = 0;
std::string DefinicjeZnormalizowane[3];
bool OknoTekstuWidoczne = false;

void StanWykresu::ZerujRysunek()
{
    SkokiCalkowite = false;
    WzorOstatni.clear();
    WzorFunkcji.clear();
    WzorOpisWykresu.clear();
    BladDanej = 0;
    PromienKolekZapisany = 0;
    OkragPierwszy = OkragDrugi = 0;
    WykresPrzesuniety = RysujPonownie = WykresNarysowany = false;
    // Touches just the rows used since the last clearing, not the whole array.
    PunktyWykresuTekst.Wyczysc();
    PunktyWTabeli = 0;
}

void StanWykresu::ZerujCzyszczeniem()
{
    ZbiorUciety = false;
}

}  // namespace narvoA
