// The player of the demonstrations: the two menus and their items, the frame
// of a step (prologue, common tail, ending, failure), the step key and the
// speed slider. The branches live in pokazy_*.cpp.
#include "demos/pokazy.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <exception>
#include <QFrame>
#include <QGroupBox>

#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina_pola.h"
#include "graphs/okno_wykresow.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The zoom factor's range halves or doubles at most this often on its way
// back to 1 (0.25..32).
constexpr int kMaksKrokowZoomu = 8;
// The slider position that every demonstration of the second menu starts from. Multiplied by the
// factor below it gives a delay of 20000 * 50 = 1000000, provided the slider's range reaches that
// far, since setValue clamps to it.
constexpr int kSuwakDemo2 = 20000;
constexpr int kOpoznienieNaPunktSuwaka = 50;

// The numbers of the first menu come from a list and need not be consecutive, so an index is
// looked up rather than compared with two limits.
bool MenuDemo1(int Index)
{
    for (int n : pokazy::kPozycjeDemo1)
        if (n == Index) return true;
    return false;
}

}  // namespace

// The demonstration starts with no stored graph to redraw.
void Pokazy::ZerujTabeleWykresow()
{
    for (auto& wiersz : TabelaWykresow)
        for (auto& komorka : wiersz)
            komorka.clear();
    PrzerysowanieWykresow = false;
}

// Only the reference is kept, so the graphs' view must outlive this object.
Pokazy::Pokazy(Wykresy& wykresy) : wykresy_(wykresy) {}

OknoWykresow& Pokazy::o()
{
    return wykresy_.okno();
}

// A menu, item, key or slider that the window lacks is skipped. The connections end with
// kontekst_, a member of this object, so no lambda can run on a destroyed player.
void Pokazy::PolaczZdarzenia()
{
    OknoWykresow& w = o();
    MenuGlowne& m = w.menus;
    // aboutToShow comes before any item is chosen, so just opening a menu already prepares the
    // window, even if it is then closed without a choice.
    if (m.wybor) QObject::connect(m.wybor, &QMenu::aboutToShow, &kontekst_, [this] { wybor_Click(); });
    if (m.wybor2) QObject::connect(m.wybor2, &QMenu::aboutToShow, &kontekst_, [this] { wybor2_Click(); });
    for (int i : pokazy::kPozycjeDemo1)
        if (QAction* a = m.funkcje_wybor[static_cast<std::size_t>(i)])
            QObject::connect(a, &QAction::triggered, &kontekst_, [this, i] { funkcje_wybor_Click(i); });
    for (int i = 1; i <= pokazy::kPozycjeDemo2; ++i)
        if (QAction* a = m.funkcje_wybor2[static_cast<std::size_t>(i)])
            QObject::connect(a, &QAction::triggered, &kontekst_, [this, i] { funkcje_wybor2_Click(i); });
    if (w.oknoTekstu.przerwa0)
        QObject::connect(w.oknoTekstu.przerwa0, &QPushButton::clicked, &kontekst_, [this] { przerwa0_Click(); });
    // Only the drag of the thumb sets the delay; a click on an arrow or on
    // the track moves the thumb and changes nothing else.
    if (w.oknoTekstu.scrol)
        QObject::connect(w.oknoTekstu.scrol, &QScrollBar::sliderMoved, &kontekst_, [this] { scrol_Scroll(); });
}

// --- the menus ----------------------------------------------------------------

void Pokazy::wybor_Click()
{
    OknoWykresow& w = o();
    UstawNapis(w.menus.teksty, "Tekst");
    if (w.oknoTekstu.Text1) w.oknoTekstu.Text1->clear();
    // Only the first menu resets the plane and enables its items on opening; the second one leaves
    // both as they are.
    w.plaszczyzna.cmdstart_Click();
    for (int i : pokazy::kPozycjeDemo1)
        Wlacz(w.menus.funkcje_wybor[static_cast<std::size_t>(i)], true);
    UkryjPolaWzoru();
    Wcisnij(w.pasek.fun_dowolna, false);
    wykresy_.funDowN();
    PokazPolaPunktu();
}

void Pokazy::wybor2_Click()
{
    OknoWykresow& w = o();
    UstawNapis(w.menus.teksty, "Tekst");
    if (w.oknoTekstu.Text1) w.oknoTekstu.Text1->clear();
    UkryjPolaWzoru();
    Wcisnij(w.pasek.fun_dowolna, false);
    PokazPolaPunktu();
    wykresy_.funDow();
}

// What both menus do to the formula bar before a choice: the keypad raised,
// its boxes and the formula boxes hidden.
void Pokazy::UkryjPolaWzoru()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    // The formula is cleared only when the kind code is a number other than 0. Rozpocznij stores
    // the demonstration's number there, so "33" left by an earlier demonstration clears the box.
    if (Val(w.stan.KodRodzaju) != 0 && p.Text3) p.Text3->clear();
    Pokaz(p.Text4, false);
    for (std::size_t i = 1; i <= 10; ++i)
        Wcisnij(p.klawisz[i], false);
    for (KlawiszObrazkowy* k : p.row_klawisz)
        Wcisnij(k, false);
    for (QLineEdit* e : p.danie)
        Pokaz(e, false);
    for (std::size_t i = 1; i <= 4; ++i)
        Pokaz(p.dan[i], false);
    for (QWidget* e : std::initializer_list<QWidget*>{p.Text2, p.Text3, p.text2_bis, p.Text3_bis})
        Pokaz(e, false);
}

// The counterpart of WolnyWzor, which hides the same point boxes again once a demonstration puts
// its formula in the bar.
void Pokazy::PokazPolaPunktu()
{
    PasekWzorow& p = o().pasek;
    Wcisnij(p.row_biegun, false);
    Wcisnij(p.row_param, false);
    for (std::size_t i = 0; i <= 1; ++i) {
        Pokaz(p.t0_row[i], true);
        Pokaz(p.t_row[i], true);
    }
    Pokaz(p.Panel3D1, false);
}

// --- the items ------------------------------------------------------------------

void Pokazy::UstawOpcje(QAbstractButton* b, bool wartosc)
{
    // click() flips the state, so it leads to the wanted value only when the present one differs;
    // without this test an option already set would be turned off.
    if (!b || b->isChecked() == wartosc) return;
    // Qt ignores click() on a disabled button, so its state is then set directly, without the
    // clicked signal.
    if (b->isEnabled())
        b->click();
    else
        b->setChecked(wartosc);
}

void Pokazy::funkcje_wybor_Click(int Index)
{
    if (!MenuDemo1(Index)) return;
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    Plaszczyzna& pl = w.plaszczyzna;
    Zaznacz(w.kolumnaPrawa.Check[4], false);
    UstawOpcje(w.kolumnaPrawa.param[0], false);
    UstawOpcje(w.narzedzia.check_odcinek, true);
    pl.ZerujStanRysunku();
    NrLekcji = Index;
    PrzywrocLitery();
    // A value for the preparation only: Rozpocznij below replaces it with the number of the
    // demonstration.
    w.stan.RodzajWykresu = wykres::Wpisany;
    Pokaz(w.panelDefinicji.Frame6, false);
    Wlacz(w.panelDefinicji.info_panel, false);
    if (!Widoczny(p.Text2)) {
        Pokaz(p.text2_bis, false);
        Pokaz(p.Text2, true);
    }
    UlozEtykieteY(160);
    Pokaz(w.oknoTekstu.przerwa0, false);
    ZerujTabeleWykresow();
    // These are the numbers that Galaz sends to KrokZbiorow. They advance by the step key, which
    // was hidden just above and which Zablokuj shows again.
    if (Index > 33 && Index < 41) Zablokuj();
    TrybZbiorow = false;
    if (!Widoczny(p.Text3)) {
        Pokaz(p.Text3_bis, false);
        Pokaz(p.Text3, true);
    }
    for (QLineEdit* e : w.panelDefinicji.info_tekst)
        UstawNapis(e, "");
    // The step and the number must be set before PokazDemo, which chooses the branch, or the
    // ending, from them.
    Rozpocznij(Index);
    przedzialek_Click(w);
    PokazDemo();
    przedzialek_Click(w);
}

void Pokazy::funkcje_wybor2_Click(int Index)
{
    if (Index < 1 || Index > pokazy::kPozycjeDemo2) return;
    OknoWykresow& w = o();
    Plaszczyzna& pl = w.plaszczyzna;
    UstawOpcje(w.kolumnaPrawa.param[0], false);
    if (QScrollBar* s = w.oknoTekstu.scrol) s->setValue(kSuwakDemo2);
    // setValue does not emit sliderMoved, so the delay has to be taken over by an explicit call.
    scrol_Scroll();
    Zaznacz(w.kolumnaPrawa.Check[4], false);
    UstawOpcje(w.narzedzia.check_odcinek, true);
    pl.ZerujStanRysunku();
    // The offset puts the items of both menus into one numbering, which Galaz and Ogon then split
    // by ranges.
    const int numer = pokazy::kPierwszyDemo2 + Index;
    NrLekcji = numer;
    w.stan.RodzajWykresu = wykres::Wpisany;
    Pokaz(w.panelDefinicji.Frame6, false);
    Wlacz(w.panelDefinicji.info_panel, false);
    Pokaz(w.oknoTekstu.przerwa0, false);
    ZerujTabeleWykresow();
    if (Index > 0 && Index < 5) Zablokuj();
    TrybZbiorow = false;
    UlozEtykieteY(160);
    PrzywrocLitery();
    for (QLineEdit* e : w.panelDefinicji.info_tekst)
        UstawNapis(e, "");
    Rozpocznij(numer);
    przedzialek_Click(w);
    PokazDemo();
    // The kind is read after the player has run, so the extra view is set only if the step has
    // left that kind in place.
    if (w.stan.RodzajWykresu == demo::PoleProstokata)
        WidokProstokata();
    else if (w.stan.RodzajWykresu == demo::RzutUkosny)
        ScenaRzutu();
    przedzialek_Click(w);
}

void Pokazy::Rozpocznij(int numer)
{
    KrokDemo = 1;
    NumerDemo = numer;
    o().stan.RodzajWykresu = numer;
    o().stan.KodRodzaju = std::to_string(numer);
}

// The definition lines of the first letter set are the ones the
// demonstrations write.
void Pokazy::PrzywrocLitery()
{
    if (Wcisniety(o().kolumnaPrawa.litery)) o().uslugi.ZmianaLiter();
}

// Undone by Odblokuj, which is called from the ending and, when the menu is still disabled, after
// a failed step.
void Pokazy::Zablokuj()
{
    Plaszczyzna& pl = o().plaszczyzna;
    Pokaz(o().oknoTekstu.przerwa0, true);
    pl.WlaczKlawiszeRownan(false);
    pl.WlaczMenuTrybow(false);
}

void Pokazy::Odblokuj()
{
    Plaszczyzna& pl = o().plaszczyzna;
    pl.WlaczKlawiszeRownan(true);
    pl.WlaczMenuTrybow(true);
    Pokaz(o().oknoTekstu.przerwa0, false);
}

// The y= label as wide as the y name needs, and never narrower than its
// face draws it, the formula box after it.
void Pokazy::UlozEtykieteY(double twipyNaZnak)
{
    PasekWzorow& p = o().pasek;
    if (!p.Text2 || !p.Text3) return;
    UstawNapis(p.Text2, ZmiennaY + "=");
    // With 160 twips per character and the name "y" the label gets 160 * 2 = 320 twips, the second
    // character being "=", or more if its text is drawn wider.
    UstawSzer(p.Text2, std::max(twipyNaZnak * static_cast<double>(ZmiennaY.size() + 1), SzerokoscTekstu(p.Text2)));
    // The label's width must be final before these two lines, which read it back. In a panel of
    // 6000 twips a label of 320 leaves 6000 - 320 - 120 = 5560 for the formula box.
    UstawSzer(p.Text3, Szer(p.Panel3D2) - Szer(p.Text2) - 120);
    UstawLewo(p.Text3, Lewo(p.Text2) + Szer(p.Text2));
}

// --- a step ---------------------------------------------------------------------

void Pokazy::przerwa0_Click()
{
    // After the last step KrokDemo is -1, so this makes it 0, the value for which PokazDemo runs
    // the ending.
    ++KrokDemo;
    if (NumerDemo > 10) PokazDemo();
}

void Pokazy::scrol_Scroll()
{
    // While the thumb is dragged its position runs ahead of the value.
    if (QScrollBar* s = o().oknoTekstu.scrol)
        o().stan.Opoznienie = std::lround(static_cast<double>(s->sliderPosition()) * kOpoznienieNaPunktSuwaka);
}

// Runs one step and returns; between steps the state is held in KrokDemo and NumerDemo. Exceptions
// are stopped here because the calls come from Qt signal handlers, and Qt does not support
// exceptions thrown through its event delivery.
void Pokazy::PokazDemo()
{
    try {
        Prolog();
        if (KrokDemo != 0) {
            StanOknaGlownego& s = o().stan;
            s.PlikLekcji = Sciezka + "teksty\\" + s.PoziomSzkoly + std::to_string(NrLekcji) + ".txt";
            Zaznacz(o().kolumnaPrawa.Check[1], false);
            // False from the branch skips the tail, so a demonstration in the middle of its steps
            // keeps its counter and waits for the next key.
            if (Galaz()) Ogon();
        } else {
            Zakonczenie();
        }
    } catch (const std::exception&) {
        PoAwarii();
    }
}

void Pokazy::Prolog()
{
    OknoWykresow& w = o();
    Plaszczyzna& pl = w.plaszczyzna;
    // The limit on the count ends the loop even if a call leaves the factor unchanged. From 0.25
    // two doublings reach 1, and from 32 the second loop needs five halvings.
    for (int i = 0; i < kMaksKrokowZoomu && SkalaUkladu < 1; ++i)
        pl.cmdzoom_out_Click();
    for (int i = 0; i < kMaksKrokowZoomu && SkalaUkladu > 1; ++i)
        pl.cmdZoom_in_Click();
    Pokaz(w.pasek.text2_bis, false);
    Pokaz(w.pasek.Text3_bis, false);
    if (!pl.UkladR()) pl.uklady_wspolrzedne_Click();
    w.stan.PierwszyWypel = false;
}

// Numbers 34..40 are taken out first, so the test for 33 and below can stay simple. What is
// neither there nor in 53..56, such as 41..52, goes to GalazLogiki.
bool Pokazy::Galaz()
{
    const int n = NumerDemo;
    if (n >= 34 && n <= 40) {
        KrokZbiorow(n);
        // The set demonstrations reach the common tail only after their last step, which is marked
        // by -1.
        return KrokDemo == -1;
    }
    if (n <= 33) return GalazFunkcji(n);
    if (n >= 53 && n <= 56) return GalazRuchu(n);
    return GalazLogiki(n);
}

void Pokazy::Ogon()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    const int n = NumerDemo;
    // Swaps the paired formula boxes back only when Text3 is hidden, but leaves the set mode in
    // either case.
    const auto polaY = [&p] {
        if (!Widoczny(p.Text3)) {
            Pokaz(p.Text3, true);
            Pokaz(p.Text2, true);
            Pokaz(p.text2_bis, false);
            Pokaz(p.Text3_bis, false);
        }
        TrybZbiorow = false;
    };
    // Up to 29 the boxes are restored before the formula is written. For 33 and from 45 on this
    // comes last, and the fill keys are raised as well.
    if (n <= 29) {
        polaY();
        UstawNapis(p.Text3, WzorBiezacy);
        WolnyWzor();
        Fokus(p.Text3);
    } else if (n == 33 || n >= 45) {
        UstawNapis(p.Text3, WzorBiezacy);
        WolnyWzor();
        Fokus(p.Text3);
        polaY();
        Wypel(false, false);
    } else {
        // For 30..32 and 34..44 the formula is written but not applied. The -1 makes the next step
        // key run Zakonczenie, which applies it through WolnyWzor.
        KrokDemo = -1;
        UstawNapis(p.Text3, WzorBiezacy);
    }
}

void Pokazy::Zakonczenie()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    Odblokuj();
    WolnyWzor();
    if (NumerDemo != 42 && NumerDemo != 43 && NumerDemo != 44) {
        w.uslugi.KlawiszFunkcyjny(12, 0);
        // Fokus reports whether the box took the focus; if Text3 cannot, its counterpart gets it.
        if (!Fokus(p.Text3)) Fokus(p.Text3_bis);
        UstawPodpowiedz(p, PoJezyku("Klawisz rys. lub F12 lub Alt + 'x'.", "Key of draw. or F12 or Alt + 'x'."));
        Pokaz(p.Text5, true);
    }
    Wlacz(w.panelDefinicji.info_panel, true);
    // Cleared only after the test above, which still needs the number of the demonstration being
    // ended.
    NumerDemo = demo::Brak;
    w.stan.PierwszyWypel = true;
}

// A step that fails leaves an empty plane with every key enabled.
void Pokazy::PoAwarii()
{
    Pokaz(o().oknoTekstu.przerwa0, false);
    o().plaszczyzna.cmdstart_Click();
    // The lock is lifted only if the first menu is missing or still disabled after the reset.
    if (!o().menus.wybor || !o().menus.wybor->menuAction()->isEnabled()) Odblokuj();
}

// --- steps the branches share ---------------------------------------------------------

// The free-formula key pressed and applied. The formula boxes take the
// place of the point boxes the menu showed: beside them the draw command
// would enter a point instead of the formula.
void Pokazy::WolnyWzor()
{
    PasekWzorow& p = o().pasek;
    Wcisnij(p.fun_dowolna, true);
    wykresy_.funDow();
    for (std::size_t i = 0; i < p.t_row.size(); ++i) {
        Pokaz(p.t0_row[i], false);
        Pokaz(p.t_row[i], false);
    }
}

void Pokazy::Rysuj()
{
    wykresy_.cmdrysujf_Click();
    // The pen colour is read after drawing, so it belongs to the graph just drawn. Without a
    // canvas the earlier colour stays.
    if (o().pic1) KolorBiezacy = o().pic1->KolorPiora();
}

// The definition lines 0..2 and their copies of the definitions mode.
void Pokazy::PiszLinie(const pokazy::Linie& linie, int tryb)
{
    OknoWykresow& w = o();
    for (std::size_t i = 0; i < 3; ++i) {
        UstawNapis(w.panelDefinicji.info_tekst[i], linie[i]);
        w.stan.DefinicjeTekst[tryb][i] = linie[i];
    }
}

// Reverses what choosing an item did, when the key was disabled and the frame hidden.
void Pokazy::PokazDefinicje()
{
    Wlacz(o().panelDefinicji.info_panel, true);
    Pokaz(o().panelDefinicji.Frame6, true);
}

void Pokazy::Tekst(const std::string& tekst)
{
    UstawNapis(o().oknoTekstu.Text1, tekst);
}

// The fill keys: pressed (true) or raised.
void Pokazy::Wypel(bool pierwszy, bool drugi)
{
    Wcisnij(o().pasek.wypel[0], pierwszy);
    Wcisnij(o().pasek.wypel[1], drugi);
}

}  // namespace narvoA
