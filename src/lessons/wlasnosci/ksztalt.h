#pragma once
// The shapes of the law pictures: a rectangle or an oval with a fill and a
// border colour that change at run time, drawn only while its background is
// opaque when it is a dot; and a widget drawn by a routine of the window.
#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

namespace narvoA {

class Ksztalt : public QWidget {
public:
    Ksztalt(QWidget* rodzic, const char* nazwa, int indeks, bool owal = false);

    // Colours as the design gives them, 0x00BBGGRR.
    void UstawWypelnienie(long kolor);
    void UstawObramowanie(long kolor);
    long Wypelnienie() const { return wypelnienie_; }
    long Obramowanie() const { return obramowanie_; }
    // A dot is shown by an opaque background and hidden by a transparent one.
    void UstawNieprzezroczysty(bool tak);
    bool Nieprzezroczysty() const { return nieprzezroczysty_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool owal_;
    bool nieprzezroczysty_ = true;
    long wypelnienie_ = 0xFFFFFF, obramowanie_ = 0;
};

class Rysowany : public QWidget {
public:
    Rysowany(QWidget* rodzic, const char* nazwa, int indeks, std::function<void(QPainter&, const QRect&)> rysuj);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(QPainter&, const QRect&)> rysuj_;
};

// Two curved arrows between a left and a right box: above from left to
// right, below back.
void RysujStrzalki(QPainter& p, const QRect& r);
// Law 10: the order of a and b kept, turned or made equal by a factor c.
void RysujMonotonicznosc(QPainter& p, const QRect& r);

}  // namespace narvoA
