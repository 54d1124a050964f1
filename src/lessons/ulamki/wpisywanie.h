#pragma once
// What a key does in a fraction box of the addition mode, decided on the
// text the box would hold after the key, so a key that replaces a selection
// is judged by its result.
#include <string>

namespace narvoA {

enum class RodzajPola { LicznikDany, MianownikDany, LicznikOdpowiedzi, MianownikOdpowiedzi, Calosc };

// The key's code after the filter: 0 swallows it, a letter comes back in
// lower case. `wynik` is the text after the key, `pozycja` the key's 0-based
// place in it; `zablokowane` while the verdict shows a right answer. Enter
// is its handlers' business, not the filter's.
int FiltrKlawisza(RodzajPola pole, int KeyAscii, const std::string& wynik, int pozycja, bool zablokowane);

}  // namespace narvoA
