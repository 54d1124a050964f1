/*
 * Paints the start picture, two flags and an arrow pointer from plain geometry and text, loading
 * no images. The start picture is laid out in fractions of the rectangle it gets. The card's place
 * comes from one function that both the painting and PunktObrazuStartu use, so a point asked for
 * from outside matches the drawn graphs. Graph coordinates go through Plaszczyzna::Punkt on their
 * way to the painter. The grid, axis and curve helpers leave the pen changed, so their callers
 * save and restore the painter around them.
 */
#include "mainwindow/obrazy_startu.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/czcionki.h"

namespace narvoA {

namespace {

const QColor kGranat(28, 53, 99);
const QColor kPomaranczowy(236, 120, 40);
const QColor kZielony(46, 160, 110);
const QColor kFiolet(136, 84, 208);

// The plane of the start picture: x and y from -rozpietosc to +rozpietosc.
struct Plaszczyzna {
    QRectF pole;
    double rozpietosc;
    // The centre of pole is (0, 0) and rozpietosc reaches its edges: with 3.6, x = 1.8 lands a
    // quarter of the width right of the centre. The y term is subtracted because the painter's y
    // grows downwards. rozpietosc must not be zero.
    QPointF Punkt(double x, double y) const
    {
        return {pole.center().x() + x / rozpietosc * pole.width() / 2,
                pole.center().y() - y / rozpietosc * pole.height() / 2};
    }
};

void RysujSiatke(QPainter& p, const Plaszczyzna& pl)
{
    p.setPen(QPen(QColor(200, 215, 235), 1));
    for (int k = -3; k <= 3; ++k) {
        p.drawLine(pl.Punkt(k, -pl.rozpietosc), pl.Punkt(k, pl.rozpietosc));
        p.drawLine(pl.Punkt(-pl.rozpietosc, k), pl.Punkt(pl.rozpietosc, k));
    }
}

// kierunek is a unit vector in painter coordinates, so up is (0, -1). The head reaches 7 back from
// koniec and 3.5 to each side; a longer vector would enlarge it.
void RysujStrzalke(QPainter& p, QPointF koniec, QPointF kierunek)
{
    const QPointF bok(-kierunek.y(), kierunek.x());
    QPainterPath grot;
    grot.moveTo(koniec);
    grot.lineTo(koniec - 7 * kierunek + 3.5 * bok);
    grot.lineTo(koniec - 7 * kierunek - 3.5 * bok);
    grot.closeSubpath();
    p.fillPath(grot, kGranat);
}

void RysujOsie(QPainter& p, const Plaszczyzna& pl)
{
    p.setPen(QPen(kGranat, 1.6));
    const QPointF lewy = pl.Punkt(-pl.rozpietosc, 0), prawy = pl.Punkt(pl.rozpietosc, 0);
    const QPointF dol = pl.Punkt(0, -pl.rozpietosc), gora = pl.Punkt(0, pl.rozpietosc);
    p.drawLine(lewy, prawy);
    p.drawLine(dol, gora);
    RysujStrzalke(p, prawy, {1, 0});
    RysujStrzalke(p, gora, {0, -1});
    for (int k = -3; k <= 3; ++k) {
        if (k == 0) continue;
        // The tick offsets are added after Punkt, so the ticks stay 5 long whatever the size of
        // the plane.
        p.drawLine(pl.Punkt(k, 0) + QPointF(0, -2.5), pl.Punkt(k, 0) + QPointF(0, 2.5));
        p.drawLine(pl.Punkt(0, k) + QPointF(-2.5, 0), pl.Punkt(0, k) + QPointF(2.5, 0));
    }
    QFont f = CzcionkaTwarzy(kCzcionkaSansSerif);
    f.setPixelSize(11);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(prawy + QPointF(-10, 14), "x");
    p.drawText(gora + QPointF(7, 8), "y");
}

// Samples f at 161 points, both ends included, and joins them with straight segments; from -3 to 3
// the step is 0.0375. f must be finite and unbroken over the whole range, since a gap would be
// bridged by a line.
template <typename F>
void RysujKrzywa(QPainter& p, const Plaszczyzna& pl, const QColor& kolor, double od, double doX, F f)
{
    QPainterPath droga;
    const int kroki = 160;
    for (int i = 0; i <= kroki; ++i) {
        const double x = od + (doX - od) * i / kroki;
        const QPointF q = pl.Punkt(x, f(x));
        i == 0 ? droga.moveTo(q) : droga.lineTo(q);
    }
    p.setPen(QPen(kolor, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The white brush of the card is still set here; without this the path would be filled as a
    // closed shape over the grid. The circle drawn after the curves also relies on it to stay
    // empty.
    p.setBrush(Qt::NoBrush);
    p.drawPath(droga);
}

// The white card in the middle of the start picture and the plane on it.
QRectF KartaStartu(const QRectF& r)
{
    // The side is the smaller of the two limits, which keeps the card square: a 400 by 300 picture
    // gives min(344, 186) = 186, with the corner at (107, 81). The bottom never passes 0.89 of the
    // height, which leaves room for the captions.
    const double bok = std::min(r.width() * 0.86, r.height() * 0.62);
    return {r.left() + (r.width() - bok) / 2, r.top() + r.height() * 0.27, bok, bok};
}

Plaszczyzna PlaszczyznaStartu(const QRectF& r)
{
    // The inset keeps the plane off the card's border, and 3.6 leaves a margin beyond the last
    // grid lines at 3 and -3.
    return {KartaStartu(r).adjusted(8, 8, -8, -8), 3.6};
}

void RysujWykresy(QPainter& p, const Plaszczyzna& pl)
{
    const QRectF& pole = pl.pole;
    p.save();
    // The parabola reaches 0.75 * 9 - 2 = 4.75 at both ends, above the 3.6 of the plane, so it has
    // to be cut at the edge.
    p.setClipRect(pole);
    RysujSiatke(p, pl);
    RysujOsie(p, pl);
    RysujKrzywa(p, pl, kPomaranczowy, -3.0, 3.0, [](double x) { return 0.75 * x * x - 2; });
    RysujKrzywa(p, pl, kZielony, -3.6, 3.6, [](double x) { return std::sin(x); });
    p.setPen(QPen(kFiolet, 2.0));
    const QPointF srodek = pl.Punkt(1.8, 2.2);
    // The radius of 0.8 plane units is converted with the width alone, which gives a true circle
    // only because pole is square.
    const double promien = 0.8 / pl.rozpietosc * pole.width() / 2;
    p.drawEllipse(srodek, promien, promien);
    p.restore();
}

}  // namespace

// The point is not clipped to the plane. In a 400 by 300 rectangle at (0, 0), the origin of the
// graphs lands at (200, 174).
QPointF PunktObrazuStartu(const QRectF& r, double x, double y)
{
    return PlaszczyznaStartu(r).Punkt(x, y);
}

void RysujObrazStartu(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tlo(r.topLeft(), r.bottomLeft());
    tlo.setColorAt(0, QColor(255, 246, 226));
    tlo.setColorAt(0.55, QColor(236, 246, 255));
    tlo.setColorAt(1, QColor(214, 233, 252));
    p.fillRect(r, tlo);

    const double w = r.width(), h = r.height();
    QFont tytul = CzcionkaTwarzy(kCzcionkaSansSerif);
    tytul.setBold(true);
    tytul.setPixelSize(int(h * 0.13));
    p.setFont(tytul);
    p.setPen(kGranat);
    const QRectF pasTytulu(r.left(), r.top() + h * 0.04, w, h * 0.16);
    p.drawText(pasTytulu, Qt::AlignCenter, "Narvo");

    QFont podtytul = CzcionkaTwarzy(kCzcionkaSansSerif);
    podtytul.setPixelSize(int(h * 0.04));
    p.setFont(podtytul);
    p.setPen(kPomaranczowy);
    p.drawText(QRectF(r.left(), pasTytulu.bottom() - h * 0.01, w, h * 0.05), Qt::AlignCenter,
               QString::fromUtf8("4.0  \u2022  y = f(x)"));

    // The card goes down before the graphs, since its white fill would cover them.
    const QRectF karta = KartaStartu(r);
    p.setPen(QPen(QColor(180, 200, 225), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(karta, 10, 10);
    RysujWykresy(p, PlaszczyznaStartu(r));

    QFont wzory = CzcionkaTwarzy(kCzcionkaGothic);
    // Sizes are cut to whole pixels: a height of 300 gives 10, not 10.5. A height under about 29
    // would give 0, which setPixelSize does not accept.
    wzory.setPixelSize(int(h * 0.035));
    wzory.setItalic(true);
    p.setFont(wzory);
    const double y0 = karta.bottom() + h * 0.025;
    // Each caption takes the colour of its curve, which is the only link between the two.
    p.setPen(kPomaranczowy);
    p.drawText(QRectF(r.left() + w * 0.07, y0, w * 0.43, h * 0.05), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("y = \u00BEx\u00B2 \u2212 2"));
    p.setPen(kZielony);
    p.drawText(QRectF(r.left() + w * 0.5, y0, w * 0.43, h * 0.05), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("y = sin x"));
    p.restore();
}

void RysujFlagePolska(QPainter& p, const QRectF& r)
{
    p.save();
    const QRectF gora(r.left(), r.top(), r.width(), r.height() / 2);
    p.fillRect(gora, Qt::white);
    // The lower half takes what is left of the height, so the halves meet without a gap. The grey
    // frame then keeps the white half visible on a light background.
    p.fillRect(QRectF(r.left(), gora.bottom(), r.width(), r.height() - gora.height()), QColor(220, 20, 60));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

void RysujFlageAngielska(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The thick diagonals end beyond the corners, so they are cut to the flag.
    p.setClipRect(r);
    const QColor niebieski(1, 33, 105), czerwony(200, 16, 46);
    p.fillRect(r, niebieski);
    // Widths are in tenths of the height: at 60 the unit is 6, the white diagonals are 12 wide and
    // the red ones 4.8. Each red goes over its wider white, and the upright cross comes last to
    // cover the middle of the diagonals.
    const double jedn = r.height() / 10;
    auto przekatne = [&](const QColor& kolor, double grubosc) {
        p.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    };
    przekatne(Qt::white, 2 * jedn);
    przekatne(czerwony, 0.8 * jedn);
    auto krzyz = [&](const QColor& kolor, double grubosc) {
        p.fillRect(QRectF(r.center().x() - grubosc / 2, r.top(), grubosc, r.height()), kolor);
        p.fillRect(QRectF(r.left(), r.center().y() - grubosc / 2, r.width(), grubosc), kolor);
    };
    krzyz(Qt::white, 3.4 * jedn);
    krzyz(czerwony, 2 * jedn);
    p.restore();
}

QCursor KursorStartu()
{
    QPixmap obraz(32, 32);
    // A new pixmap has undefined contents, so it is cleared before the arrow is drawn.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath strzalka;
    strzalka.moveTo(2, 2);
    strzalka.lineTo(2, 24);
    strzalka.lineTo(8, 18);
    strzalka.lineTo(12, 28);
    strzalka.lineTo(16, 26);
    strzalka.lineTo(12, 17);
    strzalka.lineTo(20, 17);
    strzalka.closeSubpath();
    p.setPen(QPen(kGranat, 1.5));
    p.setBrush(kPomaranczowy);
    p.drawPath(strzalka);
    p.end();
    // The hot spot (2, 2) is the tip where the arrow's path begins.
    return QCursor(obraz, 2, 2);
}

}  // namespace narvoA
