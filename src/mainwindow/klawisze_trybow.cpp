// The tool-bar keys that switch the plane's modes, the option boxes, the
// colour key, and the routines that lock and unlock groups of keys.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "graphs/wykresy.h"
#include "mainwindow/frmuklad.h"
#include "mainwindow/kontrolki.h"
#include "mainwindow/plaszczyzna.h"
#include "mainwindow/uslugi.h"
#include "platform/dialogi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {
constexpr int kLewy = kPrzyciskLewy;
}

// Disabling keys 3..6 here is not final: panclick sets the enabled state of keys 2..6 again from
// UkladStandardowy(). What lasts from this loop is that none of the four stays pressed.
void Plaszczyzna::pan_MouseDown(int Button)
{
    if (Button != kLewy) return;
    Wcisnij(okno_.pan, true);
    for (int i = 3; i <= 6; ++i) {
        Wcisnij(okno_.rib_pole[static_cast<std::size_t>(i)], false);
        Wlacz(okno_.rib_pole[static_cast<std::size_t>(i)], false);
    }
    panclick();
}

void Plaszczyzna::panN_MouseDown(int Button)
{
    if (Button != kLewy) return;
    // The way back from pan_MouseDown: key 3 is pressed before panclick redraws, because that
    // method had released the four region keys and one of them has to be chosen.
    Wcisnij(okno_.pan, false);
    for (int i = 3; i <= 6; ++i) Wlacz(okno_.rib_pole[static_cast<std::size_t>(i)], true);
    Wcisnij(okno_.rib_pole[3], true);
    panclick();
}

// One answer of UkladStandardowy() decides which keys can be used, and it is read once so that the
// whole group agrees. The layout is set up by UstawUklad() before cmdstart_Click() starts the
// drawing on it.
void Plaszczyzna::panclick()
{
    frmuklad& o = okno_;
    const bool standardowy = UkladStandardowy();
    Wlacz(o.wybor, standardowy);
    Wlacz(o.wybor2, standardowy);
    for (auto* k : o.row_klawisz) Wlacz(k, standardowy);
    // Keys that are about to be greyed are released first, so no mode stays switched on behind a
    // key the user can't reach. The segment box takes over from the vector box.
    if (!standardowy) {
        Wcisnij(o.row_param, false);
        Wcisnij(o.row_biegun, false);
        Zaznacz(o.check_wektor, false);
        Zaznacz(o.check_odcinek, true);
    }
    Wlacz(o.row_param, standardowy);
    Wlacz(o.row_biegun, standardowy);
    Wlacz(o.check_wektor, standardowy);
    Wlacz(o.cmdmonoton, standardowy);
    Wlacz(o.cmdwart, standardowy);
    Wlacz(o.stycz_ny, standardowy);
    Wlacz(o.wektory_pros[0], standardowy);
    Wlacz(o.wektory_row[0], standardowy);
    Wlacz(o.suma_wek, standardowy);
    for (int i = 2; i <= 6; ++i) Wlacz(o.rib_pole[static_cast<std::size_t>(i)], standardowy);
    Wlacz(o.row_pow, standardowy);
    // The code is kept as text, so Val turns it into a number first: "12" is above 10 and falls
    // back to kind 0, "10" stays. The text and the number are reset together to keep them in step.
    if (!standardowy && Val(o.stan.KodRodzaju) > 10) {
        o.stan.KodRodzaju = "0";
        o.stan.RodzajWykresu = 0;
    }
    UstawUklad();
    cmdstart_Click();
}

void Plaszczyzna::rib_pole_MouseDown(int Index, int Button)
{
    // The range is tested before the cast to std::size_t, which would turn a negative index into a
    // huge one.
    if (Button != kLewy || Index < 0 || Index > 6) return;
    Wcisnij(okno_.rib_pole[static_cast<std::size_t>(Index)], true);
    RibPole(Index);
}

// The region keys 3..6 stay pressed when their pressed twin is clicked.
void Plaszczyzna::rib_poleN_MouseDown(int Index, int Button)
{
    if (Button != kLewy || Index < 0 || Index > 6) return;
    // Keys 0..2 are switches, so a click on the pressed twin releases them: index 1 passes false,
    // index 4 passes true.
    Wcisnij(okno_.rib_pole[static_cast<std::size_t>(Index)], Index >= 3);
    RibPole(Index);
}

void Plaszczyzna::rib_pole_MouseUp() { Fokus(okno_.pic1); }
void Plaszczyzna::InfoLinia_MouseUp() { Fokus(okno_.pic1); }

// Keys 3..6 exclude each other, and for keys 1..6 the work ends with hiding Text5 and setting
// PoPrzerysowaniu. Key 0 goes on to redraw the plane, by one path with the axes on and another
// with them off. The caller must have set the key's pressed state beforehand.
void Plaszczyzna::RibPole(int Index)
{
    frmuklad& o = okno_;
    if (Index >= 3)
        for (int i = 3; i <= 6; ++i)
            if (i != Index) Wcisnij(o.rib_pole[static_cast<std::size_t>(i)], false);
    Pokaz(o.Text5, false);
    PoPrzerysowaniu = true;
    if (Index != 0) return;

    ZerujRuch();
    NrPunktuNaKrzywej = 0;
    if (!OsieWylaczone()) {
        // In Qt setChecked() does not emit clicked(), so the handler of the grid box is called by
        // hand.
        if (o.param[1] && !o.param[1]->isChecked()) {
            o.param[1]->setChecked(true);
            param_Click(1);
        }
        if (PanelPrzekWidoczny()) {
            NowyUklad();
            RysujFigurePrzek();
            return;
        }
        // The axes-off path below leaves these two boxes greyed, so here they are enabled again as
        // well as checked.
        Wlacz(o.Check[3], true);
        Zaznacz(o.Check[3], true);
        Wlacz(o.rys_przek, true);
        Zaznacz(o.rys_przek, true);
        if (AnimacjaWlaczona()) {
            PrzesunUklad(2, -2 * SkalaUkladu, 0);
            AnimacjaKrok(0);
            Wlacz(o.a_wyw[5], true);
            return;
        }
        if (UkladStandardowy())
            NowyUklad();
        else
            CzyscUklad();
        // RysujWykresy is left out for a statistical chart; PrzerysujWszystko runs in both cases.
        if (!WykresStatystyczny()) okno_.wykresy().RysujWykresy();
        PrzerysujWszystko();
        return;
    }

    // The panel's visibility is read once, as it decides three later steps: whether rys_przek is
    // checked, whether it is greyed, and which picture is drawn.
    const bool panel = PanelPrzekWidoczny();
    if (panel) Zaznacz(o.rys_przek, true);
    Zaznacz(o.Check[3], true);
    Wlacz(o.Check[3], false);
    if (!panel) Wlacz(o.rys_przek, false);
    if (Plotno* p = o.pic1) {
        p->Czysc();
        p->UstawBiezace(0, 0);
        // The grid comes back only if its box is checked and the scale passes the threshold of 8.
        if (SiatkaZaznaczona() && SiatkaWidoczna(SkalaUkladu, 8)) RysujSiatkeParam(true);
        Fokus(p);
    }
    if (panel) {
        RysujFigurePrzek();
        return;
    }
    if (!UkladR()) uklady_wspolrzedne_Click();
    okno_.wykresy().RysujWykresy();
    PrzerysujWszystko();
    if (!AnimacjaWlaczona()) return;

    // Kind 0 and kinds past the end of the array have no key to release, so the index is tested on
    // both sides.
    const int rodzaj = o.stan.RodzajWykresu;
    if (rodzaj >= 1 && rodzaj < static_cast<int>(o.klawisz.size()))
        Wcisnij(o.klawisz[static_cast<std::size_t>(rodzaj)], false);
    cmdstart_Click();
    AnimacjaKrok(0);
    for (auto* pole : o.danie) Pokaz(pole, false);
    // The loop starts at 1, so dan[0] keeps its visibility.
    for (std::size_t i = 1; i < o.dan.size(); ++i) Pokaz(o.dan[i], false);
    Pokaz(o.Panel3D1, false);
    for (auto* pole : o.danie_rp) Pokaz(pole, false);
    for (std::size_t i = 1; i <= 2; ++i) {
        Pokaz(o.t0_row[i], false);
        Pokaz(o.t_row[i], false);
    }
    // Starts as true and is lowered by the first unchecked box; the result chooses between greying
    // a_wyw[5] and offering the first pair of row fields for input.
    bool wszystkie = true;
    for (auto* c : o.Check) wszystkie = wszystkie && Zaznaczony(c);
    if (wszystkie) {
        if (Widoczny(o.przybornik)) funkcje_rysowania_Click();
        Wlacz(o.a_wyw[5], false);
    } else {
        Pokaz(o.t0_row[0], true);
        Pokaz(o.t_row[0], true);
        Fokus(o.t_row[0]);
    }
}

// The grid box's own drawing: the grid over the picture, or the grid in the
// background colour with the axis lines it crossed drawn again.
void Plaszczyzna::RysujSiatkeParam(bool zaznaczona)
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    p->UstawGruboscPiora(1);
    if (zaznaczona) {
        RysujSiatke(*p, widok, SiatkaLiniami, KolorOsi);
    } else {
        RysujSiatke(*p, widok, SiatkaLiniami, KolorTla);
        if (!OsieWylaczone()) RysujLinieOsi(*p, widok, Opcje());
    }
    // The grid was drawn with a pen of width 1, so the user's width is put back, rounded to the
    // nearest whole number: 1.4 gives 1 and 1.5 gives 2. The copy mode set above stays.
    p->UstawGruboscPiora(static_cast<int>(GruboscPiora + 0.5f));
}

// Box 1 draws or wipes the grid, box 2 changes the axis range and box 3 swaps the two drawing
// colours. Another index just moves the focus to the picture.
void Plaszczyzna::param_Click(int Index)
{
    frmuklad& o = okno_;
    if (Index == 1) {
        // With the axes on, the threshold falls as the range grows: a factor of 2 lowers it from 8
        // to 4.
        const double prog = OsieWylaczone() ? 8 : 8 / MnoznikZakresu;
        if (SiatkaWidoczna(SkalaUkladu, prog)) {
            if (!UkladStandardowy())
                CzyscUklad();
            else
                RysujSiatkeParam(SiatkaZaznaczona());
        }
    } else if (Index == 2) {
        // The three values change together: 200 steps for a range of 4 or 400 for 8, which is 50
        // steps per unit of range both ways. Changing one alone would alter how densely the curves
        // are sampled.
        const bool zaznaczony = Zaznaczony(o.param[2]);
        o.stan.LiczbaKrokow = zaznaczony ? 400 : 200;
        ZakresOsi = zaznaczony ? 8 : 4;
        MnoznikZakresu = zaznaczony ? 2 : 1;
        if (o.param[2]) UstawNapis(o.param[2], UkladR() ? (zaznaczony ? "8" : "4") : (zaznaczony ? "1" : "7"));
        UstawUklad();
        if (PanelPrzekWidoczny()) {
            // Demo 54 with the box checked and demo 55 with it cleared skip the redraw here, as
            // does a layout that is not the standard one.
            RysujFigurePrzek();
        } else if (!(NumerDemo == 54 && zaznaczony) && !(NumerDemo == 55 && !zaznaczony) &&
                   UkladStandardowy()) {
            okno_.wykresy().RysujWykresy();
            PrzerysujWszystko();
        }
    } else if (Index == 3) {
        const bool zaznaczony = Zaznaczony(o.param[3]);
        KolorRysowania = zaznaczony ? KolorWykresu1 : KolorWykresu2;
        KolorDrugi = zaznaczony ? KolorWykresu2 : KolorWykresu1;
        UstawKolorNapisu(o.param[3], KolorRysowania);
        // The colour key works only while the box is cleared.
        Wlacz(o.klawisz_kolor, !zaznaczony);
    }
    Fokus(o.pic1);
}

void Plaszczyzna::klawisz_kolor_Click()
{
    const long kolor = WybierzKolor(&okno_);
    // A result of -1 means no colour was chosen and both colours stay. Otherwise both take the
    // same colour, until box 3 sets them from the KolorWykresu pair again.
    if (kolor != -1) {
        KolorRysowania = static_cast<Kolor>(kolor);
        KolorDrugi = static_cast<Kolor>(kolor);
        UstawKolorNapisu(okno_.param[3], static_cast<Kolor>(kolor));
    }
    Fokus(okno_.pic1);
}

void Plaszczyzna::WlaczKlawiszeRownan(bool wlacz)
{
    frmuklad& o = okno_;
    Wlacz(o.pole_f, wlacz);
    Wlacz(o.row_param, wlacz);
    Wlacz(o.row_biegun, wlacz);
    // These two widgets are found by object name at each call, so renaming them elsewhere would
    // take them out of the lock: findChild returns null for an unknown name.
    Wlacz(o.findChild<QWidget*>(QStringLiteral("rownolegle")), wlacz);
    Wlacz(o.findChild<QWidget*>(QStringLiteral("prostopadle")), wlacz);
    for (auto* k : o.row_klawisz) Wlacz(k, wlacz);
    for (std::size_t i = 1; i <= 6; ++i) Wlacz(o.klawisz[i], wlacz);
    Wlacz(o.push_przek, wlacz);
    Wlacz(o.pan, wlacz);
    Wlacz(o.wybor, wlacz);
    Wlacz(o.wybor2, wlacz);
}

// Takes klawisz 7..10, while WlaczKlawiszeRownan takes 1..6. The region keys are set here without
// asking UkladStandardowy(), so whichever of this method and panclick ran last decides their
// state.
void Plaszczyzna::WlaczMenuTrybow(bool wlacz)
{
    frmuklad& o = okno_;
    for (auto* k : o.rib_pole) Wlacz(k, wlacz);
    Wlacz(o.rezerwa, wlacz);
    Wlacz(o.otoczenie, wlacz);
    for (std::size_t i = 7; i <= 10; ++i) Wlacz(o.klawisz[i], wlacz);
    Wlacz(o.teksty, wlacz);
    Wlacz(o.cwiczenia, wlacz);
    Wlacz(o.zbiory, wlacz);
    Wlacz(o.parametry, wlacz);
    Wlacz(o.wektory_pros[0], wlacz);
    Wlacz(o.wektory_row[0], wlacz);
    Wlacz(o.suma_wek, wlacz);
}

}  // namespace narvoA
