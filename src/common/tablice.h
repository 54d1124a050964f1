#pragma once
// The lookup tables and program-wide defaults that the main window fills once
// at load: exact trigonometric values, the symbolic constants that print
// results by name, the default coefficient texts of the curve families, the
// formula keywords and the verdict texts. Texts are Windows-1250 strings.
#include <array>
#include <string>

#include "common/stan_okna.h"

namespace narvoA {

// Exact values of sin, cos, tg, ctg (function 0..3) at k * pi / 12 (k 0..24):
// an exact text, "#" where undefined, else the value to six decimals.
extern std::string TablicaTryg[4][25];

// "!"-separated lists of rounded values, and their names at the same place
// (entries 1..20 of e, 1..19 of pi); results equal to a value print by name.
constexpr int kLiczbaStalychE = 20;
constexpr int kLiczbaStalychPi = 19;
extern std::string ListaStalychE;
extern std::string ListaStalychPi;
extern std::array<std::string, 51> NazwyStalychE;
extern std::array<std::string, 51> NazwyStalychPi;

// Coefficient texts typed for each keypad family, conic and general form:
// (family 0..16, slot a, b, c, d, r) and (form 0..2, slot 0..2).
extern std::string TekstyWspolczynnikow[17][5];
extern std::string TekstyWspOgolnych[3][3];
// Parameter texts of the transformation boxes (transformation 0..5, row 0..4).
extern std::string ParametryPrzek[6][5];
// Remembered texts of the entry boxes per mode (0 point, 1 vector, 2 parametric).
extern std::string TekstyXY[3][2];

// The x and y variable names; x is always "x".
extern std::string Zmienna;
extern std::string ZmiennaY;

// The plotting interval of the x axis.
struct Przedzial {
    double Lewy = -4;
    double Prawy = 4;
};
extern Przedzial DziedzinaRysowania;
// The interval handed to the equation-solving window.
extern Przedzial PrzedzialRownania;
extern double ZakresOsi;
extern double MnoznikZakresu;
extern int KrokiNaJednostke;
// The pen mode of inverted drawing (7: XOR pen).
extern int TrybXor;

// The words the program itself writes into formulas and labels.
extern std::string SlowoPrawda, SlowoFalsz, SlowoI, SlowoLub, SlowoJesli, SlowoTo, SlowoNie, SlowoDla;
// Verdicts of the graded exercises and the next-task caption.
extern std::string OcenaDobrze, OcenaPopraw, OcenaBlad, NapisDalej;
// ":" in Polish, the division sign (247) in English.
extern std::string ZnakDzielenia;
// Captions of the calculator's degree / radian key, long and short.
extern std::string NapisStopnie, NapisRadiany, NapisStopnieKrotki, NapisRadianyKrotki;

// Fills every table and default above and the main window's state `stan`.
// `separator` is the desktop locale's decimal separator ("," or "."); it
// becomes SeparatorDziesietny before any number is turned into text.
void InicjujTablice(StanOknaGlownego& stan, const std::string& separator);

// The three verdicts of the graded exercises for Jezyk.
void UstawOceny();

// The language-dependent shared texts: keywords, NapisDalej, verdicts and
// ZnakDzielenia for Jezyk (1 Polish, any other value English).
void UstawTekstyWspolne();

}  // namespace narvoA
