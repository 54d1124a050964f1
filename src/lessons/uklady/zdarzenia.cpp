/*
 * Routes the Qt events of one widget to plain callbacks, skipping those left empty. Focus and
 * mouse events are reported and still reach the widget, whereas a key press may be consumed. For a
 * key, KeyDown runs first, then KeyPress gets a byte in the code page of the widget's font, and
 * what the handler leaves in that byte decides what is typed.
 */
#include "lessons/uklady/zdarzenia.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "platform/klawisze.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

class FiltrZdarzen : public QObject {
public:
    FiltrZdarzen(QObject* wlasciciel, QWidget* kontrolka, ObslugaZdarzen obsluga)
        : QObject(wlasciciel), kontrolka_(kontrolka), o_(std::move(obsluga))
    {
        kontrolka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != kontrolka_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (o_.GotFocus) o_.GotFocus();
            return false;
        case QEvent::FocusOut:
            if (o_.LostFocus) o_.LostFocus();
            return false;
        case QEvent::MouseButtonPress:
            if (o_.MouseDown) o_.MouseDown(PrzyciskiMyszy(static_cast<QMouseEvent*>(e)->button()));
            return false;
        case QEvent::MouseButtonRelease:
            if (o_.Click && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) o_.Click();
            return false;
        case QEvent::MouseButtonDblClick:
            if (o_.DblClick) o_.DblClick();
            return false;
        case QEvent::KeyPress: return Klawisz(*static_cast<QKeyEvent*>(e));
        default: return false;
        }
    }

private:
    bool Klawisz(const QKeyEvent& k)
    {
        if (o_.KeyDown) o_.KeyDown(KodKlawisza(k));
        if (!o_.KeyPress) return false;
        auto* pole = qobject_cast<QLineEdit*>(kontrolka_);
        const Kroj kroj = KrojCzcionki(kontrolka_->font().family());
        int kod = 0;
        if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) {
            kod = kEnter;
        } else if (k.key() == Qt::Key_Backspace) {
            kod = kBackspace;
        } else {
            const QString tekst = k.text();
            // Arrows, Tab and other keys without exactly one printable character go on to the
            // widget, after KeyDown has seen them.
            if (tekst.size() != 1 || !tekst[0].isPrint()) return false;
            const std::string bajty = ZUnicode(tekst, kroj);
            if (bajty.empty()) return false;
            // The cast keeps bytes above 127 positive: 0xE6 reaches the handler as 230, not as -26
            // where char is signed.
            kod = static_cast<unsigned char>(bajty[0]);
        }
        // A local guard, because the handler may destroy the widget and this filter with it; after
        // the call only locals are read.
        const QPointer<QWidget> zyje(kontrolka_);
        o_.KeyPress(kod);
        // A handler may have closed the window (or shown a box over it).
        if (!zyje) return true;
        if (kod == kBackspace) return false;
        // insert() replaces a selection and works on a read-only field too, hence the explicit
        // test. Enter is consumed without typing.
        if (kod != 0 && kod != kEnter && pole && !pole->isReadOnly())
            pole->insert(NaUnicode(std::string(1, static_cast<char>(kod)), kroj));
        return true;
    }

    QWidget* kontrolka_;
    ObslugaZdarzen o_;
};

}  // namespace

void PodlaczZdarzenia(QObject* wlasciciel, QWidget* kontrolka, ObslugaZdarzen obsluga)
{
    new FiltrZdarzen(wlasciciel, kontrolka, std::move(obsluga));
}

}  // namespace narvoA
