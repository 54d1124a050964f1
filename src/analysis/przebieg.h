#pragma once
// The charts of AnalizaPrzebiegu without a canvas: where a relation in x
// holds (dots or bands on the x axis, its boundary points as filled or open
// circles, the verdict for the formula box), the dot hatching of a condition
// in x and y, and the sign and monotonicity bands built from the samples of
// the graph drawn last. They draw through RysunekPrzebiegu, which the window
// fills with its canvas and the tests with a recorder.
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace narvoA {

class RysunekPrzebiegu {
public:
    // A dot of the given pen width in the chart colour.
    virtual void Kropka(double x, double y, int grubosc) = 0;
    // A boundary point on the x axis: in the set (filled) or not (open).
    virtual void Kolko(double x, bool pelne) = 0;
    // A piece of a band: a rectangle outline of pen width 1.
    virtual void Prostokat(double x1, double y1, double x2, double y2) = 0;

protected:
    ~RysunekPrzebiegu() = default;
};

// The truth chart of a relation in x over the plotting interval.
struct UstawieniaPrawdy {
    double lewy = -4, prawy = 4;
    double krok = 0.04;
    // SkalaUkladu and MnoznikZakresu: the sizes of the bands and the
    // distances of the one-sided tests grow with the zoom.
    double skalaUkladu = 1, mnoznik = 1;
    double krokX = 0.04;
    // A fill key is pressed: bands of rectangles instead of dots.
    bool pasmo = false;
    // The shortest band piece, in units of the zoom, and the band's half height.
    double r0 = 0.06;
    double promienKolek = 0.07;
    // Pen width of the dots.
    int grubosc = 4;
    // Only a relation or statement is marked; a formula with an integer
    // part has its one-sided tests at a tenth of a unit.
    bool relacja = true;
    bool calkowita = false;
    // The points of "<>" and "=" are listed in the W&zor text (not in set
    // mode, not for a statement).
    bool wpisujPunkty = true;
};

// What the scan found: a true point, a false point (both in view), a false
// point at an integer or a true one off the integers (the true set is not
// Z), the same for N; the number of points evaluated; an entry was listed.
struct StanPrawdy {
    bool prawda = false, falsz = false;
    bool nieZ = false, nieN = false;
    int punkty = 0;
    bool wpisano = false;
};

// The chart of the formula wzor (main engine for the scan, the twin engine's
// row 98 for the special points of the domain analysis: root ends, boundary
// points with their relation codes, excluded points).
StanPrawdy WykresPrawdy(const std::string& wzor, const UstawieniaPrawdy& u, RysunekPrzebiegu& r);

// The verdict of a truth chart for the visible formula box: its new text,
// or nothing when it stays; and the out-of-view message.
struct Werdykt {
    std::optional<std::string> pole;
    bool pozaWidokiem = false;
    // Set mode found false points in an inclusion: the focus stays.
    bool bezFokusu = false;
};
struct UstawieniaWerdyktu {
    bool trybZbiorow = false;
    bool relacja = true;
    // The top relation is "=".
    bool rownosc = false;
    // The visible box is the y= box (else the W= box).
    bool poleY = true;
};
// wartosc(x): the relation at x (0 false, anything else true; none undefined).
Werdykt WerdyktPrawdy(const StanPrawdy& s, const std::string& pole, const UstawieniaWerdyktu& u,
                      const std::function<std::optional<double>(double)>& wartosc);

// The hatching of a condition in x and y: a grid of dots where it holds,
// scanned by rows from the bottom of the view to the top.
struct UstawieniaKreskowania {
    double lewy = -4, prawy = 4;
    double dol = -3, gora = 3;
    double skalaUkladu = 1, mnoznik = 1;
    // Option "C": whole-number grid steps.
    bool calkowite = false;
    // All four quadrants shown (else only y >= 0 is hatched).
    bool pelny = true;
    // Added to both coordinates of every dot, so that a second hatching
    // falls between the dots of the first.
    double przesuniecie = 0;
    int grubosc = 2;
};
// The grid step and the first row of the hatching.
double KrokKreskowania(const UstawieniaKreskowania& u);
double PierwszyWiersz(const UstawieniaKreskowania& u);
// Returns the number of points evaluated.
int Kreskowanie(const std::string& wzor, const UstawieniaKreskowania& u, RysunekPrzebiegu& r);

// The sign or monotonicity bands from the samples of the graph drawn last
// (x and y in the plot's order, y NaN where a sample holds no number), each
// sample compared with the one before.
enum class RodzajPasm { Znak, Monotonicznosc };
struct UstawieniaPasm {
    // The plot's step: with step 1 (whole-number arguments) every sample
    // gets its dot.
    double krok = 0.04;
    // The half height of the bands and the zoom (SkalaUkladu * MnoznikZakresu).
    double h = 0.07;
    double skala = 1;
    // The graph holds an integer part (monotonicity: dots only).
    bool czescCalkowita = false;
};
// Returns the number of samples read.
int WykresPasm(RodzajPasm rodzaj, std::span<const double> x, std::span<const double> y, const UstawieniaPasm& u,
               RysunekPrzebiegu& r);

}  // namespace narvoA
