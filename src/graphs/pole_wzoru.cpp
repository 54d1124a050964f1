#include "graphs/pole_wzoru.h"

#include <QLineEdit>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/panels/panele.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

void Definicje(OknoWykresow& o, int tryb)
{
    for (int i = 0; i < 3; ++i)
        UstawNapis(o.panelDefinicji.info_tekst[static_cast<std::size_t>(i)], o.stan.DefinicjeTekst[tryb][i]);
}

void PokazPoleY(OknoWykresow& o, bool y)
{
    Pokaz(o.pasek.Text2, y);
    Pokaz(o.pasek.Text3, y);
    Pokaz(o.pasek.text2_bis, !y);
    Pokaz(o.pasek.Text3_bis, !y);
}

// The relations and pi as the Gothic face draws them: two characters become
// a sign and a blank, so no position moves.
std::string ZnakamiGotyku(std::string t)
{
    static const std::pair<const char*, char> zamiany[] = {{"pi", static_cast<char>(135)},
                                                           {">=", static_cast<char>(142)},
                                                           {"<=", static_cast<char>(138)},
                                                           {"<>", static_cast<char>(128)}};
    for (const auto& [z, znak] : zamiany)
        for (int k = InStr(t, z); k > 0; k = InStr(t, z)) {
            UsunZnaki(t, 2, k);
            WstawZnaki(t, std::string{znak, ' '}, k);
        }
    return t;
}

}  // namespace

void ZamienPoleWzoru(OknoWykresow& o)
{
    StanWykresu& w = *o.wykres;
    if (Wcisniety(o.pasek.fun_dowolna)) {
        if (Widoczny(o.pasek.Text3)) {
            // The W= box kept its text while it was hidden.
            PokazPoleY(o, false);
            TrybZbiorow = true;
            Definicje(o, 1);
        } else {
            Definicje(o, 0);
            if (NrWierszaWykresu >= 0) WzorBiezacy = TabelaWykresow[NrWierszaWykresu][23];
            if (WzorZWarunkiem) {
                if (Widoczny(o.pasek.Text3_bis)) {
                    PokazPoleY(o, true);
                    UstawNapis(o.pasek.Text3, w.WzorZbioru);
                }
            } else {
                PokazPoleY(o, true);
                UstawNapis(o.pasek.Text3, CzcionkaWzorow == "Gothic" ? ZnakamiGotyku(WzorBiezacy) : WzorBiezacy);
                Fokus(o.pasek.Text3);
            }
            UstawNapis(o.pasek.Text2, !WzorRelacja && !w.WykresRownosc ? ZmiennaY + "=" : "");
            TrybZbiorow = false;
            if (Widoczny(o.pasek.Text3)) Fokus(o.pasek.Text3);
        }
    }
    if (Widoczny(o.pasek.Text3_bis)) Fokus(o.pasek.Text3_bis);
}

}  // namespace narvoA
