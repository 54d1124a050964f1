#pragma once
// The graph table TabelaWykresow keeps up to three drawn graphs so that a
// zoom or a shift can draw them again: which row a new graph takes, how a
// row is written and read back, and the sample slot each new formula moves
// to. Cells are texts: numbers in the locale's form, Booleans as True/False.
#include <string>

namespace narvoA {

// Columns of a row.
namespace kolumna {
constexpr int Jest = 0, Rodzaj = 1, Wzorzec = 2, Wypel0 = 3, Wypel1 = 4, Abs = 5, Int = 6, Odwrotna = 7, Calkowite = 8,
              KolorK = 9, Cienka = 10, Kropki = 11, TrybZbiorow = 12, ParA = 13, Wzor = 17, Promien = 18, Od = 19,
              Do = 20, Wiersz = 21, Warunek = 22, Wpisany = 23;
}  // namespace kolumna

// What a registration writes and a replay restores.
struct WierszWykresu {
    int Rodzaj = 0;
    int NrWzorca = 0;
    bool Wypel0 = true, Wypel1 = true;
    int Abs = 0, Int = 0, Odwrotna = 0, Calkowite = 0, KolorK = 0, Kropki = 0;
    // The thin-line option, or the dot size for a one-point interval.
    std::string Cienka;
    bool TrybZbiorow = false;
    double Par[4] = {0, 0, 0, 0};
    std::string Wzor;
    // A number, or "lg.x" / "pd.x" for the view's edge.
    std::string Od, Do;
};

// A new graph takes row 0 when it is free, else row 1 when it is not in use,
// else row 2, which is overwritten.
int WierszNowegoWykresu();
// The universal engine's rule: row 0 when free, row 1 when row 0 is in use
// and row 1 free, else row 2 for a relation or set after a second graph,
// else row 1.
int WierszUniwersalny(bool relacjaLubZbior);
// The last row a replay draws: 2 or 1 when in use, else 0.
int OstatniWierszWykresow();
bool WierszWUzyciu(int wiersz);

void ZapiszWiersz(int wiersz, const WierszWykresu& dane);
WierszWykresu CzytajWiersz(int wiersz);

// The end of the x range as a cell: the view edge's name when it equals it.
std::string KomorkaKonca(double x, double krawedz, const char* nazwaKrawedzi);
// A cell read back: the view edge for its name, else the number.
double KoniecZKomorki(const std::string& komorka, double krawedz, const char* nazwaKrawedzi);

// A number written into a cell and read back, in the locale's form.
std::string LiczbaKomorki(double x, int cyfry);
double WartoscKomorki(const std::string& komorka);
std::string TekstLogiczny(bool b);
bool LogicznyZTekstu(const std::string& t, bool domyslny);

// The sample slot of a new formula: -1 -> 0, 0 -> 1, 1 -> 0, with
// DrugiWykres set whenever the other slot holds the previous graph.
void PrzesunSlotWykresu();

}  // namespace narvoA
