// The drawing toolbox switched on and off: while it is on, the keypad, the
// demonstrations and the other graph tools wait, the calculator is shown and
// the canvas keeps its drawing.
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "geometry/geometria.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The graph tools that wait while the toolbox is on.
void WlaczNarzedziaWykresow(OknoGeometrii& o, bool wlacz)
{
    for (KlawiszObrazkowy* k : o.pasek.row_klawisz)
        Wlacz(k, wlacz);
    for (std::size_t i = 1; i < o.pasek.klawisz.size(); ++i)
        Wlacz(o.pasek.klawisz[i], wlacz);
    for (KlawiszObrazkowy* k :
         {o.kolumnaPrawa.rezerwa, o.pasek.row_biegun, o.pasek.row_param, o.kolumnaPrawa.push_przek})
        Wlacz(k, wlacz);
    Wlacz(o.menus.wybor, wlacz);
    Wlacz(o.menus.wybor2, wlacz);
    // The neighbourhood and the derivative belong to the secondary school.
    const bool liceum = wlacz && Zaznaczony(o.menus.liceum_podsta[0]);
    Wlacz(o.pasek.otoczenie, liceum);
    Wlacz(o.kolumnaPrawa.poch_info, liceum);
}

}  // namespace

void Geometria::funkcje_rysowania_Click()
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    UstawNapis(o.menus.teksty, "Tekst");
    if (o.oknoTekstu.FrameTekst1 && o.oknoTekstu.Text1) {
        UstawWys(o.oknoTekstu.Text1, Wys(o.oknoTekstu.FrameTekst1) - 140);
        UstawSzer(o.oknoTekstu.Text1, Szer(o.oknoTekstu.FrameTekst1) - 120);
    }
    BlokadaMyszy = false;
    Wcisnij(o.pasek.fun_dowolna, false);
    o.uslugi.funDow();
    UstawNapis(o.narzedzia.DlugoscOdcinka, "");
    PunktPoWlaczeniu = true;
    obiekty.LiczbaKropek = 0;
    if (Widoczny(o.narzedzia.przybornik))
        WylaczPrzybornik();
    else
        WlaczPrzybornik();
}

void Geometria::PrzybornikDoRysunku()
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    if (!Zaznaczony(o.menus.funkcje_rysowania)) {
        funkcje_rysowania_Click();
        return;
    }
    WlaczNarzedziaWykresow(o, false);
    Wlacz(o.kolumnaPrawa.pan, false);
    Zaznacz(o.narzedzia.check_odcinek, true);
    Zaznacz(o.narzedzia.check_wektor, false);
    Wlacz(o.narzedzia.check_wektor, false);
}

void Geometria::WlaczPrzybornik()
{
    OknoGeometrii& o = *okno_;
    Wlacz(o.kolumnaPrawa.stycz_ny, true);
    Wlacz(o.kolumnaPrawa.pan, false);
    Wlacz(o.kolumnaPrawa.pole_f, false);
    obiekty.OdcinekWybrany = -1;
    Pokaz(o.kalk.Frame2, true);
    // The fill keys are the pupil's while the toolbox is on: the plotter
    // leaves them alone.
    o.stan.PierwszyWypel = false;
    Pokaz(o.narzedzia.przybornik, true);
    // Shown first, the toolbox keeps the point boxes for its points.
    o.uslugi.klawiszeZamknij();
    Wcisnij(o.pasek.wypel[0], !ZapamietanyWypel0);
    Wcisnij(o.pasek.wypel[1], !ZapamietanyWypel1);
    Wlacz(o.pasek.row_pow, false);

    AutoredrawPrzyWlaczeniu = o.plaszczyzna.AutoredrawWlaczony();
    Zaznacz(o.menus.funkcje_rysowania, true);
    Pokaz(o.boczny.a_wyw[5], false);
    Pokaz(o.boczny.a_wyw5N, true);

    if (!ZapamietanyKlawiszOdc) {
        obiekty.NarzedzieOdcinek = true;
        obiekty.NarzedzieOkrag = false;
        UstawKlawiszeNarzedzi(Narzedzie::Odcinek);
        obiekty.LiczbaChwyconychOdc = 0;
        ZaznaczOdcinki();
    } else if (ZapamietanyKlawiszOkregu) {
        obiekty.NarzedzieOkrag = true;
        ZaznaczOkregi();
        UstawKlawiszeNarzedzi(Narzedzie::Okrag);
    }
    if (!o.plaszczyzna.AutoredrawWlaczony()) o.plaszczyzna.odswiezanie_Click();

    WlaczNarzedziaWykresow(o, false);
    Zaznacz(o.narzedzia.check_odcinek, true);
    Zaznacz(o.narzedzia.check_wektor, false);
    Wlacz(o.narzedzia.check_wektor, false);
}

void Geometria::WylaczPrzybornik()
{
    OknoGeometrii& o = *okno_;
    Pokaz(o.narzedzia.przybornik, false);
    if (auto* t = o.okno.findChild<QLineEdit*>(QStringLiteral("funkcje_tekst"))) {
        if (o.kalk.Frame2) UstawLewo(t, Lewo(o.kalk.Frame2));
        t->hide();
    }
    Pokaz(o.kalk.Frame2, false);
    Wlacz(o.pasek.row_pow, true);
    Wlacz(o.kolumnaPrawa.pan, true);
    Wlacz(o.kolumnaPrawa.pole_f, true);
    o.stan.PierwszyWypel = true;

    ZapamietanyKlawiszOdc = !Wcisniety(o.narzedzia.PrzybornikOdc);
    ZapamietanyWypel0 = !Wcisniety(o.pasek.wypel[0]);
    ZapamietanyWypel1 = !Wcisniety(o.pasek.wypel[1]);
    ZapamietanyKlawiszOkregu = Wcisniety(o.narzedzia.PrzybornikOkregi);
    obiekty.NarzedzieOdcinek = obiekty.NarzedzieOkrag = obiekty.NarzedziePunkt = false;
    obiekty.NarzedzieProsta = 0;

    if (!AutoredrawPrzyWlaczeniu && o.plaszczyzna.AutoredrawWlaczony()) o.plaszczyzna.odswiezanie_Click();
    Zaznacz(o.menus.funkcje_rysowania, false);
    Pokaz(o.boczny.a_wyw[5], true);
    Pokaz(o.boczny.a_wyw5N, false);
    PrzerysujPlaszczyzne();

    WlaczNarzedziaWykresow(o, true);
    Wlacz(o.narzedzia.check_wektor, true);
    // Back to the typed formula: the y= box, and no point boxes to take the
    // draw command for a point to enter.
    o.uslugi.klawiszeZamknij();
}

}  // namespace narvoA
