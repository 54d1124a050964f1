// The circle on the canvas and the circle family of the conic keypad: the
// circle last made, resized, moved or picked is the family's current curve,
// and while the family's key is pressed its coefficient boxes follow the
// circle being drawn or grabbed.
#include <QLineEdit>

#include "common/tablice.h"
#include "engine/liczby.h"
#include "geometry/geometria.h"
#include "geometry/okno_geometrii.h"
#include "panels/kontrolki.h"
#include "panels/pasek_wzorow.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

std::string Zaokraglone(double v, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(v, cyfry));
}

}  // namespace

bool Geometria::KlawiszOkregu() const
{
    return Wcisniety(okno_->pasek.row_klawisz[0]);
}

void Geometria::DanieOkregu(int i, double v, bool pokaz)
{
    QLineEdit* d = okno_->pasek.danie[static_cast<std::size_t>(i)];
    if (!d || !KlawiszOkregu()) return;
    if (pokaz) Pokaz(d, true);
    UstawNapis(d, Zaokraglone(v, 2));
}

void Geometria::OkragDlaRodziny(bool zeSrodkiem)
{
    okno_->uslugi.ParametryOkregu(obiekty.OkragX, obiekty.OkragY, obiekty.OkragR);
    if (zeSrodkiem) {
        TekstyWspolczynnikow[11][0] = Zaokraglone(obiekty.OkragX, 5);
        TekstyWspolczynnikow[11][1] = Zaokraglone(obiekty.OkragY, 5);
    }
    TekstyWspolczynnikow[11][4] = Zaokraglone(obiekty.OkragR, 5);
}

void Geometria::OstatniOkrag(const Okrag& c)
{
    obiekty.OkragX = c.sx;
    obiekty.OkragY = c.sy;
    obiekty.OkragR = c.r;
    obiekty.PromienWielokata = c.r;
}

}  // namespace narvoA
