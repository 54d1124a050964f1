// The single-step function demonstrations of the first menu and its
// inequality: a formula put into the y= box, some with an explanation in the
// text window and definitions in the definitions panel.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QPlainTextEdit>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "demos/pokazy.h"
#include "engine/zmienne.h"
#include "graphs/okno_wykresow.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "common/narvoA.h"
#include "graphs/wykresy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The label y= disappears into its background: the formula carries its own y=.
void UkryjEtykiete(QLineEdit* e)
{
    if (e) UstawKolorNapisu(e, static_cast<Kolor>(KolorDoWin(e->palette().color(QPalette::Base))));
}

}  // namespace

bool Pokazy::GalazFunkcji(int numer)
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    switch (numer) {
    case 18: FunkcjaWPrzedziale(); return false;
    case 19:
        Zaznacz(w.kolumnaPrawa.Check[2], false);
        UstawOpcje(w.kolumnaPrawa.check_gruba, true);
        UkryjEtykiete(p.Text2);
        Tekst(pokazy::Wyjasnienie(19));
        UstawNapis(w.menus.teksty, "Tekst (+)");
        break;
    case 20:
        if (p.Text2 && p.Text3)
            UstawKolorNapisu(p.Text2, static_cast<Kolor>(KolorDoWin(p.Text3->palette().color(QPalette::Text))));
        Zaznacz(w.kolumnaPrawa.Check[4], true);
        Tekst(pokazy::Wyjasnienie(20));
        Pokaz(w.oknoTekstu.FrameTekst1, true);
        break;
    case 21: {
        w.plaszczyzna.cmdzoom_out_Click();
        Tekst(pokazy::Wyjasnienie(21));
        Pokaz(w.oknoTekstu.FrameTekst1, true);
        UstawNapis(w.menus.teksty, "Tekst (+)");
        const std::string zbior = pokazy::WzorDemo(21);
        UstawNapis(w.panelDefinicji.info_tekst[0], zbior);
        UstawNapis(w.panelDefinicji.info_tekst[1], pokazy::ZbiorSpotkania());
        UstawNapis(w.panelDefinicji.info_tekst[2], "");
        PokazDefinicje();
        break;
    }
    case 23:
        Tekst(pokazy::Wyjasnienie(23));
        UstawNapis(w.menus.teksty, "Tekst (+)");
        break;
    case 33: UkryjEtykiete(p.Text2); break;
    default: break;
    }
    WzorBiezacy = pokazy::WzorDemo(numer);
    return true;
}

// A parameter, a vector and a piecewise linear function, drawn at once.
void Pokazy::FunkcjaWPrzedziale()
{
    OknoWykresow& w = o();
    const pokazy::Linie linie = pokazy::LinieFunkcjiWPrzedziale();
    for (std::size_t i = 0; i < 3; ++i)
        UstawNapis(w.panelDefinicji.info_tekst[i], linie[i]);
    UstawPodpowiedz(w.panelDefinicji.info_tekst[2], "ENTER");
    WolnyWzor();
    Zaznacz(w.kolumnaPrawa.Check[4], true);
    PokazDefinicje();
    UstawNapis(w.pasek.Text3, pokazy::WzorDemo(18));
    Fokus(w.pasek.Text3);
    Rysuj();
    Fokus(w.panelDefinicji.info_tekst[2]);
    UstawPodpowiedz(w.pasek, PoJezyku("Naci\x9Cnij ENTER lub lewy alt i '-->'", "Press ENTER or left alt and '-->'"));
    Pokaz(w.pasek.Text5, true);
}

}  // namespace narvoA
