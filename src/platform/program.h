#pragma once
// Ending the program from inside a handler, before or after the event loop runs.

namespace narvoA {

// Ends the program at once: nothing is saved and no window is asked first.
[[noreturn]] void ZakonczProgram(int kod = 0);

}  // namespace narvoA
