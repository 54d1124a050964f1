#pragma once
// Documents shown by the desktop's own viewer. Only plain documents go out:
// a program or script chosen by mistake must never run.
#include <string_view>

namespace narvoA {

// True for the kinds the desktop may show: .txt, .htm, .html and .pdf in any
// case.
bool DokumentDozwolony(std::string_view sciezka);
// Hands an allowed document to the desktop's viewer; false, with nothing
// opened, for any other path or when the desktop refuses it.
bool OtworzDokument(std::string_view sciezka);

}  // namespace narvoA
