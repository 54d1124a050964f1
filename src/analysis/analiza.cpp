#include "analysis/analiza.h"

#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "panels/kontrolki.h"
#include "panels/panel_boczny.h"
#include "platform/przycisk.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

void Analiza::mnu_parametry_wzor_Click()
{
    if (TekstWzoru.empty()) return;
    // The box covers the canvas: its kept picture brings the drawing back,
    // and the side bar shows the redraw on for as long as the box is up.
    Plotno* p = okno_.pic1;
    const bool trwaly = p && p->AutoRedraw();
    const auto wskaznik = [this](bool wlaczony) {
        Pokaz(okno_.boczny.a_wyw[3], !wlaczony);
        Pokaz(okno_.boczny.a_wyw3N, wlaczony);
    };
    if (p && !trwaly) {
        p->UstawAutoRedraw(true);
        wskaznik(true);
    }
    PokazKomunikat(TekstWzoru + TekstAsymptot, IkonaKomunikatu::Brak, PoJezyku("informacje", "information"));
    if (p && !trwaly) {
        p->UstawAutoRedraw(false);
        wskaznik(false);
    }
}

}  // namespace narvoA
