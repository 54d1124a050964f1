/*
 * Lays out a rule of 46 equals signs between two lines of text in a plain text window, first too
 * narrow for it and then wide enough. KreskiNaSzerokosc is attached before the text is set, and
 * the results are read from the text layout, not from pixels. The narrow window must fit the rule
 * on one line without altering the document; the wide one must give it back its natural width.
 */
#include "platform/kreski_tekstu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace narvoA {
namespace {

// The lines the window lays the block `nr` out in, and how far the widest
// runs past its room.
struct Wiersze {
    int ile;
    // Negative when even the widest line has room to spare.
    double nadmiar;
};

Wiersze WierszeBloku(QPlainTextEdit& okno, int nr)
{
    const QTextBlock b = okno.document()->findBlockByNumber(nr);
    // The document lays a block out only when asked, so this call comes first; without it the line
    // count could be stale or zero.
    okno.document()->documentLayout()->blockBoundingRect(b);
    Wiersze w{b.layout()->lineCount(), -1e9};
    for (int i = 0; i < w.ile; ++i) {
        const QTextLine l = b.layout()->lineAt(i);
        w.nadmiar = std::max(w.nadmiar, l.naturalTextWidth() - l.width());
    }
    return w;
}

TEST(KreskiTekstuTest, ARuleWiderThanTheWindowEndsAtItsEdgeAndTheTextStaysAsItIs)
{
    QPlainTextEdit okno;
    okno.setWordWrapMode(QTextOption::WordWrap);
    okno.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KreskiNaSzerokosc(&okno);
    const QString kreska(46, QLatin1Char('='));
    const QString tekst = "I to by by\u0142o tyle.\n" + kreska + "\nZa kresk\u0105 tekst.";
    okno.setPlainText(tekst);
    okno.resize(220, 200);
    okno.show();
    QApplication::processEvents();
    const Wiersze waska = WierszeBloku(okno, 1);
    EXPECT_EQ(waska.ile, 1);
    EXPECT_LE(waska.nadmiar, 0.5);
    EXPECT_EQ(okno.toPlainText(), tekst);
    // Changing the text or its format through an edit would leave an undo step behind.
    EXPECT_FALSE(okno.document()->isUndoAvailable());

    // A window wide enough shows the rule in its own spacing again.
    okno.resize(900, 200);
    QApplication::processEvents();
    const QTextBlock b = okno.document()->findBlockByNumber(1);
    okno.document()->documentLayout()->blockBoundingRect(b);
    EXPECT_NEAR(b.layout()->lineAt(0).naturalTextWidth(), QFontMetricsF(okno.font()).horizontalAdvance(kreska), 0.5);
}

}  // namespace
}  // namespace narvoA
