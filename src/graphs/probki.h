#pragma once
// What a plot loop keeps of each sample: its value rounded to 8 decimals, as
// ZaokraglijParzyscie gives it without formatting a number at every sample
// (that formatting costs more than evaluating the formula). And the main
// engine's results at the samples of a stroke, evaluated a run at a time.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/liczby.h"
#include "engine/obliczanie.h"
#include "graphs/stan_wykresu.h"

namespace narvoA {

// y rounded to 8 decimals without a call to floor: adding and taking away
// 1.5 * 2^52 leaves y * 1e8 rounded to a whole number (a half to the even
// one) for |y * 1e8| < 2^51. Far from a half the nearest whole number is
// the answer; false for a half or a value too large for the test (the
// infinities and NaN among them), which the primitive decides.
inline bool ZaokraglijSzybko(double y, double& wynik)
{
    constexpr double kSkala = 1e8;
    constexpr double kPrzesuniecie = 6755399441055744.0;
    const double v = y * kSkala;
    const double calkowita = (v + kPrzesuniecie) - kPrzesuniecie;
    wynik = calkowita / kSkala;
    return std::fabs(v) <= 1e15 && std::fabs(0.5 - std::fabs(v - calkowita)) >= 1e-6;
}
// Written here, so that the plot loop rounds a sample without a call.
inline double ZaokraglijProbke(double y)
{
    double wynik;
    return ZaokraglijSzybko(y, wynik) ? wynik : ZaokraglijParzyscie(y, 8);
}
// The plotting step by the zoom (4 * SkalaUkladu) and the steps per unit;
// false, both left alone, when the zoom has no entry.
bool KrokZeSkali(double skala, double& krok, int& naJednostke);

// The plot loop asks for each sample's x in turn; the results then stand in
// Wynik, WynikPosredni, WynikTekst and Nieokreslone as the call of the
// current formula at that x (after Nieokreslone was cleared) leaves them,
// Wynik rounded by ZaokraglijProbke, and the answer is x as a number.
// They come from the many-x entry, a run of samples from the x asked to the
// end of the stroke; an x that is not the run's next one, or a run broken
// off because the engine was used elsewhere, starts a new run from the state
// the engine has then, so that the results are those of the calls in turn.
// Without runs (a piecewise formula, whose domain condition the twin engine
// tests between the calls) each sample is one call.
class SerieProbek {
public:
    SerieProbek(Waluta krok, Waluta koniec, bool wSeriach) : krok_(krok), koniec_(koniec), wSeriach_(wSeriach) {}
    // Written here, so that the loop reads the next sample of a run without
    // a call.
    double Oblicz(Waluta x)
    {
        if (!wSeriach_) return Wywolaj(x);
        if (i_ >= ile_ ||
            Waluta::ZJednostek(poczatek_.Jednostki() + static_cast<std::int64_t>(i_) * krok_.Jednostki()) != x)
            Licz(x);
        // Rounded here rather than in a pass over the run, which would write
        // one table more.
        Wynik = ZaokraglijProbke(wartosc_[i_]);
        WynikPosredni = posredni_[i_];
        if (okreslona_[i_])
            WynikTekst.UstawLiczbe(wartosc_[i_]);
        else
            WynikTekst = "#";
        Nieokreslone = !okreslona_[i_];
        return x_[i_++];
    }
    // The text of the sample asked last, as a copy of WynikTekst reads: a
    // value of a run is set as the number, without copying a text.
    void Tekst(TekstWyniku& t) const
    {
        if (!wSeriach_)
            t = WynikTekst;
        else if (okreslona_[i_ - 1])
            t.UstawLiczbe(wartosc_[i_ - 1]);
        else
            t = "#";
    }
    // Row k of the sample texts: x and the text of the sample asked last.
    void Zapisz(TekstyProbek& teksty, std::size_t k, double x) const
    {
        if (wSeriach_) {
            teksty.UstawLiczby(k, x, wartosc_[i_ - 1], okreslona_[i_ - 1]);
        } else {
            teksty[k][0].UstawLiczbe(x);
            Tekst(teksty[k][1]);
        }
    }
    void Przerwij() { ile_ = 0; }

private:
    // One call of the engine at x.
    double Wywolaj(Waluta x);
    void Licz(Waluta x);
    // x_ from the units of the start, n samples a step apart.
    void WypelnijX(std::int64_t poczatek, std::int64_t krok, size_t n);
    static constexpr size_t kSeria = 256;
    Waluta krok_, koniec_, poczatek_;
    bool wSeriach_;
    size_t i_ = 0, ile_ = 0;
    // The engine's scratch copy of the formula, kept so that a call a sample
    // does not allocate a new one.
    std::string wzor_;
    // Only the samples of the run are written and read: the tables are left
    // uncleared, so that a stroke of a few samples does not clear them all.
    std::array<double, kSeria> x_, wartosc_, posredni_;
    std::array<bool, kSeria> okreslona_;
};

}  // namespace narvoA
