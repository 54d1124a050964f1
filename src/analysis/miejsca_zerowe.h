#pragma once
// Zeros and common points of the drawn graphs, and the numbered list of them
// that the "W&zor" menu item shows (TekstWzoru). The plot loops ask
// MiejsceZerowe for the exact zero between two samples of opposite sign; the
// intersection pass scans the difference of two formulas. Plain C++ over the
// formula engine: the callers draw the dots and enable the menu item.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/liczby.h"

namespace narvoA {
class Obiekty;
}

namespace narvoA {

// The intersection points listed last (index 1..NrPunktuWzoru; 0 unused).
constexpr int kMaksPunktowWzoru = 50;
extern float PunktyWzoruX[kMaksPunktowWzoru + 1];
extern float PunktyWzoruY[kMaksPunktowWzoru + 1];
// The x where the last plot loop started; the zero scan starts there.
extern Waluta XStartu;
// The previous plotted point (the intersection scan overwrites its y).
extern float PoprzednieX, PoprzednieY;
// The general-form line drawn second is vertical.
extern int PionowaDruga;
// The option "C" (whole-number arguments): the scan then lists nothing.
extern bool ArgumentyCalkowite;

// The line that starts every entry of the list.
inline constexpr const char* kSeparatorPunktow = "------------------------------\r\n";

// Which result of the main engine a zero search follows: the signed reading
// WynikPosredni (it changes sign where a graph with an absolute value only
// touches the axis) or the value Wynik itself.
enum class Odczyt { Posredni, Wynik };

// Narrows [a, b] in place by false position on the formula the main engine
// compiled last, bisecting where the secant would leave the bracket; x
// receives the zero, which lies in [a, b], and the result is true. With one
// end outside the domain the zero is sought at the domain's end point. With
// no zero to refine (equal values or one sign at both ends, a trial point
// outside the domain) x keeps its value and the result is false.
bool MiejsceZerowe(double& a, double& b, double& x, Odczyt odczyt = Odczyt::Posredni);

// Lists the zeros of wzorRoznicy from XStartu to the end of the plotting
// interval, in steps of 2 * krok: as common points (x and the value of wzor)
// when two graphs are drawn, else as zeros; with more than one formula to
// cross, only across the last circle. Returns how many it listed.
int SzukajMiejscZerowych(std::string& wzorRoznicy, const std::string& wzor, double krok, const Obiekty& obiekty);
// Lists the point of wzor at x (a vertical line crossing a graph); false
// when nothing was listed.
bool DopiszPunktWzoru(const std::string& wzor, double x);
// Lists the points 1..NrPunktuWzoru of the table, numbered from 1 again.
int DopiszPunktyWzoru();

// How a zero is written: |z| to 2 decimals, or the name of the constant of
// that value, with "-" before a negative zero that does not round to 0.
std::string NazwaMiejscaZerowego(double z);
// Appends the zero line "x<k>=<label>" of one graph.
void DopiszMiejsceZerowe(int k, const std::string& nazwa);

// The list after a change of the view: its first line and, from each of the
// next two y= after it, the rest of that line (the formulas of the graph
// table's three rows), without the points, which the redraw lists again.
std::string FormulyTekstuWzoru(const std::string& tekst);

// x in the format 0.00 (two decimals always, the locale's separator).
std::string FormatDwaMiejsca(double x);
// The same text for a plot sample, from its fixed-point units: the plot loops
// look every sample up in the point lists, and printing a double there costs
// more than the sample's evaluation.
std::string FormatDwaMiejsca(Waluta x);
// The point lists of the domain analysis hold entries "+key*x||" (excluded
// points) or "+key*..." (boundary points): key is the plotting grid point at
// or left of the point, in the format 0.00, and x the point itself. The
// tests below read whole fields, so that a zero at 2 is not taken for the
// pole of "+-2,00*-2||", though "2,00" occurs in its text.

// Whether a plot sample is the grid key of an entry.
bool ProbkaNaLiscie(const std::string& lista, Waluta x);
// The same answers for a plot loop, which looks every sample up: the keys
// are read once into the hundredths they stand for, and read again whenever
// the list's text or the separator is not the one read.
class KluczeListy {
public:
    bool Zawiera(const std::string& lista, Waluta x);

private:
    void Wczytaj(const std::string& lista);
    bool wczytane_ = false;
    std::string lista_, separator_;
    std::vector<std::int64_t> setne_;
};
// Whether a point found between samples (a zero, a common point) is the
// exact x of an excluded point, both rounded to `miejsca` places.
bool PunktNaLiscie(const std::string& lista, double x, int miejsca);
// The same over the excluded points of this and of the previous analysis.
bool PunktWykluczony(double x, int miejsca);
// Whether x lies in the plotting interval: a zero beyond it is never listed.
bool WPrzedzialeRysowania(double x);

}  // namespace narvoA
