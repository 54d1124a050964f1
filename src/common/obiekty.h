#pragma once
// The store of the geometric objects on the plane: records, their
// fixed-capacity lists with counters, and the construction state that the
// clear command and the plot-state reset bring back. The geometry owns one;
// the plane's canvas keys and the graphs add points, circles and lines to it
// through their views. The letters, the segment creator, the redraw and the
// deletion are the geometry's (src/geometry/).
#include <array>
#include <string>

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

// A filled polygon as the area key stored it, to hatch it again: its sides
// from 1 in hatch order, the fill keys raised when it was stored, the dotted
// option and the colour, and whether it was completed from two sides or is
// the rectangle of two axis-parallel sides.
constexpr int kMaksWielokatow = 30;
constexpr int kMaksBokowWielokata = 50;
struct BokWielokata {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct Wielokat {
    bool wypel0Podniesiony = true, wypel1Podniesiony = true;
    int liczbaBokow = 0, styl = 0;
    Kolor kolor = 0;
    bool czworokat = false, prostokat = false;
    std::array<BokWielokata, kMaksBokowWielokata + 1> boki{};
};

// Capacities: the highest index of each list.
constexpr int kMaksOdcinkow = 100;
constexpr int kMaksBokow = 100;
constexpr int kMaksOkregow = 50;
constexpr int kMaksProstych = 300;
constexpr int kMaksWektorow = 300;
constexpr int kMaksPunktowPomocniczych = 300;
constexpr int kMaksPunktow = 255;
// The grab and selection lists are used from 1.
constexpr int kMaksChwyconych = 30;
// Attachment slots of a segment.
constexpr int kMaksPrzywiazanych = 10;
constexpr const char* kWszystkieLitery = "abcdefghijklmnopqrstuvwxyz";

class Obiekty {
public:
    // The next free record of a list, counted in; nullptr when the list is
    // full. The record keeps what it held: the caller sets every field it uses.
    Okrag* NowyOkrag();
    Prosta* NowaProsta();
    Punkt* NowaKropka();
    Punkt* NowyPunkt();
    Wektor* NowyWektor();
    PunktPomocniczy* NowyPunktPomocniczy();
    // Appends to a grab list (OdcinkiChwycone, OkregiZmieniane,
    // OkregiPrzesuwane, used from 1); false, and nothing counted, when full.
    static bool Dopisz(std::array<int, kMaksChwyconych + 1>& lista, int& liczba, int indeks);

    // The clear command: the lettered points, segments and circles go, and
    // the letters come back.
    void Zeruj();
    // The plot-state reset: the counters, selections, figures, vectors and
    // the construction state; the last segment's first end moves to its second.
    void ZerujKonstrukcje();
    // A fresh universal plane forgets the dots, help points and lines; with
    // its axes shown also the triangle and the figure under construction.
    void ZapomnijPomocnicze(bool zFigura);

    std::array<Odcinek, kMaksOdcinkow + 1> Odcinki, OdcinkiObrazu;
    std::array<Okrag, kMaksOkregow + 1> Okregi, OkregiObrazu;
    std::array<Prosta, kMaksProstych + 1> Proste, ProsteObrazu;
    std::array<Wektor, kMaksWektorow + 1> Wektory, WektorySkladowe;
    std::array<PunktPomocniczy, kMaksPunktowPomocniczych + 1> PunktyPomocnicze;
    std::array<Punkt, kMaksPunktow + 1> Punkty, Kropki;
    // The clicks of a triangle under construction (point 0..2, x / y).
    float PunktyTrojkata[3][2] = {};
    // The figure being drawn stroke by stroke: its sides from 1 (ends only)
    // and their working copy for hatching; the bisector of the last angle.
    std::array<Odcinek, kMaksBokow + 1> BokiFigury, BokiFiguryPom;
    Odcinek Dwusieczna;
    // The side with the highest first end, the one with the leftmost first
    // end, and the second side as stroked (x1, y1, x2, y2 from 1).
    float GornyBokX1 = 0, GornyBokY1 = 0, GornyBokX2 = 0, GornyBokY2 = 0;
    float LewyBokX1 = 0, LewyBokY1 = 0, LewyBokX2 = 0, LewyBokY2 = 0;
    float DrugiBok[5] = {};
    // The filled polygons, from 1; the sides of the Pythagoras figure (0 the
    // hypotenuse A-B, 1 A-C, 2 B-C).
    std::array<Wielokat, kMaksWielokatow + 1> Wielokaty{};
    std::array<Odcinek, 6> BokiPitagorasa{};

    // The lookups of the lettered objects and the free letters.
    std::string SpisOdcinkow, SpisOkregow, SpisPunktow;
    std::string PulaLiter = kWszystkieLitery;

    // Counters (the next free index) and selections (-1: none).
    int LiczbaOdcinkow = 0, LiczbaOkregow = 0, LiczbaProstych = 0, LiczbaPunktow = 0, LiczbaKropek = 0,
        LiczbaPunktowPomocniczych = 0, LiczbaWektorow = 0, LiczbaWektorowSkladowych = 0, PierwszyWektorSerii = 0,
        KrokWektoraEsc = 0, LiczbaWielokatow = 0, LiczbaBokow = 0, LiczbaPunktowTrojkata = 0, LiczbaChwyconychOdc = 0,
        LiczbaPrzesuwanychOkr = 0, LiczbaZmienianychOkr = 0;
    int OdcinekWybrany = -1, PunktWybrany = -1, ProstaWybrana = -1;
    // The grab lists, used from 1: segments held by an end (entry 1 is the
    // current segment of the length box and of deletion), circles held by
    // their rim (entry 1 the reference circle, WspolnySrodek -1 for those
    // sharing its centre) and by their centre.
    std::array<int, kMaksChwyconych + 1> OdcinkiChwycone{}, OkregiZmieniane{}, OkregiPrzesuwane{}, WspolnySrodek{};
    // The segment held by its body and the circle held by its top point.
    int OdcinekPrzesuwany = -1, OkragAspekt = -1;
    // Per segment and end (1, 2): the line that end lies on, -1 none.
    int ProstaKonca[kMaksOdcinkow + 1][3] = {};
    // Per segment: -1 once moved in the current pass of the attachment redraw.
    std::array<int, kMaksOdcinkow + 1> OdcinkiPoprawione{};

    // Construction state of the toolbox and the transformations.
    int OkragWielokata = 0, FiguraDomknieta = 0, FiguraZamknieta = 0, JestPitagoras = 0, WielokatForemny = 0,
        PoPowinowactwie = 0, WariantPitagorasa = 0, LicznikSymetriiOsiowych = 0, LicznikSymetriiSrodkowych = 0,
        SrodekZKlikniecia = 0, LicznikPrzesuniec = 0, ZrodloPunktu = 0, KatDwaBoki = 0, WykonanePrzek = -1,
        WybranePrzek = -1, TrybRownoleglosci = 1, ZmianaObiektow = 0;
    float PromienWielokata = 0, PoczatekX = 0, PoczatekY = 0;
    // The right triangles of Ctrl strokes take their angles in turn; the
    // Pythagoras figure was just set up from its built-in triangle.
    int LicznikKataProstego = 0, PitagorasNowy = 0;
    // The four sides were completed from two strokes; the side that a
    // triangle of a side and a point was closed on.
    bool CzworokatDomkniety = false;
    float TrojkatOdc[4] = {};
    // The midpoint of the last stroke.
    float SrodekX = 0, SrodekY = 0;
    double KatObrotu = 0;
    bool JestObraz = false;
    double OdcinekX1 = 0, OdcinekY1 = 0, OdcinekX2 = 0, OdcinekY2 = 0;
    // The last press on the canvas, the last plain press with the segment or
    // circle tool, and the point the parallel and perpendicular tools draw
    // through.
    double KlikX = 0, KlikY = 0;
    float PunktNaciskuX = 0, PunktNaciskuY = 0;
    float PunktBazowyX = 0, PunktBazowyY = 0;
    // The last circle created, moved, resized or picked: its centre and radius.
    float OkragX = 0, OkragY = 0, OkragR = 0;
    // The marked point, the end of the last stroke, and the parameters of the
    // current transformation (a line a·x + b·y + c = 0 or a vector (a, b)).
    double ZaznaczonyX = 0, ZaznaczonyY = 0, KoniecX = 0, KoniecY = 0;
    double ParamPrzekA = 0, ParamPrzekB = 0, ParamPrzekC = 0;
    // 1 right after the mouse drew a stroke (a circle of an equation then
    // takes it as its radius).
    int RuchMyszy = 0;
    // The active construction tool.
    bool NarzedzieOdcinek = false, NarzedzieOkrag = false, NarzedziePunkt = false;
    int NarzedzieProsta = 0;
};

}  // namespace narvoA
