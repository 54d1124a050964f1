#include "sprawdzenie_ukladu.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <typeinfo>

#include "platform/czcionki.h"
#include "platform/kreski_tekstu.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"
#include "platform/straz_fokusu.h"

namespace narvoA {
namespace {

// Measures in fractions of a pixel: a text that overshoots its room by less
// than this loses nothing a pupil sees. Widths are judged by the text's
// advance, heights by its ink: a line box is taller than the signs most
// captions use (an "=" in a large face fits a box lower than its line).
constexpr double kZapasSzerokosci = 0.5;
constexpr double kZapasWysokosci = 1.0;
// A cover smaller than this on either side touches the text without hiding it.
constexpr int kNajmniejszeZakrycie = 2;

// Where a control draws its text: the room the control gives it, the
// rectangle of the text's lines there (laid out as the control lays it out,
// so it may reach beyond the room) and, across it, the height its ink takes;
// all in the control's own pixels.
struct Miejsce {
    QString tekst;
    QRectF pokoj;
    QRectF tekstu;
    QRectF tusz;
    bool przewijany = false;  // a text box scrolls what does not fit
    bool odKonca = false;     // a line box shows a long text's end, not its start
};

QString Nazwa(const QWidget* w)
{
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget* r = w->parentWidget();
    return QStringLiteral("<%1 in %2>")
        .arg(QString::fromLatin1(w->metaObject()->className()), r ? Nazwa(r) : QStringLiteral("?"));
}

QRectF Ulozony(const QRectF& pokoj, Qt::Alignment wyrownanie, QSizeF rozmiar)
{
    double x = pokoj.left(), y = pokoj.top();
    if (wyrownanie & Qt::AlignRight)
        x = pokoj.right() - rozmiar.width();
    else if (wyrownanie & Qt::AlignHCenter)
        x = pokoj.center().x() - rozmiar.width() / 2;
    if (wyrownanie & Qt::AlignBottom)
        y = pokoj.bottom() - rozmiar.height();
    else if (wyrownanie & Qt::AlignVCenter)
        y = pokoj.center().y() - rozmiar.height() / 2;
    return {QPointF(x, y), rozmiar};
}

// The text as drawn: the access key's "&" is not shown.
QString BezKlawisza(QString tekst, int flagi)
{
    if (!(flagi & Qt::TextShowMnemonic)) return tekst;
    for (int i = 0; i < tekst.size(); ++i)
        if (tekst[i] == QLatin1Char('&')) tekst.remove(i, 1);
    return tekst;
}

// The top and the bottom of the ink of a plain text's lines, from the top of
// its first line, broken as drawItemText breaks them in `szerokosc`.
std::pair<double, double> Tusz(const QFont& f, const QString& tekst, double szerokosc, bool zawijany)
{
    const QFontMetricsF fm(f);
    QString t = tekst;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout uklad(t, f);
    QTextOption opcje;
    opcje.setWrapMode(zawijany ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    uklad.setTextOption(opcje);
    double gora = 1e9, dol = -1e9, y = 0;
    uklad.beginLayout();
    for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
        linia.setLineWidth(zawijany ? szerokosc : 1e6);
        const QString znaki = t.mid(linia.textStart(), linia.textLength()).trimmed();
        if (!znaki.isEmpty()) {
            const QRectF r = fm.tightBoundingRect(znaki);
            gora = std::min(gora, y + fm.ascent() + r.top());
            dol = std::max(dol, y + fm.ascent() + r.bottom());
        }
        y += fm.lineSpacing();
    }
    uklad.endLayout();
    if (gora > dol) return {0, 0};
    return {gora, dol};
}

// A plain text laid out by QFontMetrics as drawItemText lays it out.
Miejsce Zwykly(const QWidget* w, const QString& tekst, const QRectF& pokoj, int flagi)
{
    const QFontMetricsF fm(w->font());
    const QRectF zajete = fm.boundingRect(pokoj, flagi, tekst);
    const QRectF linie = Ulozony(pokoj, Qt::Alignment(flagi & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)),
                                 zajete.size());
    const auto [gora, dol] = Tusz(w->font(), BezKlawisza(tekst, flagi), pokoj.width(), flagi & Qt::TextWordWrap);
    return {tekst, pokoj, linie, QRectF(linie.left(), linie.top() + gora, linie.width(), dol - gora)};
}

bool Etykieta(const QLabel* l, Miejsce& m)
{
    if (l->text().isEmpty()) return false;
    QRectF pokoj = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const Qt::Alignment wyr = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int wciecie = l->indent();
    if (wciecie < 0 && l->frameWidth() > 0) wciecie = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (wciecie > 0) {
        if (wyr & Qt::AlignLeft) pokoj.setLeft(pokoj.left() + wciecie);
        if (wyr & Qt::AlignRight) pokoj.setRight(pokoj.right() - wciecie);
        if (wyr & Qt::AlignTop) pokoj.setTop(pokoj.top() + wciecie);
        if (wyr & Qt::AlignBottom) pokoj.setBottom(pokoj.bottom() - wciecie);
    }
    const bool bogaty = l->textFormat() == Qt::RichText ||
                        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (bogaty) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(l->text());
        if (l->wordWrap()) d.setTextWidth(pokoj.width());
        const QSizeF rozmiar(std::ceil(d.idealWidth()), std::ceil(d.size().height()));
        const QRectF linie = Ulozony(pokoj, wyr, rozmiar);
        m = {d.toPlainText(), pokoj, linie, linie};
        return true;
    }
    int flagi = int(wyr) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    if (l->buddy()) flagi |= Qt::TextShowMnemonic;
    m = Zwykly(l, l->text(), pokoj, flagi);
    return true;
}

QStyleOptionButton OpcjePrzycisku(const QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    return o;
}

bool Klawisz(const QAbstractButton* b, Miejsce& m)
{
    if (b->text().isEmpty()) return false;
    if (qobject_cast<const Przycisk*>(b)) {
        // Przycisk draws inside its raised edge, wrapping its caption.
        const QRectF pokoj = QRectF(b->rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        m = Zwykly(b, b->text(), pokoj, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap);
        return true;
    }
    QStyleOptionButton o = OpcjePrzycisku(b);
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    int flagi = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (qobject_cast<const QCheckBox*>(b)) {
        element = QStyle::SE_CheckBoxContents;
        flagi = int(QStyle::visualAlignment(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                Qt::TextShowMnemonic;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        element = QStyle::SE_RadioButtonContents;
        flagi = int(QStyle::visualAlignment(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                Qt::TextShowMnemonic;
    } else if (const auto* p = qobject_cast<const QPushButton*>(b); p && p->isFlat()) {
        o.features |= QStyleOptionButton::Flat;
    } else if (!qobject_cast<const QPushButton*>(b)) {
        return false;
    }
    QRectF pokoj = b->style()->subElementRect(element, &o, b);
    if (!b->icon().isNull()) pokoj.setLeft(pokoj.left() + b->iconSize().width() + 4);
    m = Zwykly(b, b->text(), pokoj, flagi);
    return true;
}

bool Tytul(const QGroupBox* g, Miejsce& m)
{
    if (g->title().isEmpty()) return false;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) o.features |= QStyleOptionFrame::Flat;
    const QRect napis = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    // The title may run to as near the right edge as it starts from the left.
    const QRectF pokoj(napis.left(), napis.top(), g->width() - 2 * napis.left(), napis.height());
    const QFontMetricsF fm(g->font());
    const QRectF zajete = fm.boundingRect(pokoj, Qt::TextShowMnemonic, g->title());
    const QRectF linia(napis.topLeft(), zajete.size());
    m = {g->title(), pokoj, linia, linia};
    return true;
}

bool Pole(const QLineEdit* e, Miejsce& m)
{
    const QString tekst = e->displayText();
    if (tekst.isEmpty()) return false;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) o.state |= QStyle::State_ReadOnly;
    QRectF pokoj = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    pokoj = pokoj.marginsRemoved(e->textMargins());
    // QLineEdit keeps two pixels either side of its text and one above and below.
    pokoj.adjust(2, 1, -2, -1);
    const QFontMetricsF fm(e->font());
    const QSizeF rozmiar(fm.horizontalAdvance(tekst), fm.height());
    const Qt::Alignment wyr = QStyle::visualAlignment(e->layoutDirection(), e->alignment());
    QRectF tekstu = Ulozony(pokoj, wyr, rozmiar);
    // A box too narrow for its text scrolls it as it paints, after where its
    // cursor went: a paint of our own gives the scroll the pupil sees, and the
    // cursor's rectangle (from 5 px before the cursor) then tells where the
    // text starts.
    if (rozmiar.width() > pokoj.width()) {
        QPixmap obraz(e->size());
        const_cast<QLineEdit*>(e)->render(&obraz);
        const QRect kursor = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        tekstu.moveLeft(kursor.x() + 5 - fm.horizontalAdvance(tekst.left(e->cursorPosition())));
    }
    const auto [gora, dol] = Tusz(e->font(), tekst, pokoj.width(), false);
    m = {tekst, pokoj, tekstu, QRectF(tekstu.left(), tekstu.top() + gora, tekstu.width(), dol - gora)};
    // Only a box the pupil is typing in shows the end of a long text, where
    // the cursor is. A scroll within the first sign's own margin hides no ink.
    const double tuszOd = tekstu.left() + std::max(0.0, fm.leftBearing(tekst.front()));
    m.odKonca = tuszOd < pokoj.left() - kZapasSzerokosci && !(e->hasFocus() && !e->isReadOnly());
    return true;
}

// A text window's shown lines: judged by what covers them, as the box
// scrolls the rest into sight.
bool Okno(const QPlainTextEdit* e, Miejsce& m)
{
    if (e->document()->isEmpty()) return false;
    const QRectF widok(e->viewport()->mapTo(e, QPoint(0, 0)), e->viewport()->size());
    QRectF tekstu;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().trimmed().isEmpty() || !b.layout() || b.layout()->lineCount() == 0) continue;
        QTextCursor c(b);
        // The cursor's rectangle at the block's start places its first line in the viewport.
        const QRectF poczatek = QRectF(e->cursorRect(c)).translated(widok.topLeft());
        const QTextLine pierwsza = b.layout()->lineAt(0);
        const QPointF gora(poczatek.left() - pierwsza.x(), poczatek.top() - pierwsza.y());
        if (gora.y() > widok.bottom()) break;
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine l = b.layout()->lineAt(i);
            tekstu |= QRectF(gora.x() + l.x(), gora.y() + l.y(), l.naturalTextWidth(), l.height()) & widok;
        }
    }
    if (tekstu.isEmpty()) return false;
    m = {e->document()->firstBlock().text(), widok, tekstu, tekstu, true};
    return true;
}

bool MiejsceTekstu(const QWidget* w, Miejsce& m)
{
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return Okno(e, m);
    if (const auto* l = qobject_cast<const QLabel*>(w)) return Etykieta(l, m);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return Klawisz(b, m);
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return Tytul(g, m);
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return Pole(e, m);
    return false;
}

QRectF WOknie(const QWidget* w, const QWidget* okno, const QRectF& r)
{
    return r.translated(w->mapTo(okno, QPoint(0, 0)));
}

// Inside a scroll area controls are clipped and moved by the scrolling.
bool WPrzewijanym(const QWidget* w, const QWidget* okno)
{
    for (const QWidget* r = w->parentWidget(); r && r != okno; r = r->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(r)) return true;
    return false;
}

// The screen the window stands on, in window pixels.
QRectF Ekran(const QWidget* okno)
{
    const QScreen* e = okno->screen();
    if (!e) return QRectF(-1e6, -1e6, 2e6, 2e6);
    return QRectF(e->geometry()).translated(-QPointF(okno->mapToGlobal(QPoint(0, 0))));
}

// The part of a control its ancestors and the screen leave in sight, in
// window pixels.
QRectF Widoczny(const QWidget* w, const QWidget* okno)
{
    QRectF r = WOknie(w, okno, w->rect());
    for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        r &= WOknie(a, okno, a->rect());
        if (a == okno) break;
    }
    return r & Ekran(okno);
}

// The name of the first ancestor whose edge cuts `r` (window pixels), or the screen's.
std::string Przycinajacy(const QWidget* w, const QWidget* okno, const QRectF& r)
{
    for (const QWidget* a = w; a; a = a->parentWidget()) {
        if (!WOknie(a, okno, a->rect()).contains(r)) return Nazwa(a).toStdString();
        if (a == okno) break;
    }
    return "the screen";
}

// A widget of a class of the program's own that paints itself on no ground
// of its own (a picture, a shape) and has no meta-object of its own: to Qt
// it is a plain QWidget, its C++ class tells it apart.
bool Malowany(const QWidget* w)
{
    return !w->autoFillBackground() && !w->testAttribute(Qt::WA_OpaquePaintEvent) &&
           w->metaObject() == &QWidget::staticMetaObject && typeid(*w) != typeid(QWidget);
}

// What each painted widget paints, found once for each check of a window.
QHash<const QWidget*, QRect> namalowane;

// Where a painted widget puts its ink, in its own pixels: it is painted
// alone, without its ground and its children, onto a clear picture.
QRect Namalowane(const QWidget* w)
{
    if (const auto i = namalowane.constFind(w); i != namalowane.cend()) return *i;
    QImage obraz(w->size(), QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    const_cast<QWidget*>(w)->render(&obraz, QPoint(), QRegion(), {});
    int lewo = obraz.width(), gora = obraz.height(), prawo = -1, dol = -1;
    for (int y = 0; y < obraz.height(); ++y) {
        const auto* linia = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
            if (qAlpha(linia[x])) {
                lewo = std::min(lewo, x);
                prawo = std::max(prawo, x);
                gora = std::min(gora, y);
                dol = std::max(dol, y);
            }
    }
    const QRect r = prawo < 0 ? QRect() : QRect(QPoint(lewo, gora), QPoint(prawo, dol));
    namalowane.insert(w, r);
    return r;
}

// Kinds that paint nothing of their own but a text, a frame or their
// children; a plain widget that paints covers what it paints.
bool PrzezroczystyWOknie(const QWidget* w)
{
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return false;
    if (Malowany(w)) return Namalowane(w).isEmpty();
    return Przezroczysty(w);
}

struct Zakrycie {
    const QWidget* kto;
    QRectF gdzie;  // window pixels
};

// What a widget and its shown children paint over whatever lies below them.
void Zakrywa(const QWidget* w, const QWidget* okno, std::vector<Zakrycie>& wynik)
{
    const QRectF widoczny = Widoczny(w, okno);
    if (widoczny.isEmpty()) return;
    if (Malowany(w)) {
        // A picture covers what it paints.
        if (const QRect r = Namalowane(w); !r.isEmpty()) wynik.push_back({w, WOknie(w, okno, r) & widoczny});
    } else if (!PrzezroczystyWOknie(w)) {
        wynik.push_back({w, widoczny});
        return;
    }
    Miejsce m;
    if (MiejsceTekstu(w, m)) wynik.push_back({w, WOknie(w, okno, m.tusz & m.pokoj) & widoczny});
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton o = OpcjePrzycisku(b);
        const bool wybor = qobject_cast<const QCheckBox*>(w) != nullptr;
        const QRect znak =
            w->style()->subElementRect(wybor ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &o, w);
        wynik.push_back({w, WOknie(w, okno, znak) & widoczny});
    }
    for (const QObject* o : w->children()) {
        const auto* d = qobject_cast<const QWidget*>(o);
        if (d && !d->isWindow() && !d->isHidden()) Zakrywa(d, okno, wynik);
    }
}

std::string Liczba(double v)
{
    std::ostringstream s;
    s << std::round(v * 10) / 10;
    return s.str();
}

std::string Rozmiar(const QSizeF& s)
{
    return Liczba(s.width()) + "x" + Liczba(s.height());
}

// A text window breaks its lines at words and scrolls only up and down. A
// rule broken across two lines reads as two rules and a stray mark, and a
// line with no break in it that is wider than the window runs past its
// right edge, where nobody reads it.
void SprawdzWiersze(const QWidget* e, QTextDocument* d, bool zawijany, const QWidget* okno, std::vector<Usterka>& wynik)
{
    auto dodaj = [&](const QString& tekst, std::string opis) {
        wynik.push_back({Nazwa(okno).toStdString(), Nazwa(e).toStdString(), tekst.toStdString(), std::move(opis), {}});
    };
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        d->documentLayout()->blockBoundingRect(b);
        const QTextLayout* uklad = b.layout();
        if (!uklad) continue;
        const QString t = b.text().trimmed();
        if (Kreska(t) && uklad->lineCount() > 1)
            dodaj(t, "cut: the rule line breaks into " + std::to_string(uklad->lineCount()) + " lines");
        if (!zawijany) continue;
        for (int i = 0; i < uklad->lineCount(); ++i) {
            const QTextLine l = uklad->lineAt(i);
            if (l.naturalTextWidth() <= l.width() + kZapasSzerokosci) continue;
            dodaj(b.text().mid(l.textStart(), l.textLength()).trimmed(),
                  "cut: the line runs " + Liczba(l.naturalTextWidth() - l.width()) + " px past the right edge");
            break;
        }
    }
}

// Calls f(s, c) for every cover c painted by a control s drawn later than w
// or than one of its ancestors (above it), or, told `ponizej`, drawn earlier
// (below it).
template <class F>
void ZaInnymi(const QWidget* w, const QWidget* okno, bool ponizej, F&& f)
{
    for (const QWidget* n = w; n != okno && n->parentWidget(); n = n->parentWidget()) {
        // What lies below a holder that paints its ground is hidden by it.
        if (ponizej && n != w && !PrzezroczystyWOknie(n)) break;
        const QObjectList& rodzenstwo = n->parentWidget()->children();
        const auto tu = std::find(rodzenstwo.begin(), rodzenstwo.end(), n);
        const auto od = ponizej ? rodzenstwo.begin() : tu + 1;
        const auto do_ = ponizej ? tu : rodzenstwo.end();
        for (auto i = od; i != do_; ++i) {
            const auto* s = qobject_cast<const QWidget*>(*i);
            if (!s || s->isWindow() || s->isHidden()) continue;
            std::vector<Zakrycie> z;
            Zakrywa(s, okno, z);
            for (const Zakrycie& c : z)
                f(s, c);
        }
    }
}

template <class F>
void ZaPozniejszymi(const QWidget* w, const QWidget* okno, F&& f)
{
    ZaInnymi(w, okno, false, std::forward<F>(f));
}

// A key the pupil knows by its picture: an image key, or a button without a caption.
bool KluczObrazkowy(const QWidget* w)
{
    if (qobject_cast<const Obrazek*>(w)) return true;
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->text().isEmpty() && !qobject_cast<const QCheckBox*>(b) && !qobject_cast<const QRadioButton*>(b);
}

bool Wybor(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// A control the pupil uses as a whole: a key, a box, a text window, a grid,
// a list, a scroll bar or slider, the mark of an option or a check box.
bool Uzywany(const QWidget* w)
{
    return KluczObrazkowy(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// What of a used control must be seen, in its own pixels: the mark of an
// option or a check box (its caption is judged as a text), else the whole.
QRectF CzescUzywana(const QWidget* w)
{
    if (!Wybor(w)) return w->rect();
    const auto* b = static_cast<const QAbstractButton*>(w);
    QStyleOptionButton o = OpcjePrzycisku(b);
    return w->style()->subElementRect(qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxIndicator
                                                                        : QStyle::SE_RadioButtonIndicator,
                                      &o, w);
}

// A used control is seen whole or not at all. One whose holder, window or
// screen cuts it shows the pupil a key or a box without its end, or none
// where it should be. One covered in part by a control drawn above it is
// pressable where it shows, and the pupil cannot tell what it is; a press on
// the covered part goes to the cover. A disabled one takes no press.
void SprawdzCaly(const QWidget* w, const QWidget* okno, std::vector<Usterka>& wynik)
{
    const QRectF caly = WOknie(w, okno, CzescUzywana(w));
    if (caly.width() < 1 || caly.height() < 1) return;
    const QRect widac = (caly & Widoczny(w, okno)).toRect();
    auto dodaj = [&](std::string opis, std::string przez = {}) {
        wynik.push_back({Nazwa(okno).toStdString(), Nazwa(w).toStdString(), "", std::move(opis), std::move(przez)});
    };
    if (widac.width() < kNajmniejszeZakrycie || widac.height() < kNajmniejszeZakrycie) {
        dodaj("out of sight: the control lies beyond the edge of " + Przycinajacy(w, okno, caly));
        return;
    }
    if (caly.width() - widac.width() >= kNajmniejszeZakrycie || caly.height() - widac.height() >= kNajmniejszeZakrycie)
        dodaj("seen in part: the control shows " + Rozmiar(widac.size()) + " of its " + Rozmiar(caly.size()) +
              " px, cut by the edge of " + Przycinajacy(w, okno, caly));
    // A text window is read where its text is, which the text's own check judges.
    if (!w->isEnabled() || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) return;
    QRegion zakryte;
    const QWidget* pierwszy = nullptr;
    ZaPozniejszymi(w, okno, [&](const QWidget*, const Zakrycie& c) {
        const QRect wspolne = (c.gdzie & QRectF(widac)).toRect();
        if (wspolne.width() < kNajmniejszeZakrycie || wspolne.height() < kNajmniejszeZakrycie) return;
        if (!pierwszy) pierwszy = c.kto;
        zakryte += wspolne;
    });
    if (!pierwszy) return;
    const QRect reszta = (QRegion(widac) - zakryte).boundingRect();
    if (reszta.width() < kNajmniejszeZakrycie || reszta.height() < kNajmniejszeZakrycie) return;
    dodaj("covered in part: " + Nazwa(pierwszy).toStdString() + " lies over " + Rozmiar(zakryte.boundingRect().size()) +
              " of its " + Rozmiar(widac.size()) + " px",
          Nazwa(pierwszy).toStdString());
}

// A grid lays a cell's text within the cell less a margin either side and
// puts an ellipsis in place of what does not fit, or, told to elide nothing,
// draws the text from there up to the cell's own edges. The cells in sight,
// as the grid is scrolled, are judged.
void SprawdzKomorki(const QTableWidget* s, const QWidget* okno, std::vector<Usterka>& wynik)
{
    const int margines = s->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s) + 1;
    const bool skraca = s->textElideMode() != Qt::ElideNone;
    int uciete = 0;
    std::string tekst, opis;
    for (int r = 0; r < s->rowCount(); ++r)
        for (int k = 0; k < s->columnCount(); ++k) {
            const QTableWidgetItem* i = s->item(r, k);
            if (!i || i->text().isEmpty() || s->isRowHidden(r) || s->isColumnHidden(k)) continue;
            const QRect komorka = s->visualItemRect(i);
            if (!komorka.intersects(s->viewport()->rect())) continue;
            const bool srodek = (Qt::Alignment(i->textAlignment()) & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter;
            const double pokoj = komorka.width() - (skraca ? 2 * margines : srodek ? 0 : margines);
            const double szer = QFontMetricsF(i->font().resolve(s->font())).horizontalAdvance(i->text());
            if (szer <= pokoj + kZapasSzerokosci || uciete++) continue;
            tekst = i->text().toStdString();
            opis = "cut: the text of the cell in row " + std::to_string(r) + ", column " + std::to_string(k) +
                   " takes " + Liczba(szer) + " px in a room of " + Liczba(pokoj) + " px";
        }
    if (uciete > 1) opis += " (and " + std::to_string(uciete - 1) + " more cells)";
    if (uciete) wynik.push_back({Nazwa(okno).toStdString(), Nazwa(s).toStdString(), tekst, opis, {}});
}

void Sprawdz(const QWidget* w, const QWidget* okno, std::vector<Usterka>& wynik)
{
    if (Uzywany(w)) SprawdzCaly(w, okno, wynik);
    if (KluczObrazkowy(w)) return;
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        SprawdzWiersze(e, e->document(), e->lineWrapMode() != QPlainTextEdit::NoWrap, okno, wynik);
    // A rich text box widens its page for a line without a break and scrolls
    // sideways to it.
    if (const auto* e = qobject_cast<const QTextEdit*>(w)) SprawdzWiersze(e, e->document(), false, okno, wynik);
    if (const auto* s = qobject_cast<const QTableWidget*>(w)) SprawdzKomorki(s, okno, wynik);
    Miejsce m;
    if (!MiejsceTekstu(w, m)) return;
    const QRectF widoczny = Widoczny(w, okno);
    const std::string nazwaOkna = Nazwa(okno).toStdString();
    const std::string nazwa = Nazwa(w).toStdString();
    const std::string tekst = QString(m.tekst).replace(QLatin1Char('\n'), QLatin1String(" / ")).toStdString();
    auto dodaj = [&](std::string opis, std::string przez = {}) {
        wynik.push_back({nazwaOkna, nazwa, tekst, std::move(opis), std::move(przez)});
    };
    if (widoczny.isEmpty()) {
        // A used control says so of itself.
        if (!Uzywany(w) && w->width() > 0 && w->height() > 0 && !m.tusz.isEmpty())
            dodaj("out of sight: the text lies beyond the edge of " +
                  Przycinajacy(w, okno, WOknie(w, okno, m.tusz & m.pokoj)));
        return;
    }

    const QSizeF potrzeba(m.tekstu.width(), m.tusz.height());
    if (!m.przewijany &&
        (potrzeba.width() > m.pokoj.width() + kZapasSzerokosci || m.tusz.top() < m.pokoj.top() - kZapasWysokosci ||
         m.tusz.bottom() > m.pokoj.bottom() + kZapasWysokosci))
        dodaj("cut: the text takes " + Rozmiar(potrzeba) + " px in a room of " + Rozmiar(m.pokoj.size()) + " px");

    if (m.odKonca)
        dodaj("start hidden: the box shows its text from " + Liczba(m.pokoj.left() - m.tekstu.left()) +
              " px after its start");

    const QRectF pokazany = WOknie(w, okno, m.tusz & m.pokoj);
    if (!m.przewijany &&
        !widoczny.adjusted(-kZapasSzerokosci, -kZapasWysokosci, kZapasSzerokosci, kZapasWysokosci).contains(pokazany))
        dodaj("cut by the edge of " + Przycinajacy(w, okno, pokazany));

    ZaPozniejszymi(w, okno, [&](const QWidget* s, const Zakrycie& c) {
        const QRectF wspolne = c.gdzie & pokazany;
        if (wspolne.width() < kNajmniejszeZakrycie || wspolne.height() < kNajmniejszeZakrycie) return;
        std::string opis = "covered by " + Nazwa(c.kto).toStdString();
        if (c.kto != s) opis += " (inside " + Nazwa(s).toStdString() + ")";
        dodaj(opis + " over " + Rozmiar(wspolne.size()) + " px of its text", Nazwa(c.kto).toStdString());
    });

    // A text drawn over a control that lies below it, across that
    // control's edge, is crossed by the edge's line.
    if (!PrzezroczystyWOknie(w)) return;
    std::set<const QWidget*> zgloszone;
    ZaInnymi(w, okno, true, [&](const QWidget*, const Zakrycie& c) {
        if (PrzezroczystyWOknie(c.kto) || zgloszone.count(c.kto)) return;
        const QRectF wspolne = c.gdzie & pokazany;
        if (wspolne.width() < kNajmniejszeZakrycie || wspolne.height() < kNajmniejszeZakrycie) return;
        if (c.gdzie.adjusted(-kZapasSzerokosci, -kZapasWysokosci, kZapasSzerokosci, kZapasWysokosci).contains(pokazany))
            return;
        zgloszone.insert(c.kto);
        dodaj("crossed by the edge of " + Nazwa(c.kto).toStdString() + ", which lies below it",
              Nazwa(c.kto).toStdString());
    });
}

// A text a control paints and the font it paints it in.
struct Napis {
    QString tekst;
    QFont czcionka;
};

void NapisyDokumentu(const QTextDocument* d, std::vector<Napis>& wynik)
{
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator i = b.begin(); !i.atEnd(); ++i)
            if (const QTextFragment f = i.fragment(); f.isValid())
                wynik.push_back({f.text(), f.charFormat().font().resolve(d->defaultFont())});
}

std::vector<Napis> Napisy(const QWidget* w)
{
    std::vector<Napis> wynik;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument d;
            d.setDefaultFont(l->font());
            d.setHtml(l->text());
            NapisyDokumentu(&d, wynik);
        } else {
            wynik.push_back({BezKlawisza(l->text(), l->buddy() ? Qt::TextShowMnemonic : 0), l->font()});
        }
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        wynik.push_back({BezKlawisza(b->text(), Qt::TextShowMnemonic), b->font()});
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        wynik.push_back({BezKlawisza(g->title(), Qt::TextShowMnemonic), g->font()});
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        wynik.push_back({e->displayText(), e->font()});
    } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
        NapisyDokumentu(p->document(), wynik);
    } else if (const auto* t = qobject_cast<const QTextEdit*>(w)) {
        NapisyDokumentu(t->document(), wynik);
    } else if (const auto* s = qobject_cast<const QTableWidget*>(w)) {
        for (int r = 0; r < s->rowCount(); ++r)
            for (int k = 0; k < s->columnCount(); ++k)
                if (const QTableWidgetItem* i = s->item(r, k))
                    wynik.push_back({i->text(), i->font().resolve(s->font())});
    } else if (const auto* l = qobject_cast<const QListWidget*>(w)) {
        for (int r = 0; r < l->count(); ++r)
            wynik.push_back({l->item(r)->text(), l->item(r)->font().resolve(l->font())});
    }
    return wynik;
}

// The faces a font paints in: the one it resolves to and the program's own
// faces listed after it (the signs its first face lacks). A glyph the system
// borrows from any other font is drawn in a face the design does not know,
// and one no font has is a box.
std::vector<QRawFont> Twarze(const QFont& f)
{
    QFont bez(f);
    bez.setStyleStrategy(QFont::NoFontMerging);
    std::vector<QRawFont> wynik = {QRawFont::fromFont(bez)};
    for (const QString& rodzina : f.families()) {
        if (!RodzinyProgramu().contains(rodzina)) continue;
        QFont z(bez);
        z.setFamilies({rodzina});
        if (QFontInfo(z).family().compare(rodzina, Qt::CaseInsensitive) == 0) wynik.push_back(QRawFont::fromFont(z));
    }
    return wynik;
}

// A face that maps a sign to a glyph without ink paints nothing for it.
bool Rysuje(const QRawFont& r, char32_t znak)
{
    if (!r.isValid() || !r.supportsCharacter(znak)) return false;
    const QList<quint32> g = r.glyphIndexesForString(QString::fromUcs4(&znak, 1));
    return !g.isEmpty() && g[0] != 0 && !r.pathForGlyph(g[0]).isEmpty();
}

bool Niewidoczny(char32_t znak)
{
    const QChar::Category k = QChar::category(znak);
    return QChar::isSpace(znak) || k == QChar::Other_Control || k == QChar::Other_Format;
}

void SprawdzZnaki(const QWidget* w, const QWidget* okno, std::vector<Usterka>& wynik)
{
    QHash<QString, std::vector<QRawFont>> twarze;
    std::set<char32_t> zgloszone;
    for (const Napis& n : Napisy(w)) {
        const QString klucz = n.czcionka.key();
        if (!twarze.contains(klucz)) twarze.insert(klucz, Twarze(n.czcionka));
        const std::vector<QRawFont>& t = twarze[klucz];
        for (const char32_t znak : n.tekst.toUcs4()) {
            if (Niewidoczny(znak) || zgloszone.count(znak) ||
                std::any_of(t.begin(), t.end(), [&](const QRawFont& r) { return Rysuje(r, znak); }))
                continue;
            zgloszone.insert(znak);
            wynik.push_back(
                {Nazwa(okno).toStdString(),
                 Nazwa(w).toStdString(),
                 n.tekst.left(80).replace(QLatin1Char('\n'), QLatin1String(" / ")).toStdString(),
                 QStringLiteral("no glyph: U+%1 \"%2\" is not in the face %3")
                     .arg(QString::number(static_cast<unsigned>(znak), 16).toUpper().rightJustified(4, u'0'),
                          QString::fromUcs4(&znak, 1), QFontInfo(n.czcionka).family())
                     .toStdString(),
                 {}});
        }
    }
}

}  // namespace

std::vector<Usterka> SprawdzUklad(const QWidget* okno)
{
    std::vector<Usterka> wynik;
    namalowane.clear();
    for (const QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(okno)) continue;
        SprawdzZnaki(w, okno, wynik);
        if (!WPrzewijanym(w, okno)) Sprawdz(w, okno, wynik);
    }
    return wynik;
}

QRegion WidzianaCzesc(const QWidget* w, const QWidget* okno)
{
    if (!w->isVisibleTo(okno)) return {};
    QRegion r(Widoczny(w, okno).toAlignedRect());
    ZaPozniejszymi(w, okno, [&](const QWidget*, const Zakrycie& c) { r -= c.gdzie.toAlignedRect(); });
    return r;
}

std::vector<Usterka> BezDozwolonych(const std::vector<Usterka>& usterki, const std::vector<Dozwolona>& dozwolone)
{
    std::vector<Usterka> wynik;
    for (const Usterka& u : usterki) {
        // A used control seen in part is a fault wherever it lies: only a
        // row that names it excuses it.
        const bool wCzesci = u.opis.rfind("covered in part", 0) == 0 || u.opis.rfind("seen in part", 0) == 0 ||
                             u.opis.rfind("out of sight", 0) == 0;
        const bool dozwolona = std::any_of(dozwolone.begin(), dozwolone.end(), [&](const Dozwolona& d) {
            return d.okno == u.okno && (d.kontrolka.empty() ? !wCzesci : d.kontrolka == u.kontrolka) &&
                   (d.przez.empty() || d.przez == u.przez);
        });
        if (!dozwolona) wynik.push_back(u);
    }
    return wynik;
}

std::string Raport(const std::vector<Usterka>& usterki)
{
    std::string r;
    for (const Usterka& u : usterki)
        r += u.okno + ": " + u.kontrolka + " \"" + u.tekst + "\": " + u.opis + "\n";
    return r;
}

}  // namespace narvoA
