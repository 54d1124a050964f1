#include "analysis/analiza.h"

#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "platform/plotno.h"

namespace narvoA {

// The truth-value plot, the vector walk and the arrow keys come with their
// own work; until then a drawing ends without them and the keys do nothing.
void Analiza::AnalizaPrzebiegu(const std::string&) {}
void Analiza::ZerujPunktNaKrzywej() {}
void Analiza::RuchStrzalkami(int, int) {}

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
