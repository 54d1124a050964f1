#include "common/stan_rysunku.h"

#include "common/rodzaje.h"

namespace narvoA {

double KrokX = 0;
bool PoPrzerysowaniu = false;
bool PlikWToku = false;

std::string TabelaWykresow[kWierszeTabeliWykresow][kKomorkiWierszaWykresu];
bool PrzerysowanieWykresow = false;
double PunktyWykresuX[kMaksPunktowWykresu + 1][2];
double PunktyWykresuY[kMaksPunktowWykresu + 1][2];
std::string PunktyWykresuTekst[kMaksPunktowWykresu + 1][2];
int LiczbaPunktowWykresu = 0, IndeksWykresu = -1, NrWierszaWykresu = -1, LiczbaWzorowPrzeciec = 1;
bool JestWykres = false, DrugiWykres = false, WykresNarysowany = false, WykresPrzesuniety = false,
     RysujPonownie = false, ParametrycznaNarysowana = false, WzorZWarunkiem = false,
     SkokiCalkowite = false, ZawieraAbs = false, ZawieraInt = false;
int ProstaPionowa = 0, BladDanej = 0, PozycjaRownosci = 0, OkragPierwszy = 0,
    OkragDrugi = 0, PionowaPierwsza = 0, CzescCalkowita = 0, WzorPrzesuniety = 0;
float PromienKolekZapisany = 0;
std::string WzorOstatni, WzorPoprzedni, WzorFunkcji, WzorOpisWykresu, TekstPolaWzoru;
std::string TekstWzoru, TekstAsymptot;
bool ZbiorUciety = false;
bool FunkcjeTrygonometryczne = false;
std::string WarunekDziedziny;

int LiczbaLogarytmow = 0, LiczbaPierwiastkow = 0, LiczbaWykluczonych = 0;
std::vector<double> WykluczoneX;
std::string PunktyWykluczone, PunktyWykluczoneStare, PunktyGraniczne, WykluczonePierwszy,
    GranicznePierwszy, WykluczoneDrugi, GraniczneDrugi;

bool DazyDoPlusNiesk = false, DazyDoMinusNiesk = false;
float GranicaPlusNiesk = 99999, GranicaMinusNiesk = 99999, PasGora = 99999, PasDol = -99999;
int StycznaIstnieje = 0, NrPunktuWzoru = 0, LiczbaPunktowWzoru = 0, NrPunktuNaKrzywej = 0,
    PunktNaKrzywej = 0;
int LiczbaPunktowKrzywej = 0;
std::string WzorXodT;
double RuchKat = 0, RuchX2 = 0, RuchY1 = 0, RuchY2 = 0;
bool OtoczenieAktywne = false;

bool ProstaZPunktu = false;
bool PrzerysujPoKlawiszu = false;
bool SkalaK = false;
bool ParametryWpisane = false;

bool AnimacjaPoczatek = false;
bool AnimacjaWylaczona = false;
double KatAnimacji = 0;
int KrokAnimacji = 0;
float PrzesuniecieOpisu = 0, PrzesuniecieKreskowania = 0;
int NumerDemo = demo::Brak, NrLekcji = 0;
int OkragAspekt = 0;

int LiczbaDanych = 0, KolumnaTabeli = 0, PunktyWTabeli = 0;
float MaksDanych = 0, SkalaDanych = 0;
double PoprzedniPunktTabeliX = 0, PoprzedniPunktTabeliY = 0, PunktTabeliX = 0, PunktTabeliY = 0;

bool DziedzinaOdUstalona = false;
std::string DziedzinaOdStala;
Przedzial DziedzinaZapamietana;

int KodFokusu = 0;
int NrPolaWspolczynnika = 0;

float GruboscPiora = 1;
bool SiatkaLiniami = false;
Kolor KolorPomocniczy = 0;

}  // namespace narvoA
