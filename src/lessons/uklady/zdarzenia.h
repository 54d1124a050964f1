#pragma once
// The events of a control as the lesson's handlers take them: KeyPress with
// the key as a program byte (Backspace 8 and Enter 13 included; a handler
// that sets it to 0 swallows the key, one that changes it types another
// character), KeyDown with the desktop's key code, focus in and out, a
// click and a mouse press with its button set (1 left, 2 right).
#include <QObject>
#include <functional>

class QWidget;

namespace narvoA {

struct ObslugaZdarzen {
    std::function<void(int&)> KeyPress;
    std::function<void(int)> KeyDown;
    std::function<void()> GotFocus, LostFocus, Click, DblClick;
    std::function<void(int)> MouseDown;
};

// The filter belongs to `wlasciciel`, the object whose handlers it calls, so
// that it goes with them.
void PodlaczZdarzenia(QObject* wlasciciel, QWidget* kontrolka, ObslugaZdarzen obsluga);

}  // namespace narvoA
