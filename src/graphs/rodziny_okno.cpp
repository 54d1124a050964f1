/*
 * Reads the main window into plain values: the ticked options and the visible rectangle for the
 * formula builders, the kind and the parameters for the value function. Nothing is cached, so a
 * call sees the controls as they stand at that moment. The window overload of
 * WartoscFunkcjiTypowej rebuilds the parameters and then evaluates at the global WartoscX, which a
 * plot loop must set first.
 */
#include "graphs/rodziny_okno.h"

#include <QCheckBox>

#include "common/stan_rysunku.h"
#include "engine/tokeny.h"
#include "graphs/stan_wykresu.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

KontekstWzorow KontekstZOkna(OknoWykresow& o)
{
    KontekstWzorow k{o.stan, o.obiekty};
    k.Abs = Zaznaczony(o.kolumnaPrawa.Check[0]);
    k.Odwrotna = Zaznaczony(o.kolumnaPrawa.Check[1]);
    k.Int = Zaznaczony(o.kolumnaPrawa.Check[2]);
    k.Calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    // Without a canvas the four view corners keep their initial values.
    if (const Plotno* p = o.pic1) {
        k.LgX = p->SkalaLewo();
        k.LgY = p->SkalaGora();
        k.PdX = p->SkalaLewo() + p->SkalaSzerokosc();
        k.PdY = p->SkalaGora() + p->SkalaWysokosc();
    }
    k.Styl = Zaznaczony(o.kolumnaPrawa.styl) ? 1 : 0;
    return k;
}

ParametryRodziny ParametryZOkna(OknoWykresow& o)
{
    ParametryRodziny p;
    p.Rodzaj = o.stan.RodzajWykresu;
    p.A = static_cast<float>(o.wykres->ParA);
    p.B = static_cast<float>(o.wykres->ParB);
    p.C = static_cast<float>(o.wykres->ParC);
    p.D = static_cast<float>(o.wykres->ParD);
    p.LiniowaOgolna = o.wykres->LiniowaOgolna;
    p.KwadratowaOgolna = o.wykres->KwadratowaOgolna;
    p.Odwrotna = Zaznaczony(o.kolumnaPrawa.Check[1]);
    p.KrokX = KrokX;
    return p;
}

WartoscTypowa WartoscFunkcjiTypowej(OknoWykresow& o)
{
    return WartoscFunkcjiTypowej(ParametryZOkna(o), WartoscX);
}

}  // namespace narvoA
