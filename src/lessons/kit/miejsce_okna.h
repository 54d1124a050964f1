#pragma once
// A lesson window's place kept between runs in a small binary file of its
// own: the left and the top edge in twips as Longs at fixed 1-based
// positions. A file too short to hold both counts as missing, the place read
// is brought within the screen before it is used, and the file is written
// whole or not at all.
#include <QPointF>
#include <QRectF>
#include <optional>
#include <string>

namespace narvoA {

struct PlikMiejsca {
    std::string sciezka;
    int pozycjaLewy;
    int pozycjaGora;
    int dlugosc;  // the length of the format; a new file has this many bytes
};

// The place in the file; nothing when it is missing, no regular file or
// too short for both fields.
std::optional<QPointF> CzytajMiejsce(const PlikMiejsca& plik);
// Writes both fields; the other bytes of the format stay as they were (zeros
// in a new file). False when the file could not be written.
bool ZapiszMiejsce(const PlikMiejsca& plik, double lewy, double gora);

// The place moved as little as needed for a window of the given size to lie
// within `ekran` (its left and top edge win when the window is larger).
QPointF PrzytnijDoEkranu(QPointF miejsce, double szerokosc, double wysokosc, const QRectF& ekran);
// The part of the primary screen windows may take, in twips.
QRectF DostepnyEkran();

}  // namespace narvoA
