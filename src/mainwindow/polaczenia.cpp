#include "mainwindow/polaczenia.h"

#include "analysis/miejsca_zerowe.h"
#include "common/stan_rysunku.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "mainwindow/frmuklad.h"

namespace narvoA {

void PolaczeniaOkna::cmdrysujf_Click() { okno_.wykresy().cmdrysujf_Click(); }
void PolaczeniaOkna::RysujWykresy() { okno_.wykresy().RysujWykresy(); }
void PolaczeniaOkna::DziedzinaZWidoku() { okno_.wykresy().DziedzinaZWidoku(); }
void PolaczeniaOkna::AnimacjaKrok(int krok) { okno_.wykresy().AnimacjaKrok(krok); }
void PolaczeniaOkna::OpiszPolaPunktu() { okno_.wykresy().OpiszPolaPunktu(); }

void PolaczeniaOkna::PrzerysujWszystko() { okno_.geometria().PrzerysujWszystko(); }
void PolaczeniaOkna::RysujFigurePrzek() { okno_.geometria().RysujFigurePrzek(); }
void PolaczeniaOkna::funkcje_rysowania_Click() { okno_.geometria().funkcje_rysowania_Click(); }
void PolaczeniaOkna::ZaznaczOkregi() { okno_.geometria().ZaznaczOkregi(); }
void PolaczeniaOkna::KlawiszFunkcyjny(int nr, int Shift) { okno_.geometria().KlawiszFunkcyjny(nr, Shift); }

// The text window keeps only the formula lines of the W&zor text.
void PolaczeniaOkna::wzor_teksty()
{
    TekstWzoru = FormulyTekstuWzoru(TekstWzoru);
    TekstAsymptot.clear();
}

}  // namespace narvoA
