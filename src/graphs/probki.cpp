#include "graphs/probki.h"

#include <cmath>
#include <cstdint>

#include "engine/silnik.h"
#include "engine/zmienne.h"

namespace narvoA {

double ZaokraglijProbke(double y)
{
    constexpr double kSkala = 1e8;
    // Adding and taking away 1.5 * 2^52 leaves v rounded to a whole number
    // (a half to the even one) for |v| < 2^51, without a call to floor.
    constexpr double kPrzesuniecie = 6755399441055744.0;
    const double v = y * kSkala;
    // Far from a half the nearest whole number is the answer; a half (or a
    // value too large for the test) is decided by the primitive.
    if (!std::isfinite(v) || std::fabs(v) > 1e15) return ZaokraglijParzyscie(y, 8);
    const double calkowita = (v + kPrzesuniecie) - kPrzesuniecie;
    if (std::fabs(0.5 - std::fabs(v - calkowita)) < 1e-6) return ZaokraglijParzyscie(y, 8);
    return calkowita / kSkala;
}

void SerieProbek::Oblicz(Waluta x)
{
    if (!wSeriach_) {
        wzor_ = WzorBiezacy;
        Nieokreslone = false;
        WartoscFunkcji(wzor_, x);
        return;
    }
    if (i_ >= ile_ ||
        Waluta::ZJednostek(poczatek_.Jednostki() + static_cast<std::int64_t>(i_) * krok_.Jednostki()) != x) {
        size_t n = 0;
        for (Waluta t = x; n < kSeria && (n == 0 || t <= koniec_); t += krok_)
            x_[n++] = t.Wartosc();
        poczatek_ = x;
        i_ = 0;
        wzor_ = WzorBiezacy;
        ile_ = WartosciFunkcji(wzor_,
                               {{x_.data(), n}, {wartosc_.data(), n}, {posredni_.data(), n}, {okreslona_.data(), n}});
    }
    Wynik = wartosc_[i_];
    WynikPosredni = posredni_[i_];
    if (okreslona_[i_])
        WynikTekst.UstawLiczbe(Wynik);
    else
        WynikTekst = "#";
    Nieokreslone = !okreslona_[i_];
    ++i_;
}

bool KrokZeSkali(double skala, double& krok, int& naJednostke)
{
    const double k = 4 * skala;
    if (k == 1 || k == 2) {
        krok = 0.02;
        naJednostke = 50;
        return true;
    }
    if (k == 4 || k == 8) {
        krok = 0.04;
        naJednostke = 25;
        return true;
    }
    if (k == 16 || k == 32) {
        krok = 0.1;
        naJednostke = 10;
        return true;
    }
    if (k == 64) {
        krok = 0.25;
        naJednostke = 4;
        return true;
    }
    if (k == 128) {
        krok = 0.5;
        naJednostke = 2;
        return true;
    }
    return false;
}

}  // namespace narvoA
