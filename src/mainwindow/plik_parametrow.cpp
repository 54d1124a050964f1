/*
 * Keeps the language, window height and school level as 16-bit integers at fixed positions in one
 * file. The path is worked out anew on each call, and a read that yields no value comes back as
 * nullopt.
 */
#include "mainwindow/plik_parametrow.h"

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "platform/pliki.h"

namespace narvoA::PlikParametrow {

namespace {
std::optional<int> Czytaj(int pozycja)
{
    const auto v = CzytajInteger(SciezkaPliku(), pozycja);
    return v ? std::optional<int>(*v) : std::nullopt;
}

bool Zapisz(int pozycja, int wartosc)
{
    // wartosc must fit 16 bits, -32768 to 32767; 40000 would be stored as -25536.
    return ZapiszInteger(PlikPol{SciezkaPliku(), kDlugosc, NowyPlik()}, pozycja, static_cast<std::int16_t>(wartosc));
}
}  // namespace

std::string SciezkaPliku()
{
    return Sciezka(narvoA::Sciezka);
}

bool Istnieje()
{
    return PlikIstnieje(SciezkaPliku());
}

bool Utworz()
{
    // If the first write fails, the second is not tried.
    return Zapisz(kJezyk, 1) && Zapisz(kWysokoscOkna, 0);
}

std::optional<int> CzytajJezyk()
{
    return Czytaj(kJezyk);
}

bool ZapiszJezyk(int jezyk)
{
    return Zapisz(kJezyk, jezyk);
}

std::optional<int> CzytajWysokoscOkna()
{
    return Czytaj(kWysokoscOkna);
}

std::optional<int> CzytajPoziomSzkoly()
{
    return Czytaj(kPoziomSzkoly);
}

// A failed write is reported to the user here, besides returning false.
bool ZapiszPoziomSzkoly(int poziom)
{
    if (Zapisz(kPoziomSzkoly, poziom)) return true;
    PokazKomunikat(
        PoJezyku("B\xB3\xB9"
                 "d zapisu.",
                 "Mistake of record."));
    return false;
}

}  // namespace narvoA::PlikParametrow
