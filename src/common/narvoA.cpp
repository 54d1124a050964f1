/*
 * Holds the shared window state; both scales stay neutral until something sets them.
 */
#include "common/narvoA.h"

namespace narvoA {

std::string Sciezka;

bool PelnyEkran = false;
float WysokoscOkna = 0;
float SzerokoscOkna = 0;
float LewyOkna = 0;
int GoraOkna = 0;
int OknoUstawione = 0;

double SkalaOknaX = 1;
double SkalaOknaY = 1;

}  // namespace narvoA
