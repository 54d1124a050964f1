#pragma once
// The start window's pictures, drawn by the program: the start picture, the
// two language flags and the window's own mouse pointer.
#include <QCursor>
#include <QPainter>
#include <QRectF>

namespace narvoA {

// The start picture holds a little plane with two graphs captioned by their
// equations; PunktObrazuStartu says where its point (x, y) lands when the
// picture is drawn into r.
void RysujObrazStartu(QPainter& p, const QRectF& r);
QPointF PunktObrazuStartu(const QRectF& r, double x, double y);
void RysujFlagePolska(QPainter& p, const QRectF& r);
void RysujFlageAngielska(QPainter& p, const QRectF& r);
QCursor KursorStartu();

}  // namespace narvoA
