/*
 * Sets a formula box only when its text or editing state differs from what a fresh set would
 * leave.
 */
#include "graphs/pole_wzoru.h"

#include <QLineEdit>

#include "platform/napisy.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

bool UstawPole(QLineEdit* pole, std::string_view napis)
{
    if (!pole) return false;
    const QString obecny = pole->text();
    // The bytes of napis are compared as Unicode, converted by the face of the box's own font; a
    // text with a line break is set without comparing.
    const bool bezZmian = pole->cursorPosition() == obecny.size() && !pole->hasSelectedText() &&
                          !pole->isUndoAvailable() && !pole->isRedoAvailable() && !pole->isModified() &&
                          napis.find("\r\n") == std::string_view::npos &&
                          obecny == NaUnicode(napis, KrojCzcionki(pole->font().family()));
    if (bezZmian) return false;
    UstawNapis(pole, napis);
    return true;
}

}  // namespace narvoA
