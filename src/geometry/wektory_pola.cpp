// The vector mode of the entry boxes below the canvas: the option that
// switches them to a vector's components, and their reading into the
// current vector for the parallel and perpendicular tools.
#include <QLineEdit>
#include <QRadioButton>

#include "common/stan_okna.h"
#include "engine/wzor.h"
#include "geometry/geometria.h"
#include "geometry/wektory.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

void Geometria::check_wektor_Click()
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    if (Zaznaczony(o.narzedzia.check_wektor) && !Widoczny(o.boczny.Panel_przek)) {
        if (Widoczny(o.pasek.t_row[0])) kontrolki::Fokus(o.pasek.t_row[0]);
        o.uslugi.OpiszPolaPunktu();
        if (obiekty.NarzedzieOdcinek) PrzerysujPlaszczyzne(false);
    }
    Fokus();
}

void Geometria::CzytajPunktWektora()
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    PasekWzorow& p = o.pasek;
    if (!Zaznaczony(o.narzedzia.check_wektor) || !Napis(p.t0_row[0]).starts_with('V') || !Widoczny(p.t0_row[0]) ||
        Wcisniety(p.row_param) || Napis(p.t_row[0]).empty())
        return;
    const auto vx = Wzor(TekstSkladowej(Napis(p.t_row[0]))).Wartosc(0.0);
    if (!vx) {
        kontrolki::Fokus(p.t_row[0]);
        return;
    }
    o.stan.WektorVx = static_cast<float>(*vx);
    if (Napis(p.t_row[1]).empty()) return;
    const auto vy = Wzor(TekstSkladowej(Napis(p.t_row[1]))).Wartosc(WartoscX.Wartosc());
    if (!vy) {
        kontrolki::Fokus(p.t_row[1]);
        return;
    }
    o.stan.WektorVy = static_cast<float>(*vy);
}

}  // namespace narvoA
