#include "platform/pasek_przewijania.h"

#include <QKeyEvent>

namespace narvoA {

PasekPrzewijania::PasekPrzewijania(Qt::Orientation kierunek, QWidget* rodzic) : QScrollBar(kierunek, rodzic) {}

void PasekPrzewijania::keyPressEvent(QKeyEvent* e)
{
    // Qt inverts a scroll bar's keys so that Up moves a vertical bar's thumb
    // up, and that sends Left towards the maximum.
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        triggerAction(e->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        e->accept();
        return;
    }
    QScrollBar::keyPressEvent(e);
}

}  // namespace narvoA
