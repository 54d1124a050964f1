/*
 * Letters are handed out from a pool string in which case marks the state, and UstawLitery then
 * makes segment ends that touch share a name. NowyOdcinek ties this together: it fills a record,
 * takes two letters, raises the counter and has the ends merged. Merging returns the later letter
 * to the pool, so the pool and the names in the records must change together.
 */
#include "geometry/litery.h"

#include <cctype>

#include "common/obiekty.h"
#include "geometry/tolerancja.h"

namespace narvoA {

namespace {

bool Zajmij(std::string& pula, std::string& litera)
{
    for (char& c : pula)
        if (std::islower(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            litera = std::string(1, c);
            return true;
        }
    return false;
}

// An unnamed end stands in SpisOdcinkow as a blank, so that every entry
// keeps its three characters and no letter lookup ever matches it.
char ZnakSpisu(const std::string& litera)
{
    return litera.empty() ? ' ' : litera[0];
}

}  // namespace

void WstawLitere(std::string& pula, std::string& litera)
{
    if (!Zajmij(pula, litera)) litera = litera.substr(0, 1);
}

void WstawLitery(std::string& pula, std::string& litera1, std::string& litera2)
{
    if (!Zajmij(pula, litera1)) litera1.clear();
    // With only z free both ends become Z; with nothing free litera1 was just cleared, so litera2
    // is cleared too.
    if (!Zajmij(pula, litera2)) litera2 = litera1;
}

void UsunLitere(std::string& pula, std::string& litera)
{
    litera = litera.substr(0, 1);
    if (litera.empty()) return;
    const std::size_t i = pula.find(litera[0]);
    if (i != std::string::npos) pula[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(pula[i])));
}

void ZamienLitery(std::string& pula, std::string& druga, std::string& pierwsza)
{
    if (druga == pierwsza) return;
    if (druga.empty() || pierwsza.empty()) {
        (druga.empty() ? druga : pierwsza) = druga.empty() ? pierwsza : druga;
        return;
    }
    std::string& pozniejsza = pierwsza < druga ? druga : pierwsza;
    const std::string wczesniejsza = pierwsza < druga ? pierwsza : druga;
    // The letter must be freed before it is overwritten, because UsunLitere reads it from the
    // argument. For D and B, D returns to the pool as d and both names end as B.
    UsunLitere(pula, pozniejsza);
    pozniejsza = wczesniejsza;
}

void UstawLitery(Obiekty& o, double t)
{
    o.SpisOdcinkow.clear();
    const auto styka = [t](float ax, float ay, float bx, float by) { return WPoblizu(ax, ay, bx, by, t); };
    for (int k = 0; k < o.LiczbaOdcinkow; ++k) {
        Odcinek& a = o.Odcinki[static_cast<std::size_t>(k)];
        for (int i = k + 1; i < o.LiczbaOdcinkow; ++i) {
            Odcinek& b = o.Odcinki[static_cast<std::size_t>(i)];
            if (styka(a.x2, a.y2, b.x2, b.y2) && a.litera2 != b.litera2)
                ZamienLitery(o.PulaLiter, b.litera2, a.litera2);
            else if (styka(a.x2, a.y2, b.x1, b.y1) && a.litera2 != b.litera1)
                ZamienLitery(o.PulaLiter, b.litera1, a.litera2);
            else if (styka(a.x1, a.y1, b.x1, b.y1) && a.litera1 != b.litera1)
                ZamienLitery(o.PulaLiter, b.litera1, a.litera1);
            else if (styka(a.x1, a.y1, b.x2, b.y2) && a.litera1 != b.litera2)
                ZamienLitery(o.PulaLiter, b.litera2, a.litera1);
        }
        // The entry is added after the inner loop, which may still rename this segment; later
        // rounds touch only segments with a higher index. The third character is the index as a
        // raw code, not a digit.
        o.SpisOdcinkow += ZnakSpisu(a.litera1);
        o.SpisOdcinkow += ZnakSpisu(a.litera2);
        o.SpisOdcinkow += static_cast<char>(k);
    }
}

int NowyOdcinek(Obiekty& o, float x1, float y1, float x2, float y2, int styl, Kolor kolor, double t, bool zLiterami)
{
    const int n = o.LiczbaOdcinkow;
    if (n < 0 || n > kMaksOdcinkow) return -1;
    Odcinek& d = o.Odcinki[static_cast<std::size_t>(n)];
    d = Odcinek{};
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.styl = styl;
    d.kolor = kolor;
    for (int& i : d.przyw_odc)
        i = -1;
    for (int e = 0; e < 2; ++e)
        d.okrag1[e] = d.okrag2[e] = -1;
    o.JestObraz = false;
    if (zLiterami) WstawLitery(o.PulaLiter, d.litera1, d.litera2);
    ++o.LiczbaOdcinkow;
    // The counter is raised first because UstawLitery only looks at counted segments. If A-B
    // exists and the new segment starts at B, it takes C and D, then C is freed and it ends as
    // B-D.
    UstawLitery(o, t);
    return n;
}

}  // namespace narvoA
