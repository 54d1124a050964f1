// The tool-bar keys that switch the plane's modes, the option boxes, the
// colour key, and the routines that lock and unlock groups of keys.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/rodzaje.h"
#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "panels/panele.h"
#include "plane/okno_plaszczyzny.h"
#include "panels/kontrolki.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/dialogi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {
constexpr int kLewy = kPrzyciskLewy;
}

// Region keys 3 to 6 are released and locked here, but panclick then sets the lock of keys 2 to 6
// again from UkladStandardowy(), so the final state is decided there.
void Plaszczyzna::pan_MouseDown(int Button)
{
    if (Button != kLewy) return;
    Wcisnij(okno_.kolumnaPrawa.pan, true);
    for (int i = 3; i <= 6; ++i) {
        Wcisnij(okno_.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)], false);
        Wlacz(okno_.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)], false);
    }
    panclick();
}

// The way back from pan_MouseDown: keys 3 to 6 are unlocked and key 3 is pressed as the starting
// region before panclick adjusts the rest.
void Plaszczyzna::panN_MouseDown(int Button)
{
    if (Button != kLewy) return;
    Wcisnij(okno_.kolumnaPrawa.pan, false);
    for (int i = 3; i <= 6; ++i)
        Wlacz(okno_.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)], true);
    Wcisnij(okno_.kolumnaPrawa.rib_pole[3], true);
    panclick();
}

void Plaszczyzna::panclick()
{
    OknoPlaszczyzny& o = okno_;
    // Read once, so that the switches made below cannot change the answer halfway through.
    const bool standardowy = UkladStandardowy();
    Wlacz(o.menus.wybor, standardowy);
    Wlacz(o.menus.wybor2, standardowy);
    for (auto* k : o.pasek.row_klawisz)
        Wlacz(k, standardowy);
    // The modes about to be locked are switched off first; otherwise a parametric, polar or vector
    // mode could stay on behind a disabled key. The segment box takes over from the vector box.
    if (!standardowy) {
        Wcisnij(o.pasek.row_param, false);
        Wcisnij(o.pasek.row_biegun, false);
        Zaznacz(o.narzedzia.check_wektor, false);
        Zaznacz(o.narzedzia.check_odcinek, true);
    }
    Wlacz(o.pasek.row_param, standardowy);
    Wlacz(o.pasek.row_biegun, standardowy);
    Wlacz(o.narzedzia.check_wektor, standardowy);
    Wlacz(o.kolumnaPrawa.cmdmonoton, standardowy);
    Wlacz(o.kolumnaPrawa.cmdwart, standardowy);
    Wlacz(o.kolumnaPrawa.stycz_ny, standardowy);
    Wlacz(o.narzedzia.wektory_pros[0], standardowy);
    Wlacz(o.narzedzia.wektory_row[0], standardowy);
    Wlacz(o.narzedzia.suma_wek, standardowy);
    // Keys 0 and 1 are left out and keep their state.
    for (int i = 2; i <= 6; ++i)
        Wlacz(o.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)], standardowy);
    Wlacz(o.pasek.row_pow, standardowy);
    // A plot kind above Cotangensoida is not kept outside the standard layout. The code text and
    // the numeric kind are reset together so that they stay in step.
    if (!standardowy && Val(o.stan.KodRodzaju) > wykres::Cotangensoida) {
        o.stan.KodRodzaju = "0";
        o.stan.RodzajWykresu = wykres::Wpisany;
    }
    UstawUklad();
    cmdstart_Click();
}

void Plaszczyzna::rib_pole_MouseDown(int Index, int Button)
{
    // The index goes straight into the key array, so anything outside 0 to 6 is turned away along
    // with the other buttons.
    if (Button != kLewy || Index < 0 || Index > 6) return;
    Wcisnij(okno_.kolumnaPrawa.rib_pole[static_cast<std::size_t>(Index)], true);
    RibPole(Index);
}

// The region keys 3..6 stay pressed when their pressed twin is clicked.
void Plaszczyzna::rib_poleN_MouseDown(int Index, int Button)
{
    if (Button != kLewy || Index < 0 || Index > 6) return;
    // Keys 0 to 2 come up on this click: index 1 gives false and index 4 gives true. The key's
    // action runs again in both cases.
    Wcisnij(okno_.kolumnaPrawa.rib_pole[static_cast<std::size_t>(Index)], Index >= 3);
    RibPole(Index);
}

void Plaszczyzna::rib_pole_MouseUp()
{
    // The focus goes back to the canvas so that typing and the canvas keys work again after a
    // click.
    Fokus(okno_.pic1);
}
void Plaszczyzna::InfoLinia_MouseUp()
{
    Fokus(okno_.pic1);
}

void Plaszczyzna::RibPole(int Index)
{
    OknoPlaszczyzny& o = okno_;
    // Keys 3 to 6 exclude one another: pressing 4 releases 3, 5 and 6. Keys 0 to 2 leave the group
    // alone.
    if (Index >= 3)
        for (int i = 3; i <= 6; ++i)
            if (i != Index) Wcisnij(o.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)], false);
    Pokaz(o.pasek.Text5, false);
    rysunek.PoPrzerysowaniu = true;
    // The other keys only leave their pressed state and the PoPrzerysowaniu flag behind; the
    // redraw below belongs to key 0.
    if (Index != 0) return;

    ZerujRuch();
    NrPunktuNaKrzywej = 0;
    if (!OsieWylaczone()) {
        // In Qt setChecked sends no clicked signal, so the box's handler is called by hand to draw
        // the grid.
        if (o.kolumnaPrawa.param[1] && !o.kolumnaPrawa.param[1]->isChecked()) {
            o.kolumnaPrawa.param[1]->setChecked(true);
            param_Click(1);
        }
        if (PanelPrzekWidoczny()) {
            NowyUklad();
            okno_.uslugi.RysujFigurePrzek();
            return;
        }
        Wlacz(o.kolumnaPrawa.Check[3], true);
        Zaznacz(o.kolumnaPrawa.Check[3], true);
        Wlacz(o.boczny.rys_przek, true);
        Zaznacz(o.boczny.rys_przek, true);
        // During an animation the layout is shifted and the animation draws step 0 itself, so the
        // plots are not redrawn here.
        if (AnimacjaWlaczona()) {
            PrzesunUklad(2, -2 * SkalaUkladu, 0);
            okno_.uslugi.AnimacjaKrok(0);
            Wlacz(o.boczny.a_wyw[5], true);
            return;
        }
        if (UkladStandardowy())
            NowyUklad();
        else
            CzyscUklad();
        // A statistical plot skips RysujWykresy but still goes through the full redraw after it.
        if (!WykresStatystyczny()) okno_.uslugi.RysujWykresy();
        okno_.uslugi.PrzerysujWszystko();
        return;
    }

    // This part runs with the axes switched off. The panel's visibility is read once, before the
    // boxes change, and decides both the locking and what is drawn.
    const bool panel = PanelPrzekWidoczny();
    if (panel) Zaznacz(o.boczny.rys_przek, true);
    Zaznacz(o.kolumnaPrawa.Check[3], true);
    Wlacz(o.kolumnaPrawa.Check[3], false);
    if (!panel) Wlacz(o.boczny.rys_przek, false);
    if (Plotno* p = o.pic1) {
        p->Czysc();
        p->UstawBiezace(0, 0);
        // The canvas has just been cleared, so the grid has to be drawn again, provided it is
        // ticked and visible at this scale.
        if (SiatkaZaznaczona() && SiatkaWidoczna(SkalaUkladu, 8)) RysujSiatkeParam(true);
        Fokus(p);
    }
    if (panel) {
        okno_.uslugi.RysujFigurePrzek();
        return;
    }
    if (!UkladR()) uklady_wspolrzedne_Click();
    okno_.uslugi.RysujWykresy();
    okno_.uslugi.PrzerysujWszystko();
    if (!AnimacjaWlaczona()) return;

    const int rodzaj = o.stan.RodzajWykresu;
    // The kind is used as an index into the key array; a kind with no key of its own is skipped.
    if (rodzaj >= wykres::Liniowa && rodzaj < static_cast<int>(o.pasek.klawisz.size()))
        Wcisnij(o.pasek.klawisz[static_cast<std::size_t>(rodzaj)], false);
    cmdstart_Click();
    okno_.uslugi.AnimacjaKrok(0);
    for (auto* pole : o.pasek.danie)
        Pokaz(pole, false);
    // Counting starts at 1, so the first dan stays as it is. The first t_row and t0_row are
    // likewise left to the choice below.
    for (std::size_t i = 1; i < o.pasek.dan.size(); ++i)
        Pokaz(o.pasek.dan[i], false);
    Pokaz(o.pasek.Panel3D1, false);
    for (auto* pole : o.pasek.danie_rp)
        Pokaz(pole, false);
    for (std::size_t i = 1; i <= 2; ++i) {
        Pokaz(o.pasek.t0_row[i], false);
        Pokaz(o.pasek.t_row[i], false);
    }
    bool wszystkie = true;
    for (auto* c : o.kolumnaPrawa.Check)
        wszystkie = wszystkie && Zaznaczony(c);
    // With all the Check boxes ticked there is nothing to type a value into, so the toolbox is
    // closed and a_wyw[5] is locked. If even one is clear, the first pair of fields is shown and
    // gets the focus.
    if (wszystkie) {
        if (Widoczny(o.narzedzia.przybornik)) okno_.uslugi.funkcje_rysowania_Click();
        Wlacz(o.boczny.a_wyw[5], false);
    } else {
        Pokaz(o.pasek.t0_row[0], true);
        Pokaz(o.pasek.t_row[0], true);
        Fokus(o.pasek.t_row[0]);
    }
}

// The grid box's own drawing: the grid over the picture, or the grid in the
// background colour with the axis lines it crossed drawn again.
void Plaszczyzna::RysujSiatkeParam(bool zaznaczona)
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    // Copy mode puts down the colour itself; painting the grid over in the background colour
    // depends on that.
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    p->UstawGruboscPiora(1);
    if (zaznaczona) {
        RysujSiatke(*p, widok, SiatkaLiniami, KolorOsi);
    } else {
        RysujSiatke(*p, widok, SiatkaLiniami, KolorTla);
        if (!OsieWylaczone()) RysujLinieOsi(*p, widok, Opcje());
    }
    // Width 1 was set only for the grid. Adding 0.5 before the cut rounds the stored width, so 2.6
    // gives 3.
    p->UstawGruboscPiora(static_cast<int>(GruboscPiora + 0.5f));
}

void Plaszczyzna::param_Click(int Index)
{
    OknoPlaszczyzny& o = okno_;
    if (Index == 1) {
        // With the axes on, the threshold falls as the range grows: a multiplier of 2 gives 4
        // instead of 8.
        const double prog = OsieWylaczone() ? 8 : 8 / MnoznikZakresu;
        if (SiatkaWidoczna(SkalaUkladu, prog)) {
            // Outside the standard layout the whole layout is cleared again; in it the grid is
            // simply drawn or painted over.
            if (!UkladStandardowy())
                CzyscUklad();
            else
                RysujSiatkeParam(SiatkaZaznaczona());
        }
    } else if (Index == 2) {
        const bool zaznaczony = Zaznaczony(o.kolumnaPrawa.param[2]);
        // Steps, range and multiplier must change together: 400 steps over 8 and 200 over 4 both
        // make 50 steps to a unit of range. UstawUklad comes after them because the layout is set
        // from the new values.
        o.stan.LiczbaKrokow = zaznaczony ? 400 : 200;
        ZakresOsi = zaznaczony ? 8 : 4;
        MnoznikZakresu = zaznaczony ? 2 : 1;
        if (o.kolumnaPrawa.param[2])
            UstawNapis(o.kolumnaPrawa.param[2], UkladR() ? (zaznaczony ? "8" : "4") : (zaznaczony ? "1" : "7"));
        UstawUklad();
        if (PanelPrzekWidoczny()) {
            okno_.uslugi.RysujFigurePrzek();
        } else if (!(NumerDemo == demo::Cykloida && zaznaczony) && !(NumerDemo == demo::Asteroida && !zaznaczony) &&
                   UkladStandardowy()) {
            // No redraw takes place here for the Cykloida demo with the box ticked or for the
            // Asteroida demo with it clear.
            okno_.uslugi.RysujWykresy();
            okno_.uslugi.PrzerysujWszystko();
        }
    } else if (Index == 3) {
        const bool zaznaczony = Zaznaczony(o.kolumnaPrawa.param[3]);
        KolorRysowania = zaznaczony ? KolorWykresu1 : KolorWykresu2;
        // The second colour takes whichever graph colour the first did not, so projections differ
        // from the drawing.
        KolorDrugi = zaznaczony ? KolorWykresu2 : KolorWykresu1;
        UstawKolorNapisu(o.kolumnaPrawa.param[3], KolorRysowania);
        Wlacz(o.kolumnaPrawa.klawisz_kolor, !zaznaczony);
    }
    Fokus(o.pic1);
}

void Plaszczyzna::klawisz_kolor_Click()
{
    const long kolor = WybierzKolor(&okno_.okno);
    // The value -1 stands for no choice and leaves the colours untouched.
    if (kolor != -1) {
        KolorRysowania = static_cast<Kolor>(kolor);
        // A chosen colour fills both roles, unlike the option box, which keeps the two apart.
        KolorDrugi = static_cast<Kolor>(kolor);
        UstawKolorNapisu(okno_.kolumnaPrawa.param[3], static_cast<Kolor>(kolor));
    }
    Fokus(okno_.pic1);
}

// Unlocking enables the whole group whatever state each key had before; a key that must stay
// locked has to be locked again afterwards.
void Plaszczyzna::WlaczKlawiszeRownan(bool wlacz)
{
    OknoPlaszczyzny& o = okno_;
    Wlacz(o.kolumnaPrawa.pole_f, wlacz);
    Wlacz(o.pasek.row_param, wlacz);
    Wlacz(o.pasek.row_biegun, wlacz);
    // These two are found by object name, so renaming the widgets would take them out of the
    // group.
    Wlacz(o.okno.findChild<QWidget*>(QStringLiteral("rownolegle")), wlacz);
    Wlacz(o.okno.findChild<QWidget*>(QStringLiteral("prostopadle")), wlacz);
    for (auto* k : o.pasek.row_klawisz)
        Wlacz(k, wlacz);
    // Kinds 1 to 6 belong to this group and 7 to 10 to WlaczMenuTrybow; key 0 is in neither.
    for (std::size_t i = 1; i <= 6; ++i)
        Wlacz(o.pasek.klawisz[i], wlacz);
    Wlacz(o.kolumnaPrawa.push_przek, wlacz);
    Wlacz(o.kolumnaPrawa.pan, wlacz);
    Wlacz(o.menus.wybor, wlacz);
    Wlacz(o.menus.wybor2, wlacz);
}

void Plaszczyzna::WlaczMenuTrybow(bool wlacz)
{
    OknoPlaszczyzny& o = okno_;
    for (auto* k : o.kolumnaPrawa.rib_pole)
        Wlacz(k, wlacz);
    Wlacz(o.kolumnaPrawa.rezerwa, wlacz);
    Wlacz(o.pasek.otoczenie, wlacz);
    for (std::size_t i = 7; i <= 10; ++i)
        Wlacz(o.pasek.klawisz[i], wlacz);
    Wlacz(o.menus.teksty, wlacz);
    Wlacz(o.menus.cwiczenia, wlacz);
    Wlacz(o.menus.zbiory, wlacz);
    Wlacz(o.menus.parametry, wlacz);
    Wlacz(o.narzedzia.wektory_pros[0], wlacz);
    Wlacz(o.narzedzia.wektory_row[0], wlacz);
    Wlacz(o.narzedzia.suma_wek, wlacz);
}

}  // namespace narvoA
