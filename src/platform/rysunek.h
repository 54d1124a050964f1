#pragma once
// A picture drawn by the program itself: a function that paints into the
// rectangle it is given. Picture keys and picture buttons hold one.
#include <QPainter>
#include <QRect>
#include <functional>

namespace narvoA {

using Rysunek = std::function<void(QPainter& p, const QRectF& r)>;

}  // namespace narvoA
