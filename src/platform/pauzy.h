#pragma once
// Pauses inside long drawings and animations that keep every window alive.

namespace narvoA {

// Waits the given milliseconds while the event loop goes on running.
void Sleep(int milisekundy);
// Handles the events waiting in the queue, then returns.
void DoEvents();

}  // namespace narvoA
