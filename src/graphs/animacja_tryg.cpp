/*
 * Turns the step counter into what a step shows. The counter moves within 16-bit bounds, and from
 * it come the angle's text and the table column; the value is computed from the angle itself. The
 * functions keep no state, so the caller holds counter and angle.
 */
#include "graphs/animacja_tryg.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "common/rodzaje.h"
#include "engine/liczby.h"

namespace narvoA {

namespace {

constexpr double kPi = 3.14159265358979323846;
double Do4(double x)
{
    return ZaokraglijParzyscie(x, 4);
}
double Do1(double x)
{
    return ZaokraglijParzyscie(x, 1);
}

}  // namespace

std::string KatJakoPi(int krok, int n)
{
    const int g = std::gcd(std::abs(krok), n);
    const int q = krok / g, r = n / g;
    std::string tekst = q == 1 ? "p" : q == -1 ? "-p" : std::to_string(q) + "p";
    if (r != 1) tekst += "/" + std::to_string(r);
    return tekst;
}

int KolumnaTryg(int krok, bool pi6)
{
    // Steps of pi/6 count double: -1 gives k = -2 and column 22, which is 11pi/6. A negative full
    // turn gives 24, not 0, so the table needs columns 0 to 24.
    const int k = pi6 ? 2 * krok : krok;
    return k >= 0 ? k % 24 : 24 - (-k) % 24;
}

double SrodekKola(int rodzaj, bool osie, double lewo, double mnoznik)
{
    if (!osie) return 0;
    const double g = mnoznik == 2 ? 1.5 : 1;
    const double granica = rodzaj == wykres::Cotangensoida ? -3.6 : -2.2;
    const double odstep = rodzaj == wykres::Cotangensoida ? 1.8 : 1.1;
    return lewo <= granica ? (lewo + odstep) / g : -1;
}

int DzielnikKropki(double skala, double mnoznik, bool osie)
{
    // The axes matter only in the second case.
    return (skala > 1 && mnoznik == 1) || (mnoznik == 2 && skala >= 1 && osie) ? 2 : 1;
}

double WartoscAnimacji(int rodzaj, double a)
{
    switch (rodzaj) {
    case wykres::Sinusoida: return Do4(std::sin(a));
    case wykres::Cosinusoida: return Do4(std::cos(a));
    case wykres::Tangensoida: return Do4(std::tan(a));
    // At pi/2 the angle rounds to 1.6 and gives a plain 0.
    case wykres::Cotangensoida: return Do1(a) == Do1(kPi / 2) ? 0 : Do4(-std::tan(a + kPi / 2));
    default: return 0;
    }
}

bool LicznikDoZerowania(int krok, bool osie)
{
    return krok >= 30000 || (osie && std::abs(krok) >= 927);
}

int NastepnyKrok(int krok, int KeyCode)
{
    const int zmiana = KeyCode == 37 ? 1 : KeyCode == 39 ? -1 : 0;
    const int nowy = krok + zmiana;
    if (nowy > std::numeric_limits<std::int16_t>::max() || nowy < std::numeric_limits<std::int16_t>::min()) return krok;
    return nowy;
}

}  // namespace narvoA
