// The length box of the toolbox: the angle of the two grabbed segments after
// a drag of their common end, and a length typed for the current segment
// (a formula such as sqr(2) will do), which moves its second end along its
// direction; what is attached to it follows.
#include <QLineEdit>

#include "common/stan_okna.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/wzor.h"
#include "geometry/geometria.h"
#include "geometry/litery.h"
#include "geometry/miary.h"
#include "geometry/przywiazania.h"
#include "geometry/tolerancja.h"
#include "panels/panele.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/znak_pola.h"

namespace narvoA {

void Geometria::PolaczDlugosc()
{
    PoZnakuPola(&kontekst_, okno_->narzedzia.DlugoscOdcinka, [this](int& k) { DlugoscOdcinka_KeyPress(k); });
}

bool Geometria::KatyWStopniach() const
{
    const Przycisk* k = okno_->kalk.katyw;
    return k && k->Napis() == (okno_->stan.SkalaUkladuY != 1 ? NapisStopnieKrotki : NapisStopnie);
}

void Geometria::MiaraKata()
{
    if (!okno_) return;
    QLineEdit* pole = okno_->narzedzia.DlugoscOdcinka;
    const auto s1 = obiekty.OdcinkiChwycone[1], s2 = obiekty.OdcinkiChwycone[2];
    const auto stoi = [this](int i) { return i >= 0 && i < obiekty.LiczbaOdcinkow; };
    if (obiekty.LiczbaChwyconychOdc < 2 || !stoi(s1) || !stoi(s2)) {
        UstawNapis(pole, "");
        return;
    }
    const Odcinek& a = obiekty.Odcinki[static_cast<std::size_t>(s1)];
    const Odcinek& b = obiekty.Odcinki[static_cast<std::size_t>(s2)];
    // The vertex is the end dragged; the second segment's dragged end is
    // taken to lie there too.
    const Punkt2 v = a.chwyt_poczatek != 0 ? Punkt2{a.x1, a.y1} : Punkt2{a.x2, a.y2};
    const Punkt2 p = a.chwyt_poczatek != 0 ? Punkt2{a.x2, a.y2} : Punkt2{a.x1, a.y1};
    const Punkt2 q = b.chwyt_poczatek == 0 ? Punkt2{b.x1, b.y1} : Punkt2{b.x2, b.y2};
    UstawNapis(pole, TekstKata(KatWierzcholka(p, v, q).value_or(0), KatyWStopniach()));
}

void Geometria::DlugoscOdcinka_KeyPress(int& KeyAscii)
{
    OknoGeometrii& o = *okno_;
    // The box takes typing only while a segment's (or circle's) name is shown.
    if (Napis(o.narzedzia.OdcinkiPunkty).size() != 2) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii != 13 || obiekty.LiczbaChwyconychOdc <= 0) return;
    Wzor dlugosc = Wzor::N(Napis(o.narzedzia.DlugoscOdcinka));
    const std::optional<double> L = dlugosc.Wartosc("");
    if (L)
        UstawNapis(o.narzedzia.DlugoscOdcinka, FormatOgolny(ZaokraglijParzyscie(*L, 2)));
    else if (!dlugosc.Zly())
        UstawNapis(o.narzedzia.DlugoscOdcinka, "#");
    const int s = obiekty.OdcinkiChwycone[1];
    if (!L || *L == 0 || s < 0 || s >= obiekty.LiczbaOdcinkow) return;
    obiekty.OdcinkiPoprawione.fill(0);
    SprCzyOdcPrzywiaz(obiekty, Tolerancja(1));
    UstawDlugosc(obiekty.Odcinki[static_cast<std::size_t>(s)], *L);
    UstawLitery();
    RysPrzywiazaneOdc(obiekty, s);
    PrzerysujPlaszczyzne(false);
}

}  // namespace narvoA
