#pragma once
// The typing handler of a text box as the desktop gave it: every typed
// character arrives as its single-byte code in the box's face (13 Enter,
// 8 Backspace); the handler may change the code, or drop the key with 0.
// A code left is typed into the box (Backspace deletes as usual); Enter
// never reaches the box.
#include <functional>

class QLineEdit;
class QObject;

namespace narvoA {

void PoZnakuPola(QObject* wlasciciel, QLineEdit* pole, std::function<void(int& KeyAscii)> akcja);

}  // namespace narvoA
