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

// The pixels of the caption's colour where the control is drawn: each pixel
// that is at least half the caption's colour over the control's background
// (a glyph's edges blend the two), and no other colour, such as the grey of a
// disabled caption.
inline int PikseleNapisu(QWidget* k)
{
    const QImage obraz = k->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor napis = k->palette().color(QPalette::Active, k->foregroundRole());
    const QColor tlo = k->palette().color(QPalette::Active, k->backgroundRole());
    const double kierunek[3] = {double(napis.red() - tlo.red()), double(napis.green() - tlo.green()),
                                double(napis.blue() - tlo.blue())};
    const double dlugosc2 = kierunek[0] * kierunek[0] + kierunek[1] * kierunek[1] + kierunek[2] * kierunek[2];
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb p = obraz.pixel(x, y);
            if (dlugosc2 == 0) {
                ile += p == napis.rgb();
                continue;
            }
            const double d[3] = {double(qRed(p) - tlo.red()), double(qGreen(p) - tlo.green()),
                                 double(qBlue(p) - tlo.blue())};
            const double t = (d[0] * kierunek[0] + d[1] * kierunek[1] + d[2] * kierunek[2]) / dlugosc2;
            double poza = 0;
            for (int i = 0; i < 3; ++i)
                poza += (d[i] - t * kierunek[i]) * (d[i] - t * kierunek[i]);
            ile += t >= 0.5 && t <= 1.05 && poza <= 24 * 24;
        }
    return ile;
}

}  // namespace narvoA
