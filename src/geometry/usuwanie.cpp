/*
 * Deletes one record from the lists of an Obiekty and closes the gap, so that indices stay dense.
 * Each deletion checks its selection first, then shifts the later records down and lowers the
 * count; for lines, segments and circles it also renumbers the indices held elsewhere. The
 * segment, circle and point deletions edit a lookup string as well. The helpers that renumber
 * segments and circles run after the count has fallen and rely on that. A letter is given back
 * before the shift overwrites its record.
 */
#include "geometry/usuwanie.h"

#include <algorithm>

#include "common/obiekty.h"
#include "geometry/litery.h"

namespace narvoA {

namespace {

// An index into a list after its record `usuniety` went.
void Przenumeruj(int& indeks, int usuniety)
{
    // Deleting record 3 turns an index 3 into -1 and 5 into 4, and leaves 2 alone.
    if (indeks == usuniety)
        indeks = -1;
    else if (indeks > usuniety)
        --indeks;
}

// liczba is the count before the deletion, so the caller lowers its count afterwards. The last
// slot keeps its old content and simply falls outside the new count.
template <typename T, std::size_t N>
void Przesun(std::array<T, N>& lista, int od, int liczba)
{
    for (int i = od; i + 1 < liczba && i + 1 < static_cast<int>(N); ++i)
        lista[static_cast<std::size_t>(i)] = lista[static_cast<std::size_t>(i + 1)];
}

// Entries run from 1 to liczba. The write position n never passes the read position k, so the list
// can be packed in place: 2, 5, 3 with record 3 deleted becomes 2, 4 and liczba falls to 2.
void PrzenumerujListe(std::array<int, kMaksChwyconych + 1>& lista, int& liczba, int usuniety)
{
    int n = 0;
    for (int k = 1; k <= liczba && k <= kMaksChwyconych; ++k) {
        int i = lista[static_cast<std::size_t>(k)];
        Przenumeruj(i, usuniety);
        if (i >= 0) lista[static_cast<std::size_t>(++n)] = i;
    }
    liczba = n;
}

// The entries of a lookup of `dlugosc` characters each, whose last character
// is the object's code: the one of `kod` goes, later codes fall by one.
void UsunZeSpisu(std::string& spis, std::size_t dlugosc, int kod)
{
    std::string nowy;
    for (std::size_t i = 0; i + dlugosc <= spis.size(); i += dlugosc) {
        // Read as unsigned, since a code above 127 would be negative where char is signed.
        const int k = static_cast<unsigned char>(spis[i + dlugosc - 1]);
        if (k == kod) continue;
        nowy += spis.substr(i, dlugosc - 1);
        nowy += static_cast<char>(k > kod ? k - 1 : k);
    }
    spis = nowy;
}

bool NazwanyWSpisie(const std::string& spis, const std::string& litera)
{
    if (litera.empty()) return false;
    for (std::size_t i = 0; i + 3 <= spis.size(); i += 3)
        if (spis[i] == litera[0] || spis[i + 1] == litera[0]) return true;
    return false;
}

void PrzenumerujOdcinki(Obiekty& o, int s)
{
    for (int j = 0; j < o.LiczbaOdcinkow; ++j) {
        Odcinek& d = o.Odcinki[static_cast<std::size_t>(j)];
        int n = 0;
        // The list ends at -1 unless it is full. Its three parallel arrays are packed with one
        // index so that place and end stay with their segment.
        for (int k = 0; k < kMaksPrzywiazanych && d.przyw_odc[k] != -1; ++k) {
            int i = d.przyw_odc[k];
            Przenumeruj(i, s);
            if (i < 0) continue;
            d.przyw_polozenie[n] = d.przyw_polozenie[k];
            d.przyw_koniec[n] = d.przyw_koniec[k];
            d.przyw_odc[n++] = i;
        }
        if (n < kMaksPrzywiazanych) d.przyw_odc[n] = -1;
    }
    for (int j = 0; j < o.LiczbaPunktow; ++j) {
        Punkt& p = o.Punkty[static_cast<std::size_t>(j)];
        Przenumeruj(p.odc1, s);
        Przenumeruj(p.odc2, s);
    }
    // The count has already fallen, so LiczbaOdcinkow is the index of the old last row and the
    // copy reaches it.
    for (int j = s; j + 1 <= o.LiczbaOdcinkow && j + 1 <= kMaksOdcinkow; ++j)
        std::copy(std::begin(o.ProstaKonca[j + 1]), std::end(o.ProstaKonca[j + 1]), std::begin(o.ProstaKonca[j]));
    PrzenumerujListe(o.OdcinkiChwycone, o.LiczbaChwyconychOdc, s);
    Przenumeruj(o.OdcinekWybrany, s);
    Przenumeruj(o.OdcinekPrzesuwany, s);
}

void PrzenumerujOkregi(Obiekty& o, int c)
{
    for (int j = 0; j < o.LiczbaOdcinkow; ++j) {
        Odcinek& d = o.Odcinki[static_cast<std::size_t>(j)];
        for (int e = 0; e < 2; ++e) {
            Przenumeruj(d.okrag1[e], c);
            Przenumeruj(d.okrag2[e], c);
        }
    }
    for (int j = 0; j < o.LiczbaPunktow; ++j) {
        Punkt& p = o.Punkty[static_cast<std::size_t>(j)];
        Przenumeruj(p.okrag1, c);
        Przenumeruj(p.okrag2, c);
    }
    PrzenumerujListe(o.OkregiZmieniane, o.LiczbaZmienianychOkr, c);
    PrzenumerujListe(o.OkregiPrzesuwane, o.LiczbaPrzesuwanychOkr, c);
    Przenumeruj(o.OkragAspekt, c);
}

}  // namespace

bool UsunProsta(Obiekty& o)
{
    const int l = o.ProstaWybrana;
    if (l < 0 || l >= o.LiczbaProstych) return false;
    Przesun(o.Proste, l, o.LiczbaProstych);
    --o.LiczbaProstych;
    for (int j = 0; j <= kMaksOdcinkow; ++j)
        for (int e = 1; e <= 2; ++e)
            Przenumeruj(o.ProstaKonca[j][e], l);
    o.ProstaWybrana = -1;
    return true;
}

bool UsunOdcinek(Obiekty& o)
{
    if (o.LiczbaChwyconychOdc < 1) return false;
    const int s = o.OdcinkiChwycone[1];
    if (s < 0 || s >= o.LiczbaOdcinkow) return false;
    // The entry goes before the letters are tested: otherwise the segment would find its own
    // letters in the lookup and UsunLitere would not be called for them. A letter shared with
    // another segment stays taken.
    UsunZeSpisu(o.SpisOdcinkow, 3, s);
    Odcinek& d = o.Odcinki[static_cast<std::size_t>(s)];
    for (std::string litera : {d.litera1, d.litera2})
        if (!NazwanyWSpisie(o.SpisOdcinkow, litera)) UsunLitere(o.PulaLiter, litera);
    Przesun(o.Odcinki, s, o.LiczbaOdcinkow);
    Przesun(o.BokiFigury, s, o.LiczbaOdcinkow);
    --o.LiczbaOdcinkow;
    o.LiczbaBokow = std::max(0, o.LiczbaBokow - 1);
    PrzenumerujOdcinki(o, s);
    return true;
}

bool UsunOkrag(Obiekty& o)
{
    if (o.LiczbaZmienianychOkr < 1) return false;
    const int c = o.OkregiZmieniane[1];
    if (c < 0 || c >= o.LiczbaOkregow) return false;
    // Circle codes in the lookup count from 1, while segment and point codes count from 0.
    UsunZeSpisu(o.SpisOkregow, 2, c + 1);
    // The names stay with their places: the later circles are renumbered.
    for (int i = c; i + 1 < o.LiczbaOkregow; ++i) {
        const std::string nazwa = o.Okregi[static_cast<std::size_t>(i)].nazwa;
        o.Okregi[static_cast<std::size_t>(i)] = o.Okregi[static_cast<std::size_t>(i + 1)];
        o.Okregi[static_cast<std::size_t>(i)].nazwa = nazwa;
    }
    --o.LiczbaOkregow;
    PrzenumerujOkregi(o, c);
    return true;
}

bool UsunPunkt(Obiekty& o)
{
    const int p = o.PunktWybrany;
    if (o.LiczbaPunktow <= 0 || p < 0 || p >= o.LiczbaPunktow) return false;
    UsunZeSpisu(o.SpisPunktow, 3, p);
    std::string litera = o.Punkty[static_cast<std::size_t>(p)].nazwa;
    UsunLitere(o.PulaLiter, litera);
    Przesun(o.Punkty, p, o.LiczbaPunktow);
    --o.LiczbaPunktow;
    o.PunktWybrany = -1;
    return true;
}

}  // namespace narvoA
