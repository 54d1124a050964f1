#pragma once
// The events of a text box as the windows' handlers take them: KeyPress
// with the character code (8 Backspace, 13 Enter, else the byte of the
// box's face), which the handler sets to 0 to drop the key or to another
// character to type that one instead (a line box); KeyDown with the
// key code and the shift set, which says whether the key goes no further;
// and clicks and the focus. The filter belongs to the box, so it goes with it.
#include <functional>

class QWidget;

namespace narvoA {

struct ZdarzeniaPola {
    std::function<void(int& kod)> KeyPress{};
    std::function<bool(int KeyCode, int Shift)> KeyDown{};
    std::function<void()> Click{};
    // On a multi-line box the caret is already at the double-clicked place.
    std::function<void()> DblClick{};
    std::function<void()> MouseUp{};
    std::function<void()> GotFocus{};
    std::function<void()> LostFocus{};
    // The button set of the press (1 left, 2 right, 4 middle).
    std::function<void(int Button)> MouseDown{};
};

// For a QLineEdit or a QPlainTextEdit (and any other widget for the clicks
// and the focus).
void PodlaczPole(QWidget* pole, ZdarzeniaPola zdarzenia);
// Drops the handlers of every box inside `okno`: a window whose handlers
// are members calls it in its destructor, since the closing that follows
// still moves the focus out of its boxes.
void OdlaczPola(QWidget* okno);

}  // namespace narvoA
