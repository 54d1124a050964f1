/*
 * Paints a cross on a transparent 21-pixel square, whose odd side gives it a true centre, (10,
 * 10), the click point.
 */
#include "platform/kursory.h"

#include <QPainter>
#include <QPixmap>

namespace narvoA {

QCursor KursorRysowania()
{
    QPixmap obraz(21, 21);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(10, 0, 10, 7);
    p.drawLine(10, 13, 10, 20);
    p.drawLine(0, 10, 7, 10);
    p.drawLine(13, 10, 20, 10);
    p.drawPoint(10, 10);
    return QCursor(obraz, 10, 10);
}

}  // namespace narvoA
