#pragma once
// Picture keys of the tool bars. A key is a pair of image controls at one
// place: the raised image, named like the key, and its pressed twin, named
// with the suffix N. The key is pressed while the raised image is hidden and
// the twin shown; every routine reads the state from that visibility.
#include <QObject>
#include <QWidget>
#include <functional>

#include "platform/rysunek.h"

namespace narvoA {

// An image control: a picture drawn by the program, the mouse press as an event.
class Obrazek : public QWidget {
    Q_OBJECT
public:
    explicit Obrazek(QWidget* parent = nullptr);
    void UstawRysunek(Rysunek r);

signals:
    void MouseDown(int Button, int Shift, double X, double Y);
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Rysunek rysunek_;
};

class KlawiszObrazkowy : public QObject {
    Q_OBJECT
public:
    // The images are children of `rodzic`, named `nazwa` and `nazwaN`
    // ("nazwa(i)" and "nazwaN(i)" for an element of a key array, i >= 0).
    KlawiszObrazkowy(QWidget* rodzic, const char* nazwa, const char* nazwaN, int indeks = -1);

    Obrazek* Podniesiony() const { return podniesiony_; }
    Obrazek* Wcisniety() const { return wcisniety_; }

    bool JestWcisniety() const { return podniesiony_->isHidden(); }
    void Wcisnij();
    void Podnies();
    void UstawWcisniety(bool wcisniety) { wcisniety ? Wcisnij() : Podnies(); }

    // Pictures of the raised key and of the pressed key; the pressed one is
    // drawn sunken by the key itself.
    void UstawRysunek(Rysunek r);
    void UstawPodpowiedz(const QString& podpowiedz);
    void UstawPolozenie(const QRect& r);
    void UstawWlaczony(bool wlaczony);
    bool Wlaczony() const { return podniesiony_->isEnabled(); }
    // Hides or shows the key in its current state; a hidden key keeps the
    // state it had, or was given while hidden, for when it is shown again.
    void UstawWidoczny(bool widoczny);

    // What a left-button press runs, after it has swapped the images;
    // `wcisniety` is the new state. A key without an action ignores presses.
    void UstawAkcje(std::function<void(bool wcisniety)> akcja);

private:
    void Nacisnieto(int przycisk);
    bool Ukryty() const;

    Obrazek* podniesiony_;
    Obrazek* wcisniety_;
    // With both images hidden their visibility tells nothing.
    bool wcisnietyUkryty_ = false;
    std::function<void(bool)> akcja_;
};

}  // namespace narvoA
