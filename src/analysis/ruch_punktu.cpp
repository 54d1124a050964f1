/*
 * Does the arithmetic behind the point moved with the arrow keys, on plain numbers and without
 * drawing. The trace takes its next sample from WybierzProbke and hands the new point to
 * KrokSiecznej, whose slope and differences OpiszIloraz turns into text. For conics a curve
 * parameter gives the point, and the focal radii follow from that point. The remaining functions
 * give exact or numerical slopes and turn a line. State such as Sieczna stays with the caller, and
 * formulas are reached through a Funkcja that may return no value.
 */
#include "analysis/ruch_punktu.h"

#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

namespace {

double Zaokr(double v, int cyfry)
{
    return ZaokraglijParzyscie(v, cyfry);
}
double Do4(double x)
{
    return Waluta(x).Wartosc();
}
double Znak(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
bool Skonczona(double v)
{
    return std::isfinite(v);
}

// Turns the NaN or infinity that a root of a negative number or a division by zero gives into no
// value, so the slope formulas need no domain checks of their own.
std::optional<double> Wynik(double v)
{
    if (!Skonczona(v)) return std::nullopt;
    return v;
}

}  // namespace

bool ProbkiWykresu::Ma(int i) const
{
    return i >= 1 && i <= n && !std::isnan(Y(i));
}

int WybierzProbke(const ProbkiWykresu& p, int i0, int d, double ymin, double ymax)
{
    int i = i0 + d;
    if (i0 < 0 || i + d < 0) i = p.n;
    auto uzyteczna = [&](int k) { return p.Ma(k) && p.Y(k) >= ymin && p.Y(k) <= ymax && p.Ma(k + d) && p.Ma(k - d); };
    while (i >= 1 && i <= p.n && !uzyteczna(i))
        i += d;
    // The search wants a value on both sides, so it passes over samples 1 and n; the wrap does
    // not. With n = 5 and every sample usable, a step up from 4 rejects 5, runs to 6 and returns
    // 1. The result may lack a value, so the caller must test it with Ma.
    if (i > p.n) {
        i = 1;
        while (i >= 1 && i < p.n && !p.Ma(i))
            i += d;
    }
    if (i < 1) i = p.n;
    return i;
}

void KrokSiecznej(Sieczna& s, int d, bool nieokreslona, double krokX, const Funkcja& f)
{
    if (std::fabs(s.px - s.kx) >= krokX + 0.01) {
        s.styczna = false;
        s.nachylenie = (s.ky - s.py) / (s.kx - s.px);
        s.vx = s.px - s.kx;
        s.vy = s.py - s.ky;
        return;
    }
    s.styczna = true;
    const double znak = Znak(d);
    if (nieokreslona) {
        s.kx -= 0.0001 * znak;
        const std::optional<double> v = f(s.kx);
        if (v && Zaokr(*v, 1) == Zaokr(s.ky, 1)) s.ky = *v;
    } else if (Zaokr(s.ky, 3) == Zaokr(s.py, 3)) {
        s.px = s.kx - 0.0001 * znak;
    }
    // With P at the same x as K there is no quotient to form, so the slope of the previous step
    // stands.
    if (s.kx == s.px) return;
    const double iloraz = (s.ky - s.py) / (s.kx - s.px);
    const double x = Do4(s.kx);
    const double xl = Do4(s.kx - 0.001);
    if (Znak(iloraz) == Znak(s.nachylenie)) {
        const std::optional<double> v = f(x);
        if (v && Zaokr(*v, 1) == Zaokr(s.ky, 1)) s.ky = *v;
        const double xr = Do4(s.kx + 0.0001);
        const std::optional<double> fr = f(xr);
        if (!fr) return;
        const double m = Znak(xr - x) * (*fr - s.ky) / 0.0001;
        s.nachylenie = m;
        s.vx = xr - x;
        s.vy = *fr - s.ky;
        s.px = s.kx;
        s.py = s.ky;
        // For x * x at K = (1, 1) the right quotient is 2.0001 and the left one 1.999. Both round
        // to 2.0, so vx and vy become -0.001 and -0.001999, while the slope stays 2.0001.
        const std::optional<double> fl = f(xl);
        if (fl && Zaokr(m, 1) == Zaokr(Znak(xl - x) * (*fl - s.ky) / 0.001, 1)) {
            s.vx = xl - x;
            s.vy = *fl - s.ky;
        }
        return;
    }
    // The secant's slope changed its sign between the last two steps: a
    // maximum or a minimum, horizontal when the left quotient is about 0.
    s.px = s.kx;
    s.py = s.ky;
    s.vy = 0;
    const std::optional<double> fl = f(xl);
    if (fl && Zaokr(*fl, 1) == Zaokr(s.ky, 1) && Zaokr(Znak(xl - x) * (*fl - s.ky) / 0.001, 0) == 0) s.nachylenie = 0;
}

TekstyIlorazu OpiszIloraz(double& vx, double& vy, double nachylenie)
{
    TekstyIlorazu t;
    double dy = Zaokr(vy, 5);
    if (vx == 0) vx = 0.0001;
    if (std::fabs(vx) <= 0.0001) {
        dy = Zaokr(nachylenie / 10000, 4);
        vy = nachylenie / 10000;
    }
    const double dx = Zaokr(vx, 5);
    // A dx of 0.0001, including the one put in for 0 above, is not shown, and the first line stays
    // empty. The test is made in float, the type in which the window keeps WektorVx.
    if (static_cast<float>(vx) != 0.0001f)
        t.linia[0] = "dx= " + FormatOgolny(dx) + "              dy = " + FormatOgolny(dy);
    t.linia[1] = "dy / dx = " + FormatOgolny(Zaokr(nachylenie, 2));
    // The literal is split after \xBF because the next letter, e, is a hex digit and would be read
    // as part of the escape.
    t.linia[2] =
        "Je\xBF"
        "eli  dx --> 0  to  dy/dx --> y'";
    return t;
}

Punkt2 PunktStozkowej(int rodzaj, double a, double b, double c, double t)
{
    switch (rodzaj) {
    case 11: return {a + c * std::sin(t), b + c * std::cos(t)};
    case 12: return {a * std::sin(t), b * std::cos(t)};
    case 13: {
        // Polar form about the focus (a / 2, 0). t = 0 gives the vertex (0, 0), t = Pi / 2 gives
        // (a / 2, a), and towards Pi the divisor nears 0 and the point runs off.
        const double rho = a / (1 + std::cos(t));
        return {a / 2 - rho * std::cos(t), rho * std::sin(t)};
    }
    default: return {a / std::cos(t), b * std::tan(t)};
    }
}

void OgniskaStozkowej(int rodzaj, double a, double b, Punkt2& f1, Punkt2& f2)
{
    if (rodzaj == 14) {
        const double c = std::sqrt(a * a + b * b);
        f1 = {c, 0};
        f2 = {-c, 0};
    } else if (a >= b) {
        const double c = std::sqrt(a * a - b * b);
        f1 = {c, 0};
        f2 = {-c, 0};
    } else {
        const double c = std::sqrt(b * b - a * a);
        f1 = {0, c};
        f2 = {0, -c};
    }
}

PromienieOgniskowe Promienie(int rodzaj, double a, double b, Punkt2 p)
{
    double r1, r2, razem;
    if (rodzaj == 14) {
        // The nearer focus on either branch, so that both are distances.
        const double e = std::sqrt(a * a + b * b) / a;
        r1 = std::fabs(e * std::fabs(p.x) - a);
        r2 = 2 * a + r1;
        razem = 2 * a;
    } else if (a >= b) {
        // For a = 5, b = 3 and p = (5, 0), e is 0.8, so r1 = 5 - 4 = 1 and r2 = 10 - 1 = 9.
        const double e = std::sqrt(a * a - b * b) / a;
        r1 = a - e * p.x;
        r2 = 2 * a - r1;
        razem = 2 * a;
    } else {
        const double e = std::sqrt(b * b - a * a) / b;
        r1 = b - e * p.y;
        r2 = 2 * b - r1;
        razem = 2 * b;
    }
    return {Zaokr(r1, 3), Zaokr(r2, 3), Zaokr(razem, 3)};
}

std::optional<double> NachylenieRodziny(const RodzinaWykresu& r, double x)
{
    const double a = r.a, b = r.b, c = r.c, d = r.d;
    const bool odw = r.odwrotna;
    switch (r.rodzaj) {
    case 1:
        if (r.liniowaOgolna) return Wynik(odw ? -b / a : -a / b);
        return Wynik(odw ? 1 / a : a);
    case 2: {
        const double p = r.kwadratowaOgolna ? -b / (2 * a) : b;
        const double q = r.kwadratowaOgolna ? -(b * b - 4 * a * c) / (4 * a) : c;
        return Wynik(odw ? std::sqrt(a / (x - q)) / (2 * a) : 2 * a * (x - p));
    }
    case 3: {
        // The inverse (d * x - b) / (a - c * x) has the same determinant a * d - b * c, so just
        // the divisor changes.
        const double mian = odw ? c * x - a : c * x + d;
        return Wynik((a * d - b * c) / (mian * mian));
    }
    case 4: return Wynik(odw ? std::pow(x / a, (1 - b) / b) / (a * b) : a * b * std::pow(x, b - 1));
    case 5: return Wynik(odw ? 1 / (std::log(a) * x) : std::log(a) * std::pow(a, x));
    case 6: return Wynik(odw ? std::log(a) * std::pow(a, x) : 1 / (std::log(a) * x));
    case 7:
    case 8: {
        const double znak = r.rodzaj == 7 ? 1 : -1;
        if (odw) return Wynik(znak * Znak(a) / (b * std::sqrt((a - x + d) * (a + x - d))));
        return Wynik(r.rodzaj == 7 ? a * b * std::cos(b * x + c) : -a * b * std::sin(b * x + c));
    }
    case 9:
    case 10: {
        const double znak = r.rodzaj == 9 ? 1 : -1;
        if (odw) return Wynik(znak * a / (b * (a * a + (x - d) * (x - d))));
        const double f = r.rodzaj == 9 ? std::cos(b * x + c) : std::sin(b * x + c);
        return Wynik(znak * a * b / (f * f));
    }
    default: return std::nullopt;
    }
}

std::optional<StycznaStozkowej> NachylenieStozkowej(const RodzinaWykresu& r, double x, double s)
{
    const double a = r.a, b = r.b;
    double y, m;
    switch (r.rodzaj) {
    case 12:
        y = s * b * std::sqrt(1 - x * x / (a * a));
        m = -b * b * x / (a * a * std::sqrt(b * b - x * x * b * b / (a * a)));
        break;
    case 13:
        y = s * std::sqrt(2 * a * x);
        m = a / std::sqrt(2 * a * x);
        break;
    case 14:
        y = s * b * std::sqrt(x * x / (a * a) - 1);
        m = b * b * x / (a * a * std::sqrt(x * x * b * b / (a * a) - b * b));
        break;
    default: return std::nullopt;
    }
    if (std::isnan(y)) return std::nullopt;
    if (y == 0) return StycznaStozkowej{0, 0};
    // m was formed for the upper half: with a = 5, b = 3, x = 3 it is -0.45 at y = 2.4 and must be
    // 0.45 at y = -2.4.
    if (y < 0) m = -m;
    if (!Skonczona(m)) return std::nullopt;
    return StycznaStozkowej{y, m};
}

StycznaNumeryczna StycznaWzoru(double x0, const Funkcja& f)
{
    StycznaNumeryczna t;
    x0 = Do4(x0);
    std::optional<double> y0 = f(x0);
    if (!y0) y0 = f(Do4(x0 - 0.0001));
    const double xr = Do4(x0 + 0.0001), xl = Do4(x0 - 0.001);
    const std::optional<double> yr = f(xr), yl = f(xl);
    if (!y0 || !yr || !yl) return t;
    const double m = Znak(xr - x0) * (*yr - *y0) / 0.0001;
    const double ml = Znak(xl - x0) * (*yl - *y0) / 0.001;
    t.y0 = *y0;
    t.nachylenie = m;
    t.vx = xr - x0;
    t.vy = *yr - *y0;
    // Either test is enough, as close numbers can lie on two sides of a whole number: 2.0001 and
    // 1.999 differ in floor but both round to 2. For |x| at 0 the quotients 1 and -1 fail both, so
    // no tangent is reported.
    const bool ilorazy = std::floor(ml) == std::floor(m) || Zaokr(ml, 0) == Zaokr(m, 0);
    const bool wartosci = std::floor(*yl) == std::floor(*yr) || Zaokr(*yl, 0) == Zaokr(*yr, 0);
    t.istnieje = std::fabs(m) < 100 && ilorazy && wartosci;
    return t;
}

double ObrocNachylenie(double a, bool gora)
{
    const double krok = std::fabs(a) > 2.5 ? 0.8 : std::fabs(a) < 0.5 ? 0.02 : 0.06;
    if (gora) {
        a += krok;
        // The line turns through the vertical: 11.5 + 0.8 passes 12 and becomes -12, steeply
        // falling instead of rising.
        if (a >= 12) a = -12;
    } else {
        a -= krok;
        if (a <= -12) a = 12;
    }
    return a;
}

}  // namespace narvoA
