#pragma once
// The key a text box of a lesson is about to get, as the handlers' KeyAscii
// sees it: 13 Enter, 8 Backspace, a printable character as its single-byte
// code; -1 for a key that types nothing.
class QKeyEvent;

namespace narvoA {

int KodZnaku(const QKeyEvent& e);

}  // namespace narvoA
