#pragma once
// The program's start: the program folder, the three faces and the start
// window, which brings up the main window.
#include <string>

namespace narvoA {

// The folder of the executable with a trailing "/", as the file system
// spells it (a lower-cased copy may name no folder at all).
std::string FolderProgramu();

// Sets Sciezka, registers the faces and shows the start window modally;
// returns once the start window is gone and the main window is up.
void Main();

}  // namespace narvoA
