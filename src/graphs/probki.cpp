#include "graphs/probki.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/silnik.h"
#include "engine/zmienne.h"

namespace narvoA {

double SerieProbek::Wywolaj(Waluta x)
{
    wzor_ = WzorBiezacy;
    Nieokreslone = false;
    WartoscFunkcji(wzor_, x);
    Wynik = ZaokraglijProbke(Wynik);
    return x.Wartosc();
}

void SerieProbek::Licz(Waluta x)
{
    // The samples from x to the end of the stroke; a step that does not
    // advance fills the whole run, as adding it would.
    const std::int64_t poczatek = x.Jednostki(), krok = krok_.Jednostki();
    auto dalej = static_cast<std::int64_t>(kSeria) - 1;
    if (krok > 0)
        dalej = std::clamp<std::int64_t>((koniec_.Jednostki() - poczatek) / krok, 0, dalej);
    else if (x > koniec_)
        dalej = 0;
    const auto n = static_cast<size_t>(dalej) + 1;
    WypelnijX(poczatek, krok, n);
    poczatek_ = x;
    i_ = 0;
    wzor_ = WzorBiezacy;
    ile_ = WartosciFunkcji(wzor_,
                           {{x_.data(), n}, {wartosc_.data(), n}, {posredni_.data(), n}, {okreslona_.data(), n}});
}

void SerieProbek::WypelnijX(std::int64_t poczatek, std::int64_t krok, size_t n)
{
    // Below 2^53 the units and their sums are exact as doubles, so the
    // units of a sample are the start plus its steps counted in doubles and
    // the loop divides two samples at a time, to the bits of Wartosc.
    constexpr std::int64_t kDokladne = std::int64_t{1} << 52;
    auto dokladne = [](std::int64_t j) { return j > -kDokladne && j < kDokladne; };
    if (dokladne(poczatek) && dokladne(poczatek + static_cast<std::int64_t>(n - 1) * krok)) {
        const auto start = static_cast<double>(poczatek), d = static_cast<double>(krok);
        constexpr auto kSkala = static_cast<double>(Waluta::kSkala);
        for (int i = 0; i < static_cast<int>(n); ++i)
            x_[static_cast<size_t>(i)] = (start + i * d) / kSkala;
        return;
    }
    for (size_t i = 0; i < n; ++i)
        x_[i] = Waluta::ZJednostek(poczatek + static_cast<std::int64_t>(i) * krok).Wartosc();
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
