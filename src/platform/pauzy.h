#pragma once
// Pauses inside long drawings and animations that keep every window alive.
// A handler that pauses goes on with its window when the pause returns, so
// what the events of a pause would destroy under it waits for PoPauzach.
#include <QEventLoop>
#include <functional>

class QObject;

namespace narvoA {

// Waits the given milliseconds while the event loop goes on running; with
// ExcludeUserInputEvents the pause repaints and takes no input.
void Sleep(int milisekundy, QEventLoop::ProcessEventsFlags flagi = QEventLoop::AllEvents);
// Handles the events waiting in the queue, then returns.
void DoEvents(QEventLoop::ProcessEventsFlags flagi = QEventLoop::AllEvents);

// True while a handler waits in one of the pauses above.
bool PauzaTrwa();
// Runs `co` once no handler waits in a pause: at once when none does, else
// as the outermost pause returns to its handler. Nothing runs when
// `kontekst` is gone by then.
void PoPauzach(QObject* kontekst, std::function<void()> co);

}  // namespace narvoA
