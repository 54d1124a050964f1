#pragma once
// The push button of the windows: a caption or a picture, colours that change
// while the mouse is over it or while it has the focus, a flat or a raised
// look, and the events KeyDown, MouseDown, MouseUp and Click.
#include <QAbstractButton>
#include <QColor>
#include <string>
#include <string_view>

#include "platform/rysunek.h"

namespace narvoA {

class Przycisk : public QAbstractButton {
    Q_OBJECT
public:
    explicit Przycisk(QWidget* parent = nullptr);

    // Caption in the program's bytes; "&" marks the access key.
    void UstawNapis(std::string_view napis);
    std::string Napis() const;
    void UstawRysunek(Rysunek r);

    void UstawKolory(QColor tlo, QColor tekst);
    void UstawKoloryNad(QColor tlo, QColor tekst);     // while the mouse is over it
    void UstawKoloryFokusu(QColor tlo, QColor tekst);  // while it has the focus
    void UstawPlaski(bool plaski);
    bool Plaski() const { return plaski_; }
    void UstawRozmiarCzcionki(double punkty);

    QSize sizeHint() const override;

signals:
    void KeyDown(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    Rysunek rysunek_;
    QColor tlo_, tekst_, tloNad_, tekstNad_, tloFokus_, tekstFokus_;
    bool plaski_ = false;
    bool nad_ = false;
};

}  // namespace narvoA
