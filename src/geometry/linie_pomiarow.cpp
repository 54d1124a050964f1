/*
 * Two passes run over the ten lines, three-letter angles first, then two-character distances and
 * radii. Each pass parses the start of a line with CzytajLinie, finds the letters through Miejsce,
 * and writes a rounded value to pola and an unrounded one to zapisane. Wzmianki then changes
 * mentions in all ten lines, so the second pass parses every line again instead of reusing the
 * first reading.
 */
#include "geometry/linie_pomiarow.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "common/obiekty.h"
#include "engine/kalkulator_tekst.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "geometry/konstrukcje.h"
#include "geometry/miary.h"

namespace narvoA {

namespace {

using Linie = std::array<std::string, 10>;

// The names a line begins with, as step 1 of the measurement reads them.
struct Nazwy {
    std::string para, czesc, klucz;
    bool ignorowana = true;
};

Nazwy CzytajLinie(const std::string& linia)
{
    Nazwy n;
    const int r = OstatniZnakRownosci(linia);
    const std::string nazwa = Trim(r > 0 ? std::string_view(linia).substr(0, static_cast<std::size_t>(r - 1)) : linia);
    // A longer name that starts with no number is no measurement.
    const std::string kopia = nazwa.size() > 3 && Val(nazwa) == 0 ? "1" + linia : linia;
    // Upper case makes ab and AB one name. Trimming leaves a lone letter with one character, whose
    // front equals its back, so the next test drops it together with pairs such as AA.
    n.para = WielkieLitery(Trim(kopia.substr(0, 2)));
    if (n.para.empty() || n.para.front() == n.para.back()) return n;
    n.ignorowana = false;
    n.czesc = WielkieLitery(Trim(kopia.substr(0, 3)));
    const char d = n.para[1];
    // After a digit the key holds the number itself, not its character: R2 gives r followed by the
    // code 2, which is later compared directly with the circle count.
    n.klucz = std::isdigit(static_cast<unsigned char>(d)) ? std::string("r") + static_cast<char>(d - '0')
                                                          : MaleLitery(n.para);
    return n;
}

std::optional<Punkt2> Miejsce(const Obiekty& o, char litera)
{
    const std::string l(1, litera);
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
        if (d.litera1 == l) return Punkt2{d.x1, d.y1};
        if (d.litera2 == l) return Punkt2{d.x2, d.y2};
    }
    for (int i = 0; i < o.LiczbaPunktow; ++i) {
        const Punkt& p = o.Punkty[static_cast<std::size_t>(i)];
        if (p.nazwa == l) return Punkt2{p.x, p.y};
    }
    return std::nullopt;
}

std::string Rownosc(bool gotycka)
{
    return gotycka ? std::string(" \x86 ") : std::string(" = ");
}

// Every occurrence of `co` overwritten by `czym` (of its length); true when
// there was one.
bool Nadpisz(std::string& tekst, const std::string& co, const std::string& czym)
{
    bool byl = false;
    // The search resumes behind the replaced text, which works because both strings have the same
    // length. An empty name would match at the same place forever, hence the test.
    for (std::size_t p = tekst.find(co); !co.empty() && p != std::string::npos; p = tekst.find(co, p + co.size())) {
        tekst.replace(p, co.size(), czym);
        byl = true;
    }
    return byl;
}

// The lower-case mentions of a measured name, and of its letters reversed,
// become the name; a line whose reversed mention changed is saved as it
// now reads.
void Wzmianki(Linie& pola, Linie& zapisane, const std::string& nazwa)
{
    std::string odwrocona(nazwa.rbegin(), nazwa.rend());
    for (std::size_t j = 0; j < pola.size(); ++j) {
        Nadpisz(pola[j], MaleLitery(nazwa), nazwa);
        // With AB measured, 2*ab becomes 2*AB in pola alone, while ba+1 becomes AB+1 in both
        // arrays.
        if (Nadpisz(pola[j], MaleLitery(odwrocona), nazwa)) zapisane[j] = pola[j];
    }
}

}  // namespace

void LiniePomiarow(Obiekty& o, Linie& pola, Linie& zapisane, const UstawieniaPomiarow& u)
{
    if (o.SpisOdcinkow.size() == 1) o.SpisOdcinkow.clear();
    const double pi = 4 * std::atan(1.0);
    for (std::size_t k = 0; k < pola.size(); ++k) {
        const Nazwy n = CzytajLinie(pola[k]);
        // The third character decides the kind, so a two-letter name needs a blank or the end of
        // the line behind it: AB = 5 reads as AB, but AB=5 reads as AB= and neither pass measures
        // it.
        if (n.ignorowana || n.czesc.size() != 3) continue;
        const auto p = Miejsce(o, n.czesc[0]), q = Miejsce(o, n.czesc[1]), r = Miejsce(o, n.czesc[2]);
        if (!p || !q || !r) continue;
        // Two points of the angle in one place: no angle, and no value left
        // over from before.
        const std::optional<double> kat = KatWierzcholka(*p, *q, *r);
        if (!kat) continue;
        const double wartosc = u.Stopnie ? *kat * 180 / pi : *kat;
        zapisane[k] = n.czesc + " = " + FormatOgolny(wartosc);
        pola[k] = n.czesc + Rownosc(u.Gotycka) + FormatOgolny(ZaokraglijParzyscie(wartosc, u.Stopnie ? 1 : 2));
        Wzmianki(pola, zapisane, n.czesc);
    }
    for (std::size_t k = 0; k < pola.size(); ++k) {
        const Nazwy n = CzytajLinie(pola[k]);
        if (n.ignorowana || n.czesc.size() != 2) continue;
        // Sorting lets BA find the segment stored as A to B, while the line keeps the order it was
        // typed in.
        const char a = std::min(n.para[0], n.para[1]), b = std::max(n.para[0], n.para[1]);
        std::optional<double> wartosc;
        std::string nazwa = n.para;
        const int okrag = n.klucz.size() == 2 && n.klucz[0] == 'r' ? n.klucz[1] : 0;
        // The range test keeps the index inside the list: r0, or r5 with three circles, finds no
        // radius here and goes on to the letter lookup.
        if (okrag >= 1 && okrag <= o.LiczbaOkregow) {
            wartosc = o.Okregi[static_cast<std::size_t>(okrag - 1)].r;
            nazwa = n.klucz.substr(0, 1) + n.para.substr(1);
        }
        for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
            const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
            if (d.litera1 == std::string(1, a) && d.litera2 == std::string(1, b)) {
                wartosc = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
                nazwa = n.para;
                break;
            }
        }
        if (!wartosc) {
            const auto pa = Miejsce(o, a), pb = Miejsce(o, b);
            if (!pa || !pb) continue;
            wartosc = std::hypot(pb->x - pa->x, pb->y - pa->y);
        }
        std::string pokazana = FormatOgolny(ZaokraglijParzyscie(*wartosc, 2));
        // A value that rounds to zero is shown as a blank after the equals sign, while the saved
        // line still gets the number.
        if (pokazana == "0") pokazana.clear();
        pola[k] = nazwa + Rownosc(u.Gotycka) + pokazana;
        zapisane[k] = nazwa + Rownosc(u.Gotycka) + FormatOgolny(*wartosc);
        if (nazwa[0] != 'r') Wzmianki(pola, zapisane, nazwa);
    }
}

}  // namespace narvoA
