#pragma once
// Whether a line box shows its whole text without scrolling it: the text's
// width in the box's face against the room the box's frame, text margins
// and the line edit's own margin leave (the caret takes one pixel more);
// and whether it shows the start of a text too wide for it.
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace narvoA {

inline int MiejsceNaTekst(const QLineEdit* p)
{
    QStyleOptionFrame opcje;
    opcje.initFrom(p);
    opcje.rect = p->rect();
    opcje.lineWidth = p->hasFrame() ? p->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcje, p) : 0;
    opcje.midLineWidth = 0;
    opcje.state |= QStyle::State_Sunken;
    const QRect wnetrze =
        p->style()->subElementRect(QStyle::SE_LineEditContents, &opcje, p).marginsRemoved(p->textMargins());
    constexpr int kMarginesPola = 2;
    return wnetrze.width() - 2 * kMarginesPola - 1;
}

// What the box shows is what it would show with its start scrolled into view.
inline bool PokazujePoczatek(QLineEdit& pole)
{
    const QImage teraz = pole.grab().toImage();
    pole.home(false);
    return pole.grab().toImage() == teraz;
}

inline bool TekstSieMiesci(const QLineEdit* p)
{
    return QFontMetrics(p->font()).horizontalAdvance(p->text()) <= MiejsceNaTekst(p);
}

}  // namespace narvoA
