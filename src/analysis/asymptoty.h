#pragma once
// What the plotted polyline of y = f(x) cannot show: the end points of
// pieces cut out by a condition, vertical asymptotes, jumps and holes at the
// excluded points of the domain analysis, the ends of square-root domains,
// and horizontal and oblique asymptotes. The passes read the lists of the
// domain analysis, evaluate the formula with the engines and draw through
// RysunekAsymptot, so that they run without a window too; the equations go
// to TekstAsymptot, the limits to GraniceAsymptot.
#include <string>

namespace narvoA {

// What the passes leave for the limit tool: an open end circle was drawn at
// an excluded point, and the limits at plus and minus infinity (99999: none).
// The analysis owns one; the passes begin by resetting it.
struct GraniceAsymptot {
    bool KolkoKonca = false;
    float GranicaPlusNiesk = 99999, GranicaMinusNiesk = 99999;
    void Zeruj() { *this = GraniceAsymptot{}; }
};

// What the passes draw; the window draws on its canvas, tests record.
class RysunekAsymptot {
public:
    virtual ~RysunekAsymptot() = default;
    // An end circle: filled (the point belongs to the graph) or open.
    virtual void Kolko(double x, double y, bool pelne) = 0;
    // The dotted asymptote line over a background stroke that erases the
    // plotted connection under it (vertical ones from the top to the bottom).
    virtual void Asymptota(double x1, double y1, double x2, double y2) = 0;
    // The end dot of a square-root domain and the segment to the next sample.
    virtual void Kropka(double x, double y) = 0;
    virtual void Odcinek(double x1, double y1, double x2, double y2) = 0;
    // A constant's name printed beside a horizontal asymptote.
    virtual void Napis(double x, double y, const std::string& tekst) = 0;
};

struct WidokAsymptot {
    double lgx = -4, lgy = 3, pdx = 4, pdy = -3;  // the view's corners
    bool calkowite = false;                       // option "C": whole-number arguments
    int czescCalkowita = 0;                       // CzescCalkowita
};

// The rows of the twin engine the passes use: the condition of the pieces,
// the formula itself, and the slope and remainder of an oblique asymptote.
constexpr int kWierszWarunku = 95, kWierszWzoru = 96, kWierszReszty = 97;

// The three passes after the guards, in their order; the caller has reset
// g. krok is the plotting step.
void KonceCzesci(const std::string& wzor, RysunekAsymptot& r);
void AsymptotyPionowe(const std::string& wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r,
                      GraniceAsymptot& g);
void KoncePierwiastkowFormuly(const std::string& wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r);
void AsymptotyUkosne(const std::string& wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r,
                     GraniceAsymptot& g);

// The whole routine without the canvas set-up: guards, the passes, and
// WzorBiezacy back as it came; a copy, since the caller often hands in
// WzorBiezacy itself.
void PoliczAsymptoty(std::string wzor, double krok, const WidokAsymptot& w, RysunekAsymptot& r,
                     GraniceAsymptot& g);

// How an asymptote's number is written: |v| to two decimals, or the name of
// the pi or e constant of that value, with "-" for a negative v.
std::string PostacSymboliczna(double v);
// A number written into a helper formula as the engine reads it back: 14
// decimals without the trailing zeros, "." as the point, "0" for minus zero.
std::string LiczbaDoWzoru(double v);
// Appends "line" + CR to TekstAsymptot unless it is there; the header first.
void DopiszAsymptote(const std::string& linia);
void NaglowekAsymptot();

}  // namespace narvoA
