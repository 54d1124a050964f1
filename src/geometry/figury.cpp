/*
 * Turns the ends of strokes into the corners, centres and radii of figures by coordinate
 * arithmetic alone, without drawing or touching the store of objects. The public functions do not
 * call one another; they share small helpers for distance, step rounding and comparison at two
 * decimals. The one value kept between calls is the right triangle's counter, which the caller
 * owns. A degenerate triangle gives an empty optional and fewer than three sides an empty vector,
 * so callers check before use.
 */
#include "geometry/figury.h"

#include <cmath>
#include <numbers>

namespace narvoA {

namespace {

constexpr double kPi = std::numbers::pi;

double Odleglosc(Pkt a, Pkt b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The distance of p from the line through a in direction v; 0 without one.
double OdlegloscOdProstej(Pkt p, Pkt a, Pkt v)
{
    const double n = std::hypot(v.x, v.y);
    return n == 0 ? 0 : std::fabs(-v.y * p.x + v.x * p.y + v.y * a.x - v.x * a.y) / n;
}

// A side's extent grown to a whole number of steps h: the next multiple
// above it, an exact multiple kept as it is.
double DoKroku(double dlugosc, double h)
{
    // The small allowance keeps rounding noise from adding a step: a quotient of 3.0000000001
    // stays 3, while 3.2 becomes 4. h must be above 0, which the caller checks.
    const double kroki = std::ceil(dlugosc / h - 1e-9);
    return kroki * h;
}

// The point `dlugosc` from `od` towards `ku` along one coordinate.
double Przesun(double od, double ku, double dlugosc)
{
    return ku >= od ? od + dlugosc : od - dlugosc;
}

bool Rowne2(double a, double b)
{
    // Each value is rounded before the comparison, so closeness alone is not enough: 1.004 and
    // 1.006 become 1.00 and 1.01 and count as different.
    return ZaokraglijParzyscie(a, 2) == ZaokraglijParzyscie(b, 2);
}

}  // namespace

Romb RombNaKresce(Pkt P, Pkt R, Pkt v)
{
    Romb r;
    r.A = R.x > P.x ? R : P;
    r.B = R.x > P.x ? P : R;
    const double t = 2 * kPi / 3, c = std::cos(t), s = std::sin(t);
    const double dx = r.B.x - r.A.x, dy = r.B.y - r.A.y;
    // Turns the vector AB clockwise by 120 degrees and sets it at B, which leaves 60 degrees
    // inside the triangle: A (2, 0) and B (0, 0) give C (1, 1.73).
    r.C = {r.B.x + dx * c + dy * s, r.B.y + dy * c - dx * s};
    r.M = {(r.A.x + r.C.x) / 2, (r.A.y + r.C.y) / 2};
    r.D = {2 * r.M.x - r.B.x, 2 * r.M.y - r.B.y};
    // This is the inscribed radius only when v runs along AB; a zero v gives 0.
    r.rho = OdlegloscOdProstej(r.M, r.B, v);
    return r;
}

double KatTrojkataProstego(int& licznik)
{
    static constexpr double katy[] = {kPi / 3, kPi / 4, kPi / 2, kPi / 6, 2 * kPi / 3, 3 * kPi / 4, 5 * kPi / 6};
    // The counter must not be negative, since it picks the table entry. From 6 it becomes 7, takes
    // the last angle and is stored as 0.
    licznik = licznik % 7 + 1;
    const double alfa = katy[licznik - 1];
    if (licznik == 7) licznik = 0;
    return alfa;
}

Pkt WierzcholekKataProstego(Pkt P, Pkt R, double alfa)
{
    const Pkt M{(P.x + R.x) / 2, (P.y + R.y) / 2};
    const double rho = Odleglosc(P, M);
    const double fi = R.x == P.x ? kPi / 2 : std::atan((R.y - P.y) / (R.x - P.x));
    // A point on the circle with diameter PR sees PR at a right angle: P (0, 0), R (2, 0) and alfa
    // pi/2 give (1, 1).
    return {M.x + rho * std::cos(alfa + fi), M.y + rho * std::sin(alfa + fi)};
}

Rownoleglobok RownoleglobokNaBokach(OdcinekFigury bok1, Pkt R, double h)
{
    Rownoleglobok w{bok1, {bok1.b, R}, {}};
    OdcinekFigury &s1 = w.bok1, &s2 = w.bok2;
    const bool pion1 = s1.a.x == s1.b.x, poziom1 = s1.a.y == s1.b.y;
    const bool pion2 = s2.a.x == s2.b.x, poziom2 = s2.a.y == s2.b.y;
    // The shared corner stays put and the outer ends move: with h = 0.5 a side of 2.3 grows to
    // 2.5.
    if (h > 0 && pion1 && poziom2) {
        if (s2.b.x != s2.a.x) s2.b.x = Przesun(s2.a.x, s2.b.x, DoKroku(std::fabs(s2.b.x - s2.a.x), h));
        if (s1.a.y != s1.b.y) s1.a.y = Przesun(s1.b.y, s1.a.y, DoKroku(std::fabs(s1.a.y - s1.b.y), h));
    } else if (h > 0 && pion2 && poziom1) {
        if (s1.a.x != s1.b.x) s1.a.x = Przesun(s1.b.x, s1.a.x, DoKroku(std::fabs(s1.a.x - s1.b.x), h));
        if (s2.b.y != s2.a.y) s2.b.y = Przesun(s2.a.y, s2.b.y, DoKroku(std::fabs(s2.b.y - s2.a.y), h));
    }
    w.D = {s2.b.x + s1.a.x - s1.b.x, s2.b.y + s1.a.y - s1.b.y};
    const bool pionowy1 = Rowne2(s1.a.x, s1.b.x), poziomy1 = Rowne2(s1.a.y, s1.b.y);
    const bool pionowy2 = Rowne2(s2.a.x, s2.b.x), poziomy2 = Rowne2(s2.a.y, s2.b.y);
    w.prosty = (pionowy1 && poziomy2 && !poziomy1 && !pionowy2) || (poziomy1 && pionowy2 && !pionowy1 && !poziomy2);
    return w;
}

std::vector<Pkt> WierzcholkiForemnego(int n, Pkt c, double r)
{
    std::vector<Pkt> w;
    if (n < 3) return w;
    const double krok = 2 * kPi / n;
    // For n = 5 the start is 18 degrees, so the next vertex is at 90, the top; for n = 4 it is 45,
    // which makes the top side level.
    const double start = n % 2 == 0 ? kPi / n : kPi / 2 - krok;
    for (int k = 0; k <= n; ++k)
        w.push_back({c.x + r * std::cos(start + k * krok), c.y + r * std::sin(start + k * krok)});
    return w;
}

std::optional<Kolo> OkragOpisany(Pkt p1, Pkt p2, Pkt p3)
{
    const double dx1 = p1.x - p2.x, dy1 = p1.y - p2.y, dx2 = p2.x - p3.x, dy2 = p2.y - p3.y;
    const double d = dy2 * dx1 - dy1 * dx2;
    if (d == 0) return std::nullopt;
    const double c1 = (p1.x * p1.x - p2.x * p2.x + p1.y * p1.y - p2.y * p2.y) / 2;
    const double c2 = (p2.x * p2.x - p3.x * p3.x + p2.y * p2.y - p3.y * p3.y) / 2;
    // Solves the equations of two perpendicular bisectors: (0, 0), (2, 0), (0, 2) give d = 4 and
    // the centre (1, 1).
    const Pkt s{(c1 * dy2 - c2 * dy1) / d, (c2 * dx1 - c1 * dx2) / d};
    return Kolo{s, Odleglosc(s, p1)};
}

std::optional<Kolo> OkragWpisany(Pkt p1, Pkt p2, Pkt p3)
{
    // Each vertex weighted by the length of the side facing it.
    const double a = Odleglosc(p2, p3), b = Odleglosc(p3, p1), c = Odleglosc(p1, p2);
    const double pole2 = std::fabs((p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y));
    if (pole2 == 0 || a + b + c == 0) return std::nullopt;
    const double obwod = a + b + c;
    const Pkt s{(a * p1.x + b * p2.x + c * p3.x) / obwod, (a * p1.y + b * p2.y + c * p3.y) / obwod};
    // Twice the area over the perimeter: 12 / 12 = 1 for sides 3, 4, 5.
    return Kolo{s, pole2 / obwod};
}

}  // namespace narvoA
