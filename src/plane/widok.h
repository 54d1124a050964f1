#pragma once
// The arithmetic of the view onto the plane: the visible rectangle held in
// four-decimal fixed point, its defaults, zoom, shift and recentring, and the
// tick and grid positions of the axes. No widget is needed here, so every
// rule can be checked on its own.
#include <string>
#include <vector>

#include "engine/liczby.h"

namespace narvoA {

// A point of the plane in four-decimal fixed point.
struct PunktCy {
    Waluta x;
    Waluta y;
};

// The view: lg is the top-left corner (smallest x, largest y), pd the
// bottom-right one; JednNaTwip the plane units per twip of the canvas.
struct Widok {
    PunktCy lg;
    PunktCy pd;
    PunktCy JednNaTwip;
};

// The zoom limits: 32 and 0.25.
constexpr double kSkalaNajwieksza = 32;
constexpr double kSkalaNajmniejsza = 0.25;
bool MoznaPomniejszyc(double skala);  // zoom out: the view covers twice the plane
bool MoznaPowiekszyc(double skala);

// x from -zakres to zakres, y symmetric in the proportion of the canvas.
void WidokR(Widok& w, double zakresOsi, double wysokoscDoSzerokosci);
// The first quadrant with a margin: x -0.5..7.5, y -0.5..5.5, times
// skala * mnoznik.
void WidokRPlus(Widok& w, double skala, double mnoznik);
// JednNaTwip.x from the width of the canvas; y a copy of it when obie.
void PrzeliczJednostki(Widok& w, double szerokoscPolaTwipy, bool obie);

// Zoom out: corners doubled exactly; zoom in: halved and rounded to four
// decimals. Only the x edges in the universal system (tylkoX).
void PodwojWidok(Widok& w, bool tylkoX);
void PolowWidok(Widok& w, bool tylkoX);

// The shift snapped to the plotting grid: the greatest multiple of
// 1 / (liczbaKrokow / (2 * zakresOsi)) not above dx, to two decimals.
double PrzyciagnijPrzesuniecie(double dx, int liczbaKrokow, double zakresOsi);
// The point (dx, dy) becomes the origin; y stays in the universal system.
void PrzesunWidok(Widok& w, double dx, double dy, bool tylkoX);
// Recentred on the origin keeping the size (x only when tylkoX).
void WycentrujWidok(Widok& w, bool tylkoX);

// The y range of the view contains 0 (an edge at 0 counts), and the x range.
bool WidacOsX(const Widok& w);
bool WidacOsY(const Widok& w);

// The first tick: the start rounded toward zero to a multiple of the step,
// computed on hundredths as whole numbers.
double PierwszaKreska(double poczatek, double krok);
// The tick positions from the first one while they do not pass koniec, by
// repeated single-precision addition; at least one.
std::vector<float> Kreski(double pierwsza, double krok, double koniec);
// The text of a tick's number: the value rounded to `cyfry` decimals.
std::string OpisKreski(float t, int cyfry);

// The y step of the universal system's ticks for a view from dol to gora.
double KrokUniwersalnyY(double gora, double dol);
// Its ticks: 0, h, 2h, ... up to gora, then 0, -h, ... down to dol.
std::vector<float> KreskiUniwersalneY(double gora, double dol, double h);

// The grid is drawn when prog > skala > 0.25 (prog 8 / mnoznik, or 8).
bool SiatkaWidoczna(double skala, double prog);

}  // namespace narvoA
