#pragma once
// Whether a line box shows its whole text without scrolling it: the text's
// width in the box's face against the room the box's frame, text margins
// and the line edit's own margin leave (the caret takes one pixel more);
// and whether it shows the start of a text too wide for it.
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "platform/czcionki.h"
#include "platform/przycisk.h"

namespace narvoA {

// The faces the program registers at start-up, while this lives.
struct CzcionkiProgramu {
    CzcionkiProgramu() { ZarejestrujCzcionki(); }
    ~CzcionkiProgramu() { ZwolnijCzcionki(); }
    CzcionkiProgramu(const CzcionkiProgramu&) = delete;
    CzcionkiProgramu& operator=(const CzcionkiProgramu&) = delete;
};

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

// Whether a caption is whole on one line: a label's, a check box's or an
// option button's text beside its mark, or a push button's inside its
// raised edge (a push button wraps a caption too wide for it, and its
// second line is then cut by the button's height).
inline bool NapisSieMiesci(const QWidget* w)
{
    QString tekst;
    QRect miejsce = w->contentsRect();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return TekstSieMiesci(e);
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        tekst = l->text();
        miejsce = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    } else if (const auto* p = qobject_cast<const Przycisk*>(w)) {
        tekst = p->text();
        constexpr int kKrawedz = 3;
        miejsce = p->rect().adjusted(kKrawedz, kKrawedz, -kKrawedz, -kKrawedz);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        tekst = b->text();
        QStyleOptionButton o;
        o.initFrom(b);
        const auto element = qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                              : qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                    : QStyle::SE_PushButtonContents;
        miejsce = b->style()->subElementRect(element, &o, b);
    }
    tekst.remove(QLatin1Char('&'));
    const QFontMetrics fm(w->font());
    return fm.horizontalAdvance(tekst) <= miejsce.width() && fm.height() <= miejsce.height() + 1;
}

}  // namespace narvoA
