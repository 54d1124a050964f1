#pragma once
// The arithmetic of the transformations panel without a widget: the six
// maps of the plane, what they do to a circle or an ellipse, the rotation
// angle, the parameter texts as the boxes show them, the degrees/radians
// switch, the single transformation that a pair of them makes, and the
// columns of the vertex table.
#include <optional>
#include <string>
#include <vector>

#include "common/obiekty.h"
#include "geometry/figury.h"
#include "geometry/wektory.h"

namespace narvoA {

// The transformation numbers, which are also the indices of their keys.
namespace przek {
constexpr int Przesuniecie = 0;
constexpr int SymetriaOsiowa = 1;
constexpr int SymetriaSrodkowa = 2;
constexpr int Obrot = 3;
constexpr int Jednokladnosc = 4;
constexpr int Powinowactwo = 5;
constexpr int Liczba = 6;
}  // namespace przek

// Every one of the six is affine: x' = a11·x + a12·y + tx, y' = a21·x + a22·y + ty.
struct Mapa {
    double a11 = 1, a12 = 0, a21 = 0, a22 = 1, tx = 0, ty = 0;
    Pkt operator()(double x, double y) const { return {a11 * x + a12 * y + tx, a21 * x + a22 * y + ty}; }
};

Mapa MapaPrzesuniecia(double vx, double vy);
// The reflection in a·x + b·y = c, turned through 2·atan(a/b) about the foot
// of the perpendicular from the origin (π when b = 0); a and b not both 0.
Mapa MapaSymetriiOsiowej(double a, double b, double c);
Mapa MapaObrotu(double sx, double sy, double kat);
Mapa MapaJednokladnosci(double sx, double sy, double k);
// To the x axis: (x, k·y).
Mapa MapaPowinowactwa(double k);

// The image of a circle or an ellipse by transformation t with the map m and
// scale k (homothety and affinity): the centre mapped, the radius scaled by
// |k| for a homothety; an affinity scales the vertical half-axis, and the
// longer half-axis stays the radius. Fill, style, colour and name are kept.
Okrag ObrazOkregu(int t, const Okrag& c, const Mapa& m, double k);

// The rotation angle in radians: the typed value in radians or degrees,
// brought into (-2π, 2π) with its sign kept.
double KatObrotu(double wartosc, bool radiany);

// A stored parameter as its box shows it: a number rounded to 2 places,
// unless it has more than 6 decimals; a formula as stored. The number may be
// written with "." or with the locale's separator.
std::string TekstPola(const std::string& zapisany);

// The degrees/radians switch of an angle w: the text stored for the angle
// and the text its box shows.
struct TekstyKata {
    std::string zapisany, pole;
};
// pi/(180/|w|): "pi/2" for 90, "-pi/4" for -45, "0" in the box for 0.
TekstyKata KatNaRadiany(double w);
TekstyKata KatNaStopnie(double w);

// A line a·x + b·y = c as the composition keeps it.
struct Os {
    float a = 0, b = 0, c = 0;
};
// Two axial symmetries in a row: the common point of the axes (none when
// they are parallel) and the angle text of the rotation that carries the
// image back ("pi" for perpendicular axes), all in single precision.
struct ZlozenieOsi {
    std::optional<Pkt> srodek;
    std::string kat;
};
ZlozenieOsi ZlozOsie(const Os& os0, const Os& os1);
// The vector from `do_` back to `z`, each component rounded to 6 places, as
// two texts.
TekstyWektora WektorPowrotu(float zX, float zY, float doX, float doY);

// A segment whose two ends are one point (compared exactly).
inline bool JedenPunkt(const Odcinek& d)
{
    return d.x1 == d.x2 && d.y1 == d.y2;
}

// The dotted connectors between figure segment f and its image g under
// transformation t, in drawing order: matching ends joined, or for the
// rotation and the homothety the ends joined to the centre c, for the
// affinity the ends dropped to the x axis (scale k).
std::vector<OdcinekFigury> LacznikiObrazu(int t, const Odcinek& f, const Odcinek& g, Pkt c, double k);

// The vertex table: for each vertex its figure point and then its image
// point, then an empty column; a polygon's first vertex is not repeated at
// its end. Each entry is one column; none is an empty column.
std::vector<std::optional<Pkt>> KolumnyWierzcholkow(const Obiekty& o);

}  // namespace narvoA
