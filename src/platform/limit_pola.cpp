#include "platform/limit_pola.h"

#include <QLineEdit>
#include <QValidator>

namespace narvoA {

namespace {

// A validator, because every edit of the box is checked by it after the
// window's key handlers have had their say, whichever way the text came,
// and a refused edit is undone by the box itself.
class LimitPisania : public QValidator {
public:
    LimitPisania(QLineEdit* pole, int znaki) : QValidator(pole), pole_(pole), znaki_(znaki), przed_(pole->text().size())
    {
        connect(pole, &QLineEdit::textChanged, this, [this](const QString& t) { przed_ = t.size(); });
    }
    void UstawZnaki(int znaki) { znaki_ = znaki; }

    State validate(QString& tekst, int&) const override
    {
        if (tekst.size() <= znaki_ || tekst.size() <= przed_) return Acceptable;
        // setText empties the box's undo history before it asks; an edit has
        // recorded itself there by then. A set text is always taken, and must
        // count as valid, or the box would let the next edit through unasked.
        return pole_->isUndoAvailable() ? Invalid : Acceptable;
    }

private:
    QLineEdit* pole_;
    int znaki_;
    qsizetype przed_;
};

}  // namespace

void OgraniczPisanie(QLineEdit* pole, int znaki)
{
    if (auto* limit = dynamic_cast<LimitPisania*>(const_cast<QValidator*>(pole->validator())))
        limit->UstawZnaki(znaki);
    else
        pole->setValidator(new LimitPisania(pole, znaki));
}

}  // namespace narvoA
