#pragma once
// Key and mouse events as the handlers receive them: the desktop's key codes
// (65 "A", 13 Enter, 37..40 arrows, 112.. F1..), the modifier set (1 Shift,
// 2 Ctrl, 4 Alt) and the button set (1 left, 2 right, 4 middle).
#include <Qt>

#include "platform/strona_kodowa.h"

class QKeyEvent;

namespace narvoA {

int KodKlawisza(const QKeyEvent& e);
int ModyfikatoryZdarzenia(Qt::KeyboardModifiers m);
// The modifiers of a key event, where the right Alt key counts as Ctrl+Alt
// (6), as the desktop the program was written for reported it: AltGr (its
// own key under X11, or the group-switch modifier) and Alt_R while held.
// Every key event of the window passes here, so the held state follows them.
int ModyfikatoryKlawisza(const QKeyEvent& e);
int PrzyciskiMyszy(Qt::MouseButtons b);
// The character code a key press types into a box drawn in `kroj`: 13
// Enter, 8 Backspace, else the byte of its one printable character; 0 for a
// key that types nothing.
int KodZnakuPola(const QKeyEvent& e, Kroj kroj);

}  // namespace narvoA
