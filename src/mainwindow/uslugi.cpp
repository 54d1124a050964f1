/*
 * Gives the plane empty routines to call, and wzor_teksty, which filters TekstWzoru through
 * FormulyTekstuWzoru and clears TekstAsymptot.
 */
#include "mainwindow/uslugi.h"

#include "analysis/miejsca_zerowe.h"
#include "common/stan_rysunku.h"

namespace narvoA {

void AnimacjaKrok(int) {}

void PrzerysujWszystko() {}
void RysujFigurePrzek() {}
void funkcje_rysowania_Click() {}
void ZaznaczOkregi() {}
void KlawiszFunkcyjny(int, int) {}

void wzor_teksty()
{
    TekstWzoru = FormulyTekstuWzoru(TekstWzoru);
    TekstAsymptot.clear();
}

}  // namespace narvoA
