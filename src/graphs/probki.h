#pragma once
// What a plot loop keeps of each sample: its value rounded to 8 decimals and
// the text of its x. Both give what ZaokraglijParzyscie and FormatOgolny
// give, without formatting a number at every sample (that formatting costs
// more than evaluating the formula).
#include <string>

#include "engine/liczby.h"

namespace narvoA {

double ZaokraglijProbke(double y);
std::string TekstX(Waluta x);

}  // namespace narvoA
