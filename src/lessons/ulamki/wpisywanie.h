#pragma once
// What a key does in a fraction box of the addition mode, decided on the
// text the box holds before the key, the whole of it even when the key
// would replace a selection: with the "0" a focus selected, a digit is
// swallowed, so the pupil deletes the 0 first.
#include <string>

namespace narvoA {

enum class RodzajPola { LicznikDany, MianownikDany, LicznikOdpowiedzi, MianownikOdpowiedzi, Calosc };

// The key's code after the filter: 0 swallows it, a letter comes back in
// lower case. `tekst` is the box's text before the key; `zablokowane` while
// the verdict shows a right answer. Enter is its handlers' business, not the
// filter's.
int FiltrKlawisza(RodzajPola pole, int KeyAscii, const std::string& tekst, bool zablokowane);

}  // namespace narvoA
