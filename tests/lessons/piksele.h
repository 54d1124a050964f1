#pragma once
// How many pixels of a canvas's kept picture, or of a control as it is
// drawn, have a colour.
#include <QImage>
#include <QWidget>

#include "common/kolory.h"
#include "platform/plotno.h"

namespace narvoA {

inline int PikseleKoloru(const Plotno& p, long kolor)
{
    const QImage obraz = p.ObrazTrwaly().convertToFormat(QImage::Format_RGB32);
    const QRgb szukany = KolorZWin(kolor).rgb();
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ile += obraz.pixel(x, y) == szukany;
    return ile;
}

// The pixels of the colour the control's caption is given when enabled.
inline int PikseleNapisu(QWidget* k)
{
    const QImage obraz = k->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb szukany = k->palette().color(QPalette::Active, k->foregroundRole()).rgb();
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ile += obraz.pixel(x, y) == szukany;
    return ile;
}

}  // namespace narvoA
