#pragma once
// A control's background and text colour as a lesson's design gives them:
// the background fills the control whatever its kind (window, box, button).
#include <QColor>

class QWidget;

namespace narvoA {

void UstawKolory(QWidget* w, const QColor& tlo, const QColor& tekst);

}  // namespace narvoA
