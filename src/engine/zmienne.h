#pragma once
// Program-wide variables of the module narvoA that the formula engine and the
// normaliser read or write. The windows set most of them; they are declared
// here because the engine is the lowest layer.
#include <string>

namespace narvoA {

// The language: 1 Polish, any other value English. Set by the start window.
extern int Jezyk;

// The main window's current formula; "!" after a formula error.
extern std::string WzorBiezacy;
// The formula error box has been shown in the current request.
extern bool BladPokazany;

// Pi (4 * atan 1) and e.
extern const double Pi;
extern const double StalaE;

}  // namespace narvoA
