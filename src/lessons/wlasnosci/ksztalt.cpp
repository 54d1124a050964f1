/*
 * Paints the small pictures of a lesson: plain rectangles and dots whose look changes at run time,
 * and larger drawings supplied as routines. The setters of Ksztalt only store a value and ask for
 * a repaint, and paintEvent reads the stored state. Rysowany calls the routine it was given at
 * each paint; the two Rysuj functions have the signature it expects and scale with the size of the
 * rectangle.
 */
#include "lessons/wlasnosci/ksztalt.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/nazwy.h"
#include "platform/plotno.h"

namespace narvoA {

Ksztalt::Ksztalt(QWidget* rodzic, const char* nazwa, int indeks, bool owal) : QWidget(rodzic), owal_(owal)
{
    setObjectName(NazwaKontrolki(nazwa, indeks));
    // A shape takes no clicks: the controls under it keep theirs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Ksztalt::UstawWypelnienie(long kolor)
{
    // update() only schedules painting, so several changes in a row can end in a single repaint.
    wypelnienie_ = kolor;
    update();
}

void Ksztalt::UstawObramowanie(long kolor)
{
    obramowanie_ = kolor;
    update();
}

void Ksztalt::UstawNieprzezroczysty(bool tak)
{
    nieprzezroczysty_ = tak;
    update();
}

void Ksztalt::paintEvent(QPaintEvent*)
{
    // Opacity matters for ovals only: a transparent one paints nothing and whatever lies beneath
    // shows, while a rectangle ignores the flag.
    if (owal_ && !nieprzezroczysty_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, owal_);
    p.setBrush(KolorZWin(wypelnienie_));
    if (owal_)
        p.setPen(Qt::NoPen);
    else
        p.setPen(KolorZWin(obramowanie_));
    // A one-pixel outline reaches one pixel past the given width and height. A 20 by 10 widget
    // therefore draws 19 by 9, keeping the right and bottom edges inside.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (owal_)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

Rysowany::Rysowany(QWidget* rodzic, const char* nazwa, int indeks, std::function<void(QPainter&, const QRect&)> rysuj)
    : QWidget(rodzic), rysuj_(std::move(rysuj))
{
    setObjectName(NazwaKontrolki(nazwa, indeks));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rysowany::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The routine must not be empty, as calling an empty std::function throws, and whatever it
    // refers to must live as long as the widget.
    rysuj_(p, rect());
}

namespace {

void Grot(QPainter& p, QPointF czubek, double kat, double dl)
{
    QPolygonF g;
    // `kat` is the direction of travel in radians. The two rear corners lie `dl` behind the tip,
    // 0.45 to either side; for kat = 0 they are about 0.9·dl back and 0.43·dl up and down.
    g << czubek << czubek - QPointF(dl * std::cos(kat - 0.45), dl * std::sin(kat - 0.45))
      << czubek - QPointF(dl * std::cos(kat + 0.45), dl * std::sin(kat + 0.45));
    p.drawPolygon(g);
}

}  // namespace

void RysujStrzalki(QPainter& p, const QRect& r)
{
    const QColor kolor(0, 0, 192);
    p.setPen(QPen(kolor, std::max(2.0, r.height() / 90.0)));
    const double w = r.width(), h = r.height();
    const double dl = h / 12;
    // The upper arc rises from the left box to the right one, the lower
    // one falls back below them.
    QPainterPath gora(QPointF(w * 0.08, h * 0.42));
    gora.cubicTo(QPointF(w * 0.25, h * 0.02), QPointF(w * 0.75, h * 0.02), QPointF(w * 0.92, h * 0.36));
    QPainterPath dol(QPointF(w * 0.92, h * 0.6));
    dol.cubicTo(QPointF(w * 0.75, h * 0.98), QPointF(w * 0.25, h * 0.98), QPointF(w * 0.1, h * 0.66));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gora);
    p.drawPath(dol);
    p.setBrush(kolor);
    // A cubic curve ends in the direction from its last control point to its end: (0.92−0.75,
    // 0.36−0.02) = (0.17, 0.34). The second head is found likewise, so changing a curve means
    // changing its angle here.
    Grot(p, gora.pointAtPercent(1), std::atan2(h * 0.34, w * 0.17), dl);
    Grot(p, dol.pointAtPercent(1), std::atan2(-h * 0.32, -w * 0.15), dl);
}

void RysujMonotonicznosc(QPainter& p, const QRect& r)
{
    // Three pairs of bars a•c and b•c under their condition: c > 0 keeps
    // the order of a > b, c < 0 turns it, a = b stays equal.
    const double w = r.width(), h = r.height();
    const QColor a(255, 255, 0), b(255, 0, 0), tekst(0, 0, 128);
    QFont f = p.font();
    f.setPixelSize(std::max(8, int(h / 22)));
    f.setBold(true);
    p.setFont(f);
    const double wiersz = h / 3, etykieta = w * 0.34;
    const char* warunki[3] = {"c>0", "c<0", "a=b"};
    // Shares of the free width, one row per condition: a·c is longer, then shorter, then equal to
    // b·c.
    const double dlugosci[3][2] = {{0.9, 0.55}, {0.45, 0.8}, {0.7, 0.7}};
    for (int i = 0; i < 3; ++i) {
        const double y = i * wiersz;
        p.setPen(tekst);
        p.drawText(QRectF(0, y, w, wiersz * 0.3), Qt::AlignCenter, QString::fromLatin1(warunki[i]));
        const QString iloczyny[2] = {QStringLiteral("a\u00B7c"), QStringLiteral("b\u00B7c")};
        for (int k = 0; k < 2; ++k) {
            // The condition takes the top 30% of a row. In a row of 100 the bars start at 35 and
            // 65 and are 22 high, leaving a gap before the next row.
            const double g = y + wiersz * (0.35 + 0.3 * k);
            p.setPen(tekst);
            p.drawText(QRectF(0, g, etykieta, wiersz * 0.25), Qt::AlignVCenter | Qt::AlignRight, iloczyny[k]);
            p.setBrush(k == 0 ? a : b);
            p.drawRect(QRectF(etykieta + 3, g, (w - etykieta - 6) * dlugosci[i][k], wiersz * 0.22));
        }
    }
}

}  // namespace narvoA
