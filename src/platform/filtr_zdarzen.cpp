/*
 * Attaches a callback to one event type of one object through a small event filter, which lives as
 * long as its owner.
 */
#include "platform/filtr_zdarzen.h"

#include <QLineEdit>
#include <QObject>

#include "platform/fokus_pola.h"

namespace narvoA {

namespace {

class FiltrZdarzen : public QObject {
public:
    FiltrZdarzen(QObject* wlasciciel, QObject* obiekt, QEvent::Type typ, std::function<bool(QEvent*)> akcja)
        : QObject(wlasciciel), obiekt_(obiekt), typ_(typ), akcja_(std::move(akcja))
    {
        obiekt->installEventFilter(this);
    }

protected:
    // The action runs only after both tests pass, and its true keeps the event from the object.
    bool eventFilter(QObject* obj, QEvent* e) override { return obj == obiekt_ && e->type() == typ_ && akcja_(e); }

private:
    QObject* obiekt_;
    QEvent::Type typ_;
    std::function<bool(QEvent*)> akcja_;
};

}  // namespace

void PoZdarzeniu(QObject* wlasciciel, QObject* obiekt, QEvent::Type typ, std::function<bool(QEvent*)> akcja)
{
    if (!obiekt) return;
    // Qt asks the filter installed last first, so a newly added focus helper sees the event after
    // the action.
    if (auto* pole = qobject_cast<QLineEdit*>(obiekt); pole && typ == QEvent::FocusIn) FokusJakWPolu(pole);
    new FiltrZdarzen(wlasciciel, obiekt, typ, std::move(akcja));
}

}  // namespace narvoA
