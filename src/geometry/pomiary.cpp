// The calculator measures the figure: its measurement lines are filled from
// the objects, and the end letters of every segment are written on the
// canvas beside them.
#include "common/kolory.h"
#include "geometry/geometria.h"
#include "geometry/linie_pomiarow.h"
#include "platform/plotno.h"

namespace narvoA {

void Geometria::ObliczanieDlugosciOdc(std::array<std::string, 10>& pola, std::array<std::string, 10>& zapisane,
                                      bool stopnie)
{
    LiniePomiarow(obiekty, pola, zapisane, {stopnie, CzcionkaWzorow == "Gothic"});
    if (!okno_ || !okno_->pic1) return;
    Plotno& p = *okno_->pic1;
    if (p.Czcionka() != CzcionkaLiter) p.UstawCzcionke(CzcionkaLiter);
    p.UstawKolorPiora(static_cast<long>(KolorDrugi));
    p.UstawRozmiarCzcionki(RozmiarMaly);
    for (int i = 0; i < obiekty.LiczbaOdcinkow; ++i) {
        const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(i)];
        p.UstawBiezace(d.x1, d.y1);
        p.Pisz(d.litera1);
        p.UstawBiezace(d.x2, d.y2);
        p.Pisz(d.litera2);
    }
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
}

bool Geometria::NarzedzieAktywne() const
{
    return obiekty.NarzedzieOdcinek || obiekty.NarzedzieOkrag || obiekty.NarzedziePunkt;
}

void Geometria::PoliczKalkulator()
{
    // The computation may redraw the Pythagoras figure, whose marks call
    // back here.
    if (!PoZaznaczeniu || liczeniePoZaznaczeniu_) return;
    liczeniePoZaznaczeniu_ = true;
    PoZaznaczeniu();
    liczeniePoZaznaczeniu_ = false;
}

}  // namespace narvoA
