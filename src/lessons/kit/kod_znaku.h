#pragma once
// The key a text box is about to get, as the program's single-byte code:
// 13 for Enter, 8 for Backspace, a printable character in Windows-1250;
// -1 for any other key. Lessons that change a typed character (the
// multiplication dot for "*") read keys through it.
class QKeyEvent;

namespace narvoA {

int KodZnaku(const QKeyEvent& e);

}  // namespace narvoA
