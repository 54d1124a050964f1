#include "lessons/labi/labirynt.h"

#include <algorithm>
#include <cmath>

#include "engine/losowe.h"

namespace narvoA::labirynt {

namespace {

int Losuj(int ile)
{
    return std::min(ile - 1, static_cast<int>(LiczbaLosowa() * static_cast<float>(ile)));
}

struct Generator {
    int poziom;
    Komorki& k;

    // A block of the given depth at (x, y) in its own depth's cells; t and
    // p tell whether its top and its right edge have one gap.
    void Blok(int x, int y, int t, int p, int glebokosc)
    {
        if (glebokosc == poziom) {
            k.gorna[y * k.bok + x] = t == 0;
            k.prawa[y * k.bok + x] = p == 0;
            return;
        }
        // c names the one inner half-wall that stays closed: 1 between the
        // top quarters, 2 on the right, 3 between the bottom ones, 4 on the left.
        const int c = Losuj(4) + 1;
        const int gt = (Losuj(2) + 1) * t;
        const int gp = (Losuj(2) + 1) * p;
        const int g = glebokosc + 1;
        Blok(2 * x, 2 * y, gt == 1, c != 1, g);
        Blok(2 * x + 1, 2 * y, gt == 2, gp == 1, g);
        Blok(2 * x, 2 * y + 1, c != 4, c != 3, g);
        Blok(2 * x + 1, 2 * y + 1, c != 2, gp == 2, g);
    }
};

}  // namespace

int CzytajPoziom(double liczba)
{
    const double l = std::floor(std::fabs(liczba));
    if (!(l >= 1)) return 1;
    return l > 5 ? 5 : static_cast<int>(l);
}

Uklad UkladPoziomu(int poziom)
{
    switch (poziom) {
    case 1: return {1, 157, 100, 2};
    case 2: return {2, 142, 90, 2};
    case 3: return {3, 112, 60, 2};
    case 4: return {4, 44, 7, 2};
    default: return {5, 44, 7, 1};
    }
}

Komorki GenerujLabirynt(int poziom)
{
    Komorki k;
    k.bok = 1 << poziom;
    k.gorna.assign(k.bok * k.bok, 0);
    k.prawa.assign(k.bok * k.bok, 0);
    Generator{poziom, k}.Blok(0, 0, 0, 1, 0);
    return k;
}

std::vector<Odcinek> Sciany(const Uklad& u, const Komorki& k)
{
    std::vector<Odcinek> s;
    const double w = u.SzerokoscKomorki(), h = u.WysokoscKomorki();
    for (int y = 0; y < k.bok; ++y)
        for (int x = 0; x < k.bok; ++x) {
            const double lewo = u.x0 + w * x, gora = u.y0 + h * y;
            if (k.Gorna(x, y)) s.push_back({lewo, gora, lewo + w, gora});
            if (k.Prawa(x, y)) s.push_back({lewo + w, gora, lewo + w, gora + h});
        }
    return s;
}

int LosujWejscie(int poziom)
{
    const int bok = 1 << poziom;
    return bok - Losuj(bok);
}

std::vector<Odcinek> Obramowanie(const Uklad& u, double wejscieY)
{
    return {{u.x0, u.Dol(), u.Prawa(), u.Dol()}, {u.x0, u.Dol(), u.x0, wejscieY}, {u.x0, wejscieY - 7, u.x0, u.y0}};
}

}  // namespace narvoA::labirynt
