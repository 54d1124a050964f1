#include "platform/znak_pola.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/filtr_zdarzen.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// 0 for keys that type nothing (arrows, Delete, shortcuts): the box keeps them.
int KodZnaku(const QKeyEvent& e, Kroj kroj)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    if (e.key() == Qt::Key_Backspace) return 8;
    if (e.text().size() != 1 || !e.text().at(0).isPrint() ||
        (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier)
        return 0;
    const std::string bajty = ZUnicode(e.text(), kroj);
    return bajty.size() == 1 ? static_cast<unsigned char>(bajty[0]) : 0;
}

}  // namespace

void PoZnakuPola(QObject* wlasciciel, QLineEdit* pole, std::function<void(int& KeyAscii)> akcja)
{
    if (!pole) return;
    PoZdarzeniu(wlasciciel, pole, QEvent::KeyPress, [pole, akcja = std::move(akcja)](QEvent* e) {
        const Kroj kroj = KrojCzcionki(pole->font().family());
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
