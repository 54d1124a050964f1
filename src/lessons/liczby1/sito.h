#pragma once
// The sieve of Eratosthenes of the primes window without a widget: the primes
// up to n, and the 10 × 10 board of 1 … 100 that the space bar steps through,
// striking the multiples of 2, 3, 5 and 7 in turn.
#include <array>
#include <optional>
#include <vector>

namespace narvoA::sito {

// The largest n the sieve takes: the most that the five-character box can
// write as digits.
inline constexpr long kNajwiekszeN = 99999;

// The primes 2 … n in order; none when n is above kNajwiekszeN.
std::optional<std::vector<long>> Sito(double n);

// Windows colours (0x00BBGGRR) of the board's cells.
inline constexpr long kBialy = 0xFFFFFF;
inline constexpr long kJasnozolty = 0x80FFFF;
inline constexpr std::array<long, 4> kKoloryEtapow = {0xC0C0C0, 0x800000, 0x0000FF, 0xFF0000};
inline constexpr std::array<int, 4> kDzielnikiEtapow = {2, 3, 5, 7};

class Plansza {
public:
    struct Komorka {
        int liczba;  // 0 once struck out
        long kolor;
    };

    Plansza() { Wypelnij(); }
    // Every cell white with its number, the cursor at (0, 0), stage 0.
    void Wypelnij();
    // One press of the space bar. The stage whose text the window shows
    // changes when the cursor runs off the board.
    void Krok();

    const Komorka& Pole(int wiersz, int kolumna) const { return pola_[wiersz * 10 + kolumna]; }
    int Wiersz() const { return wiersz_; }
    int Kolumna() const { return kolumna_; }
    int Etap() const { return etap_; }  // 0 … 3, 4 when finished
    bool Skonczona() const { return etap_ >= 4; }

private:
    std::array<Komorka, 100> pola_{};
    int wiersz_ = 0, kolumna_ = 0, etap_ = 0;
};

}  // namespace narvoA::sito
