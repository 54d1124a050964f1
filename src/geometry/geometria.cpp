#include "geometry/geometria.h"

namespace narvoA {

void Geometria::PrzerysujWszystko() {}
void Geometria::RysujFigurePrzek() {}
void Geometria::funkcje_rysowania_Click() {}
void Geometria::ZaznaczOkregi() {}
void Geometria::KlawiszFunkcyjny(int, int) {}
void Geometria::UsunObiekt(int) {}
void Geometria::pic1_DblClick() {}
void Geometria::RysujWektor(double, double, double, double) {}
void Geometria::prostopadle_MouseUp(int, int, double, double) {}

}  // namespace narvoA
