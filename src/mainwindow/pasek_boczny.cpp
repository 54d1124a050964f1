/*
 * Turns clicks on the side-bar keys into actions on the plane, the panels and the menus. Clicks
 * and calls from code share a_wyw_Click, which picks the action by index and then hands the focus
 * to pic1. The state of the modes is read from the menu items' check marks and from the plane, not
 * kept here.
 */
#include "mainwindow/pasek_boczny.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "panels/kontrolki.h"
#include "panels/menu_glowne.h"
#include "panels/nakladki.h"
#include "panels/panel_boczny.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// No lesson text goes with what the key opened.
void TekstBezLekcji(MenuGlowne& m)
{
    UstawNapis(m.teksty, "Tekst");
}

}  // namespace

PasekBoczny::PasekBoczny(OknoPaskaBocznego okno) : okno_(std::move(okno))
{
    // Keys that are null are skipped, and i is captured by value so that each key keeps its own
    // index.
    for (int i = 0; i < static_cast<int>(okno_.boczny.a_wyw.size()); ++i)
        if (Przycisk* k = okno_.boczny.a_wyw[static_cast<std::size_t>(i)])
            QObject::connect(k, &Przycisk::Click, &kontekst_, [this, i] { a_wyw_Click(i); });
    if (okno_.boczny.a_wyw5N)
        QObject::connect(okno_.boczny.a_wyw5N, &Przycisk::Click, &kontekst_, [this] { a_wyw5N_Click(); });
}

void PasekBoczny::a_wyw_Click(int Index)
{
    OknoPaskaBocznego& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    // While an animation runs the call does nothing, not even move the focus.
    if (pl.AnimacjaWlaczona()) return;
    switch (Index) {
    case 0:
        // An empty std::function would throw when called, so it is tested first.
        if (o.PrzelaczPanelInfo) o.PrzelaczPanelInfo();
        TekstBezLekcji(o.menus);
        break;
    case 1: PrzelaczKalkulator(); break;
    case 2:
        if (!pl.OsieWylaczone()) pl.uklady_wspolrzedne_Click();
        break;
    case 3: pl.odswiezanie_Click(); break;
    case 4:
        TekstBezLekcji(o.menus);
        // The box is emptied before the lesson opens, so text put there by that call is not
        // erased.
        if (o.oknoTekstu.Text1) o.oknoTekstu.Text1->clear();
        if (o.bryly_Click) o.bryly_Click();
        break;
    case 5: PrzelaczPrzybornik(); break;
    default: break;
    }
    Fokus(o.pic1);
}

// The calculator lies over the chart: a line chart drawn without the kept
// picture is drawn again in its own view.
void PasekBoczny::PrzelaczKalkulator()
{
    OknoPaskaBocznego& o = okno_;
    Pokaz(o.kalk.Frame2, !Widoczny(o.kalk.Frame2));
    Plaszczyzna& pl = o.plaszczyzna;
    // This runs on closing the calculator as well as on opening it. The x bounds are set before
    // PrzesunUklad is called.
    if (!pl.AutoredrawWlaczony() && Zaznaczony(o.menus.wykres_statyk[1])) {
        pl.lg.x = -4;
        pl.pd.x = 4;
        pl.PrzesunUklad(2, -3.4, 0);
    }
}

// In the axis-shift mode the key only resets the text menu.
void PasekBoczny::PrzelaczPrzybornik()
{
    OknoPaskaBocznego& o = okno_;
    TekstBezLekcji(o.menus);
    if (Zaznaczony(o.menus.przesun_wsp)) return;
    o.uslugi.funkcje_rysowania_Click();
    // The check mark is read after the click handler has run, so the keys are swapped only if the
    // toolbox is now on.
    if (Zaznaczony(o.menus.funkcje_rysowania)) {
        Pokaz(o.boczny.a_wyw[5], false);
        Pokaz(o.boczny.a_wyw5N, true);
    }
}

void PasekBoczny::a_wyw5N_Click()
{
    // In the axis-shift mode the toolbox is left as it is; the text menu is reset either way.
    if (!Zaznaczony(okno_.menus.przesun_wsp)) okno_.uslugi.funkcje_rysowania_Click();
    TekstBezLekcji(okno_.menus);
}

}  // namespace narvoA
