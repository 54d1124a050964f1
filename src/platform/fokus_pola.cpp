#include "platform/fokus_pola.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace narvoA {

namespace {

constexpr const char* kNazwa = "narvoFokusPola";

class FokusPola : public QObject {
public:
    explicit FokusPola(QLineEdit* pole) : QObject(pole), pole_(pole)
    {
        setObjectName(kNazwa);
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // A box being destroyed loses its focus from QWidget's destructor,
        // when it is a line box no more.
        if (obj != pole_ || !qobject_cast<QLineEdit*>(obj)) return false;
        switch (e->type()) {
        case QEvent::FocusIn: {
            // Every focus handler has run by the time the first press comes
            // to the box's filters. A key gives the focus with the whole
            // text selected by the box itself, which a click may undo.
            const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
            const bool klawiszem = powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason ||
                                   powod == Qt::ShortcutFocusReason;
            pierwszeKlikniecie_ = !klawiszem || pole_->hasSelectedText();
            if (powod != Qt::MouseFocusReason && NietknietyOdUstawienia())
                pole_->end(false);
            else if (powod != Qt::MouseFocusReason && pole_->cursorPosition() == 0 && !pole_->hasSelectedText() &&
                     pole_->text() == tekstOdejscia_)
                pole_->setCursorPosition(kursorOdejscia_);
            tekstOdejscia_.clear();
            break;
        }
        case QEvent::FocusOut: {
            pierwszeKlikniecie_ = false;
            // A context menu or another window takes the focus only for a
            // while: the box stays as the pupil left it.
            const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
            if (powod == Qt::PopupFocusReason || powod == Qt::ActiveWindowFocusReason) break;
            kursorOdejscia_ = pole_->cursorPosition();
            tekstOdejscia_ = pole_->text();
            pole_->setCursorPosition(0);
            break;
        }
        case QEvent::KeyPress: pierwszeKlikniecie_ = false; break;
        case QEvent::MouseButtonPress:
            odtworz_ = pierwszeKlikniecie_ && pole_->hasSelectedText();
            if (odtworz_) {
                poczatek_ = pole_->selectionStart();
                dlugosc_ = pole_->selectionLength();
            }
            pierwszeKlikniecie_ = false;
            break;
        case QEvent::MouseButtonRelease:
            if (odtworz_ && !pole_->hasSelectedText()) pole_->setSelection(poczatek_, dlugosc_);
            odtworz_ = false;
            break;
        default: break;
        }
        return false;
    }

private:
    // A set leaves the cursor at the start, no selection and no history.
    bool NietknietyOdUstawienia() const
    {
        return !pole_->isReadOnly() && pole_->cursorPosition() == 0 && !pole_->hasSelectedText() &&
               !pole_->isUndoAvailable() && !pole_->isModified();
    }

    QLineEdit* pole_;
    // No click and no key since the focus came.
    bool pierwszeKlikniecie_ = false, odtworz_ = false;
    int poczatek_ = 0, dlugosc_ = 0;
    // Where the cursor stood in which text when the pupil left the box.
    int kursorOdejscia_ = 0;
    QString tekstOdejscia_;
};

}  // namespace

void FokusJakWPolu(QLineEdit* pole)
{
    if (!pole->findChild<QObject*>(QLatin1String(kNazwa), Qt::FindDirectChildrenOnly)) new FokusPola(pole);
}

}  // namespace narvoA
