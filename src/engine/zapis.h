#pragma once
// The school notation's key map and the parameter renaming. The symbol codes
// themselves are in engine/znaki.h.
#include <string>

namespace narvoA {

// The key map of the set boxes: a key code that the table names is replaced
// by its sign; every other key stays as it is.
void ZnakSpecjalny(int& kod);

// A formula in the parameter t becomes the same formula in x; the t of the
// names tan, tg, ctg, atn and int stays.
void ZamienTnaX(std::string& wzor);

}  // namespace narvoA
