// The function key F12 in free-formula mode: the formula bar swaps its y= box
// for the W= box of sets and back, each with the definition lines of its mode.
#include <QLineEdit>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "graphs/klawisze_wzoru.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

// Swaps the formula bar between its y= boxes and the boxes for sets, but only while fun_dowolna is
// pressed. Which way it goes is read from the screen: a visible Text3 means the y= side is
// showing. Each way sets TrybZbiorow and the matching definition lines, row 1 for sets and row 0
// for y=, and s.TekstW carries the set text from one swap to the next.
void Wykresy::ZamienPoleWzoru()
{
    OknoWykresow& o = okno_;
    PasekWzorow& p = o.pasek;
    StanOknaGlownego& s = o.stan;
    const auto definicje = [&](int tryb) {
        for (std::size_t i = 0; i < 3; ++i)
            UstawNapis(o.panelDefinicji.info_tekst[i], s.DefinicjeTekst[tryb][i]);
    };
    const auto poleY = [&](bool y) {
        Pokaz(p.Text3, y);
        Pokaz(p.Text2, y);
        Pokaz(p.Text3_bis, !y);
        Pokaz(p.text2_bis, !y);
    };
    if (Wcisniety(p.fun_dowolna)) {
        if (Widoczny(p.Text3)) {
            poleY(false);
            UstawNapis(p.Text3_bis, s.TekstW);
            TrybZbiorow = true;
            definicje(1);
        } else {
            definicje(0);
            // A negative row number means no table row to read from, and WzorBiezacy then keeps
            // the value it had.
            if (NrWierszaWykresu >= 0) WzorBiezacy = TabelaWykresow[NrWierszaWykresu][kolumna::Wpisany];
            s.TekstW = Napis(p.Text3_bis);
            if (WzorZWarunkiem) {
                if (Widoczny(p.Text3_bis)) {
                    poleY(true);
                    UstawNapis(p.Text3, wykres.WzorZbioru);
                }
            } else {
                poleY(true);
                UstawNapis(p.Text3, CzcionkaWzorow == "Gothic" ? ZnakiKrojuGotyckiego(WzorBiezacy) : WzorBiezacy);
                Fokus(p.Text3);
            }
            // A relation or the graph of an equation gets an empty label, since its text is not of
            // the form y=.
            UstawNapis(p.Text2, !WzorRelacja && !wykres.WykresRownosc ? ZmiennaY + "=" : std::string());
            TrybZbiorow = false;
            Fokus(p.Text3);
        }
    }
    if (Widoczny(p.Text3_bis)) Fokus(p.Text3_bis);
}

}  // namespace narvoA
