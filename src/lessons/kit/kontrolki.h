#pragma once
// Small helpers of the lesson windows' controls: the design colours of a
// control, and which element of a control array an event came from.
#include <QColor>
#include <array>
#include <cstddef>

class QObject;
class QWidget;

namespace narvoA {

// Back colour and text colour of a control, its background painted.
void UstawKolory(QWidget* w, const QColor& tlo, const QColor& tekst);

// The index of `o` in a control array, -1 when it is none of them.
template <std::size_t N, class T>
int Indeks(const std::array<T*, N>& tablica, const QObject* o)
{
    for (std::size_t i = 0; i < N; ++i)
        if (tablica[i] == o) return static_cast<int>(i);
    return -1;
}

}  // namespace narvoA
