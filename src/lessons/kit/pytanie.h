#pragma once
// A question in a box with OK and Cancel, shown through a function that
// tests replace, as PokazKomunikat's box is.
#include <functional>
#include <string>

namespace narvoA {

using ZadawaniePytania = std::function<bool(const std::string& tekst)>;
// Installs the function that asks; returns the one it replaces (none: the
// desktop's box).
ZadawaniePytania UstawZadawaniePytania(ZadawaniePytania f);
// True for OK. The text is in the program's bytes; the title is the program's.
bool ZapytajOkAnuluj(const std::string& tekst);

}  // namespace narvoA
