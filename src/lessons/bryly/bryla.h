#pragma once
// The solid of the solids window without a widget: its drawing (every line
// with its style, and the list of lines that segments are fastened to), the
// keys that turn, tilt, raise and shift it, and the look-up of a point on
// its lines. Coordinates are pixels of the solid box, y downwards, without
// the vertical shift of the whole solid.
#include <optional>
#include <vector>

namespace narvoA::bryly {

struct Punkt {
    float x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
};

struct Odcinek {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Punkt p1() const { return {x1, y1}; }
    Punkt p2() const { return {x2, y2}; }
    bool operator==(const Odcinek&) const = default;
};
inline Odcinek Od(Punkt a, Punkt b)
{
    return {a.x, a.y, b.x, b.y};
}

// How many lines the solid's list and the list of marked segments hold.
constexpr int kPojemnoscKrawedzi = 201;

// A segment whose ends are fastened to two lines of the solid: the ends as
// drawn (shift included), the lines' indices, and where on each line the end
// lies as the fraction t of the way from its first point (p1 − (p1 − p2)·t).
struct OdcinekNaBryle {
    Odcinek o;
    int KrawedzPoczatku = 0, KrawedzKonca = 0;
    float UlamekPoczatku = 0, UlamekKonca = 0;
};

// What the drawing depends on.
struct StanBryly {
    double KatBryly = 0;     // turn, radians
    double Nachylenie = 1;   // tilt of the base ellipse
    float Skrocenie = 0;     // how far the lower base is raised
    float Przesuniecie = 0;  // vertical shift, −70..340
};

struct Kreska {
    Odcinek o;
    bool kropkowana = false;  // hidden: dotted, width 1
    bool znaczona = false;    // a marked segment, drawn in the other colour
};

struct RysunekBryly {
    std::vector<Kreska> kreski;  // in drawing order
    std::vector<Punkt> kropki;
    std::vector<Odcinek> krawedzie;  // at most kPojemnoscKrawedzi
    int LiczbaWierzcholkow = 0;      // 0 for a round base
};

// The hidden-edge thresholds of the pyramid and the cone by vertex count.
float ProgUkrycia(int n);

// The vertex count typed in the box: |⌊v⌋|, 0 outside 3..15 (a round base).
int LiczbaWierzcholkowZ(double v);

// The solid in a W × H box, with its marked segments drawn on the lines they
// are fastened to (a segment whose line is missing is left out).
RysunekBryly Rysuj(const StanBryly& s, bool graniastoslup, int n, double W, double H,
                   const std::vector<OdcinekNaBryle>& znaczone);

// Where a box point q (shift included) lies on the lines: the first line in
// index order with d(q', p1) + δ + d(q', p2) − |p1 p2| ≤ tol, q' being q
// without the shift, and its fraction.
struct Naczepienie {
    int krawedz;
    float ulamek;
};
constexpr float kDeltaPrzeciagniecia = 0.1001f, kTolPrzeciagniecia = 2;
constexpr float kDeltaPrzekroju = 1e-8f, kTolPrzekroju = 0.8f;
std::optional<Naczepienie> NaKrawedzi(Punkt q, float przesuniecie, const std::vector<Odcinek>& krawedzie, float delta,
                                      float tol);
// The segment o fastened to the lines when both its ends lie on them.
std::optional<OdcinekNaBryle> Przypnij(const Odcinek& o, float przesuniecie, const std::vector<Odcinek>& krawedzie,
                                       float delta, float tol);

// Keys of the desktop (codes of the key-down events).
enum Klawisz : int {
    kEnter = 13,
    kPageUp = 33,
    kPageDown = 34,
    kEnd = 35,
    kHome = 36,
    kLewo = 37,
    kGora = 38,
    kPrawo = 39,
    kDol = 40,
};
// A key in a drawing box (H the box height); true when it changed the solid
// so that a drawn solid is drawn again. Enter lowers the base without bound.
bool KlawiszPola(StanBryly& s, int KeyCode, double H);
// A key in the vertex-count box: the tilt goes up to 4 and Enter starts the
// view afresh; true when the solid is drawn again.
bool KlawiszLiczby(StanBryly& s, int KeyCode, double H);

}  // namespace narvoA::bryly
