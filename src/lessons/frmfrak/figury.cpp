/*
 * Draws three recursive figures as points, lines and circles sent to a Rysowanie. Czekaj is asked
 * before a shape is drawn, then the function calls itself for smaller or further ones. A false
 * travels up through the && chains, which skip the calls still to come, and r is not used after
 * it, so the window behind r may be gone by then.
 */
#include "lessons/frmfrak/figury.h"

#include <cmath>

#include "engine/losowe.h"

namespace narvoA::fraktale {

namespace {

const double kSin60 = std::sqrt(3.0) / 2;

// One random number 0 … 99.9 in tenths.
double Dziesiate()
{
    return std::floor(1000.0 * LiczbaLosowa()) / 10;
}

}  // namespace

bool RysujTrojkat(Rysowanie& r, double a, double x, double y, double min)
{
    if (a <= min) return true;
    if (!r.Czekaj(static_cast<int>(r.Opoznienie()) + 1)) return false;
    const double h = a * kSin60;
    r.Punkt(x, y);
    r.Linia(x, y, x + a / 2, y + h);
    r.Linia(x + a / 2, y + h, x + a, y);
    r.Linia(x + a, y, x, y);
    return RysujTrojkat(r, a / 2, x + a / 4, y + h / 2, min) && RysujTrojkat(r, a / 2, x, y, min) &&
           RysujTrojkat(r, a / 2, x + a / 2, y, min);
}

bool RysujKola(Rysowanie& r, double x, double y, double promien, double min)
{
    if (!r.Czekaj(static_cast<int>(r.Opoznienie()) + 1)) return false;
    r.Okrag(x, y, promien);
    // The half is a whole number: 101 gives 50, so with min 50 four circles of radius 50 follow,
    // and their own half, 25, ends the recursion.
    const double h = static_cast<double>(std::llrint(promien) / 2);
    if (h < min) return true;
    return RysujKola(r, x + h, y, h, min) && RysujKola(r, x - h, y, h, min) && RysujKola(r, x, y + h, h, min) &&
           RysujKola(r, x, y - h, h, min);
}

bool RysujDrzewo(Rysowanie& r, const Drzewo& d, double x, double y, double kat, int glebokosc)
{
    if (!r.Czekaj(static_cast<int>(r.Opoznienie() / 2) + 1)) return false;
    if (!(d.lewa < x && x < d.prawa && y > d.gora) || glebokosc >= kGlebokoscDrzewa) return true;
    const double p = Dziesiate(), q = Dziesiate();
    const double nx = x - d.dlugosc * std::cos(kat) - p;
    const double ny = y - d.dlugosc * std::sin(kat) + (p > 50 ? -4 * q : q);
    r.Linia(nx, ny, x, y);
    const double u = LiczbaLosowa(), v = LiczbaLosowa();
    // The two branches lean apart, but with v below 0.1 the second one turns to the same side as
    // the first.
    return RysujDrzewo(r, d, nx, ny, kat - d.rozwarcie * u, glebokosc + 1) &&
           RysujDrzewo(r, d, nx, ny, kat + d.rozwarcie * (v - 0.1), glebokosc + 1);
}

}  // namespace narvoA::fraktale
