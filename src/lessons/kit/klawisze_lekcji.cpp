/*
 * Maps a key press to one character code; Enter and Backspace are tested first because their text
 * is not printable and would give -1.
 */
#include "lessons/kit/klawisze_lekcji.h"

#include <QKeyEvent>

#include "platform/strona_kodowa.h"

namespace narvoA {

int KodZnaku(const QKeyEvent& e)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    if (e.key() == Qt::Key_Backspace) return 8;
    const QString t = e.text();
    if (t.size() != 1 || !t[0].isPrint()) return -1;
    const std::string b = ZUnicode(t);
    return b.size() == 1 ? static_cast<unsigned char>(b[0]) : -1;
}

}  // namespace narvoA
