// Dragging segment ends: an end on a circle slides along its rim, an end on
// a line along the line (and is written at every move), any other end
// follows the pointer. The band is drawn in invert mode: twice is nothing.
#include <QLineEdit>
#include <cmath>

#include "geometry/geometria.h"
#include "geometry/okregi.h"
#include "geometry/przywiazania.h"
#include "geometry/tolerancja.h"
#include "panels/panele.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// The grabbed end E and the fixed end F of a segment.
struct Konce {
    float &ex, &ey, &fx, &fy;
};

Konce KonceOdcinka(Odcinek& d)
{
    if (d.chwyt_poczatek == -1) return {d.x1, d.y1, d.x2, d.y2};
    return {d.x2, d.y2, d.x1, d.y1};
}

}  // namespace

void Geometria::MouseDownOdc(int odc, int koniec)
{
    Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(odc)];
    if (!Obiekty::Dopisz(obiekty.OdcinkiChwycone, obiekty.LiczbaChwyconychOdc, odc)) return;
    d.chwyt_poczatek = koniec == 0 ? -1 : 0;
    const Konce k = KonceOdcinka(d);
    gest.BiezacyX = k.ex;
    gest.BiezacyY = k.ey;
    const double s = Tolerancja(1);
    gest.OkragKonca = SprNalezyOkrag(obiekty, k.ex, k.ey, s);
    SprNalezyProsta(obiekty, odc, s);
    PioroObiektu(d.styl, d.kolor);
    okno_->pic1->Linia(k.fx, k.fy, k.ex, k.ey);
    UstawNapis(okno_->narzedzia.OdcinkiPunkty, koniec == 0 ? d.litera1 : d.litera2);
}

void Geometria::MouseMoveOdc(int j, double x, double y)
{
    Plotno& p = *okno_->pic1;
    Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(j)];
    const Konce k = KonceOdcinka(d);
    const int prosta = obiekty.ProstaKonca[j][d.chwyt_poczatek == -1 ? 1 : 2];
    if (gest.OkragKonca >= 0 && gest.OkragKonca < obiekty.LiczbaOkregow) {
        const Okrag& c = obiekty.Okregi[static_cast<std::size_t>(gest.OkragKonca)];
        const Polosie r = PolosieOkregu(c);
        p.Linia(k.fx, k.fy, gest.BiezacyX, gest.BiezacyY);
        double od = std::hypot(x - c.sx, y - c.sy);
        if (od == 0) od = 0.01;
        gest.BiezacyX = static_cast<float>(c.sx + r.rx * (x - c.sx) / od);
        gest.BiezacyY = static_cast<float>(c.sy + r.ry * (y - c.sy) / od);
        p.Linia(k.fx, k.fy, gest.BiezacyX, gest.BiezacyY);
    } else if (prosta >= 0 && prosta < obiekty.LiczbaProstych) {
        const Prosta& l = obiekty.Proste[static_cast<std::size_t>(prosta)];
        p.Linia(k.fx, k.fy, k.ex, k.ey);
        if (l.x1 == l.x2) {
            gest.BiezacyX = l.x1;
            gest.BiezacyY = static_cast<float>(y);
        } else {
            gest.BiezacyX = static_cast<float>(x);
            gest.BiezacyY = static_cast<float>(l.y1 - (l.y1 - l.y2) * (l.x1 - x) / (l.x1 - l.x2));
        }
        k.ex = gest.BiezacyX;
        k.ey = gest.BiezacyY;
        p.Linia(k.fx, k.fy, k.ex, k.ey);
    } else {
        p.Linia(k.fx, k.fy, gest.BiezacyX, gest.BiezacyY);
        gest.BiezacyX = static_cast<float>(x);
        gest.BiezacyY = static_cast<float>(y);
        p.Linia(k.fx, k.fy, gest.BiezacyX, gest.BiezacyY);
    }
}

void Geometria::MouseUpOdc(int j)
{
    Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(j)];
    // The end lands where it was dragged, wherever the engine's last point
    // (WartoscX, Wynik) lies: a vector of the table or a plot may have left
    // it on the very end that is pressed.
    const Konce k = KonceOdcinka(d);
    k.ex = gest.BiezacyX;
    k.ey = gest.BiezacyY;
    Odcinek& b = obiekty.BokiFigury[static_cast<std::size_t>(j)];
    (d.chwyt_poczatek == -1 ? b.x1 : b.x2) = gest.BiezacyX;
    (d.chwyt_poczatek == -1 ? b.y1 : b.y2) = gest.BiezacyY;
    RysPrzywiazaneOdc(obiekty, j);
    MiaraKata();
}

}  // namespace narvoA
