#pragma once
// What a plot loop keeps of each sample: its value rounded to 8 decimals and
// the text of its x. Both give what ZaokraglijParzyscie and FormatOgolny
// give, without formatting a number at every sample (that formatting costs
// more than evaluating the formula).
#include <string>

#include "engine/liczby.h"

namespace narvoA {

double ZaokraglijProbke(double y);
// The plotting step by the zoom (4 * SkalaUkladu) and the steps per unit;
// false, both left alone, when the zoom has no entry.
bool KrokZeSkali(double skala, double& krok, int& naJednostke);
std::string TekstX(Waluta x);

}  // namespace narvoA
