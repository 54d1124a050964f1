/*
 * Translates Qt's key and mouse events into the numeric key codes, modifier bits, button bits and
 * character bytes that the program's handlers work with. Key codes name the key, while character
 * codes name the typed sign in a given face. The functions depend on their arguments alone, except
 * the one for a key's modifiers, which remembers the right Alt key between events.
 */
#include "platform/klawisze.h"

#include <QKeyEvent>

#include "platform/plotno.h"

namespace narvoA {

namespace {

// A punctuation key by the code the desktop gives it on a US layout (the
// digit under it, or its own key). Qt numbers these keys by their
// characters, which would make "(" the Down arrow, "'" the Right arrow,
// "." Delete and "{" F12.
int KodZnakuInterpunkcji(int k)
{
    switch (k) {
    case '!': return 49;
    case '@': return 50;
    case '#': return 51;
    case '$': return 52;
    case '%': return 53;
    case '^': return 54;
    case '&': return 55;
    case '(': return 57;
    case ')': return 48;
    case ':':
    case ';': return 186;
    case '=': return 187;
    case ',':
    case '<': return 188;
    case '_': return 189;
    case '.':
    case '>': return 190;
    case '?': return 191;
    case '`':
    case '~': return 192;
    case '[':
    case '{': return 219;
    case '\\':
    case '|': return 220;
    case ']':
    case '}': return 221;
    case '\'':
    case '"': return 222;
    default: return k;
    }
}

}  // namespace

int KodKlawisza(const QKeyEvent& e)
{
    const int k = e.key();
    // Qt numbers letters and digits by their ASCII codes, which are already the codes wanted here.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    // The function keys are consecutive, so F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Qt reports Tab with Shift as Backtab; both are the same key.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // The keypad's slash has its own code; on the main block it shares 191 with "?".
    case Qt::Key_Slash: return (e.modifiers() & Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return (e.modifiers() & Qt::KeypadModifier) ? 109 : 189;
    // Keys from 128 up that are not listed above, such as national letters, give 0.
    default: return k < 128 ? KodZnakuInterpunkcji(k) : 0;
    }
}

int ModyfikatoryZdarzenia(Qt::KeyboardModifiers m)
{
    int shift = 0;
    if (m & Qt::ShiftModifier) shift |= kShift;
    if (m & Qt::ControlModifier) shift |= kCtrl;
    if (m & Qt::AltModifier) shift |= kAlt;
    return shift;
}

namespace {
// The X11 key symbol of the right Alt key where it is no AltGr.
constexpr quint32 kXkAltR = 0xffea;
// Shared by all calls, since a key typed with the right Alt may not report that modifier itself.
bool prawyAlt = false;
}  // namespace

// The right Alt counts as Ctrl and Alt together. Its press sets the memory and its release clears
// it, so both events must pass through here; otherwise later keys would keep or lack the two bits.
int ModyfikatoryKlawisza(const QKeyEvent& e)
{
    // Qt gives both Alt keys the same code where there is no AltGr, so the native symbol tells
    // them apart.
    const bool prawy = e.key() == Qt::Key_AltGr || (e.key() == Qt::Key_Alt && e.nativeVirtualKey() == kXkAltR);
    if (prawy) prawyAlt = e.type() == QEvent::KeyPress;
    int shift = ModyfikatoryZdarzenia(e.modifiers());
    if (prawyAlt || (e.modifiers() & Qt::GroupSwitchModifier)) shift |= kCtrl | kAlt;
    return shift;
}

// Takes one button or a set of them; left and right together give both bits.
int PrzyciskiMyszy(Qt::MouseButtons b)
{
    int wynik = 0;
    if (b & Qt::LeftButton) wynik |= kPrzyciskLewy;
    if (b & Qt::RightButton) wynik |= kPrzyciskPrawy;
    if (b & Qt::MiddleButton) wynik |= kPrzyciskSrodkowy;
    return wynik;
}

// The byte that a key types in the given face, or 0 when it types none. Enter and Backspace come
// first, because their texts are not printable and would end as 0.
int KodZnakuPola(const QKeyEvent& e, Kroj kroj)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    if (e.key() == Qt::Key_Backspace) return 8;
    const QString tekst = e.text();
    if (tekst.size() != 1 || !tekst[0].isPrint()) return 0;
    // If the conversion gives an empty text, [0] reads its closing NUL and the result is 0.
    return static_cast<unsigned char>(ZUnicode(tekst, kroj)[0]);
}

}  // namespace narvoA
