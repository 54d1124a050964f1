/*
 * Keeps segment ends and labelled points attached to the segments and circles they lie on. The
 * checking functions record each attachment as an index with a relative place: a fraction along a
 * segment, a sine and cosine on a circle, or which of two common points. The others turn these
 * records back into coordinates once the host has moved, so the records must be made before the
 * move. An index of -1 means no attachment. The parameter `s` scales the tolerances of the checks.
 */
#include "geometry/przywiazania.h"

#include <cmath>

#include "common/obiekty.h"
#include "engine/liczby.h"
#include "geometry/okregi.h"
#include "geometry/tolerancja.h"

namespace narvoA {

namespace {

// One factor bounds several measures: a cross product for lines, a relative deviation for a rim
// and a plain distance elsewhere. A change here shifts all of them.
constexpr double kNaObiekcie = 0.05;

// No range check: the index must already be valid.
Odcinek& Odc(Obiekty& o, int i)
{
    return o.Odcinki[static_cast<std::size_t>(i)];
}

// Compares after rounding, so that float noise does not part two equal coordinates.
bool Jedno(double a, double b)
{
    return ZaokraglijParzyscie(a, 1) == ZaokraglijParzyscie(b, 1);
}

// How far (x, y) lies off the line of j, as the cross product.
double Odchylenie(const Odcinek& j, double x, double y)
{
    return std::fabs((x - j.x1) * (j.y2 - j.y1) - (j.x2 - j.x1) * (y - j.y1));
}

// Accepts the bounds in either order, as a segment may run either way; the bounds themselves count
// as between.
bool Pomiedzy(double x, double a, double b)
{
    return (x >= a && x <= b) || (x >= b && x <= a);
}

// The place of (x, y) along j from its first end, along x, or along y for a
// segment nearly vertical.
float Polozenie(const Odcinek& j, double x, double y, double s)
{
    // The result is a fraction of the segment, not a length. With ends at x = 2 and x = 6, a point
    // at x = 3 gives (2 - 3) / (2 - 6) = 0.25.
    if (std::fabs(j.x1 - j.x2) > kNaObiekcie * s) return static_cast<float>((j.x1 - x) / (j.x1 - j.x2));
    return static_cast<float>((j.y1 - y) / (j.y1 - j.y2));
}

// The inverse of `Polozenie`: the fraction 0.25 on ends at x = 2 and x = 6 gives 2 + 4 * 0.25 = 3.
// After the host has moved, the same fraction gives the new place.
void NaPolozeniu(const Odcinek& j, float t, float& x, float& y)
{
    x = j.x1 - (j.x1 - j.x2) * t;
    y = j.y1 - (j.y1 - j.y2) * t;
}

// How far (x, y) lies off the rim, relative to the half-axes.
double OdObwodu(const Okrag& c, double x, double y)
{
    const Polosie p = PolosieOkregu(c);
    // On the rim the squares add up to 1. With half-axes 4 and 2, an offset of (4, 0) gives 0 and
    // one of (4, 1) gives 0.25.
    const double u = (x - c.sx) / p.rx, v = (y - c.sy) / p.ry;
    return std::fabs(u * u + v * v - 1);
}

// Gives null for an index out of range, so the -1 of a missing attachment needs no check of its
// own.
const Okrag* Okr(const Obiekty& o, int c)
{
    return c >= 0 && c < o.LiczbaOkregow ? &o.Okregi[static_cast<std::size_t>(c)] : nullptr;
}

// The common point an end or a point keeps on two circles; false when they
// no longer meet, and then it stays where it is.
bool NaDwochOkregach(const Obiekty& o, int c1, int c2, bool pierwszy, float& x, float& y)
{
    const Okrag *a = Okr(o, c1), *b = Okr(o, c2);
    if (!a || !b) return false;
    const PunktyWspolne w = WspolnePunkty(*a, *b);
    if (w.liczba == 0) return false;
    // If the circles now touch at one point, that point serves whichever one was recorded.
    const bool p1 = pierwszy || w.liczba == 1;
    x = static_cast<float>(p1 ? w.x1 : w.x2);
    y = static_cast<float>(p1 ? w.y1 : w.y2);
    return true;
}

// Tells which common point (x, y) is: -1 for the first, 0 otherwise. `NaDwochOkregach` later takes
// 0 as the second point, so both must rely on the same order from `WspolnePunkty`.
int PierwszyWspolny(const Obiekty& o, int c1, int c2, double x, double y, double s)
{
    const Okrag *a = Okr(o, c1), *b = Okr(o, c2);
    if (!a || !b) return 0;
    const PunktyWspolne w = WspolnePunkty(*a, *b);
    return w.liczba > 0 && WPoblizu(w.x1, w.y1, x, y, kNaObiekcie * s) ? -1 : 0;
}

}  // namespace

// Gives each segment a list of the other segments that have an end on it: index, which end and the
// place along the host. Another segment enters the list once at most, its first end being tried
// before the second. The list ends at -1 or when it is full.
void SprCzyOdcPrzywiaz(Obiekty& o, double s)
{
    for (int j = 0; j < o.LiczbaOdcinkow; ++j) {
        Odcinek& host = Odc(o, j);
        int k = 0;
        for (int i = 0; i < o.LiczbaOdcinkow && k < kMaksPrzywiazanych; ++i) {
            if (i == j) continue;
            const Odcinek& d = Odc(o, i);
            const auto lezy = [&](double x, double y) {
                if (Odchylenie(host, x, y) > kNaObiekcie * s) return false;
                // The second test serves a vertical host, whose range in x has almost no width, so
                // that a slight rounding difference would put the end outside it.
                return Pomiedzy(x, host.x1, host.x2) || (Jedno(host.x1, host.x2) && Jedno(x, host.x1));
            };
            // The codes are 0 for the first end, -1 for the second and 1 for neither;
            // `RysPrzywiazaneOdc` reads the stored ones.
            int koniec = 1;
            if (lezy(d.x1, d.y1))
                koniec = 0;
            else if (lezy(d.x2, d.y2))
                koniec = -1;
            if (koniec == 1) continue;
            host.przyw_odc[k] = i;
            host.przyw_koniec[k] = koniec;
            host.przyw_polozenie[k] = koniec == 0 ? Polozenie(host, d.x1, d.y1, s) : Polozenie(host, d.x2, d.y2, s);
            ++k;
        }
        // Closes the list; without it the reader would go on into entries of an earlier check.
        if (k < kMaksPrzywiazanych) host.przyw_odc[k] = -1;
    }
}

void SprNaOkreguSaOdc(Obiekty& o, double s)
{
    // All ends are cleared first, because below a free `okrag1` decides whether a circle is the
    // first or a further one for that end.
    for (int i = 0; i < o.LiczbaOdcinkow; ++i)
        for (int e = 0; e < 2; ++e)
            Odc(o, i).okrag1[e] = Odc(o, i).okrag2[e] = -1;
    for (int c = 0; c < o.LiczbaOkregow; ++c) {
        const Okrag& k = o.Okregi[static_cast<std::size_t>(c)];
        const Polosie p = PolosieOkregu(k);
        for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
            Odcinek& d = Odc(o, i);
            for (int e = 0; e < 2; ++e) {
                const double x = e == 0 ? d.x1 : d.x2, y = e == 0 ? d.y1 : d.y2;
                // Written as a negated comparison so that a circle with a zero half-axis is passed
                // over: the division then gives infinity or NaN, and neither compares as less.
                if (!(OdObwodu(k, x, y) < kNaObiekcie * s)) continue;
                if (d.okrag1[e] < 0) {
                    d.okrag1[e] = c;
                    const bool nadSrodkiem = k.sx == static_cast<float>(x);
                    d.okrag_sin[e] = nadSrodkiem ? 1 : static_cast<float>((y - k.sy) / p.ry);
                    d.okrag_cos[e] = nadSrodkiem ? 0 : static_cast<float>((x - k.sx) / p.rx);
                } else {
                    d.okrag2[e] = c;
                    d.pkt_wspolny1[e] = PierwszyWspolny(o, d.okrag1[e], c, x, y, s);
                }
            }
        }
    }
}

// Records up to two segments and two circles for point p, replacing its old records. The index is
// checked against the capacity, not against the number of points.
void SprPrzywiazaniePKT(Obiekty& o, int p, double s)
{
    if (p < 0 || p > kMaksPunktow) return;
    Punkt& k = o.Punkty[static_cast<std::size_t>(p)];
    k.odc1 = k.odc2 = k.okrag1 = k.okrag2 = -1;
    const double X = k.x, Y = k.y;
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        const Odcinek& d = Odc(o, i);
        if (Odchylenie(d, X, Y) > kNaObiekcie * s) continue;
        const bool stromy = std::fabs(d.x1 - d.x2) <= kNaObiekcie * s;
        // Equal answers mean that the point lies between the ends, whichever way the segment runs.
        // With ends 2 and 6, X = 3 gives false and false, so inside; X = 8 gives false and true,
        // so outside. A steep segment is judged by y.
        const bool wewnatrz = stromy ? (Y < d.y1) == (Y > d.y2) : (X < d.x1) == (X > d.x2);
        if (!wewnatrz) continue;
        if (k.odc1 < 0) {
            k.odc1 = i;
            k.polozenie = Polozenie(d, X, Y, s);
        } else {
            k.odc2 = i;
            break;
        }
    }
    for (int j = 0; j < o.LiczbaOkregow; ++j) {
        const Okrag& c = o.Okregi[static_cast<std::size_t>(j)];
        // For points the plain radius is used, here and when `UstawPKTIfPrzywiaz` puts them back;
        // the two must stay alike.
        if (std::fabs(std::hypot(c.sx - X, c.sy - Y) - c.r) > kNaObiekcie * s) continue;
        if (k.okrag1 < 0) {
            k.okrag1 = j;
            const bool nadSrodkiem = c.sx == k.x;
            k.okrag_sin = nadSrodkiem ? 1 : static_cast<float>((Y - c.sy) / c.r);
            k.okrag_cos = nadSrodkiem ? 0 : static_cast<float>((X - c.sx) / c.r);
        } else {
            k.okrag2 = j;
            k.pkt_wspolny1 = PierwszyWspolny(o, k.okrag1, j, X, Y, s);
            break;
        }
    }
}

// Puts the attached ends of j at their recorded fractions of its present position, then goes on to
// the segments attached to those. The caller clears `OdcinkiPoprawione` before starting.
void RysPrzywiazaneOdc(Obiekty& o, int j)
{
    if (j < 0 || j >= o.LiczbaOdcinkow || o.OdcinkiPoprawione[static_cast<std::size_t>(j)] == -1) return;
    for (int k = 0; k < kMaksPrzywiazanych; ++k) {
        const Odcinek& host = Odc(o, j);
        const int a = host.przyw_odc[k];
        if (a < 0 || a >= o.LiczbaOdcinkow) break;
        float x = 0, y = 0;
        NaPolozeniu(host, host.przyw_polozenie[k], x, y);
        Odcinek& d = Odc(o, a);
        float& ex = host.przyw_koniec[k] == -1 ? d.x2 : d.x1;
        float& ey = host.przyw_koniec[k] == -1 ? d.y2 : d.y1;
        const bool dalej = x != ex && y != ey;
        ex = x;
        ey = y;
        if (dalej) {
            // Marked before going deeper, so two segments attached to each other do not recurse
            // for ever.
            o.OdcinkiPoprawione[static_cast<std::size_t>(j)] = -1;
            RysPrzywiazaneOdc(o, a);
        }
    }
}

void RysOdcPrzywiazOkregow(Obiekty& o, int c)
{
    const Okrag* k = Okr(o, c);
    if (!k || k->r == 0) return;
    const Polosie p = PolosieOkregu(*k);
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        Odcinek& d = Odc(o, i);
        bool ruch = false;
        for (int e = 0; e < 2; ++e) {
            float& x = e == 0 ? d.x1 : d.x2;
            float& y = e == 0 ? d.y1 : d.y2;
            // An end on two circles goes to their common point when either of them changes. If
            // they no longer meet, it stays and does not count as moved.
            if (d.okrag2[e] >= 0 && (d.okrag1[e] == c || d.okrag2[e] == c)) {
                ruch |= NaDwochOkregach(o, d.okrag1[e], d.okrag2[e], d.pkt_wspolny1[e] != 0, x, y);
            } else if (d.okrag1[e] == c) {
                // With centre (1, 1), half-axes of 5, cosine 0.6 and sine 0.8 the end is at (4,
                // 5); when the half-axes grow to 10 it moves to (7, 9).
                x = static_cast<float>(k->sx + p.rx * d.okrag_cos[e]);
                y = static_cast<float>(k->sy + p.ry * d.okrag_sin[e]);
                ruch = true;
            }
        }
        if (!ruch) continue;
        // Cleared for each moved segment, or the marks of the previous one would stop this chain
        // early.
        o.OdcinkiPoprawione.fill(0);
        RysPrzywiazaneOdc(o, i);
    }
}

// Circles come first and segments second, so a point recorded on both ends up where the segment
// puts it.
void UstawPKTIfPrzywiaz(Obiekty& o, int p)
{
    if (p < 0 || p >= o.LiczbaPunktow) return;
    Punkt& k = o.Punkty[static_cast<std::size_t>(p)];
    if (k.okrag2 >= 0) {
        NaDwochOkregach(o, k.okrag1, k.okrag2, k.pkt_wspolny1 != 0, k.x, k.y);
    } else if (const Okrag* c = Okr(o, k.okrag1)) {
        k.x = static_cast<float>(c->sx + c->r * k.okrag_cos);
        k.y = static_cast<float>(c->sy + c->r * k.okrag_sin);
    }
    const auto odc = [&](int i) { return i >= 0 && i < o.LiczbaOdcinkow ? &Odc(o, i) : nullptr; };
    if (k.odc2 >= 0) {
        const Odcinek *a = odc(k.odc1), *b = odc(k.odc2);
        if (!a || !b) return;
        // Each line is written as a*x + b*y = c and the pair is solved by determinants. For
        // (0,0)-(4,4) and (0,4)-(4,0), d is -32 and the point is (2, 2). The crossing is that of
        // the full lines, even beyond the segment ends.
        const double a1 = a->y2 - a->y1, b1 = a->x1 - a->x2, c1 = a1 * a->x1 + b1 * a->y1;
        const double a2 = b->y2 - b->y1, b2 = b->x1 - b->x2, c2 = a2 * b->x1 + b2 * b->y1;
        const double d = b2 * a1 - b1 * a2;
        // Parallel segments no longer cross: the point stays.
        if (d == 0) return;
        k.x = static_cast<float>((c1 * b2 - c2 * b1) / d);
        k.y = static_cast<float>((c2 * a1 - c1 * a2) / d);
    } else if (const Odcinek* a = odc(k.odc1)) {
        NaPolozeniu(*a, k.polozenie, k.x, k.y);
    }
}

// Returns the first circle whose rim is near enough, or -1.
int SprNalezyOkrag(const Obiekty& o, double x, double y, double s)
{
    for (int i = 0; i < o.LiczbaOkregow; ++i)
        if (OdObwodu(o.Okregi[static_cast<std::size_t>(i)], x, y) < kNaObiekcie * s) return i;
    return -1;
}

// Moves (x, y) onto a segment end within t and leaves it alone if there is none. The search goes
// on from the moved point, so a later segment may move it again.
void DoKoncaOdcinka(const Obiekty& o, double& x, double& y, double t)
{
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
        if (WPoblizu(d.x1, d.y1, x, y, t)) {
            x = d.x1;
            y = d.y1;
        } else if (WPoblizu(d.x2, d.y2, x, y, t)) {
            x = d.x2;
            y = d.y2;
        }
    }
}

// Notes for both ends of a segment the first line each lies on, or -1, in columns 1 and 2 of
// `ProstaKonca`.
void SprNalezyProsta(Obiekty& o, int odc, double s)
{
    if (odc < 0 || odc > kMaksOdcinkow) return;
    const Odcinek& d = Odc(o, odc);
    for (int e = 1; e <= 2; ++e) {
        const double x = e == 1 ? d.x1 : d.x2, y = e == 1 ? d.y1 : d.y2;
        int& wynik = o.ProstaKonca[odc][e];
        wynik = -1;
        for (int i = 0; i < o.LiczbaProstych; ++i) {
            const Prosta& l = o.Proste[static_cast<std::size_t>(i)];
            // Only the deviation is tested, so an end beyond the two points that define the line
            // still counts.
            if (std::fabs((x - l.x1) * (l.y2 - l.y1) - (l.x2 - l.x1) * (y - l.y1)) <= 0.2 * s) {
                wynik = i;
                break;
            }
        }
    }
}

}  // namespace narvoA
