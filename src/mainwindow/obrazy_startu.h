#pragma once
// The start window's pictures, drawn by the program: the start picture, the
// two language flags and the window's own mouse pointer.
#include <QCursor>
#include <QPainter>
#include <QRectF>

namespace narvoA {

void RysujObrazStartu(QPainter& p, const QRectF& r);
void RysujFlagePolska(QPainter& p, const QRectF& r);
void RysujFlageAngielska(QPainter& p, const QRectF& r);
QCursor KursorStartu();

}  // namespace narvoA
