#include "analysis/analiza.h"

#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "platform/plotno.h"

namespace narvoA {

// The truth-value plot and the vector walk come with their own work; until
// then a drawing ends without them and Esc only closes its panel.
void Analiza::AnalizaPrzebiegu(const std::string&) {}
void Analiza::ZerujPunktNaKrzywej() {}
void Analiza::KrokWektoraEscape() {}

void Analiza::mnu_parametry_wzor_Click()
{
    if (TekstWzoru.empty()) return;
    // The box covers the canvas: its kept picture brings the drawing back.
    Plotno* p = okno_.pic1;
    const bool trwaly = p && p->AutoRedraw();
    if (p) p->UstawAutoRedraw(true);
    PokazKomunikat(TekstWzoru + TekstAsymptot, IkonaKomunikatu::Brak, PoJezyku("informacje", "information"));
    if (p) p->UstawAutoRedraw(trwaly);
}

}  // namespace narvoA
