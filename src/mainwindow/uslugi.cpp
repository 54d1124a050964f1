#include "mainwindow/uslugi.h"

namespace narvoA {

void RysujWykresy() {}
void cmdrysujf_Click() {}
void DziedzinaZWidoku() {}
void AnimacjaKrok(int) {}
void OpiszPolaPunktu() {}

void PrzerysujWszystko() {}
void RysujFigurePrzek() {}
void funkcje_rysowania_Click() {}

void wzor_teksty() {}

}  // namespace narvoA
