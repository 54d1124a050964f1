#pragma once
// The five lesson texts built into the program, as program bytes with CR LF
// line breaks. They are Polish whatever the language of the window.
#include <string>

namespace narvoA {

// Copernicus and the orbit of the Earth.
std::string TekstZimy();
// The mathematician and the girl: a race of halved distances.
std::string TekstMety();
// Polish (prefix) notation and how the program evaluates a formula.
std::string TekstZapisuPolskiego();
// The length of a circle as the limit of the perimeters of polygons; its
// decimal commas are the locale's separator.
std::string TekstDlugosciOkregu();
// The Pythagorean theorem and its exercises.
std::string TekstPitagorasa();

}  // namespace narvoA
