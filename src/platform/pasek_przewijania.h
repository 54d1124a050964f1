#pragma once
// The program's scroll bar: its keys move it the way it looks, as a classic
// scroll bar's do: Left, Up and Page Up towards the minimum, Right, Down and
// Page Down towards the maximum. (Qt's scroll bar takes Left and Right the
// other way round.)
#include <QScrollBar>

namespace narvoA {

class PasekPrzewijania : public QScrollBar {
public:
    PasekPrzewijania(Qt::Orientation kierunek, QWidget* rodzic);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace narvoA
