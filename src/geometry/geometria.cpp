#include "geometry/geometria.h"

namespace narvoA {

void Geometria::PrzerysujWszystko() {}
void Geometria::RysujFigurePrzek() {}
void Geometria::funkcje_rysowania_Click() {}
void Geometria::ZaznaczOkregi() {}
void Geometria::KlawiszFunkcyjny(int, int) {}

}  // namespace narvoA
