/*
 * Gives the shared plot state its storage and its start values. These are plain globals, so what a
 * plotter writes is what the analysis and the demonstrations read next, and a reset has to assign
 * the start values again one by one.
 */
#include "common/stan_rysunku.h"

#include "common/rodzaje.h"

namespace narvoA {

double KrokX = 0;
bool PoPrzerysowaniu = false;
bool PlikWToku = false;
bool BlokadaMyszy = false, DemoTabeli = false;
double SkalaUkladu = 1;

std::string TabelaWykresow[kWierszeTabeliWykresow][kKomorkiWierszaWykresu];
bool PrzerysowanieWykresow = false;
// The extra element makes index 2000 valid. Both arrays start as zeros, not as kBezWartosci, so
// the point count has to bound what is read.
double PunktyWykresuX[kMaksPunktowWykresu + 1][2];
double PunktyWykresuY[kMaksPunktowWykresu + 1][2];
int LiczbaPunktowWykresu = 0;
// -1 is below the first valid index 0, so the two indices must be set before they address a table.
int IndeksWykresu = -1, NrWierszaWykresu = -1, LiczbaWzorowPrzeciec = 1;
bool JestWykres = false, DrugiWykres = false, WzorZWarunkiem = false, ZawieraInt = false,
     ParametrycznaNarysowana = false;
int ProstaPionowa = 0, PionowaPierwsza = 0, CzescCalkowita = 0;
int TrybProstej = 0;
std::string WzorPoprzedni;
std::string TekstWzoru, TekstAsymptot;
bool TrybZbiorow = false;
std::string WarunekDziedziny;

int LiczbaLogarytmow = 0, LiczbaPierwiastkow = 0, LiczbaWykluczonych = 0;
std::vector<double> WykluczoneX;
std::string PunktyWykluczone, PunktyWykluczoneStare, PunktyGraniczne, WykluczonePierwszy, GranicznePierwszy,
    WykluczoneDrugi, GraniczneDrugi;

int StycznaIstnieje = 0, NrPunktuWzoru = 0, LiczbaPunktowWzoru = 0, NrPunktuNaKrzywej = 0;
int LiczbaPunktowKrzywej = 0;
std::string WzorXodT;
double RuchKat = 0, RuchX2 = 0, RuchY1 = 0, RuchY2 = 0;

bool ProstaZPunktu = false;
bool PrzerysujPoKlawiszu = false;
bool SkalaK = false;
bool ParametryWpisane = false;

bool AnimacjaPoczatek = false;
bool AnimacjaWylaczona = false;
double KatAnimacji = 0;
int KrokAnimacji = 0;
int NumerDemo = demo::Brak, NrLekcji = 0;

bool DziedzinaOdUstalona = false;
std::string DziedzinaOdStala;
// Starts as -4..4 through the member defaults of Przedzial, not as an empty interval.
Przedzial DziedzinaZapamietana;

int KodFokusuWzoru = 0;
int NrPolaWspolczynnika = 0;

float GruboscPiora = 1;
bool SiatkaLiniami = false;

}  // namespace narvoA
