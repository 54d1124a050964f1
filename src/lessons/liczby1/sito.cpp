/*
 * Finds primes by striking out multiples, either at once for a whole range or one board cell a
 * press. Sito keeps nothing between calls, while Plansza carries its cursor and stage from one
 * Krok to the next, 100 presses to a stage.
 */
#include "lessons/liczby1/sito.h"

#include <cmath>

namespace narvoA::sito {

std::optional<std::vector<long>> Sito(double liczba)
{
    const double n = std::floor(std::fabs(liczba));
    // The test is negated so that NaN is refused as well.
    if (!(n <= kNajwiekszeN)) return std::nullopt;
    const long granica = static_cast<long>(n);
    std::vector<bool> skreslona(granica + 1, false);
    for (long k = 2; k * k <= granica; k += k == 2 ? 1 : 2)
        for (long w = 2 * k; w <= granica; w += k)
            skreslona[w] = true;
    std::vector<long> pierwsze;
    for (long i = 2; i <= granica; ++i)
        if (!skreslona[i]) pierwsze.push_back(i);
    return pierwsze;
}

void Plansza::Wypelnij()
{
    for (int i = 0; i < 100; ++i)
        pola_[i] = {i + 1, kBialy};
    wiersz_ = kolumna_ = etap_ = 0;
}

void Plansza::Krok()
{
    if (Skonczona()) return;
    if (etap_ == 0 && wiersz_ == 0 && kolumna_ == 0) pola_[0] = {0, kJasnozolty};
    if (++kolumna_ > 9) {
        kolumna_ = 0;
        ++wiersz_;
    }
    if (wiersz_ < 10) {
        Komorka& k = pola_[wiersz_ * 10 + kolumna_];
        const int d = kDzielnikiEtapow[etap_];
        // A struck cell holds 0, which every d divides, so without the first test a later stage
        // would recolour it.
        if (k.liczba != 0 && k.liczba != d && k.liczba % d == 0) k = {0, kKoloryEtapow[etap_]};
        return;
    }
    wiersz_ = kolumna_ = 0;
    ++etap_;
}

}  // namespace narvoA::sito
