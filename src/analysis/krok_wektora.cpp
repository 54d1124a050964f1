// The walk of the translation vector along the graph it translated: each Esc
// step moves one fortieth of the view to the right along the untranslated
// graph and stands a copy of the vector there.
#include <QCheckBox>
#include <QRadioButton>
#include <cmath>

#include "analysis/analiza.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/reguly_klawiszy.h"
#include "plane/uslugi.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The domain condition's cell in a row of the graph table.
constexpr int kWarunekWykresu = 22;

}  // namespace

void Analiza::KrokWektoraEscape()
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    Fokus(p);
    Obiekty& ob = okno_.obiekty;
    const double xmin = okno_.plaszczyzna.lg.x, xmax = okno_.plaszczyzna.pd.x;
    if (ob.OdcinekX1 > xmax)
        ob.OdcinekX1 = xmin;
    else if (ob.OdcinekX1 < xmin)
        ob.OdcinekX1 = xmax;
    const int grubosc = static_cast<int>(std::lround(GruboscPiora));
    p->UstawGruboscPiora(grubosc);
    if (Zaznaczony(okno_.kolumnaPrawa.styl)) p->UstawStylLinii(StylLinii::Kropkowana);
    ob.KrokWektoraEsc = 0;
    // Without a previous graph the engine evaluates what it compiled last.
    std::string wzor, warunek;
    if (!WzorPoprzedni.empty()) {
        wzor = okno_.uslugi.WzorFunkcji();
        WzorGotowy = false;
        warunek = TabelaWykresow[0][kWarunekWykresu];
        WzorGotowyN = false;
    }
    ob.OdcinekX1 = Zaznaczony(okno_.kolumnaPrawa.Check[4]) ? std::floor(ob.OdcinekX1) + 1
                                                           : ob.OdcinekX1 + (std::fabs(xmin) + std::fabs(xmax)) / 40;
    const double x = ob.OdcinekX1;
    WartoscFunkcji(wzor, x);
    if (wzor == "!" || WynikTekst == "#") return;
    const double y = Wynik;
    if (!warunek.empty()) {
        WartoscFunkcjiN(warunek, x);
        if (warunek == "!" || WynikTekstN == "#" || WynikN != 1) return;
    }
    ob.OdcinekY1 = y;
    const double vx = okno_.stan.WektorVx, vy = okno_.stan.WektorVy;
    p->UstawGruboscPiora(1);
    p->Linia(x, y, x + vx, y + vy, static_cast<long>(KolorDrugi));
    if (Zaznaczony(okno_.narzedzia.check_wektor)) {
        GruboscPiora = 1;
        KolorRysowania = KolorWykresu2;
        okno_.uslugi.RysujWektor(x, y, x + vx, y + vy);
    }
    p->UstawGruboscPiora(grubosc);
    ob.KrokWektoraEsc = -1;
}

void Analiza::ZerujPunktNaKrzywej()
{
    if (!okno_.uslugi.ZakonczPrzesuniecie()) return;
    okno_.obiekty.KrokWektoraEsc = 0;
    okno_.obiekty.OdcinekX1 = okno_.plaszczyzna.lg.x;
    for (int i = 0; i < 41; ++i)
        RuchStrzalkami(kod::Esc, 0);
}

}  // namespace narvoA
