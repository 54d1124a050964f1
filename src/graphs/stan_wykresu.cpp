#include "graphs/stan_wykresu.h"

namespace narvoA {

std::string TekstRownania;
std::string WzorZbioru;
bool WykresRownosc = false;
int KodFokusuWzoru = 0;
int NrLiniiDefinicji = 0;
int NrWzorca = 0;
bool LiniowaOgolna = false, KwadratowaOgolna = false;
double ParA = 0, ParB = 0, ParC = 0, ParD = 0;
float PromienKolek = 0;
bool AnalizaWToku = false;
int BladWspolczynnika = 0;
std::string TekstOstatniegoWpisu;
double WartoscPolaWpisu = 0;
std::string DefinicjeZnormalizowane[3];
bool OknoTekstuWidoczne = false;

}  // namespace narvoA
