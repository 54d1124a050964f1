#pragma once
// The pointer pictures of the drawing surfaces, drawn by us.
#include <QCursor>

namespace narvoA {

// A thin cross with a gap at its centre, so the point drawn on stays in
// view: the pointer of the plane's canvas and of the lessons' drawing boxes.
QCursor KursorRysowania();

}  // namespace narvoA
