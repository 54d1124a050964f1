#pragma once
// The texts of the keypad families: each builder writes the displayed
// equation of its family (y=2,000000x-1,000000 before the display rounding)
// from already evaluated coefficients. The builders of the line also store
// the drawn line in the line list and set the direction of the vector tool,
// which the line tools and the vector file read.
//
// Coefficients are written with six decimals and the locale's separator; a
// factor 1 is left out, -1 is written "-", a zero term is left out.
#include <string>

#include "common/stan_okna.h"

namespace narvoA {

class Obiekty;

// What the builders read of the window besides their coefficients: the
// options "abs", "int", "C" and "f.od." (Check 0, 2, 4, 1), the view corners
// and the dash style of the line box `styl`; the direction of the current
// line goes to the window state, a stored line to the object store.
struct KontekstWzorow {
    StanOknaGlownego& stan;
    Obiekty& obiekty;
    bool Abs = false;
    bool Int = false;
    bool Calkowite = false;
    bool Odwrotna = false;
    double LgX = -4, LgY = 4, PdX = 4, PdY = -4;
    int Styl = 0;
};

// The sentence of the builders of families 1, 2 and 4 when there is no
// inverse (Polish in both languages), and the one of the trigonometric
// inverses by the language.
extern const char* const kBrakOdwrotnej;
std::string BrakOdwrotnejTrygonometrycznej();
// Whether a builder's text is one of those sentences, in either language.
bool BrakOdwrotnej(const std::string& tekst);

// v with exactly six decimals, the locale's separator and a leading minus.
std::string SzescMiejsc(double v);
// v rounded to `cyfry` decimals in its shortest form (2 gives "2", 1/3 to
// two places "0,33"); the separator is the locale's.
std::string KrotkaLiczba(double v, int cyfry);

void WzorKlawisza1(double a, double b, double c, std::string& tekst, const std::string& x, KontekstWzorow& k);
void WzorKlawisza1Odwr(double a, double b, std::string& tekst, const std::string& x, KontekstWzorow& k);
void WzorKlawisza2(double a, double p, double q, std::string& tekst, const std::string& x);
void WzorKlawisza2Odwr(double a, double p, double q, std::string& tekst, const std::string& x);
void WzorKlawisza3(double a, double b, double c, double d, std::string& tekst, const std::string& x);
void WzorKlawisza4(double a, double n, std::string& tekst, const std::string& x);
void WzorKlawisza4Odwr(double a, double n, std::string& tekst, const std::string& x);
// nazwa: "sin(", "cos(", "tg(" or "ctg(".
void WzorKlawisza7do10(double a, double p, double q, double r, const std::string& nazwa, std::string& tekst,
                       const std::string& x);
// nazwa: "arc sin", "arc cos", "arc tg" or "arc ctg". Without an inverse the
// text is the sentence by the language, also shown in a message box.
void WzorKlawisza7do10Odwr(double a, double p, double q, double r, const std::string& nazwa, std::string& tekst);
// The general forms: kind 1 the line A·x + B·y + C = 0 (stored in the line
// list unless "C" is ticked), kind 2 the quadratic y = A·x² + B·x + C.
void WzorOgolnyTekst(int rodzaj, double A, double B, double C, std::string& tekst, const std::string& x,
                     KontekstWzorow& k);

// Appends a line to the line list unless it is full (the drawing is shown
// all the same); a stored line ends the image of the last transformation.
bool ZapiszProsta(Obiekty& obiekty, float x1, float y1, float x2, float y2, float a, int styl);

}  // namespace narvoA
