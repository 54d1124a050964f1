#pragma once
// How many pixels of a canvas's kept picture have a colour.
#include <QImage>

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

}  // namespace narvoA
