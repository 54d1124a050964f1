#pragma once
// The program's look over Qt's style: a disabled control draws its caption
// grey, as a classic one does, even where the window gave the caption one
// colour for every state (a palette colour set without a state is set for
// the disabled state too, so a disabled key would look enabled). Installed
// once for the application, before the first window.
namespace narvoA {

void ZainstalujStylProgramu();

}  // namespace narvoA
