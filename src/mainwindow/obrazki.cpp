/*
 * Builds the small pictures for keys as functions rather than bitmaps. A factory such as Rodzina
 * or Boczny returns a Rysunek, a closure that paints with the given QPainter into the given
 * rectangle, and nothing is drawn until it is called. Most geometry goes through Kwadrat, with
 * positions as fractions of its side, so a picture scales with its key. The closures capture their
 * parameters by value, as they outlive the factory call. They leave their pen and brush set in the
 * painter, so within a picture the order of settings and strokes matters.
 */
#include "mainwindow/obrazki.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <functional>

namespace narvoA::Obrazki {

namespace {

const QColor kOsie(128, 128, 128);
const QColor kKrzywa(0, 0, 200);
const QColor kDruga(0, 128, 0);

// The square of side min(w, h) centred in r.
QRectF Kwadrat(const QRectF& r)
{
    // A rectangle 40 wide and 20 high gives a square of side 20 that starts 10 from the left, so
    // curves keep their proportions on a wide key.
    const double a = std::min(r.width(), r.height());
    return {r.center().x() - a / 2, r.center().y() - a / 2, a, a};
}

// Leaves the grey pen set, so a caller picks its own pen after this call.
void Osie(QPainter& p, const QRectF& k)
{
    p.setPen(QPen(kOsie, 1));
    p.drawLine(QPointF(k.left(), k.center().y()), QPointF(k.right(), k.center().y()));
    p.drawLine(QPointF(k.center().x(), k.top()), QPointF(k.center().x(), k.bottom()));
}

// The graph of f over x in [-1, 1] scaled into k (y in [-1, 1]); a jump
// larger than the square lifts the pen.
QPainterPath Wykres(const QRectF& k, const std::function<double(double)>& f)
{
    QPainterPath sciezka;
    bool podniesione = true;
    double poprzednie = 0;
    // Takes 61 samples 1/30 apart, and i = 30 gives exactly x = 0, where functions with a pole
    // there return infinity.
    for (int i = 0; i <= 60; ++i) {
        const double x = -1 + i / 30.0;
        const double y = f(x);
        // A point is skipped if it is not finite, lies too far out or jumps by more than 1.5, and
        // the next good one starts a new piece. For 0.12 / x the last point on the left is x =
        // -0.1 with y = -1.2; at -1/15 the value -1.8 is dropped.
        if (!std::isfinite(y) || std::fabs(y) > 1.3 || (!podniesione && std::fabs(y - poprzednie) > 1.5)) {
            podniesione = true;
            continue;
        }
        // Screen y grows downwards, hence the minus: y = 1 lands on the top edge. A value near the
        // 1.3 limit may reach 15% of the height outside the square.
        const QPointF punkt(k.center().x() + x * k.width() / 2, k.center().y() - y * k.height() / 2);
        podniesione ? sciezka.moveTo(punkt) : sciezka.lineTo(punkt);
        podniesione = false;
        poprzednie = y;
    }
    return sciezka;
}

// Gives the curve pictures a common ground: square, axes, blue pen, then the caller's own drawing.
// The brush is emptied because drawPath would otherwise fill the open curve.
Rysunek KrzywaPlaska(std::function<void(QPainter&, const QRectF&)> rysuj)
{
    return [rysuj](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        Osie(p, k);
        p.setPen(QPen(kKrzywa, 1.6));
        p.setBrush(Qt::NoBrush);
        rysuj(p, k);
    };
}

Rysunek WykresFunkcji(std::function<double(double)> f)
{
    return KrzywaPlaska([f](QPainter& p, const QRectF& k) { p.drawPath(Wykres(k, f)); });
}

// A curve x = f(y) through 21 points y = i / dzielnik (i -10..10), y scaled
// by the height over `skalaY`.
QPainterPath PoY(const QRectF& k, double dzielnik, double skalaY, const std::function<double(double)>& f)
{
    // Steps along y, so it can draw curves that have two y values for one x, such as a parabola
    // lying on its side. With skalaY 2.2 the point y = 1 lies 1 / 2.2 = 0.45 of the height above
    // the centre, which leaves a small margin.
    QPainterPath s;
    for (int i = -10; i <= 10; ++i) {
        const double y = i / dzielnik, x = f(y);
        const QPointF t(k.center().x() + x * k.width() / 2, k.center().y() - y * k.height() / skalaY);
        i == -10 ? s.moveTo(t) : s.lineTo(t);
    }
    return s;
}

void Krzyzyk(QPainter& p, const QRectF& k, bool wlaczony)
{
    // The mark sits in the lower right corner: on a side of 20 it starts at 12 and is 7.6 wide, so
    // it ends 0.4 before the edge.
    const QRectF m(k.right() - k.width() * 0.4, k.bottom() - k.height() * 0.4, k.width() * 0.38, k.height() * 0.38);
    if (wlaczony) {
        p.setPen(QPen(QColor(0, 150, 0), 2.2));
        // The two strokes of the tick meet at the middle of the bottom edge.
        p.drawLine(QPointF(m.left(), m.center().y()), QPointF(m.center().x(), m.bottom()));
        p.drawLine(QPointF(m.center().x(), m.bottom()), m.topRight());
    } else {
        p.setPen(QPen(QColor(210, 0, 0), 2.2));
        p.drawLine(m.topLeft(), m.bottomRight());
        p.drawLine(m.topRight(), m.bottomLeft());
    }
}

void Przybory(QPainter& p, const QRectF& k)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.3));
    p.setBrush(QColor(250, 230, 140));
    // The set square has its right angle at the lower left. The compasses are two legs from one
    // point and are drawn later, so they lie over it.
    QPolygonF ekierka;
    ekierka << QPointF(k.left() + k.width() * 0.05, k.bottom() - k.height() * 0.1)
            << QPointF(k.left() + k.width() * 0.05, k.top() + k.height() * 0.15)
            << QPointF(k.left() + k.width() * 0.7, k.bottom() - k.height() * 0.1);
    p.drawPolygon(ekierka);
    p.setPen(QPen(QColor(40, 40, 120), 1.5));
    const QPointF gora(k.left() + k.width() * 0.62, k.top() + k.height() * 0.05);
    p.drawLine(gora, QPointF(k.left() + k.width() * 0.45, k.top() + k.height() * 0.6));
    p.drawLine(gora, QPointF(k.left() + k.width() * 0.85, k.top() + k.height() * 0.55));
}

void Sciana(QPainter& p, const QRectF& k)
{
    // Sixteen tiles, light where i + j is even, so the upper left one is light. fillRect draws no
    // outline, and the tiles touch.
    const double a = k.width() / 4;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            p.fillRect(QRectF(k.left() + i * a, k.top() + j * a, a, a),
                       (i + j) % 2 ? QColor(90, 90, 90) : QColor(245, 245, 245));
}

}  // namespace

Rysunek Napis(const QString& tekst, double wzgledny, bool pogrubiony)
{
    return [tekst, wzgledny, pogrubiony](QPainter& p, const QRectF& r) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // The size is cut to a whole number and kept at 7 or more: a height of 16 with 0.3 gives
        // 4, which is raised to 7. This also keeps setPixelSize from getting zero for a tiny
        // rectangle.
        f.setPixelSize(std::max(7, static_cast<int>(r.height() * wzgledny)));
        f.setBold(pogrubiony);
        p.setFont(f);
        p.setPen(QColor(20, 20, 90));
        // Uses the whole rectangle, not the square, so a label has the full width of the key.
        p.drawText(r, Qt::AlignCenter, tekst);
    };
}

// The factors shrink the functions to fit x and y from -1 to 1; they shape the picture and are not
// the program's formulas. An unlisted number gets the cotangent.
Rysunek Rodzina(int rodzaj)
{
    switch (rodzaj) {
    case 1: return WykresFunkcji([](double x) { return 0.7 * x + 0.2; });
    case 2: return WykresFunkcji([](double x) { return 1.6 * x * x - 0.8; });
    case 3: return WykresFunkcji([](double x) { return 0.12 / x; });
    case 4: return WykresFunkcji([](double x) { return x * x * x; });
    case 5: return WykresFunkcji([](double x) { return std::exp(2 * x) / 6 - 0.6; });
    // NAN for x <= 0 makes Wykres skip the left half. The first point is x = 1/30 with y of about
    // -0.83.
    case 6: return WykresFunkcji([](double x) { return x > 0 ? std::log(x) / 3 + 0.3 : NAN; });
    case 7: return WykresFunkcji([](double x) { return 0.7 * std::sin(3.2 * x); });
    case 8: return WykresFunkcji([](double x) { return 0.7 * std::cos(3.2 * x); });
    // The branches part at the poles through the limit in Wykres: y is 0.90 at x = 13/30 but 1.45
    // at 14/30, which is dropped.
    case 9: return WykresFunkcji([](double x) { return 0.25 * std::tan(3 * x); });
    // At x = 0 the tangent is 0 and the quotient infinite, so the curve breaks there by the same
    // test.
    default: return WykresFunkcji([](double x) { return 0.25 / std::tan(3 * x); });
    }
}

Rysunek Stozkowa(int nr)
{
    switch (nr) {
    case 0:
        return KrzywaPlaska([](QPainter& p, const QRectF& k) {
            p.drawEllipse(k.center(), k.width() * 0.32, k.height() * 0.32);
        });
    case 1:
        return KrzywaPlaska([](QPainter& p, const QRectF& k) {
            p.drawEllipse(k.center(), k.width() * 0.44, k.height() * 0.24);
        });
    case 2:
        return KrzywaPlaska([](QPainter& p, const QRectF& k) {
            // The small shift puts the vertex at x = -0.05, and at y = 1 the curve reaches x =
            // 0.85.
            p.drawPath(PoY(k, 10.0, 2.2, [](double y) { return y * y * 0.9 - 0.05; }));
        });
    default:
        return KrzywaPlaska([](QPainter& p, const QRectF& k) {
            // One pass for each branch. At y = 0 the root of 0.09 is 0.3, so the vertices stand at
            // -0.3 and 0.3; the divisor 11 keeps y within 10/11.
            for (int strona : {-1, 1})
                p.drawPath(PoY(k, 11.0, 2, [strona](double y) { return strona * std::sqrt(0.09 + y * y * 0.6); }));
        });
    }
}

Rysunek TrybPola(int nr)
{
    switch (nr) {
    case 0:
        return [](QPainter& p, const QRectF& r) {
            const QRectF k = Kwadrat(r);
            p.setPen(QPen(QColor(40, 40, 40), 1.6));
            p.drawLine(QPointF(k.left(), k.center().y()), QPointF(k.right(), k.center().y()));
            p.drawLine(QPointF(k.center().x(), k.top()), QPointF(k.center().x(), k.bottom()));
        };
    case 1:
        return [](QPainter& p, const QRectF& r) {
            // The closure is made and called on the spot to lay down axes and parabola; the dots
            // then go on top.
            WykresFunkcji([](double x) { return 1.4 * x * x - 0.5; })(p, r);
            const QRectF k = Kwadrat(r);
            p.setBrush(QColor(220, 0, 0));
            p.setPen(Qt::NoPen);
            // The zeros of 1.4x^2 - 0.5 are at about 0.598 on either side, turned into pixels by
            // half the width. The two constants must match the function above, or the dots leave
            // the curve.
            const double x0 = std::sqrt(0.5 / 1.4) * k.width() / 2;
            p.drawEllipse(QPointF(k.center().x() - x0, k.center().y()), 2.2, 2.2);
            p.drawEllipse(QPointF(k.center().x() + x0, k.center().y()), 2.2, 2.2);
        };
    case 2:
        return [](QPainter& p, const QRectF& r) {
            const QRectF k = Kwadrat(r);
            p.setPen(QPen(kKrzywa, 1.6));
            p.drawLine(k.topLeft(), k.bottomRight());
            p.setPen(QPen(kDruga, 1.6));
            p.drawLine(k.bottomLeft(), k.topRight());
            p.setBrush(QColor(220, 0, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(k.center(), 2.4, 2.4);
        };
    default: {
        // 3 above a line, 4 below it, 5 and 6 between two crossing graphs.
        return [nr](QPainter& p, const QRectF& r) {
            const QRectF k = Kwadrat(r);
            QPainterPath obszar;
            if (nr == 3 || nr == 4) {
                // The region runs from the slanted line to the top edge for 3 and to the bottom
                // edge for 4. Its slanted side uses the same 0.3 offsets as the line drawn later.
                const double y = nr == 3 ? k.top() : k.bottom();
                obszar.moveTo(k.left(), k.bottom() - k.height() * 0.3);
                obszar.lineTo(k.right(), k.top() + k.height() * 0.3);
                obszar.lineTo(k.right(), y);
                obszar.lineTo(k.left(), y);
            } else {
                // For 5 the region is the triangle right of the crossing point, for 6 the one left
                // of it.
                const double strona = nr == 5 ? k.right() : k.left();
                obszar.moveTo(k.center());
                obszar.lineTo(strona, k.top() + k.height() * 0.1);
                obszar.lineTo(strona, k.bottom() - k.height() * 0.1);
            }
            obszar.closeSubpath();
            // The hatching is filled without a pen and the graphs are drawn afterwards, so the
            // sides lying on the key's edge get no outline.
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(QColor(0, 120, 200), Qt::BDiagPattern));
            p.drawPath(obszar);
            p.setPen(QPen(kKrzywa, 1.5));
            if (nr == 3 || nr == 4) {
                p.drawLine(QPointF(k.left(), k.bottom() - k.height() * 0.3),
                           QPointF(k.right(), k.top() + k.height() * 0.3));
            } else {
                p.drawLine(QPointF(k.left(), k.top() + k.height() * 0.1),
                           QPointF(k.right(), k.bottom() - k.height() * 0.1));
                p.setPen(QPen(kDruga, 1.5));
                p.drawLine(QPointF(k.left(), k.bottom() - k.height() * 0.1),
                           QPointF(k.right(), k.top() + k.height() * 0.1));
            }
        };
    }
    }
}

// Numbers 3 and the default carry the red cross that BocznyWlaczony replaces with a green tick;
// the others have one look.
Rysunek Boczny(int nr)
{
    return [nr](QPainter& p, const QRectF& r) {
        // One pixel is taken off on every side so that the frame's outline is not cut at the edge.
        const QRectF k = Kwadrat(r).adjusted(1, 1, -1, -1);
        p.setBrush(Qt::NoBrush);
        switch (nr) {
        case 0:
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(255, 255, 230));
            p.drawRect(k);
            for (int i = 1; i <= 3; ++i) {
                // Three lines make four equal rows: on a height of 20 they lie at 5, 10 and 15.
                const double y = k.top() + i * k.height() / 4;
                p.drawLine(QPointF(k.left() + 3, y), QPointF(k.right() - 3, y));
            }
            break;
        case 1:
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            p.drawRect(k);
            for (int i = 1; i <= 3; ++i)
                p.drawLine(QPointF(k.left(), k.top() + i * k.height() / 4),
                           QPointF(k.right(), k.top() + i * k.height() / 4));
            p.drawLine(QPointF(k.left() + k.width() / 3, k.top()), QPointF(k.left() + k.width() / 3, k.bottom()));
            break;
        case 2:
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.drawRect(k);
            Osie(p, k.adjusted(3, 3, -3, -3));
            break;
        case 3:
            // The wall stops 6 pixels short on the right and at the bottom, which leaves the cross
            // partly on free ground.
            Sciana(p, k.adjusted(2, 2, -6, -6));
            Krzyzyk(p, k, false);
            break;
        case 4: {
            // The back face is the front one moved right and up by d. On a side of 18, d is 4.5
            // and the front is 9.5 wide from 2, so the back ends at 16 and touches the top edge.
            const double d = k.width() * 0.25;
            const QRectF przod(k.left() + 2, k.top() + d, k.width() - d - 4, k.height() - d - 2);
            p.setPen(QPen(QColor(30, 30, 120), 1.2));
            p.drawRect(przod);
            p.drawRect(przod.translated(d, -d));
            // Joins each front corner to its moved copy, with the same shift as the back face.
            for (const QPointF& rog : {przod.topLeft(), przod.topRight(), przod.bottomRight(), przod.bottomLeft()})
                p.drawLine(rog, rog + QPointF(d, -d));
            break;
        }
        default:
            Przybory(p, k);
            Krzyzyk(p, k, false);
            break;
        }
    };
}

Rysunek BocznyWlaczony(int nr)
{
    return [nr](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r).adjusted(1, 1, -1, -1);
        // The choice must mirror Boczny: 3 is the wall and any other number the drawing tools, so
        // a key keeps its motif when switched on.
        if (nr == 3)
            Sciana(p, k.adjusted(2, 2, -6, -6));
        else
            Przybory(p, k);
        Krzyzyk(p, k, true);
    };
}

Rysunek Wypelnienie(int nr)
{
    return [nr](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        // Number 0 is hatched with horizontal lines, any other with vertical ones.
        p.setBrush(QBrush(QColor(0, 90, 180), nr == 0 ? Qt::HorPattern : Qt::VerPattern));
        p.drawRect(k.adjusted(1, 1, -1, -1));
    };
}

Rysunek Rysuj()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        p.setPen(QPen(kKrzywa, 1.8));
        p.drawPath(Wykres(k, [](double x) { return 0.6 * std::sin(3 * x); }));
        p.setPen(QPen(QColor(120, 60, 0), 2.5));
        // The thick stroke comes from the upper right corner and stops 3 pixels short of the
        // centre, where the sine passes through zero.
        p.drawLine(QPointF(k.right() - 2, k.top() + 2), QPointF(k.center().x() + 3, k.center().y() - 3));
    };
}

Rysunek Czysc()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r).adjusted(3, 1, -3, -1);
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRect(k);
        p.setPen(QPen(QColor(210, 120, 120), 4));
        // Drawn after the sheet with a pen 4 wide, so the stroke covers its white ground.
        p.drawLine(QPointF(k.left() + 3, k.bottom() - 4), QPointF(k.right() - 3, k.top() + 4));
    };
}

Rysunek Lupa(bool powieksz)
{
    return [powieksz](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        // The lens spans 0.12 to 0.72 of the side, which leaves the lower right corner for the
        // handle.
        const QPointF s(k.left() + k.width() * 0.42, k.top() + k.height() * 0.42);
        const double promien = k.width() * 0.3;
        p.setPen(QPen(QColor(40, 40, 40), 1.6));
        p.setBrush(QColor(230, 245, 255));
        p.drawEllipse(s, promien, promien);
        p.setPen(QPen(QColor(40, 40, 40), 3));
        // An offset of 0.7 of the radius both ways is 0.99 of it along the diagonal, so the handle
        // starts at the rim of the lens.
        p.drawLine(s + QPointF(promien * 0.7, promien * 0.7), k.bottomRight());
        p.setPen(QPen(QColor(0, 0, 160), 1.6));
        p.drawLine(s - QPointF(promien * 0.55, 0), s + QPointF(promien * 0.55, 0));
        // The upright stroke turns the minus into a plus.
        if (powieksz) p.drawLine(s - QPointF(0, promien * 0.55), s + QPointF(0, promien * 0.55));
    };
}

Rysunek Pole()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        // The values run from 0.2 to 0.7, so Wykres never lifts the pen and the path is one piece.
        // A break would spoil the region that is closed from it below.
        QPainterPath s = Wykres(k, [](double x) { return 0.5 * x * x + 0.2; });
        // The copy is closed down to the axis for the filling, while s stays open, so the outline
        // follows just the curve.
        QPainterPath obszar = s;
        obszar.lineTo(k.right(), k.center().y());
        obszar.lineTo(k.left(), k.center().y());
        obszar.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 180, 255));
        p.drawPath(obszar);
        // The axes come after the filling, which would cover them.
        Osie(p, k);
        p.setPen(QPen(kKrzywa, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    };
}

Rysunek Statystyka()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        const double wys[4] = {0.4, 0.75, 0.55, 0.9};
        const double w = k.width() / 4;
        p.setPen(QPen(QColor(40, 40, 40), 1));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i % 2 ? QColor(0, 128, 0) : QColor(0, 0, 220));
            // On a side of 20 a column is 5 wide and its bar 3, with 1 pixel free on each side.
            // The height is a share of the square, so 0.9 gives 18, measured up from the bottom.
            p.drawRect(QRectF(k.left() + i * w + 1, k.bottom() - wys[i] * k.height(), w - 2, wys[i] * k.height()));
        }
    };
}

Rysunek Przeksztalcenie()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        QPolygonF t;
        t << QPointF(k.left() + 1, k.bottom() - 1) << QPointF(k.left() + k.width() * 0.45, k.bottom() - 1)
          << QPointF(k.left() + 1, k.top() + k.height() * 0.45);
        p.setPen(QPen(kKrzywa, 1.3));
        p.setBrush(QColor(200, 220, 255));
        p.drawPolygon(t);
        p.setPen(QPen(kDruga, 1.3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // On a side of 20 the dashed copy lies 10 to the right and 10 up, clear of the original.
        p.drawPolygon(t.translated(k.width() * 0.5, -k.height() * 0.5));
    };
}

// Each number chooses a mapping m, and the same figure is then drawn twice: filled as it stands
// and as an outline through m. Positions are taken from the centre c in parts of the side s.
Rysunek PrzeksztalcenieNr(int nr)
{
    return [nr](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r).adjusted(2, 2, -2, -2);
        const QPointF c = k.center();
        const double s = k.width();
        QPolygonF t;
        t << c + QPointF(-0.42 * s, 0.3 * s) << c + QPointF(-0.12 * s, 0.3 * s) << c + QPointF(-0.42 * s, -0.05 * s);
        QTransform m;
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        switch (nr) {
        case 0:
            // With s = 20 the shift is 10 right and 8.4 up; the dashed line joins the first corner
            // to its image.
            m.translate(0.5 * s, -0.42 * s);
            p.drawLine(t[0], m.map(t[0]));
            break;
        case 1:
            // QTransform applies the last written step first: the axis is moved to x = 0, the sign
            // turned, and the axis moved back. A point 5 left of the centre lands 5 right of it.
            m.translate(c.x(), 0).scale(-1, 1).translate(-c.x(), 0);
            p.drawLine(QPointF(c.x(), k.top()), QPointF(c.x(), k.bottom()));
            break;
        // A negative scale in both directions turns the figure by half and shrinks it: the offset
        // (-8.4, 6) becomes (6.72, -4.8).
        case 4: m.translate(c.x(), c.y()).scale(-0.8, -0.8).translate(-c.x(), -c.y()); break;
        case 5:
            t = QPolygonF(QRectF(c.x() - 0.45 * s, c.y() - 0.05 * s, 0.35 * s, 0.35 * s));
            m.translate(0.5 * s, c.y() + 0.3 * s).scale(1, -1.4).translate(0, -c.y() - 0.3 * s);
            p.drawLine(QPointF(k.left(), c.y() + 0.3 * s), QPointF(k.right(), c.y() + 0.3 * s));
            break;
        // Number 2 is a half turn and 3 a quarter turn. With y growing downwards, -90 turns
        // against the clock on the screen: the offset (-8.4, 6) goes to (6, 8.4).
        default: m.translate(c.x(), c.y()).rotate(nr == 2 ? 180 : -90).translate(-c.x(), -c.y()); break;
        }
        // The dot marks the fixed point of the two turns and the negative scaling.
        if (nr >= 2 && nr <= 4) {
            p.setBrush(Qt::black);
            p.drawEllipse(c, 1.5, 1.5);
        }
        p.setBrush(QColor(200, 220, 255));
        p.setPen(QPen(kKrzywa, 1.2));
        p.drawPolygon(t);
        // The image is left unfilled, so it doesn't hide the original where they overlap.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kDruga, 1.2));
        p.drawPolygon(m.map(t));
    };
}

Rysunek Otoczenie()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.drawLine(QPointF(k.left(), k.center().y()), QPointF(k.right(), k.center().y()));
        QFont f(QStringLiteral("DejaVu Sans"));
        // On a side of 20 the letters are 14 pixels high, and the text is centred on the line
        // drawn before it.
        f.setPixelSize(static_cast<int>(k.height() * 0.7));
        p.setFont(f);
        p.setPen(QColor(0, 0, 180));
        p.drawText(k, Qt::AlignCenter, QStringLiteral("( \u00B7 )"));
    };
}

Rysunek Kolory()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        const QColor kolory[4] = {QColor(220, 0, 0), QColor(0, 160, 0), QColor(0, 0, 220), QColor(230, 180, 0)};
        const double a = k.width() / 2;
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(kolory[i]);
            // The remainder gives the column and the whole division the row: i = 2 is the left
            // square of the lower row.
            p.drawRect(QRectF(k.left() + (i % 2) * a + 1, k.top() + (i / 2) * a + 1, a - 2, a - 2));
        }
    };
}

Rysunek Styczna()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        p.setPen(QPen(kKrzywa, 1.5));
        p.drawPath(Wykres(k, [](double x) { return 0.9 * x * x - 0.6; }));
        p.setPen(QPen(QColor(200, 0, 0), 1.3));
        p.drawLine(QPointF(k.center().x(), k.bottom() - 1), QPointF(k.right(), k.top() + k.height() * 0.1));
    };
}

Rysunek Monotonicznosc()
{
    return [](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        p.setPen(QPen(QColor(0, 140, 0), 1.8));
        p.drawLine(QPointF(k.left() + 1, k.bottom() - 2), QPointF(k.center().x(), k.top() + 2));
        p.setPen(QPen(QColor(200, 0, 0), 1.8));
        // The falling line starts at the very point where the rising one ended, so the two form
        // one peak.
        p.drawLine(QPointF(k.center().x(), k.top() + 2), QPointF(k.right() - 1, k.bottom() - 2));
    };
}

Rysunek Wektory(bool suma)
{
    return [suma](QPainter& p, const QRectF& r) {
        const QRectF k = Kwadrat(r);
        const auto strzalka = [&p](QPointF a, QPointF b, QColor c) {
            p.setPen(QPen(c, 1.5));
            p.drawLine(a, b);
            // d points from the tip back to the tail and is 4 long whatever the arrow's length.
            // The barbs take 0.9 of it with half of its perpendicular to either side: for an arrow
            // to the right they end 3.6 back and 2 up or down. The two ends must differ, as the
            // length is a divisor.
            const QPointF d = (a - b) / std::hypot((a - b).x(), (a - b).y()) * 4;
            p.drawLine(b, b + QPointF(d.x() * 0.9 - d.y() * 0.5, d.y() * 0.9 + d.x() * 0.5));
            p.drawLine(b, b + QPointF(d.x() * 0.9 + d.y() * 0.5, d.y() * 0.9 - d.x() * 0.5));
        };
        const QPointF o(k.left() + 1, k.bottom() - 1);
        const QPointF a(k.left() + k.width() * 0.55, k.bottom() - 2);
        strzalka(o, a, kKrzywa);
        // Starts at the tip of the first arrow, so the optional red one from o to the same end
        // closes the triangle as their sum.
        strzalka(a, QPointF(k.right() - 1, k.top() + 2), kDruga);
        if (suma) strzalka(o, QPointF(k.right() - 1, k.top() + 2), QColor(200, 0, 0));
    };
}

}  // namespace narvoA::Obrazki
