#pragma once
// The recursive drawings of the recursion window without a widget: the
// Sierpiński triangle, the circles of half radius and the random tree. Each
// waits before every figure through the window, which yields to the event
// queue, so the recursion can be watched and stopped: a wait that says
// false unwinds the whole drawing.
namespace narvoA::fraktale {

class Rysowanie {
public:
    virtual ~Rysowanie() = default;
    // The delay of the slider as it is now (a drawing reads it at every figure).
    virtual double Opoznienie() const = 0;
    // Yields `razy` times; false when the drawing must stop.
    virtual bool Czekaj(int razy) = 0;
    virtual void Punkt(double x, double y) = 0;
    virtual void Linia(double x1, double y1, double x2, double y2) = 0;
    virtual void Okrag(double x, double y, double r) = 0;
};

// A triangle of side a with its top side from (x, y), apex down, and three
// of half the side inside it, while the side is above `min`.
bool RysujTrojkat(Rysowanie& r, double a, double x, double y, double min);

// A circle and four of half its radius through its centre, while the half
// radius is at least `min`.
bool RysujKola(Rysowanie& r, double x, double y, double promien, double min);

// A tree grows upwards from its foot in random branches until they leave
// the region; a branch that wanders downwards would never leave it, so the
// tree also stops at a depth.
struct Drzewo {
    double dlugosc;  // of a branch
    double rozwarcie;
    double lewa, prawa, gora;  // the region: lewa < x < prawa, y > gora
};
inline constexpr int kGlebokoscDrzewa = 14;
bool RysujDrzewo(Rysowanie& r, const Drzewo& d, double x, double y, double kat, int glebokosc = 0);

}  // namespace narvoA::fraktale
