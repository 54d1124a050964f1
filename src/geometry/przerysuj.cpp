// The redraw of every stored object, the deletion, and the segment creator
// of the toolbox.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "geometry/litery.h"
#include "geometry/rysuj_obiekty.h"
#include "geometry/tolerancja.h"
#include "geometry/usuwanie.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

// Without a window the toolbox counts as switched off, so callers need no check of their own.
bool Geometria::PrzybornikWlaczony() const
{
    return okno_ && Zaznaczony(okno_->menus.funkcje_rysowania);
}

void Geometria::Fokus()
{
    if (okno_) kontrolki::Fokus(okno_->pic1);
}

// Hands the stored objects to the free function of the same name, with the tolerance that new
// segments are given too, so both judge touching ends alike.
void Geometria::UstawLitery()
{
    narvoA::UstawLitery(obiekty, Tolerancja(kStykLiter));
}

// Adds a segment through the free function and writes its two end letters in the name box. The
// result is the segment's index in `obiekty.Odcinki`; a negative one means that none was stored,
// and then the box keeps its text. Without a canvas the style is 0.
int Geometria::NowyOdcinek(double x1, double y1, double x2, double y2)
{
    const int styl = okno_ && okno_->pic1 ? static_cast<int>(okno_->pic1->Styl()) : 0;
    const int n = narvoA::NowyOdcinek(obiekty, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                      static_cast<float>(y2), styl, KolorRysowania, Tolerancja(kStykLiter));
    if (n >= 0 && okno_ && okno_->narzedzia.OdcinkiPunkty) {
        const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(n)];
        UstawNapis(okno_->narzedzia.OdcinkiPunkty, d.litera1 + d.litera2);
    }
    return n;
}

// The curves that the graph table does not replay are drawn by the draw
// command again, while their key is still pressed.
void Geometria::PowtorzRysowanie()
{
    // The window must exist here; `PrzerysujWszystko` checks it before calling.
    OknoGeometrii& o = *okno_;
    const int rodzaj = o.stan.RodzajWykresu;
    const bool stozkowa = rodzaj == wykres::Elipsa || rodzaj == wykres::Parabola || rodzaj == wykres::Hiperbola;
    if (stozkowa || rodzaj == wykres::Parametryczny || rodzaj == wykres::Biegunowy) {
        const auto wpisane = [&](int i) {
            return o.pasek.t_row[static_cast<std::size_t>(i)] &&
                   !o.pasek.t_row[static_cast<std::size_t>(i)]->text().isEmpty();
        };
        const bool parametryczna = Wcisniety(o.pasek.row_param) && wpisane(0) && wpisane(1);
        const bool biegunowa = Wcisniety(o.pasek.row_biegun) && wpisane(2);
        // The subtraction turns the kind of conic into an index of `row_klawisz`, so the conic
        // kinds and the order of those keys have to change together.
        const bool klawisz = stozkowa && Wcisniety(o.pasek.row_klawisz[static_cast<std::size_t>(rodzaj - 11)]);
        if (parametryczna || biegunowa || klawisz) o.uslugi.cmdrysujf_Click();
    }
    if (obiekty.LiczbaWielokatow > 0) PrzerysujWielokaty();
    if (obiekty.JestPitagoras == -1) RysujPitagoras(obiekty.WariantPitagorasa);
    if (o.plaszczyzna.WykresStatystyczny()) o.uslugi.cmdrysujf_Click();
}

void Geometria::PrzerysujWszystko()
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
    o.plaszczyzna.rysunek.PoPrzerysowaniu = true;
    // A statistics chart asks for this redraw before it reads the dotted
    // option for its own lines: the option stays for it.
    if (!o.plaszczyzna.WykresStatystyczny()) Zaznacz(o.kolumnaPrawa.styl, false);
    if (!Widoczny(o.boczny.Panel_przek)) o.plaszczyzna.RysujNapisy();
    if (obiekty.WykonanePrzek != -1) RysujFigurePrzek();

    OpcjeRysowania opcje;
    opcje.przybornik = PrzybornikWlaczony();
    opcje.narzedzieOkrag = obiekty.NarzedzieOkrag;
    opcje.pomocniczePunkty = !Wcisniety(o.kolumnaPrawa.rib_pole[0]);
    opcje.rozmiarKropki = o.stan.RozmiarKropkiNorm;
    RysujObiekty(p, obiekty, opcje,
                 [this](double x1, double y1, double x2, double y2) { RysujWektor(x1, y1, x2, y2); });

    // The repeated draw command may ask for a redraw itself. The flag makes such an inner redraw
    // skip this step, which would otherwise call itself without end.
    if (!powtorkaRysowania_) {
        powtorkaRysowania_ = true;
        PowtorzRysowanie();
        powtorkaRysowania_ = false;
    }

    // One tool at most gets its marks back, the first in this order; only the segment tool also
    // renews the letters.
    if (obiekty.NarzedzieOdcinek) {
        ZaznaczOdcinki();
        UstawLitery();
    } else if (obiekty.NarzedzieOkrag) {
        ZaznaczOkregi();
    } else if (obiekty.NarzedziePunkt) {
        ZaznaczPunkt();
    } else if (obiekty.NarzedzieProsta == -1) {
        ZaznaczProsta();
    }
    Fokus();
}

void Geometria::PrzerysujPlaszczyzne()
{
    PrzerysujPlaszczyzne(true);
}

// Rebuilds the plane from the bottom up: axes, then graphs, then the stored objects over them. The
// window must exist. With `puscChwycone` true the count of grabbed segments drops to zero before
// the objects are drawn; pass false to keep the grabbed ones.
void Geometria::PrzerysujPlaszczyzne(bool puscChwycone)
{
    okno_->plaszczyzna.OsieOdswiezania();
    okno_->uslugi.RysujWykresy();
    if (puscChwycone) obiekty.LiczbaChwyconychOdc = 0;
    PrzerysujWszystko();
}

// Deletes one object of the given kind: 1 a line, 2 a segment, 4 a circle, 5 a point. Another kind
// deletes nothing and only returns the focus.
void Geometria::UsunObiekt(int rodzaj)
{
    bool usuniety = false;
    switch (rodzaj) {
    case 1: usuniety = UsunProsta(obiekty); break;
    case 2:
        usuniety = UsunOdcinek(obiekty);
        if (usuniety && okno_ && !PrzybornikWlaczony())
            UstawNapis(okno_->kolumnaPrawa.Check[3],
                       PoJezyku("rys(", "dra(") + std::to_string(obiekty.LiczbaBokow) + ")");
        break;
    case 4: usuniety = UsunOkrag(obiekty); break;
    case 5:
        usuniety = UsunPunkt(obiekty);
        if (usuniety && okno_) UstawNapis(okno_->narzedzia.OdcinkiPunkty, "");
        break;
    default: break;
    }
    // This redraw also lets go of the grabbed segments, so a caller that deletes several in a row
    // must set the grabbed one anew each time. While the panel is visible neither happens.
    if (usuniety && okno_ && !Widoczny(okno_->boczny.Panel_przek)) {
        obiekty.LiczbaZmienianychOkr = 0;
        PrzerysujPlaszczyzne();
    }
    Fokus();
}

}  // namespace narvoA
