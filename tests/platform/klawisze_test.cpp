// Key codes as the handlers get them: punctuation never reads as an arrow,
// Delete or a function key.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/klawisze.h"

namespace narvoA {
namespace {

// Hands a hand-made key press straight to KodKlawisza, so neither a window nor the keyboard layout
// of the machine plays a part.
int Kod(Qt::Key k, const char* tekst, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const QKeyEvent e(QEvent::KeyPress, k, m, QString::fromLatin1(tekst));
    return KodKlawisza(e);
}

TEST(Klawisze, InterpunkcjaNieJestKlawiszemSpecjalnym)
{
    // Qt numbers punctuation by its character, and those numbers overlap the key codes of special
    // keys. Qt's "(" is 40, the very code the Down row expects, so passing Qt's number through
    // would turn a bracket into an arrow. The expected 57 is the code of the digit 9, just as "&"
    // shares 55 with the 7 row.
    const struct {
        const char* nazwa;
        Qt::Key klawisz;
        const char* tekst;
        int kod;
    } przypadki[] = {
        {"( is not Down", Qt::Key_ParenLeft, "(", 57},
        {"' is not Right", Qt::Key_Apostrophe, "'", 222},
        {"& is not Up", Qt::Key_Ampersand, "&", 55},
        {"% is not Left", Qt::Key_Percent, "%", 53},
        {"$ is not Home", Qt::Key_Dollar, "$", 52},
        {"# is not End", Qt::Key_NumberSign, "#", 51},
        {". is not Delete", Qt::Key_Period, ".", 190},
        {"{ is not F12", Qt::Key_BraceLeft, "{", 219},
        {"a letter", Qt::Key_A, "a", 65},
        {"a digit", Qt::Key_7, "7", 55},
        {"the arrow itself", Qt::Key_Down, "", 40},
        {"Delete itself", Qt::Key_Delete, "", 46},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Kod(p.klawisz, p.tekst), p.kod) << p.nazwa;
}

TEST(Klawisze, ZnakPolaToBajtKrojuAlboZero)
{
    // Enter and Backspace keep their control codes 13 and 8, while other control characters give
    // 0, even when the event carries text, as Delete does with "\x7f". The letter U+0105 becomes
    // the single byte 0xB9. U+4E2D has no byte in the code page and becomes '?', not 0, so it
    // still counts as typed.
    const struct {
        const char* nazwa;
        Qt::Key klawisz;
        QString tekst;
        Qt::KeyboardModifiers modyfikatory;
        int kod;
    } przypadki[] = {
        {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, 13},
        {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, 13},
        {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, 8},
        {"a letter", Qt::Key_A, "a", Qt::NoModifier, 'a'},
        {"a Polish letter in Windows-1250", Qt::Key_unknown, QString(QChar(0x0105)), Qt::NoModifier, 0xB9},
        {"a character outside the code page", Qt::Key_unknown, QString(QChar(0x4E2D)), Qt::NoModifier, '?'},
        {"an arrow types nothing", Qt::Key_Left, "", Qt::NoModifier, 0},
        {"Delete with the DEL character types nothing", Qt::Key_Delete, "\x7f", Qt::NoModifier, 0},
        {"a control character types nothing", Qt::Key_A, "\x01", Qt::ControlModifier, 0},
        {"two characters type nothing", Qt::Key_unknown, "ab", Qt::NoModifier, 0},
    };
    for (const auto& p : przypadki) {
        const QKeyEvent e(QEvent::KeyPress, p.klawisz, p.modyfikatory, p.tekst);
        EXPECT_EQ(KodZnakuPola(e, Kroj::Zwykly), p.kod) << p.nazwa;
    }
}

}  // namespace
}  // namespace narvoA
