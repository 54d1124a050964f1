#pragma once
// The maze of the labyrinth game without a widget: the place and cell size
// of each level, the recursive generator of a perfect maze, and the walls it
// leaves in the window's user units. The game itself finds the walls by the
// colours of the drawing, as the pupil sees them.
#include <vector>

namespace narvoA::labirynt {

// The level box: a whole number 1 … 5; 0, a letter or nothing gives 1, above 5 gives 5.
int CzytajPoziom(double liczba);

struct Uklad {
    int poziom = 1;         // L: 2^L × 2^L cells
    double x0 = 0, y0 = 0;  // the maze's top left corner
    int s = 2;              // a cell is 8s wide and 7s high
    int Bok() const { return 1 << poziom; }
    double SzerokoscKomorki() const { return 8.0 * s; }
    double WysokoscKomorki() const { return 7.0 * s; }
    double Prawa() const { return x0 + SzerokoscKomorki() * Bok(); }
    double Dol() const { return y0 + WysokoscKomorki() * Bok(); }
};
Uklad UkladPoziomu(int poziom);

// The walls each cell draws: its top and its right edge. A cell's left and
// bottom edges are its neighbours' (or the left and bottom borders').
struct Komorki {
    int bok = 0;
    std::vector<char> gorna, prawa;  // bok × bok, row by row
    bool Gorna(int x, int y) const { return gorna[y * bok + x] != 0; }
    bool Prawa(int x, int y) const { return prawa[y * bok + x] != 0; }
};
// The maze of 2^L × 2^L cells, split recursively into quarters with one
// gap in each inner half-wall but one: every cell is reachable from every
// other by exactly one path, the top border is closed and the right border
// has one gap, the exit. The recursion is as deep as the level (at most 5).
Komorki GenerujLabirynt(int poziom);

struct Odcinek {
    double x1, y1, x2, y2;
};
// The walls of the cells in user units.
std::vector<Odcinek> Sciany(const Uklad& u, const Komorki& k);

// The entrance: a row 1 … 2^L drawn uniformly; the gap of 7 units ends at
// y0 + 7s·k on the left border.
int LosujWejscie(int poziom);
// The left border with the gap above `wejscieY`, and the bottom border.
std::vector<Odcinek> Obramowanie(const Uklad& u, double wejscieY);

}  // namespace narvoA::labirynt
