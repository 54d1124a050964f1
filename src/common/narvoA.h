#pragma once
// Program-wide variables of the module narvoA that belong to the windows:
// the program folder, the language, the shared window geometry and the layout
// scale. The formula engine keeps its own program-wide variables in the same
// namespace (engine/). Booleans that the program stores as -1/0 are bool here.
#include <string>

#include "engine/zmienne.h"

namespace narvoA {

// The program folder with a trailing "/"; every data path starts with it.
extern std::string Sciezka;
// The language flag Jezyk is declared with the engine (engine/zmienne.h).

// Shared window geometry in twips, set once by the start window.
extern bool PelnyEkran;
extern float WysokoscOkna;
extern float SzerokoscOkna;
extern float LewyOkna;
extern int GoraOkna;
// Sizing state of the main window: 0 not sized, 1 sized by the start
// window, 2 laid out by the main window's resize handler.
extern int OknoUstawione;

// Inner width / 9600 and inner height / 6630 of the main window.
extern double SkalaOknaX;
extern double SkalaOknaY;

// The text choice every window makes: Polish when Jezyk is 1.
inline const char* PoJezyku(const char* polski, const char* angielski)
{
    return Jezyk == 1 ? polski : angielski;
}

}  // namespace narvoA
