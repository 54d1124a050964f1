#include "platform/znak_pola.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/filtr_zdarzen.h"
#include "platform/klawisze.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// 0 for keys that type nothing (arrows, Delete, shortcuts): the box keeps them.
int KodZnaku(const QKeyEvent& e, Kroj kroj)
{
    const int kod = KodZnakuPola(e, kroj);
    // A shortcut's character types nothing; Enter and Backspace stay.
    const bool skrot = (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    return skrot && kod != 13 && kod != 8 ? 0 : kod;
}

}  // namespace

void PoZnakuPola(QObject* wlasciciel, QLineEdit* pole, std::function<void(int& KeyAscii)> akcja)
{
    if (!pole) return;
    PoZdarzeniu(wlasciciel, pole, QEvent::KeyPress, [pole, akcja = std::move(akcja)](QEvent* e) {
        const Kroj kroj = KrojCzcionki(pole->font());
        int kod = KodZnaku(*static_cast<QKeyEvent*>(e), kroj);
        if (kod == 0) return false;
        akcja(kod);
        if (kod == 8)
            pole->backspace();
        else if (kod != 0 && kod != 13)
            pole->insert(NaUnicode(std::string(1, static_cast<char>(kod)), kroj));
        return true;
    });
}

}  // namespace narvoA
