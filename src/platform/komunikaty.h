#pragma once
// Message boxes: every window shows its messages through PokazKomunikat
// (engine/komunikat.h); at start-up this layer installs the real box there.
#include <string>

#include "engine/komunikat.h"

namespace narvoA {

// The title of a box whose caller names none.
constexpr const char* kTytulProgramu = "Narvo";

// A modal box with an OK button over the window it belongs to. The texts
// are Windows-1250 and are shown in the ordinary face.
void PokazOknoKomunikatu(const std::string& tekst, IkonaKomunikatu ikona, const std::string& tytul);

// The same box with OK and Cancel and the question icon, under the
// program's title; true for OK.
bool PokazPytanieOkAnuluj(const std::string& tekst);

// Makes PokazOknoKomunikatu the way PokazKomunikat shows its boxes.
void ZainstalujOknaKomunikatow();

}  // namespace narvoA
