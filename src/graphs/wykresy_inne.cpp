// The entry routines of the standard engine that read the definitions panel
// (its functions, sentences and sets).
#include <QGroupBox>
#include <QLineEdit>

#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "graphs/definicje.h"
#include "graphs/krzywe_okno.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

void Wykresy::PrzelaczPanelInfo()
{
    definicje_.PrzelaczPanelInfo();
}

void Wykresy::DefinicjeIZlozenie(bool poleY, const std::string& tekstPolaY)
{
    OknoWykresow& o = okno_;
    // Kept as read, while k.linie is the copy handed to the translation, so that ZapiszLinie gets
    // both the new lines and the old ones.
    const LinieDefinicji linie = CzytajLinie(o.panelDefinicji, 0);
    KontekstDefinicji k;
    k.linie = linie;
    // This is the line SzukajLiniiDefinicji found when Enter was pressed in the y= box; without a
    // match it is still the earlier number.
    k.nrLinii = wykres.NrLiniiDefinicji;
    k.poleY = poleY;
    k.tekstPolaY = tekstPolaY;
    k.x = Zmienna;
    k.y = ZmiennaY;
    PrzelozZDefinicjami(WzorBiezacy, k, przeklad_);
    ZapiszLinie(o.panelDefinicji, 0, k.linie, linie);
}

void Wykresy::DefinicjeZbiorow()
{
    OknoWykresow& o = okno_;
    PanelDefinicji& p = o.panelDefinicji;
    if (!TrybZbiorow || !Widoczny(p.Frame6) || WzorBiezacy.empty()) return;
    const bool gotyckie = Widoczny(p.info_tekst[3]);
    if (!gotyckie && !Widoczny(p.info_tekst[0])) return;
    const int pierwsza = gotyckie ? 3 : 0;
    const LinieDefinicji przeczytane = CzytajLinie(p, pierwsza);
    LinieDefinicji l = przeczytane;
    PodstawZbiory(WzorBiezacy, l, gotyckie);
    ZapiszLinie(p, pierwsza, l, przeczytane);
}

}  // namespace narvoA
