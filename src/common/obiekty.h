#pragma once
// The geometric objects stored on the plane: records, their fixed-capacity
// lists with counters, and the construction state that the clear command and
// the plot-state reset bring back. Only the fields that the plane's routines
// touch so far are here; the geometry toolbox adds its own.
#include <array>
#include <string>
#include <vector>

#include "common/kolory.h"

namespace narvoA {

// Fields in the order the vector drawing file keeps them.
struct Odcinek {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Kolor kolor = 0;
    int styl = 0;
    // The ends of other segments lying on this one: where (0..1 from the
    // first end), which segment (the list ends at the first -1), which end.
    float przyw_polozenie[10] = {};
    int przyw_odc[10] = {};
    int przyw_koniec[10] = {};
    // -1 while the first end is dragged, 0 while the second is.
    int chwyt_poczatek = 0;
    std::string litera1, litera2;
    // Per end: the circle whose rim it lies on (-1 none), its place there,
    // a second circle, and whether it is the first common point of the two.
    int okrag1[2] = {};
    float okrag_sin[2] = {};
    float okrag_cos[2] = {};
    int okrag2[2] = {};
    int pkt_wspolny1[2] = {};
};

struct Okrag {
    float sx = 0, sy = 0, r = 0, aspekt = 1;
    int wypelnienie = 1, styl = 0;
    Kolor kolor = 0;
    std::string nazwa;
};

// A line with slope a through (x2, y2); vertical when x1 = x2.
struct Prosta {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, a = 0;
    int styl = 0;
    Kolor kolor = 0;
};

// A labelled point; the plain dots use its first four fields.
struct Punkt {
    float x = 0, y = 0;
    Kolor kolor = 0;
    int grubosc = 1;
    std::string nazwa;
    // The segments it lies on (-1 none) and its place along the first.
    int odc1 = 0;
    float polozenie = 0;
    int odc2 = 0;
    // Its place on circles, as for a segment end.
    int okrag1 = 0;
    float okrag_sin = 0, okrag_cos = 0;
    int okrag2 = 0;
    int pkt_wspolny1 = 0;
};

struct Wektor {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Kolor kolor = 0;
    int styl = 0;
};

struct PunktPomocniczy {
    float x = 0, y = 0;
};

// Capacities: the highest index of each list.
constexpr int kMaksOdcinkow = 100;
constexpr int kMaksOkregow = 50;
constexpr int kMaksProstych = 300;
constexpr int kMaksWektorow = 300;
constexpr int kMaksPunktowPomocniczych = 300;
constexpr int kMaksPunktow = 255;

extern std::array<Odcinek, kMaksOdcinkow + 1> Odcinki, OdcinkiObrazu;
extern std::array<Okrag, kMaksOkregow + 1> Okregi;
extern std::array<Prosta, kMaksProstych + 1> Proste;
extern std::array<Wektor, kMaksWektorow + 1> WektorySkladowe;
extern std::array<PunktPomocniczy, kMaksPunktowPomocniczych + 1> PunktyPomocnicze;
extern std::array<Punkt, kMaksPunktow + 1> Punkty, Kropki;
// The clicks of a triangle under construction (point 0..2, x / y).
extern float PunktyTrojkata[3][2];
// Polygons, their data and sides, and the sides of the Pythagoras figure.
extern std::vector<std::string> WielokatyRownania;
extern std::vector<double> WielokatyDane, WielokatyBoki, BokiPitagorasa;

// The lookups of the lettered objects and the free letters.
extern std::string SpisOdcinkow, SpisOkregow, SpisPunktow;
extern std::string PulaLiter;
constexpr const char* kWszystkieLitery = "abcdefghijklmnopqrstuvwxyz";

// Counters (the next free index) and selections (-1: none).
extern int LiczbaOdcinkow, LiczbaOkregow, LiczbaProstych, LiczbaPunktow, LiczbaKropek,
    LiczbaPunktowPomocniczych, LiczbaWektorow, LiczbaWektorowSkladowych, PierwszyWektorSerii,
    KrokWektoraEsc, LiczbaWielokatow, LiczbaBokow, LiczbaPunktowTrojkata, LiczbaChwyconychOdc,
    LiczbaPrzesuwanychOkr, LiczbaZmienianychOkr;
extern int OdcinekWybrany, PunktWybrany, ProstaWybrana;

// Construction state of the toolbox and the transformations.
extern int OkragWielokata, FiguraDomknieta, FiguraZamknieta, JestPitagoras, WielokatForemny,
    PoPowinowactwie, LicznikSymetriiOsiowych, LicznikSymetriiSrodkowych, SrodekZKlikniecia,
    LicznikPrzesuniec, ZrodloPunktu, KatDwaBoki, WykonanePrzek, WybranePrzek, TrybRownoleglosci,
    ZmianaObiektow;
extern float PromienWielokata, PoczatekX, PoczatekY;
// The midpoint of the last stroke.
extern float SrodekX, SrodekY;
extern double KatObrotu;
extern bool JestObraz;
extern double OdcinekX1, OdcinekY1, OdcinekX2, OdcinekY2;
// The last press on the canvas, and the point the parallel and perpendicular
// tools draw through.
extern double KlikX, KlikY;
extern float PunktBazowyX, PunktBazowyY;
// The centre y of the last circle (its x and radius are kept with the zeros).
extern float OkragY;
// The marked point, the end of the last stroke, and the parameters of the
// current transformation (a line a·x + b·y + c = 0 or a vector (a, b)).
extern double ZaznaczonyX, ZaznaczonyY, KoniecX, KoniecY;
extern double ParamPrzekA, ParamPrzekB, ParamPrzekC;
// 1 right after the mouse drew a stroke (a circle of an equation then takes
// it as its radius).
extern int RuchMyszy;
// The active construction tool.
extern bool NarzedzieOdcinek, NarzedzieOkrag, NarzedziePunkt;
extern int NarzedzieProsta;
// Grid style: dotted lines (true) or dots; toggled by F11.
extern bool SiatkaLiniami;
// Colour of click dots, connectors and auxiliary lines.
extern Kolor KolorPomocniczy;

}  // namespace narvoA
