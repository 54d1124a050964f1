#pragma once
// The program's three faces. Every window asks for a face by the name it has
// always used; these names are bound to free fonts of the system while the
// program runs, so the names stay and the files of the fonts can change.
#include <QString>

namespace narvoA {

constexpr const char* kCzcionkaGothic = "Gothic";            // formula signs
constexpr const char* kCzcionkaSymbolb = "Symbolb";          // Greek letters and set signs
constexpr const char* kCzcionkaSansSerif = "MS Sans Serif";  // captions and plain texts

// The font files behind the three faces (DejaVu Sans for all, with DejaVu
// Math TeX Gyre for the signs it lacks).
QString FolderCzcionek();
// Binds the three face names to the fonts; a missing file only changes how
// texts look. Calling it again does nothing until ZwolnijCzcionki.
void ZarejestrujCzcionki(const QString& folder = FolderCzcionek());
// Releases the fonts and the names again.
void ZwolnijCzcionki();

}  // namespace narvoA
