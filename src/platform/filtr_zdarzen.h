#pragma once
// An action on one kind of event of one object, for the handlers that Qt
// gives no signal for (a box left, a right press, a typed key). The filter
// belongs to `wlasciciel`, the context of the subsystem whose handler it
// calls, so that it goes with that subsystem.
#include <QEvent>
#include <functional>

class QObject;

namespace narvoA {

// `akcja` returns true when the event is used up.
void PoZdarzeniu(QObject* wlasciciel, QObject* obiekt, QEvent::Type typ, std::function<bool(QEvent*)> akcja);

}  // namespace narvoA
