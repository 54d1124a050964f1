/*
 * Turns a widget's Qt events into calls of the handlers in ZdarzeniaPola, through an event filter
 * that is a child of the widget. A key press goes first to KeyDown, which may swallow it, then to
 * KeyPress with a one-byte code; what the handler leaves in the code decides whether the key
 * passes, is dropped or is replaced. Mouse and focus handlers only listen, except that a handled
 * double click goes no further. OdlaczPola finds the filters again by their object name.
 */
#include "platform/zdarzenia_pola.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/fokus_pola.h"
#include "platform/klawisze.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

constexpr const char* kNazwaFiltra = "narvoFiltrPola";

class FiltrPola : public QObject {
public:
    FiltrPola(QWidget* pole, ZdarzeniaPola z) : QObject(pole), pole_(pole), z_(std::move(z))
    {
        setObjectName(kNazwaFiltra);
        pole->installEventFilter(this);
        // A multi-line box takes its mouse on its viewport.
        if (auto* p = qobject_cast<QPlainTextEdit*>(pole)) p->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        // The filter may sit on the viewport too, so keys and focus count only when they arrive at
        // the box itself.
        case QEvent::KeyPress: return obj == pole_ && Klawisz(*static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn:
            if (obj == pole_ && z_.GotFocus) z_.GotFocus();
            return false;
        case QEvent::FocusOut:
            if (obj == pole_ && z_.LostFocus) z_.LostFocus();
            return false;
        case QEvent::MouseButtonPress:
            if (z_.MouseDown) z_.MouseDown(PrzyciskiMyszy(static_cast<QMouseEvent*>(e)->button()));
            return false;
        case QEvent::MouseButtonRelease:
            if (z_.MouseUp) z_.MouseUp();
            if (z_.Click) z_.Click();
            return false;
        case QEvent::MouseButtonDblClick: return PodwojneKlikniecie(*static_cast<QMouseEvent*>(e));
        default: return false;
        }
    }

private:
    bool PodwojneKlikniecie(const QMouseEvent& e)
    {
        if (!z_.DblClick) return false;
        // Returning true keeps the double click from the box, so the caret has to be placed here,
        // before the handler reads it.
        if (auto* p = qobject_cast<QPlainTextEdit*>(pole_))
            p->setTextCursor(p->cursorForPosition(e.position().toPoint()));
        z_.DblClick();
        return true;
    }

    // True when the key goes no further.
    bool Klawisz(QKeyEvent& k)
    {
        if (z_.KeyDown && z_.KeyDown(KodKlawisza(k), ModyfikatoryZdarzenia(k.modifiers()))) return true;
        if (!z_.KeyPress) return false;
        int kod = KodZnakuPola(k, KrojCzcionki(pole_->font()));
        if (kod == 0) return false;
        const int wpisany = kod;
        // The filter is the box's child and dies with it, so no member may be touched after the
        // call until this local pointer is found still set.
        const QPointer<QWidget> zyje(pole_);
        z_.KeyPress(kod);
        // The handler may have closed the window the box is in.
        if (!zyje) return true;
        if (kod == 0 || kod == wpisany || kod == 13 || kod == 8) return kod == 0;
        auto* linia = qobject_cast<QLineEdit*>(pole_);
        if (!linia) return false;
        if (!linia->isReadOnly())
            linia->insert(NaUnicode(std::string(1, static_cast<char>(kod)), KrojCzcionki(pole_->font())));
        return true;
    }

    QWidget* pole_;
    ZdarzeniaPola z_;
};

}  // namespace

void PodlaczPole(QWidget* pole, ZdarzeniaPola zdarzenia)
{
    if (auto* linia = qobject_cast<QLineEdit*>(pole); linia && zdarzenia.GotFocus) FokusJakWPolu(linia);
    new FiltrPola(pole, std::move(zdarzenia));
}

void OdlaczPola(QWidget* okno)
{
    // The list is complete before the first delete, so removing children does not disturb the
    // walk.
    for (QObject* f : okno->findChildren<QObject*>(QLatin1String(kNazwaFiltra)))
        delete f;
}

}  // namespace narvoA
