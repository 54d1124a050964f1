/*
 * Turns key presses of one line box into bytes, lets a handler change them and types the result
 * itself. Focus events only trigger their handlers and then go on to the box.
 */
#include "platform/filtr_pola.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/fokus_pola.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

FiltrPolaWzoru::FiltrPolaWzoru(QObject* wlasciciel, QLineEdit* pole, std::function<void(int&)> klawisz,
                               std::function<void()> fokus, std::function<void()> utrataFokusu)
    : QObject(wlasciciel),
      pole_(pole),
      klawisz_(std::move(klawisz)),
      fokus_(std::move(fokus)),
      utrataFokusu_(std::move(utrataFokusu))
{
    pole->installEventFilter(this);
    if (fokus_) FokusJakWPolu(pole);
}

bool FiltrPolaWzoru::eventFilter(QObject* obj, QEvent* e)
{
    if (obj != pole_) return false;
    if (e->type() == QEvent::FocusIn && fokus_) fokus_();
    if (e->type() == QEvent::FocusOut && utrataFokusu_) utrataFokusu_();
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    int kod = 0;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        kod = k->modifiers() & Qt::ControlModifier ? 10 : 13;
    } else {
        const QString tekst = k->text();
        // Arrows, Backspace and the like carry no single printable sign, so the box handles them
        // itself.
        if (tekst.size() != 1 || !tekst[0].isPrint()) return false;
        const std::string bajty = ZUnicode(tekst, KrojCzcionki(pole_->font()));
        if (bajty.empty()) return false;
        // Through unsigned char a byte above 127 stays positive.
        kod = static_cast<unsigned char>(bajty[0]);
    }
    // The handler changes `kod` in place, so the tests below see its answer, not the typed key.
    klawisz_(kod);
    if (kod != 0 && kod != 13 && kod != 10)
        pole_->insert(NaUnicode(std::string(1, static_cast<char>(kod)), KrojCzcionki(pole_->font())));
    // The press ends here even when swallowed; otherwise the box would type the original sign too.
    return true;
}

}  // namespace narvoA
