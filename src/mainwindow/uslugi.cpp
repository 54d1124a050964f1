#include "mainwindow/uslugi.h"

namespace narvoA {

void AnimacjaKrok(int) {}

void PrzerysujWszystko() {}
void RysujFigurePrzek() {}
void funkcje_rysowania_Click() {}
void ZaznaczOkregi() {}
void KlawiszFunkcyjny(int, int) {}

void wzor_teksty() {}

}  // namespace narvoA
