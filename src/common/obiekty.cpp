#include "common/obiekty.h"

namespace narvoA {

std::array<Odcinek, kMaksOdcinkow + 1> Odcinki, OdcinkiObrazu;
std::array<Okrag, kMaksOkregow + 1> Okregi;
std::array<Prosta, kMaksProstych + 1> Proste;
std::array<Wektor, kMaksWektorow + 1> WektorySkladowe;
std::array<PunktPomocniczy, kMaksPunktowPomocniczych + 1> PunktyPomocnicze;
std::array<Punkt, kMaksPunktow + 1> Punkty, Kropki;
float PunktyTrojkata[3][2];
std::vector<std::string> WielokatyRownania;
std::vector<double> WielokatyDane, WielokatyBoki, BokiPitagorasa;

std::string SpisOdcinkow, SpisOkregow, SpisPunktow;
std::string PulaLiter = kWszystkieLitery;

int LiczbaOdcinkow = 0, LiczbaOkregow = 0, LiczbaProstych = 0, LiczbaPunktow = 0, LiczbaKropek = 0,
    LiczbaPunktowPomocniczych = 0, LiczbaWektorow = 0, LiczbaWektorowSkladowych = 0,
    PierwszyWektorSerii = 0, KrokWektoraEsc = 0, LiczbaWielokatow = 0, LiczbaBokow = 0,
    LiczbaPunktowTrojkata = 0, LiczbaChwyconychOdc = 0, LiczbaPrzesuwanychOkr = 0,
    LiczbaZmienianychOkr = 0;
int OdcinekWybrany = -1, PunktWybrany = -1, ProstaWybrana = -1;

int OkragWielokata = 0, FiguraDomknieta = 0, FiguraZamknieta = 0, JestPitagoras = 0,
    WielokatForemny = 0, PoPowinowactwie = 0, LicznikSymetriiOsiowych = 0,
    LicznikSymetriiSrodkowych = 0, SrodekZKlikniecia = 0, LicznikPrzesuniec = 0, ZrodloPunktu = 0,
    KatDwaBoki = 0, WykonanePrzek = -1, WybranePrzek = -1, TrybRownoleglosci = 1,
    ZmianaObiektow = 0;
float PromienWielokata = 0, PoczatekX = 0, PoczatekY = 0;
float SrodekX = 0, SrodekY = 0;
double KatObrotu = 0;
bool JestObraz = false;
double OdcinekX1 = 0, OdcinekY1 = 0, OdcinekX2 = 0, OdcinekY2 = 0;
double KlikX = 0, KlikY = 0;
float PunktBazowyX = 0, PunktBazowyY = 0;
float OkragY = 0;
double ZaznaczonyX = 0, ZaznaczonyY = 0, KoniecX = 0, KoniecY = 0;
double ParamPrzekA = 0, ParamPrzekB = 0, ParamPrzekC = 0;
int RuchMyszy = 0;
bool NarzedzieOdcinek = false, NarzedzieOkrag = false, NarzedziePunkt = false;
int NarzedzieProsta = 0;
bool SiatkaLiniami = false;
Kolor KolorPomocniczy = 0;

}  // namespace narvoA
