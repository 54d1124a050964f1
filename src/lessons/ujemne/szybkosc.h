#pragma once
// The animation speed of the rational-numbers lesson in the settings file
// (common/ustawienia.h). Reading never creates the file; a write changes no
// other setting the file reads, and a missing file is begun as the start
// window makes it.
#include <optional>
#include <string>

namespace narvoA::ujemne_liczby {

// The stored speed when the file holds one within 0..20; nothing otherwise.
std::optional<int> CzytajSzybkosc(const std::string& plik);
// False when the file could not be written (it is then as it was).
bool ZapiszSzybkosc(const std::string& plik, int szybkosc);

}  // namespace narvoA::ujemne_liczby
