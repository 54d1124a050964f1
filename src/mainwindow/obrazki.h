#pragma once
// The pictures of the main window's keys, drawn by the program: what each
// key shows, in the rectangle the key gives.
#include <QString>

#include "platform/rysunek.h"

namespace narvoA::Obrazki {

// The ten families of the keypad (1..10) and the four conics (0..3).
Rysunek Rodzina(int rodzaj);
Rysunek Stozkowa(int nr);
// The mode keys of the tool bar (0..6).
Rysunek TrybPola(int nr);
// The side-bar buttons (0..5) and the two indicators that stand for 3 and 5.
Rysunek Boczny(int nr);
Rysunek BocznyWlaczony(int nr);
// The two fill keys: horizontal and vertical hatching.
Rysunek Wypelnienie(int nr);

// A short text in a face of the formulas, centred in the key.
Rysunek Napis(const QString& tekst, double wzgledny = 0.55, bool pogrubiony = true);

Rysunek Rysuj();  // a pen drawing a curve
Rysunek Czysc();  // an empty sheet
Rysunek Lupa(bool powieksz);
Rysunek Pole();        // the region under a graph
Rysunek Statystyka();  // bars of a chart
Rysunek Przeksztalcenie();
// The six keys of the transformations panel (0..5): a triangle, its image
// and the vector, axis or centre that relates them.
Rysunek PrzeksztalcenieNr(int nr);
Rysunek Otoczenie();
Rysunek Kolory();
Rysunek Styczna();
Rysunek Monotonicznosc();
Rysunek Wektory(bool suma);

}  // namespace narvoA::Obrazki
