#include "geometry/konstrukcje.h"

#include <algorithm>
#include <cmath>

#include "common/obiekty.h"
#include "engine/liczby.h"
#include "engine/obetnij_prosta.h"

namespace narvoA {

namespace {

// The normal of B - A on the chosen side, as long as the segment.
Punkt2 Normalna(const Odcinek& ab, bool zPrawej)
{
    const double dx = ab.x2 - ab.x1, dy = ab.y2 - ab.y1;
    return zPrawej ? Punkt2{dy, -dx} : Punkt2{-dy, dx};
}

bool Rowne1(double a, double b)
{
    return ZaokraglijParzyscie(a, 1) == ZaokraglijParzyscie(b, 1);
}

}  // namespace

Kwadrat KwadratNaOdcinku(const Odcinek& ab, bool zPrawej)
{
    const Punkt2 n = Normalna(ab, zPrawej);
    return {{ab.x2 + n.x, ab.y2 + n.y}, {ab.x1 + n.x, ab.y1 + n.y}};
}

Punkt2 WierzcholekTrojkata(const Odcinek& ab, bool zPrawej)
{
    const Punkt2 n = Normalna(ab, zPrawej);
    const double h = std::sqrt(3.0) / 2;
    return {(ab.x1 + ab.x2) / 2 + h * n.x, (ab.y1 + ab.y2) / 2 + h * n.y};
}

Punkt2 SpodekProstopadlej(double x1, double y1, double x2, double y2, Punkt2 p)
{
    if (x2 - x1 == 0) return {x1, p.y};
    const double m = (y2 - y1) / (x2 - x1), b = y1 - m * x1;
    const double fx = (p.x + m * (p.y - b)) / (1 + m * m);
    return {fx, m * fx + b};
}

bool DwusiecznaKata(const Odcinek& s1, const Odcinek& s2, Polprosta& wynik)
{
    Punkt2 q1{s2.x1, s2.y1}, q2{s2.x2, s2.y2};
    // Two segments drawn from one point, or to one point: the second is
    // walked from the shared end.
    const bool drugieKonce = Rowne1(s1.x2, s2.x2) && Rowne1(s1.y2, s2.y2);
    const bool pierwszeKonce = Rowne1(s1.x1, s2.x1) && Rowne1(s1.y1, s2.y1);
    if (drugieKonce || pierwszeKonce) std::swap(q1, q2);
    const bool wDrugim = q1.x == s1.x2;
    const double l1 = std::hypot(s1.x2 - s1.x1, s1.y2 - s1.y1), l2 = std::hypot(q2.x - q1.x, q2.y - q1.y);
    if (l1 == 0 || l2 == 0) return false;
    const double k = l1 / l2;
    if (wDrugim) {
        wynik.v = {s1.x2, s1.y2};
        wynik.e = {s1.x1 + (q2.x - q1.x) * k, s1.y1 + (q2.y - q1.y) * k};
    } else {
        wynik.v = {s1.x1, s1.y1};
        wynik.e = {s1.x2 + (q1.x - q2.x) * k, s1.y2 + (q1.y - q2.y) * k};
    }
    return true;
}

KonceProstej OdcinekDwusiecznej(const Polprosta& d, double lewo, double prawo)
{
    const Punkt2 v = d.v, e = d.e;
    if (e.x == v.x || e.y == v.y) return {v.x, v.y, e.x, e.y, 0};
    KonceProstej k;
    k.a = (e.y - v.y) / (e.x - v.x);
    k.x1 = lewo;
    k.x2 = prawo;
    // Cut to the heights between V and E, lower bound first, so that the
    // piece is V-E itself as far as the view shows it.
    ObetnijProsta(k.a, k.x1, k.x2, k.y1, k.y2, std::min(v.y, e.y), std::max(v.y, e.y), v.x, v.y);
    return k;
}

KonceProstej Symetralna(const Odcinek& ab, double lewo, double prawo, double gora, double dol)
{
    const double mx = (ab.x1 + ab.x2) / 2, my = (ab.y1 + ab.y2) / 2;
    if (ab.x1 == ab.x2) return {lewo, my, prawo, my, 0};
    if (ab.y1 == ab.y2) return {mx, gora, mx, dol, 0};
    KonceProstej k;
    k.a = -(ab.x2 - ab.x1) / (ab.y2 - ab.y1);
    k.x1 = lewo;
    k.x2 = prawo;
    ObetnijProsta(k.a, k.x1, k.x2, k.y1, k.y2, std::min(gora, dol), std::max(gora, dol), mx, my);
    return k;
}

}  // namespace narvoA
