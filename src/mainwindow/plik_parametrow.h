#pragma once
// Every reader and writer of the settings file "img/parametr.dat" under the
// program folder Sciezka. A field that cannot be read gives nothing; a
// position beyond the end of a short file reads 0. Only a regular file is
// read or written. Writes replace the file whole, so a failed write leaves the
// old file as it was; they keep the 92 bytes of the format and drop whatever
// a file grown longer holds after them. A short file grows only up to the
// field written, so every other field reads as before; a missing one is begun
// as the start window makes it.
#include <optional>

#include "common/ustawienia.h"

namespace narvoA::PlikParametrow {

// The full path of the settings file under the current Sciezka.
std::string SciezkaPliku();
bool Istnieje();

// The start window's new file: 1 (Polish) at 91 and 0 (normal height) at 81,
// 92 bytes in all.
bool Utworz();

std::optional<int> CzytajJezyk();
bool ZapiszJezyk(int jezyk);

// 1 asks for the full screen height, any other value for 0.96 of it.
std::optional<int> CzytajWysokoscOkna();

// 0 "liceum", 1 "gimnaz", 2 "podsta".
std::optional<int> CzytajPoziomSzkoly();
// The level menu's write: a failure shows "Błąd zapisu." / "Mistake of record.".
bool ZapiszPoziomSzkoly(int poziom);

}  // namespace narvoA::PlikParametrow
