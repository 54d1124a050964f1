/*
 * Puts the remembered drawing state back to its resting values in two separate groups, so a full
 * clear needs both calls.
 */
#include "plane/stan_plaszczyzny.h"

namespace narvoA {

void StanPlaszczyzny::ZerujRysunek()
{
    ZawieraAbs = false;
    PozycjaRownosci = WzorPrzesuniety = 0;
    TekstPolaWzoru.clear();
    DazyDoPlusNiesk = DazyDoMinusNiesk = false;
    PasGora = 99999;
    PasDol = -99999;
    PunktNaKrzywej = 0;
    OtoczenieAktywne = false;
    KodFokusu = 0;
    PoprzedniPunktTabeliX = PoprzedniPunktTabeliY = PunktTabeliX = PunktTabeliY = 0;
}

void StanPlaszczyzny::ZerujCzyszczeniem()
{
    // A fresh object holds 0 here, so -1 appears only after a clear.
    OkragAspekt = -1;
    PrzesuniecieKreskowania = PrzesuniecieOpisu = 0;
    LiczbaDanych = KolumnaTabeli = 0;
    MaksDanych = MinDanych = SkalaDanych = 0;
}

}  // namespace narvoA
