/*
 * Hands out records from fixed arrays and resets them in three scopes. The pointer returned leads
 * into the object's own array, so it stays valid as long as the Obiekty does. Once a counter is
 * reset, though, the next call hands out the same record again, so a pointer kept across a reset
 * may share it with a new owner.
 */
#include "common/obiekty.h"

#include <cstddef>

namespace narvoA {

namespace {

// The count before the increment is the index, so records start at 0: with N = 51 the last one is
// 50, the count becomes 51 and the next call gives nullptr.
template <typename T, std::size_t N>
T* Nowy(std::array<T, N>& lista, int& liczba)
{
    if (liczba < 0 || liczba >= static_cast<int>(N)) return nullptr;
    return &lista[static_cast<std::size_t>(liczba++)];
}

}  // namespace

Okrag* Obiekty::NowyOkrag()
{
    return Nowy(Okregi, LiczbaOkregow);
}
Prosta* Obiekty::NowaProsta()
{
    return Nowy(Proste, LiczbaProstych);
}
Punkt* Obiekty::NowaKropka()
{
    return Nowy(Kropki, LiczbaKropek);
}
Punkt* Obiekty::NowyPunkt()
{
    return Nowy(Punkty, LiczbaPunktow);
}
Wektor* Obiekty::NowyWektor()
{
    return Nowy(Wektory, LiczbaWektorow);
}
bool Obiekty::Dopisz(std::array<int, kMaksChwyconych + 1>& lista, int& liczba, int indeks)
{
    // The count is raised before the write, so entry 0 stays unused: count 29 fills entry 30, and
    // the call after that is refused.
    if (liczba < 0 || liczba >= kMaksChwyconych) return false;
    lista[static_cast<std::size_t>(++liczba)] = indeks;
    return true;
}
PunktPomocniczy* Obiekty::NowyPunktPomocniczy()
{
    return Nowy(PunktyPomocnicze, LiczbaPunktowPomocniczych);
}

void Obiekty::Zeruj()
{
    SpisOdcinkow.clear();
    SpisOkregow.clear();
    LiczbaPunktow = 0;
    SpisPunktow.clear();
    Punkty.fill({});
    Odcinki.fill({});
    // Old circles stay in Okregi; resetting the counter only frees their slots.
    LiczbaOkregow = 0;
    PulaLiter = kWszystkieLitery;
    OkragAspekt = -1;
}

void Obiekty::ZerujKonstrukcje()
{
    WektorySkladowe.fill({});
    LiczbaWektorowSkladowych = LiczbaWektorow = PierwszyWektorSerii = KrokWektoraEsc = 0;

    LiczbaChwyconychOdc = LiczbaPrzesuwanychOkr = LiczbaZmienianychOkr = 0;
    OdcinekPrzesuwany = -1;
    // Reset to -1 rather than 0, because index 0 is a real record.
    OdcinekWybrany = PunktWybrany = ProstaWybrana = -1;
    SpisPunktow.clear();
    OkragWielokata = LiczbaWielokatow = FiguraDomknieta = LiczbaPunktowTrojkata = JestPitagoras = 0;
    WielokatForemny = LiczbaPunktowPomocniczych = LiczbaProstych = PoPowinowactwie = 0;
    LiczbaOkregow = LicznikSymetriiOsiowych = LicznikSymetriiSrodkowych = SrodekZKlikniecia = 0;
    LiczbaPunktow = LiczbaKropek = LiczbaOdcinkow = LicznikPrzesuniec = ZrodloPunktu = 0;
    LiczbaBokow = FiguraZamknieta = KatDwaBoki = 0;
    PromienWielokata = PoczatekX = PoczatekY = 0;
    KatObrotu = 0;
    WykonanePrzek = WybranePrzek = -1;
    TrybRownoleglosci = 1;
    ZmianaObiektow = -1;
    JestObraz = false;
    Wielokaty.fill({});
    for (auto& punkt : PunktyTrojkata)
        punkt[0] = punkt[1] = 0;
    BokiPitagorasa.fill({});
    Odcinki.fill({});
    OdcinkiObrazu.fill({});
    OdcinekX1 = OdcinekX2;
    OdcinekY1 = OdcinekY2;
}

void Obiekty::ZapomnijPomocnicze(bool zFigura)
{
    LiczbaPunktowPomocniczych = 0;
    LiczbaKropek = 0;
    LiczbaProstych = 0;
    // Leaving here keeps the triangle's clicks and FiguraDomknieta as they were.
    if (!zFigura) return;
    LiczbaPunktowTrojkata = 0;
    for (auto& punkt : PunktyTrojkata)
        punkt[0] = punkt[1] = 0;
    ZmianaObiektow = -1;
    FiguraDomknieta = 0;
}

}  // namespace narvoA
