#include "platform/kreski_tekstu.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

namespace narvoA {

bool Kreska(const QString& t)
{
    return t.size() >= 5 && QStringLiteral("=-_*~").contains(t[0]) && t.count(t[0]) == t.size();
}

namespace {

// The closer signs are only drawn: a highlighter's formats never reach the
// text, its undo steps or a file it is saved to.
class Kreski : public QSyntaxHighlighter {
public:
    explicit Kreski(QPlainTextEdit* okno) : QSyntaxHighlighter(okno->document()), okno_(okno)
    {
        okno->viewport()->installEventFilter(this);
    }

protected:
    void highlightBlock(const QString& tekst) override
    {
        if (!Kreska(tekst.trimmed())) return;
        // The room of a line: the window's inside less the document's
        // margins and the cursor, and a pixel for the rounding of the signs.
        const double pokoj = okno_->viewport()->width() - 2 * okno_->document()->documentMargin() -
                             okno_->cursorWidth() - 1;
        const double szerokosc = QFontMetricsF(okno_->font()).horizontalAdvance(tekst);
        if (szerokosc <= pokoj) return;
        QTextCharFormat f;
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing((pokoj - szerokosc) / tekst.size());
        setFormat(0, static_cast<int>(tekst.size()), f);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) rehighlight();
        return QSyntaxHighlighter::eventFilter(o, e);
    }

private:
    QPlainTextEdit* okno_;
};

}  // namespace

void KreskiNaSzerokosc(QPlainTextEdit* okno)
{
    if (okno) new Kreski(okno);
}

}  // namespace narvoA
