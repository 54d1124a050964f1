#pragma once
// The plot state that several subsystems share (the plane, the graphs, the
// analysis, the demonstrations): what they remember between drawings. The
// clear command and the plot-state reset of the plane bring it back to the
// values here. State that one subsystem alone uses is that subsystem's own.
#include <limits>
#include <string>
#include <vector>

#include "common/kolory.h"
#include "common/tablice.h"
#include "engine/obliczanie.h"

namespace narvoA {

// --- the view (set with the plane's view, read by every plotter) -----------
// The plotting step in x; 0 until the view has been set up.
extern double KrokX;
// Drawing after a redraw: the moving point must be found again.
extern bool PoPrzerysowaniu;
// A file command of the main window is running (the canvas repaint waits).
extern bool PlikWToku;
// The canvas's mouse handlers wait while a file command of the main window
// runs; a statistics demonstration fills the table meanwhile.
extern bool BlokadaMyszy, DemoTabeli;
// Zoom factor of the plane (1 by default, 0.25..32).
extern double SkalaUkladu;

// --- graphs (draw command, plot engines, graph table) ----------------------
constexpr int kMaksPunktowWykresu = 2000;
constexpr int kWierszeTabeliWykresow = 3;
constexpr int kKomorkiWierszaWykresu = 24;
// The drawn graphs kept for redrawing; a row is in use when cell 0 is "jest".
extern std::string TabelaWykresow[kWierszeTabeliWykresow][kKomorkiWierszaWykresu];
// The graph table is being replayed after a view change.
extern bool PrzerysowanieWykresow;
// Samples of the current graphs (point 0..2000 by graph slot 0..1); the
// graphs fill them and the arrow keys of the analysis trace them. A sample
// the plot counted without a value (undefined, excluded, off the R+ view)
// holds kBezWartosci as its y, so no older graph shows through.
inline constexpr double kBezWartosci = std::numeric_limits<double>::quiet_NaN();
extern double PunktyWykresuX[kMaksPunktowWykresu + 1][2];
extern double PunktyWykresuY[kMaksPunktowWykresu + 1][2];
extern int LiczbaPunktowWykresu;
extern int IndeksWykresu, NrWierszaWykresu, LiczbaWzorowPrzeciec;
extern bool JestWykres, DrugiWykres, WzorZWarunkiem, ZawieraInt, ParametrycznaNarysowana;
extern int ProstaPionowa, PionowaPierwsza, CzescCalkowita;
// The form in which the keypad's line was entered: 1 explicit, 2 general, 0
// another key (the parallel and perpendicular tools read it).
extern int TrybProstej;
extern std::string WzorPoprzedni;
// The samples of the last parametric or polar curve (slot 0 of the graphs'
// samples, x in PunktyWykresuY and y in PunktyWykresuX, 0..n-1), and the r
// formula of the last polar curve with x for the angle.
extern int LiczbaPunktowKrzywej;
extern std::string WzorXodT;
// The lines of the "W&zor" message: formulas with their zeros, and the asymptotes.
extern std::string TekstWzoru, TekstAsymptot;
// Set and logic mode: the W= box is in use.
extern bool TrybZbiorow;
extern std::string WarunekDziedziny;

// --- domain analysis -------------------------------------------------------
extern int LiczbaLogarytmow, LiczbaPierwiastkow, LiczbaWykluczonych;
extern std::vector<double> WykluczoneX;
extern std::string PunktyWykluczone, PunktyWykluczoneStare, PunktyGraniczne, WykluczonePierwszy, GranicznePierwszy,
    WykluczoneDrugi, GraniczneDrugi;

// --- analysis of graphs ------------------------------------------------------
extern int StycznaIstnieje, NrPunktuWzoru, LiczbaPunktowWzoru, NrPunktuNaKrzywej;
// The moving point of the arrow keys: angle or parameter, and the secant.
extern double RuchKat, RuchX2, RuchY1, RuchY2;

// --- keys ------------------------------------------------------------------
// A line through the marked point waits for the next key on the canvas.
extern bool ProstaZPunktu;
// An arrow-key move asks for the whole plane again when the key is released.
extern bool PrzerysujPoKlawiszu;
// The point boxes: the last key came without a modifier.
extern bool SkalaK;
// A key was typed into a transformation parameter box.
extern bool ParametryWpisane;

// --- animation and demonstrations -----------------------------------------
extern bool AnimacjaPoczatek;
extern bool AnimacjaWylaczona;
extern double KatAnimacji;
// The step counter of the animation: +1 a Left press, -1 a Right one.
extern int KrokAnimacji;
// Number of the running demonstration, -1 when none; its lesson text number.
extern int NumerDemo, NrLekcji;

// --- the domain boxes --------------------------------------------------------
extern bool DziedzinaOdUstalona;
extern std::string DziedzinaOdStala;
// The interval last applied from the domain boxes.
extern Przedzial DziedzinaZapamietana;

// The entry box that had the focus last: 3 the y= box, 7..9 a definition line.
extern int KodFokusuWzoru;
// The coefficient box of the keypad that last had the focus.
extern int NrPolaWspolczynnika;

// --- the pen ---------------------------------------------------------------
// Pen width of graphs and figures: 1 with the thin-line option, else GruboscLinii.
extern float GruboscPiora;
// Grid style: dotted lines (true) or dots; toggled by F11.
extern bool SiatkaLiniami;

}  // namespace narvoA
