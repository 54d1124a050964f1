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
    if (owal_ && !nieprzezroczysty_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, owal_);
    p.setBrush(KolorZWin(wypelnienie_));
    if (owal_)
        p.setPen(Qt::NoPen);
    else
        p.setPen(KolorZWin(obramowanie_));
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
    rysuj_(p, rect());
}

namespace {

void Grot(QPainter& p, QPointF czubek, double kat, double dl)
{
    QPolygonF g;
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
    Grot(p, gora.pointAtPercent(1), std::atan2(h * 0.34, w * 0.17), dl);
    Grot(p, dol.pointAtPercent(1), std::atan2(-h * 0.32, -w * 0.15), dl);
}

void RysujMonotonicznosc(QPainter& p, const QRect& r)
{
    // Three pairs of bars a and b, each pair scaled by c: c > 0 keeps the
    // order, c < 0 turns it, a = b stays equal.
    const double w = r.width(), h = r.height();
    const QColor a(255, 255, 0), b(255, 0, 0);
    p.setPen(QColor(0, 0, 128));
    const double wiersz = h / 3;
    const double dlugosci[3][2] = {{0.8, 0.5}, {0.4, 0.7}, {0.6, 0.6}};
    for (int i = 0; i < 3; ++i) {
        const double y = i * wiersz + wiersz * 0.2;
        p.setBrush(a);
        p.drawRect(QRectF(w * 0.1, y, w * 0.8 * dlugosci[i][0], wiersz * 0.22));
        p.setBrush(b);
        p.drawRect(QRectF(w * 0.1, y + wiersz * 0.35, w * 0.8 * dlugosci[i][1], wiersz * 0.22));
    }
}

}  // namespace narvoA
