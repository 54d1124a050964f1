/*
 * Connects the plotting controls to their handlers and switches the formula panel between the
 * typed-formula boxes and the point boxes. The object works on its own copy of the window's view,
 * and the four curve objects are built from that same copy. A press of the free-formula key first
 * sets the key pictures, and funDow or funDowN then lays the boxes out from that picture state.
 * Enter in the y= or W= box sets TrybZbiorow, which tells the definition stages whether sets are
 * being entered, and then runs the draw command.
 */
#include "graphs/wykresy.h"

#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "analysis/analiza.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "graphs/dziedzina_pola.h"
#include "platform/czcionki.h"
#include "platform/filtr_pola.h"
#include "graphs/klawiatura.h"
#include "graphs/klawisze_wzoru.h"
#include "graphs/panele_krzywych.h"
#include "graphs/punkty_tabeli.h"
#include "graphs/tabela_wektorow.h"
#include "graphs/krzywa_biegunowa.h"
#include "graphs/krzywa_parametryczna.h"
#include "graphs/prosta_przez_punkt.h"
#include "engine/zmienne.h"
#include "common/narvoA.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykres_statystyczny.h"
#include "graphs/wykres_uniwersalny.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The definition line whose text begins with the typed formula.
void SzukajLiniiDefinicji(OknoWykresow& o)
{
    const std::string wzor = Trim(Napis(o.pasek.Text3));
    for (int i = 0; i <= 2; ++i) {
        if (!o.panelDefinicji.info_tekst[i]) continue;
        // Only as many characters as were typed are compared, so a typed "f(x)" finds a line
        // "f(x)=2x". The lowest matching index wins, and with no match NrLiniiDefinicji keeps its
        // former value.
        if (Left(Napis(o.panelDefinicji.info_tekst[i]), static_cast<int>(wzor.size())) == wzor) {
            o.wykres->NrLiniiDefinicji = i;
            return;
        }
    }
}

}  // namespace

Wykresy::Wykresy(const OknoWykresow& okno)
    : okno_(okno),
      parametryczna_(std::make_unique<KrzywaParametryczna>(okno_)),
      biegunowa_(std::make_unique<KrzywaBiegunowa>(okno_)),
      uniwersalny_(std::make_unique<WykresUniwersalny>(okno_)),
      statystyczny_(std::make_unique<WykresStatystyczny>(okno_))
{
    // These pointers go into this object's copy of the view and leave the caller's alone. Code
    // that reaches the plot state through o.wykres therefore changes the public member wykres. The
    // constructors of the curve objects have already run by this point.
    okno_.wykresy = this;
    okno_.kontekst = &kontekst_;
    okno_.wykres = &wykres;
}

// The kinds of curve with objects of their own.
void Wykresy::RysujKrzywaParametryczna(double krok)
{
    parametryczna_->Rysuj(krok);
}
void Wykresy::RysujKrzywaBiegunowa(double krok)
{
    biegunowa_->Rysuj(krok);
}
void Wykresy::RysujUniwersalny()
{
    uniwersalny_->Rysuj(0);
}
void Wykresy::RysujWykresStatystyczny()
{
    statystyczny_->Rysuj(0);
}
Wykresy::~Wykresy() = default;

// The direct connections name kontekst_ as their context object, so Qt drops them when it is
// destroyed and no lambda is called on a dead object.
void Wykresy::PolaczZdarzenia()
{
    OknoWykresow& o = okno_;
    if (o.kolumnaPrawa.cmdrysujf)
        QObject::connect(o.kolumnaPrawa.cmdrysujf, &Przycisk::Click, &kontekst_, [this] { cmdrysujf_Click(); });
    // The stored pointer also marks the filter as installed, so a second call does not add another
    // one that would handle each key twice. The same holds for filtrW_ below.
    if (o.pasek.Text3 && !filtrY_)
        filtrY_ = new FiltrPolaWzoru(
            &kontekst_, o.pasek.Text3, [this](int& k) { Text3_KeyPress(k); }, [this] { Text3_GotFocus(); }, nullptr);
    if (o.pasek.Text3_bis && !filtrW_)
        filtrW_ = new FiltrPolaWzoru(
            &kontekst_, o.pasek.Text3_bis, [this](int& k) { Text3_bis_KeyPress(k); }, nullptr,
            [this] { Text3_bis_LostFocus(); });
    // The captured o refers to the member okno_ and not to a local object, so it stays valid after
    // this method returns.
    if (o.menus.mnu_parametry_wzor)
        QObject::connect(o.menus.mnu_parametry_wzor, &QAction::triggered, &kontekst_,
                         [&o] { o.analiza.mnu_parametry_wzor_Click(); });
    if (o.pasek.fun_dowolna)
        o.pasek.fun_dowolna->UstawAkcje([this](bool wcisniety) {
            // The action runs after the images were swapped.
            wcisniety ? fun_dowolna_MouseDown(1) : Fun_dowolnaN_MouseDown(1);
        });
    PolaczKlawiature(o);
    PolaczPolaDziedziny(o);
    PolaczAnimacje();
    PolaczPaneleKrzywych(o);
    definicje_.PolaczZdarzenia();
    PolaczTabelePunktow(o);
    PolaczTabeleWektorow(o);
    PolaczPolaWpisu();
}

void Wykresy::DziedzinaZWidoku()
{
    // The namespace must be written out: inside the class the bare name finds this method, which
    // takes no argument.
    narvoA::DziedzinaZWidoku(okno_);
}
void Wykresy::OpiszPolaPunktu()
{
    narvoA::OpiszPolaPunktu(okno_);
}

// --- the entry panel --------------------------------------------------------

void Wykresy::fun_dowolna_MouseDown(int Button)
{
    if (Button != 1) return;
    OknoWykresow& o = okno_;
    // The key has to be down before funDow runs, because UlozPanelWzoru chooses its layout by
    // reading this key's state. The other keys are raised so that no family stays pressed beside
    // the free formula.
    Wcisnij(o.pasek.fun_dowolna, true);
    for (KlawiszObrazkowy* k : o.pasek.row_klawisz)
        Wcisnij(k, false);
    for (int i = 1; i <= 10; ++i)
        Wcisnij(o.pasek.klawisz[i], false);
    Wcisnij(o.pasek.otoczenie, false);
    funDow();
    if (o.menus.teksty) UstawNapis(o.menus.teksty, "Tekst");
    if (o.oknoTekstu.Text1) o.oknoTekstu.Text1->clear();
}

void Wykresy::Fun_dowolnaN_MouseDown(int Button)
{
    if (Button != 1) return;
    OknoWykresow& o = okno_;
    // Raised before funDowN for the same reason: the layout step reads the key, not an argument.
    Wcisnij(o.pasek.fun_dowolna, false);
    funDowN();
    if (o.menus.teksty) UstawNapis(o.menus.teksty, "Tekst");
    if (o.oknoTekstu.Text1) o.oknoTekstu.Text1->clear();
}

namespace {

// The formula panel after funDow or funDowN: with the free-formula key down,
// the typed-formula boxes in place of the template's; up, the point boxes.
// Beside the y= box the point boxes would take the draw command for a point
// to enter, whichever mode showed them last; the toolbox alone keeps them
// for its points and vectors.
void UlozPanelWzoru(OknoWykresow& o, bool zFunDow)
{
    if (Wcisniety(o.pasek.fun_dowolna)) {
        // The toolbox test is part of the loop condition, so with the toolbox visible the loop
        // ends at once and the point boxes stay as they are.
        for (int i = 0; i <= 2 && !Widoczny(o.narzedzia.przybornik); ++i) {
            Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], false);
            Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], false);
        }
        Pokaz(o.oknoTekstu.scrol2, true);
        for (QLineEdit* p : o.pasek.danie)
            Pokaz(p, false);
        for (int i = 1; i <= 4; ++i)
            Pokaz(o.pasek.dan[i], false);
        Pokaz(o.pasek.Panel3D1, false);
        Pokaz(o.pasek.Text2, true);
        Pokaz(o.pasek.Text3, true);
        Fokus(o.pasek.Text3);
        Pokaz(o.pasek.text2_bis, false);
        Pokaz(o.pasek.Text3_bis, false);
        // Must come before NrWzorca is zeroed below, since the number selects the template to
        // hide. The range test keeps 0 and other values out of the array index.
        if (o.wykres->NrWzorca >= 1 && o.wykres->NrWzorca <= 16) Pokaz(o.pasek.dania[o.wykres->NrWzorca], false);
        o.stan.RodzajWykresu = wykres::Wpisany;
        o.stan.KodRodzaju = "0";
        o.wykres->NrWzorca = 0;
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{o.pasek.text2_bis, o.pasek.Text3_bis, o.oknoTekstu.scrol2,
                                                      o.pasek.Text2, o.pasek.Text3, o.pasek.pan_ot})
        Pokaz(w, false);
    for (int i = 0; i <= 1; ++i) {
        Pokaz(o.pasek.t0_row[i], true);
        Pokaz(o.pasek.t_row[i], true);
    }
    OpiszPolaPunktu(o);
    // The vector mark is set only when a graph exists and the pan key is up. zFunDow matters only
    // here: a call from funDowN also needs the funkcje_rysowania item unmarked. The current
    // formula is stored as WzorFunkcji unless a second graph is in progress.
    if (IndeksWykresu >= 0 && !Wcisniety(o.kolumnaPrawa.pan) && (zFunDow || !Zaznaczony(o.menus.funkcje_rysowania))) {
        Zaznacz(o.narzedzia.check_wektor, true);
        if (!DrugiWykres) o.wykres->WzorFunkcji = WzorBiezacy;
        Fokus(o.pasek.t_row[0]);
    }
}

}  // namespace

void Wykresy::funDow()
{
    OknoWykresow& o = okno_;
    // Leaving the curve mode comes first so that UlozPanelWzoru decides last which boxes show. At
    // most one of the two modes is left per call, the parametric one being tested first.
    if (Wcisniety(o.pasek.row_param))
        rowparN(o);
    else if (Wcisniety(o.pasek.row_biegun))
        row_biegunN_MouseDown(o, 1);
    UlozPanelWzoru(o, true);
}

void Wykresy::funDowN()
{
    OknoWykresow& o = okno_;
    if (o.pasek.PanelTekst) o.pasek.PanelTekst->clear();
    Pokaz(o.oknoTekstu.scrol, false);
    Pokaz(o.pasek.InfoLiniowa, false);
    // All three rows are hidden here, and UlozPanelWzoru at the end shows the first two again, so
    // that call has to stay after this loop.
    for (int i = 0; i <= 2; ++i) {
        Pokaz(o.pasek.t0_row[i], false);
        Pokaz(o.pasek.t_row[i], false);
        Pokaz(o.pasek.danie_rp[i], false);
    }
    for (QLineEdit* p : o.pasek.td_rowd)
        Pokaz(p, false);
    Pokaz(o.pasek.td_rowdd, false);
    Pokaz(o.pasek.Text4, false);
    wykres.LiniowaOgolna = false;
    wykres.KwadratowaOgolna = false;
    UlozPanelWzoru(o, false);
}

// --- the formula boxes ----------------------------------------------------------

void Wykresy::Text3_KeyPress(int& KeyAscii)
{
    // The key map runs before the Enter test, and any key typed here, Enter included, ends the set
    // mode.
    KlawiszPolaY(KeyAscii, CzcionkaWzorow == "Gothic");
    TrybZbiorow = false;
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    if (Napis(okno_.pasek.Text3).empty()) return;
    // The matching definition line is looked up before drawing, because DefinicjeIZlozenie hands
    // NrLiniiDefinicji on to the translation.
    SzukajLiniiDefinicji(okno_);
    cmdrysujf_Click();
}

void Wykresy::Text3_bis_KeyPress(int& KeyAscii)
{
    // Enter is dealt with before the key map, so KlawiszPolaW does not receive it. In an empty box
    // it is swallowed and nothing is drawn, but the set mode is still switched on.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        TrybZbiorow = true;
        const std::string tekst = Napis(okno_.pasek.Text3_bis);
        if (tekst.empty()) return;
        if (tekst == "Z=Z") UstawNapis(okno_.pasek.Text3_bis, "Z");
        cmdrysujf_Click();
        return;
    }
    KlawiszPolaW(KeyAscii);
    TrybZbiorow = true;
}

void Wykresy::Text3_GotFocus()
{
    KodFokusuWzoru = 3;
}

void Wykresy::Text3_bis_LostFocus()
{
    // The W= box keeps a set named by its first letter: A=Z becomes A.
    OknoWykresow& o = okno_;
    if (!o.pasek.Text3_bis) return;
    std::string tekst = Napis(o.pasek.Text3_bis);
    // The doubled set signs are removed only when the box uses a typeface other than
    // CzcionkaWzorow; the tests below then work on the shortened text.
    if (TwarzCzcionki(o.pasek.Text3_bis->font()) != QString::fromStdString(CzcionkaWzorow)) {
        UsunPodwojneZnakiZbiorow(tekst);
        UstawNapis(o.pasek.Text3_bis, tekst);
    }
    if (tekst.empty()) return;
    const char ostatni = tekst.back();
    // A final Z is cut each time, a final N only while ZbiorUciety is still false. The flag is set
    // even if the text has no equals sign.
    if (ostatni == 'Z' || (ostatni == 'N' && !wykres.ZbiorUciety)) {
        wykres.ZbiorUciety = true;
        const int rowny = InStr(tekst, "=");
        // Positions count from 1: in "A=N" the sign is at 2, so one character is kept. A result of
        // 0 (no sign) or 1 (nothing before it) leaves the text alone.
        if (rowny >= 2) UstawNapis(o.pasek.Text3_bis, Left(tekst, rowny - 1));
    }
}

void Wykresy::Text2_Click()
{
    OknoWykresow& o = okno_;
    if (!o.pasek.Text2 || !o.pasek.Text3) return;
    QPalette p = o.pasek.Text2->palette();
    // The label is hidden by painting its text in the background colour, so the box stays in place
    // and can be clicked again. The palette itself holds the on or off state, and the visible
    // colour is taken back from Text3.
    if (p.color(QPalette::Text) == p.color(QPalette::Base)) {
        p.setColor(QPalette::Text, o.pasek.Text3->palette().color(QPalette::Text));
        o.stan.EtykietaYWidoczna = true;
    } else {
        p.setColor(QPalette::Text, p.color(QPalette::Base));
        o.stan.EtykietaYWidoczna = false;
    }
    o.pasek.Text2->setPalette(p);
    Fokus(o.pic1);
}

}  // namespace narvoA
