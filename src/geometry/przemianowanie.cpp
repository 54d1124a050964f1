/*
 * Gives a point of the figure a new letter and keeps the names, the two lists and the letter pool
 * in step. ZmienLitere finds the place of the old letter among the segment ends and renames the
 * ends that meet there, then the points of that name. The pool comes last, because LiteraUzywana
 * must see the finished names to tell whether the old letter is still in use.
 */
#include "geometry/przemianowanie.h"

#include <cctype>
#include <cmath>

#include "common/obiekty.h"
#include "geometry/litery.h"

namespace narvoA {

namespace {

constexpr double kBlisko = 0.01;

// The character of end `koniec` (0, 1) of segment i in SpisOdcinkow, whose
// entries stand in the segments' order.
void ZmienWSpisie(std::string& spis, int i, int koniec, char nowa)
{
    // Each segment takes three characters, its two letters first: the second end of segment 2 is
    // at 3·2 + 1 = 7.
    const std::size_t p = 3 * static_cast<std::size_t>(i) + static_cast<std::size_t>(koniec);
    if (p < spis.size()) spis[p] = nowa;
}

}  // namespace

bool LiteraUzywana(const Obiekty& o, char litera)
{
    // Whole names are compared, so a longer name that contains the letter does not count.
    const std::string l(1, litera);
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
        if (d.litera1 == l || d.litera2 == l) return true;
    }
    for (int i = 0; i < o.LiczbaPunktow; ++i)
        if (o.Punkty[static_cast<std::size_t>(i)].nazwa == l) return true;
    return false;
}

// stara must not refer to a name inside o, because the loops overwrite those names while still
// comparing with it.
void ZmienLitere(Obiekty& o, const std::string& stara, char nowa)
{
    if (stara.empty()) return;
    const std::string n(1, nowa);
    // The first end of that name sets the place; ends that meet it there
    // (a first end a little more loosely in y) are one point with it.
    int e = -1, koniecE = 0;
    for (int i = 0; i < o.LiczbaOdcinkow && e < 0; ++i) {
        const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
        if (d.litera1 == stara || d.litera2 == stara) {
            e = i;
            koniecE = d.litera1 == stara ? 0 : 1;
        }
    }
    if (e >= 0) {
        const Odcinek& de = o.Odcinki[static_cast<std::size_t>(e)];
        const float ex = koniecE == 0 ? de.x1 : de.x2, ey = koniecE == 0 ? de.y1 : de.y2;
        const double dyPierwszych = koniecE == 0 ? 2 * kBlisko : kBlisko;
        for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
            Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
            // Ends are matched by place, not by letter: an end with the old letter elsewhere keeps
            // it.
            if (std::fabs(d.x1 - ex) < kBlisko && std::fabs(d.y1 - ey) < dyPierwszych) {
                d.litera1 = n;
                ZmienWSpisie(o.SpisOdcinkow, i, 0, nowa);
            }
            if (std::fabs(d.x2 - ex) < kBlisko && std::fabs(d.y2 - ey) < kBlisko) {
                d.litera2 = n;
                ZmienWSpisie(o.SpisOdcinkow, i, 1, nowa);
            }
        }
    }
    for (int i = 0; i < o.LiczbaPunktow; ++i) {
        Punkt& p = o.Punkty[static_cast<std::size_t>(i)];
        if (p.nazwa != stara) continue;
        p.nazwa = n;
        // A record is the letter twice and then the point's index as one byte, read unsigned so
        // that indices above 127 still match.
        for (std::size_t k = 0; k + 3 <= o.SpisPunktow.size(); k += 3)
            if (static_cast<unsigned char>(o.SpisPunktow[k + 2]) == i) o.SpisPunktow[k] = o.SpisPunktow[k + 1] = nowa;
    }
    // The pool entry is looked up in lower case and overwritten with the letter as given: for D,
    // "d" becomes "D".
    const std::size_t w = o.PulaLiter.find(static_cast<char>(std::tolower(static_cast<unsigned char>(nowa))));
    if (w != std::string::npos) o.PulaLiter[w] = nowa;
    if (!LiteraUzywana(o, stara[0])) {
        std::string s = stara;
        UsunLitere(o.PulaLiter, s);
    }
}

}  // namespace narvoA
