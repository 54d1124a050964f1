#pragma once
// The plot state that only the graph subsystem reads and writes: the samples
// and flags of the current graphs, the kind's pattern, the family parameters,
// the equation text, the end-point circles and the flags of the current
// formula. The Wykresy object owns one; its view (OknoWykresow) points to it.
// Its two resets run with the plot-state reset and the clear command.
#include <algorithm>
#include <cstddef>
#include <string>

#include "common/stan_rysunku.h"
#include "engine/obliczanie.h"

namespace narvoA {

// The texts of the samples of the current graphs (PunktyWykresuX), x and y
// of each row. A draw empties them; only the rows handed out for writing
// since they were last emptied can hold a text, so only those are touched.
// The plot loop writes a row as its two numbers (UstawLiczby): they become
// the row's texts when the row is first handed out, as UstawLiczbe would
// have set them, so that a draw writes 17 bytes a sample instead of two
// texts of 48.
class TekstyProbek {
public:
    using Wiersz = TekstWyniku[2];
    template <typename Indeks>
    Wiersz& operator[](Indeks i)
    {
        const auto k = static_cast<std::size_t>(i);
        Rozwin(k);
        uzyte_ = std::max(uzyte_, k + 1);
        return wiersze_[k];
    }
    template <typename Indeks>
    const Wiersz& operator[](Indeks i) const
    {
        const auto k = static_cast<std::size_t>(i);
        Rozwin(k);
        return wiersze_[k];
    }
    const Wiersz* data() const
    {
        for (std::size_t k = 0; k < liczbowe_; ++k)
            Rozwin(k);
        return wiersze_;
    }
    // Row k: x and y as numbers, y "#" when it is undefined.
    void UstawLiczby(std::size_t k, double x, double y, bool okreslona)
    {
        liczby_[k] = {x, y};
        stan_[k] = okreslona ? kZLiczba : kZKrzyzykiem;
        liczbowe_ = std::max(liczbowe_, k + 1);
    }
    void Wyczysc()
    {
        for (std::size_t k = 0; k < uzyte_; ++k)
            wiersze_[k][0].clear(), wiersze_[k][1].clear();
        std::fill(stan_, stan_ + liczbowe_, kTeksty);
        uzyte_ = liczbowe_ = 0;
    }

private:
    enum Stan : unsigned char { kTeksty, kZLiczba, kZKrzyzykiem };
    void Rozwin(std::size_t k) const
    {
        if (stan_[k] == kTeksty) return;
        wiersze_[k][0].UstawLiczbe(liczby_[k].x);
        if (stan_[k] == kZLiczba)
            wiersze_[k][1].UstawLiczbe(liczby_[k].y);
        else
            wiersze_[k][1] = "#";
        stan_[k] = kTeksty;
        uzyte_ = std::max(uzyte_, k + 1);
    }
    struct Liczby {
        double x, y;
    };
    mutable Wiersz wiersze_[kMaksPunktowWykresu + 1];
    Liczby liczby_[kMaksPunktowWykresu + 1];
    mutable Stan stan_[kMaksPunktowWykresu + 1] = {};
    // Rows below uzyte_ may hold texts, rows below liczbowe_ numbers.
    mutable std::size_t uzyte_ = 0;
    std::size_t liczbowe_ = 0;
};

struct StanWykresu {
    TekstyProbek PunktyWykresuTekst;
    bool WykresNarysowany = false, WykresPrzesuniety = false, RysujPonownie = false, SkokiCalkowite = false,
         ZbiorUciety = false;
    int BladDanej = 0, OkragPierwszy = 0, OkragDrugi = 0, PunktyWTabeli = 0;
    float PromienKolekZapisany = 0;
    std::string WzorOstatni, WzorFunkcji, WzorOpisWykresu;

    // The displayed equation of the current graph (y name, "=", formula).
    std::string TekstRownania;
    // The set as typed in set mode, and the plotted condition of a set-builder formula.
    std::string WzorZbioru;
    // The current formula is an equation (its top relation is "=").
    bool WykresRownosc = false;
    // The definition line whose text begins with the typed formula.
    int NrLiniiDefinicji = 0;
    // The family pattern picture shown (0 none, 15 general line, 16 general quadratic).
    int NrWzorca = 0;
    bool LiniowaOgolna = false, KwadratowaOgolna = false;
    // The parameters a..d of the current family.
    double ParA = 0, ParB = 0, ParC = 0, ParD = 0;
    // Radius of the end-point circles of the current graph.
    float PromienKolek = 0;
    // A sign or monotonicity chart is being drawn: the sample count is kept.
    bool AnalizaWToku = false;
    // The text of the shown formula box at the last relation or set registration.
    std::string TekstOstatniegoWpisu;
    // A coefficient box of a family could not be evaluated.
    int BladWspolczynnika = 0;
    // 1 when the option "C" was ticked as the line grid was switched on.
    int CalkowitePrzedSiatka = 0;

    // The plot-state reset: the samples, the flags of the last plot, its
    // formulas and its circles are forgotten.
    void ZerujRysunek();
    // What the clear command forgets besides: the cut set.
    void ZerujCzyszczeniem();
};

// The value of the range or entry box evaluated last.
extern double WartoscPolaWpisu;
// The Latin definition lines in small letters without blanks, as the
// definitions panel stored them last.
extern std::string DefinicjeZnormalizowane[3];
// A vector drawing was saved with the text window open: the definitions
// panel stays hidden once.
extern bool OknoTekstuWidoczne;

}  // namespace narvoA
