/*
 * Gives the engine's shared variables their start values: language Polish, every flag off.
 */
#include "engine/zmienne.h"

#include <cmath>

namespace narvoA {

int Jezyk = 1;

std::string WzorBiezacy;
bool BladPokazany = false;

bool RozwinImplikacje = false;
std::string UzyteLosowe;
std::string WzorOpis;
std::string WzorMaska;
bool WynikRelacja = false;
bool WynikRownosc = false;
bool WynikSpojnik = false;

int LiczbaCzesci = 0;
bool RysowanieWykresu = false;
bool WzorZdanie = false;
bool WzorRelacja = false;

// Set through library calls, so a static initialiser in another file may run earlier and read 0.
const double Pi = 4.0 * std::atan(1.0);
const double StalaE = std::exp(1.0);

}  // namespace narvoA
