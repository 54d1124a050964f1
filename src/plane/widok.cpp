/*
 * Computes the visible rectangle and the tick positions from plain numbers, without touching the
 * canvas. Corners are kept in fixed point, so doubling and shifting add no drift, while halving
 * and the unit size are rounded. The view functions change the passed Widok in place, and the
 * units per twip follow only when PrzeliczJednostki is called afterwards.
 */
#include "plane/widok.h"

#include <cmath>
#include <cstdint>

namespace narvoA {

namespace {

Waluta Razy2(Waluta w)
{
    return Waluta::ZJednostek(w.Jednostki() * 2);
}
Waluta Polowa(Waluta w)
{
    // Halving can lose the last digit: 0.0003 has no exact half in four decimals, so zooming in
    // and out again need not restore an edge.
    return Waluta(w.Wartosc() / 2);
}

}  // namespace

bool MoznaPomniejszyc(double skala)
{
    // Zooming out from 16 reaches 32 and is allowed; anything above 16 is refused.
    return !(skala > kSkalaNajwieksza / 2);
}
bool MoznaPowiekszyc(double skala)
{
    return !(skala < kSkalaNajmniejsza * 2);
}

void WidokR(Widok& w, double zakresOsi, double wysokoscDoSzerokosci)
{
    w.pd.x = Waluta(zakresOsi);
    w.lg.x = -w.pd.x;
    w.lg.y = Waluta(w.pd.x.Wartosc() * wysokoscDoSzerokosci);
    w.pd.y = -w.lg.y;
}

void WidokRPlus(Widok& w, double skala, double mnoznik)
{
    const double m = skala * mnoznik;
    w.lg.x = Waluta(-0.5 * m);
    w.pd.x = Waluta(7.5 * m);
    w.lg.y = Waluta(5.5 * m);
    w.pd.y = Waluta(-0.5 * m);
}

void PrzeliczJednostki(Widok& w, double szerokoscPolaTwipy, bool obie)
{
    // Without a canvas width the old units stay, which avoids a division by zero.
    if (szerokoscPolaTwipy <= 0) return;
    w.JednNaTwip.x = Waluta((w.pd.x - w.lg.x).Wartosc() / szerokoscPolaTwipy);
    if (obie) w.JednNaTwip.y = w.JednNaTwip.x;
}

void PodwojWidok(Widok& w, bool tylkoX)
{
    w.lg.x = Razy2(w.lg.x);
    w.pd.x = Razy2(w.pd.x);
    if (tylkoX) return;
    w.lg.y = Razy2(w.lg.y);
    w.pd.y = Razy2(w.pd.y);
}

void PolowWidok(Widok& w, bool tylkoX)
{
    w.lg.x = Polowa(w.lg.x);
    w.pd.x = Polowa(w.pd.x);
    if (tylkoX) return;
    w.lg.y = Polowa(w.lg.y);
    w.pd.y = Polowa(w.pd.y);
}

double PrzyciagnijPrzesuniecie(double dx, int liczbaKrokow, double zakresOsi)
{
    // n is the number of grid steps per plane unit. With 160 steps and a range of 8 it is 10, so
    // 0.37 snaps to 0.3 and -0.37 to -0.4.
    const double n = liczbaKrokow / (2 * zakresOsi);
    if (!(n > 0)) return dx;
    // A typed decimal such as -3.4 is a hair off in binary; it must still
    // count as the multiple of 1/n it is meant to be.
    const double wielokrotnosc = std::floor(n * dx + 1e-9);
    return ZaokraglijParzyscie(wielokrotnosc / n, 2);
}

void PrzesunWidok(Widok& w, double dx, double dy, bool tylkoX)
{
    // Converted once and taken from both edges, so the width stays exactly the same.
    const Waluta px(dx);
    w.lg.x -= px;
    w.pd.x -= px;
    if (tylkoX) return;
    const Waluta py(dy);
    w.lg.y -= py;
    w.pd.y -= py;
}

void WycentrujWidok(Widok& w, bool tylkoX)
{
    // The old left edge is needed here, so it is overwritten only afterwards: -2..6 becomes -4..4.
    w.pd.x = Polowa(w.pd.x - w.lg.x);
    w.lg.x = -w.pd.x;
    if (tylkoX) return;
    w.lg.y = Polowa(w.lg.y - w.pd.y);
    w.pd.y = -w.lg.y;
}

bool WidacOsX(const Widok& w)
{
    // The second half accepts a view whose top and bottom are swapped.
    return (w.lg.y >= Waluta() && w.pd.y <= Waluta()) || (w.lg.y <= Waluta() && w.pd.y >= Waluta());
}

bool WidacOsY(const Widok& w)
{
    return (w.lg.x <= Waluta() && w.pd.x >= Waluta()) || (w.lg.x >= Waluta() && w.pd.x <= Waluta());
}

// The remainder takes the sign of the dividend, so the start moves toward
// zero. Whole hundredths are 64-bit here: views beyond +-327.67 work too.
double PierwszaKreska(double poczatek, double krok)
{
    const auto a = static_cast<std::int64_t>(ZaokraglijParzyscie(100 * poczatek));
    const auto b = static_cast<std::int64_t>(ZaokraglijParzyscie(100 * krok));
    // A step that rounds to zero hundredths would divide by zero, so the rounded start is
    // returned. Otherwise -7.35 with step 0.5 gives -735 - (-35) = -700, that is -7.
    if (b == 0) return static_cast<double>(a) / 100;
    return static_cast<double>(a - a % b) / 100;
}

std::vector<float> Kreski(double pierwsza, double krok, double koniec)
{
    std::vector<float> wynik;
    // A step that is not positive would never pass the end, so one tick is returned.
    if (!(krok > 0)) return {static_cast<float>(pierwsza)};
    float t = static_cast<float>(pierwsza);
    const float s = static_cast<float>(krok);
    do {
        wynik.push_back(t);
        t += s;
    } while (t <= koniec);
    return wynik;
}

std::string OpisKreski(float t, int cyfry)
{
    const double z = ZaokraglijParzyscie(static_cast<double>(t), cyfry);
    // Turns a negative zero into plain 0, so that no minus sign is printed.
    return FormatOgolny(z == 0 ? 0.0 : z);
}

double KrokUniwersalnyY(double gora, double dol)
{
    double h = ZaokraglijParzyscie((gora - dol) / 6, 1);
    if (h == 0) h = 6;
    // Keeps each edge within six steps of zero. A view from 70 to 100 starts with h = 5, but 100 /
    // 5 = 20, so h grows to about 16.67.
    if (std::abs(gora / h) > 6) h = std::abs(gora) / 6;
    if (std::abs(dol / h) > 6) h = std::abs(dol) / 6;
    return h;
}

std::vector<float> KreskiUniwersalneY(double gora, double dol, double h)
{
    std::vector<float> wynik;
    if (!(h > 0)) return wynik;
    const float s = static_cast<float>(h);
    // Both loops start at 0, so a view containing 0 gets that tick twice.
    for (float t = 0; t <= gora; t += s)
        wynik.push_back(t);
    for (float t = 0; t >= dol; t -= s)
        wynik.push_back(t);
    return wynik;
}

bool SiatkaWidoczna(double skala, double prog)
{
    return prog > skala && skala > 0.25;
}

}  // namespace narvoA
