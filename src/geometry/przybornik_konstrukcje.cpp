// The construction buttons of the toolbox: a square or an equilateral
// triangle on the current segment (pressed again, it flips to the other
// side), and a segment parallel or perpendicular to the selected one from
// the last press.
#include <cmath>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "geometry/geometria.h"
#include "geometry/konstrukcje.h"
#include "geometry/litery.h"
#include "geometry/tolerancja.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/panels/panele.h"
#include "mainwindow/plane/plaszczyzna.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

void Geometria::PolaczKonstrukcje()
{
    Przybornik& p = okno_->narzedzia;
    const std::pair<Przycisk*, void (Geometria::*)()> guziki[] = {
        {p.PrzybornikKwadrat, &Geometria::PrzybornikKwadrat_Click},
        {p.PrzybornikTrojkat, &Geometria::PrzybornikTrojkat_Click},
        {p.Przybornik_rownolegle, &Geometria::Przybornik_rownolegle_Click},
        {p.PrzybornikWystawProstop, &Geometria::PrzybornikWystawProstop_Click}};
    for (const auto& [b, akcja] : guziki)
        if (b) QObject::connect(b, &Przycisk::Click, &kontekst_, [this, a = akcja] { (this->*a)(); });
}

int Geometria::OdcinekBiezacy() const
{
    const int s = obiekty.OdcinkiChwycone[1];
    return s >= 0 && s < obiekty.LiczbaOdcinkow ? s : -1;
}

// The figure built last on segment s goes: its k segments are the last of
// the list, whatever made them, but never s itself or one before it.
void Geometria::UsunOstatnieOdcinki(int k, int s)
{
    for (int i = 0; i < k && obiekty.LiczbaOdcinkow - 1 > s; ++i) {
        obiekty.LiczbaChwyconychOdc = 1;
        obiekty.OdcinkiChwycone[1] = obiekty.LiczbaOdcinkow - 1;
        UsunObiekt(2);
    }
    obiekty.LiczbaChwyconychOdc = 1;
    obiekty.OdcinkiChwycone[1] = s;
}

bool Geometria::MiejsceNaOdcinki(int k) const
{
    return obiekty.LiczbaOdcinkow + k - 1 <= kMaksOdcinkow;
}

void Geometria::PrzybornikKwadrat_Click()
{
    const int s = OdcinekBiezacy();
    if (okno_ && s >= 0) {
        // A flip takes the old square away first, so it needs no more room.
        const bool zamiana = KwadratZPrawej || KwadratZLewej;
        if (zamiana) UsunOstatnieOdcinki(3, s);
        if (MiejsceNaOdcinki(3)) {
            const bool zPrawej = !KwadratZPrawej;
            const Odcinek ab = obiekty.Odcinki[static_cast<std::size_t>(s)];
            const Kwadrat k = KwadratNaOdcinku(ab, zPrawej);
            NowyOdcinek(k.c.x, k.c.y, ab.x2, ab.y2);
            NowyOdcinek(k.d.x, k.d.y, ab.x1, ab.y1);
            NowyOdcinek(k.c.x, k.c.y, k.d.x, k.d.y);
            okno_->plaszczyzna.odswiez();
            KwadratZPrawej = zPrawej;
            KwadratZLewej = KwadratZLewej || !zPrawej;
        }
    }
    Fokus();
}

void Geometria::PrzybornikTrojkat_Click()
{
    const int s = OdcinekBiezacy();
    if (okno_ && s >= 0) {
        if (TrojkatZPrawej || TrojkatZLewej) UsunOstatnieOdcinki(2, s);
        if (MiejsceNaOdcinki(2)) {
            const bool zPrawej = !TrojkatZPrawej;
            const Odcinek ab = obiekty.Odcinki[static_cast<std::size_t>(s)];
            const Punkt2 p = WierzcholekTrojkata(ab, zPrawej);
            NowyOdcinek(p.x, p.y, ab.x2, ab.y2);
            NowyOdcinek(ab.x1, ab.y1, p.x, p.y);
            okno_->plaszczyzna.odswiez();
            TrojkatZPrawej = zPrawej;
            TrojkatZLewej = TrojkatZLewej || !zPrawej;
        }
    }
    Fokus();
}

// From the last press, a segment along the selected one or turned a right
// angle counter-clockwise; it becomes the current segment. Its letters stay
// out of the name box.
void Geometria::OdcinekOdPunktu(bool prostopadly)
{
    const int w = obiekty.OdcinekWybrany;
    if (!okno_ || !okno_->pic1 || w < 0 || w >= obiekty.LiczbaOdcinkow) return;
    const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(w)];
    const float dx = d.x2 - d.x1, dy = d.y2 - d.y1;
    const float px = obiekty.PoczatekX, py = obiekty.PoczatekY;
    const float qx = prostopadly ? px - dy : px + dx, qy = prostopadly ? py + dx : py + dy;
    const int n = narvoA::NowyOdcinek(obiekty, px, py, qx, qy, static_cast<int>(okno_->pic1->Styl()), KolorRysowania,
                                      Tolerancja(kStykLiter));
    if (n < 0) return;
    obiekty.OdcinkiChwycone[1] = n;
    obiekty.LiczbaChwyconychOdc = 1;
    okno_->plaszczyzna.odswiez();
}

void Geometria::Przybornik_rownolegle_Click()
{
    OdcinekOdPunktu(false);
}

void Geometria::PrzybornikWystawProstop_Click()
{
    OdcinekOdPunktu(true);
    Fokus();
}

}  // namespace narvoA
