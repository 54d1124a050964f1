#pragma once
// The analysis without a window starts from the default view: the plotting
// interval -4..4 in steps of 0.04, no domain lists and no formula flags.
#include "analysis/miejsca_zerowe.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tokeny.h"
#include "engine/zmienne.h"

namespace narvoA {

inline void WidokDomyslny()
{
    StanOknaGlownego stan;
    InicjujTablice(stan, ",");
    TekstAsymptot.clear();
    PunktyWykluczone.clear();
    PunktyWykluczoneStare.clear();
    WarunekDziedziny.clear();
    DziedzinaRysowania = {-4, 4};
    XStartu = -4;
    KrokX = 0.04;
    KrokiNaJednostke = 25;
    LiczbaCzesci = 0;
    JestWykres = false;
    WzorRelacja = WzorZdanie = TrybZbiorow = false;
    BladPokazany = false;
}

}  // namespace narvoA
