// The compositions of the transformations panel: after two translations,
// two central symmetries or two axial symmetries in a row the stored
// parameters become those of the one transformation that carries the last
// image back onto the figure as it was before the pair.
#include <QCheckBox>

#include "common/stan_okna.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "geometry/geometria.h"
#include "geometry/panel_przek.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"

namespace narvoA {

using namespace kontrolki;

void PanelPrzeksztalcen::KrokPrzesuniec()
{
    Obiekty& b = ob();
    if (b.LicznikPrzesuniec < 4) ++b.LicznikPrzesuniec;
    b.LicznikSymetriiSrodkowych = b.LicznikSymetriiOsiowych = 0;
    const Odcinek& f = b.Odcinki[0];
    const Odcinek& g = b.OdcinkiObrazu[0];
    if (b.LicznikPrzesuniec == 2) {
        PunktStartowyX = f.x1;
        PunktStartowyY = f.y1;
    }
    if (b.LicznikPrzesuniec != 4) return;
    TekstyWektora v = WektorPowrotu(PunktStartowyX, PunktStartowyY, g.x1, g.y1);
    // The pair undid itself: the preset repeats the first translation.
    if (v.x == "0" && v.y == "0") v = WektorPowrotu(f.x1, f.y1, PunktStartowyX, PunktStartowyY);
    ParametryPrzek[0][1] = v.x;
    ParametryPrzek[0][2] = v.y;
}

void PanelPrzeksztalcen::KrokSymetriiOsiowych()
{
    Obiekty& b = ob();
    if (b.LicznikSymetriiOsiowych < 4) ++b.LicznikSymetriiOsiowych;
    const int n = b.LicznikSymetriiOsiowych;
    if (n != 2 && n != 4) return;
    float* os = OsieSymetrii[n == 2 ? 0 : 1];
    os[0] = -okno_.stan.WektorVy;
    os[1] = okno_.stan.WektorVx;
    os[2] = static_cast<float>(b.ParamPrzekC);
    if (n == 2) {
        CosAnimacji = b.Odcinki[0].x1;
        SinAnimacji = b.Odcinki[0].y1;
    } else {
        ZlozeniePrzek();
    }
}

void PanelPrzeksztalcen::KrokSymetriiSrodkowych()
{
    Obiekty& b = ob();
    if (b.LicznikSymetriiSrodkowych < 4) ++b.LicznikSymetriiSrodkowych;
    ParametryPrzek[4][1] = "-1";
    if (b.LicznikSymetriiSrodkowych == 2) {
        PunktStartowyX = b.Odcinki[0].x1;
        PunktStartowyY = b.Odcinki[0].y1;
    }
    if (b.LicznikSymetriiSrodkowych != 4) return;
    const TekstyWektora v = WektorPowrotu(PunktStartowyX, PunktStartowyY, b.OdcinkiObrazu[0].x1, b.OdcinkiObrazu[0].y1);
    ParametryPrzek[0][1] = v.x;
    ParametryPrzek[0][2] = v.y;
}

void PanelPrzeksztalcen::ZlozeniePrzek()
{
    auto& P = ParametryPrzek;
    const auto os = [&](int i) { return Os{OsieSymetrii[i][0], OsieSymetrii[i][1], OsieSymetrii[i][2]}; };
    const ZlozenieOsi z = ZlozOsie(os(0), os(1));
    if (z.srodek) {
        P[2][1] = FormatOgolny(z.srodek->x);
        P[2][2] = FormatOgolny(z.srodek->y);
    } else {
        const Odcinek& g = ob().OdcinkiObrazu[0];
        const TekstyWektora v = WektorPowrotu(CosAnimacji, SinAnimacji, g.x1, g.y1);
        P[0][1] = v.x;
        P[0][2] = v.y;
    }
    P[3][2] = P[4][2] = P[2][1];
    P[3][3] = P[4][3] = P[2][2];
    Zaznacz(okno_.boczny.stop_rad, true);
    P[3][1] = z.kat;
}

}  // namespace narvoA
