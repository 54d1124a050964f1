#pragma once
// The previous-instance test: a second running copy of the program finds the
// lock of the first and ends before it changes anything.
#include <QString>

namespace narvoA {

// True when another copy of the program holds the lock. The first call takes
// the lock and keeps it until the program ends; later calls repeat the answer.
bool PoprzedniaInstancja();

// The folder of the lock file: the user's runtime folder unless set here.
// Tests point it at a folder of their own; setting it releases a lock held.
void UstawFolderBlokady(const QString& folder);

}  // namespace narvoA
