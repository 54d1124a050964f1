// The school level: which lessons the exercises menu offers, which keys are
// usable, whether the plane shows R or R+, and which lesson texts are read.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>

#include "mainwindow/frmuklad.h"
#include "mainwindow/plik_parametrow.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

namespace {

// The values double as indexes into menus.liceum_podsta, so their order must match the order of
// the menu items.
enum Poziom { Liceum, Gimnaz, Podsta };

// What a level shows or enables: the levels at which the item is on.
struct Na {
    bool liceum, gimnaz, podsta;
    // A value other than 0 or 1 counts as Podsta, even -1, so callers must rule out "no level"
    // first. For example kBezMlodszych.Przy(2) is false and kPodstawowe.Przy(2) is true.
    bool Przy(int poziom) const { return poziom == Liceum ? liceum : poziom == Gimnaz ? gimnaz : podsta; }
};
constexpr Na kWszystkie{true, true, true};
constexpr Na kLiceum{true, false, false};
constexpr Na kBezMlodszych{true, true, false};
constexpr Na kPodstawowe{false, true, true};

void Pokaz(QAction* a, bool widoczny)
{
    a->setVisible(widoczny);
}
void Pokaz(QMenu* m, bool widoczny)
{
    // A QMenu's own visibility is that of its popup; its entry in the parent menu is shown or
    // hidden through menuAction().
    m->menuAction()->setVisible(widoczny);
}

void PodniesKlawiszeFunkcji(frmuklad& f)
{
    for (KlawiszObrazkowy* k : f.pasek.row_klawisz)
        k->Podnies();
    for (int i = 1; i <= 10; ++i)
        f.pasek.klawisz[i]->Podnies();
}

}  // namespace

// Makes Index the only ticked level, applies it and then saves it. The ticks must be set before
// zmiany_liceum_podsta(), which takes no argument and finds the level from them.
void frmuklad::liceum_podsta_Click(int Index)
{
    odwzorowania.Framep->hide();
    menus.funkcje_wprowadzenie->setChecked(false);
    for (QAction* a : menus.liceum_podsta)
        a->setChecked(false);
    PoziomSzkoly = PrefiksPoziomu(Index);
    menus.liceum_podsta[Index]->setChecked(true);
    zmiany_liceum_podsta();
    PlikParametrow::ZapiszPoziomSzkoly(Index);
}

// Leaves statistics and goes back to the typed formula before changing the controls, then raises
// the keys that could still be pressed from the earlier level.
void frmuklad::zmiany_liceum_podsta()
{
    // isHidden() tells whether the panel itself was hidden, so the test also holds while the main
    // window is not yet on screen, where isVisible() would be false.
    if (!boczny.statyk_panel->isHidden()) statyk_koniec_Click();
    if (!pasek.fun_dowolna->JestWcisniety()) {
        pasek.fun_dowolna->Wcisnij();
        PodniesKlawiszeFunkcji(*this);
        pasek.otoczenie->Podnies();
        funDow();
    }

    // Stays -1 when no item is ticked: ZastosujPoziom is then skipped and neither test of the
    // coordinate layout below can succeed.
    int poziom = -1;
    for (int i = 0; i < 3; ++i)
        if (menus.liceum_podsta[i]->isChecked()) poziom = i;
    if (poziom >= 0) {
        // Done before ZastosujPoziom hides the item at these levels, since a tick left on it would
        // be out of the user's reach.
        if (poziom != Liceum && menus.animacja->isChecked()) animacja_Click();
        ZastosujPoziom(poziom);
    }

    const std::string uklad = Napis(menus.uklady_wspolrzedne);
    // back() on an empty string is undefined, so an empty caption gives a space, which matches
    // neither test. With a caption ending in "R+", Podsta triggers the click and the other two
    // levels do not.
    const char koniec = uklad.empty() ? ' ' : uklad.back();
    if ((poziom == Liceum || poziom == Gimnaz) && koniec == 'R')
        uklady_wspolrzedne_Click();
    else if (poziom == Podsta && koniec == '+')
        uklady_wspolrzedne_Click();

    // The earlier call runs only when fun_dowolna was not pressed; this one covers the other case
    // too.
    PodniesKlawiszeFunkcji(*this);
    kolumnaPrawa.push_przek->Podnies();
    kolumnaPrawa.pan->Podnies();
    // The key is read afresh because ZastosujPoziom may have called ZmianaLiter() already. It does
    // not do so for Podsta, which relies on this line.
    if (kolumnaPrawa.litery->JestWcisniety()) ZmianaLiter();
    if (kolumnaPrawa.rezerwa->JestWcisniety()) {
        kolumnaPrawa.rezerwa->Podnies();
        rezerwaclick(false);
    }
    funDowN();
}

// The level's menus, buttons and keys; "not changed" items are left alone.
void frmuklad::ZastosujPoziom(int poziom)
{
    Pokaz(menus.funkcje_wprowadzenie, kBezMlodszych.Przy(poziom));
    Pokaz(menus.wybor, kLiceum.Przy(poziom));
    Pokaz(menus.wybor2, kLiceum.Przy(poziom));
    for (QAction* a : {menus.animacja, menus.kat_pi12, menus.kat_pi6, menus.an, menus.rozw_rownan, menus.pierwiastki,
                       menus.przesun_wsp, menus.rekurencja, menus.zapispol, menus.zima, menus.dzial_na_zbiorach})
        Pokaz(a, kLiceum.Przy(poziom));
    for (QAction* a : {menus.liczbapi, menus.meta, menus.gauss})
        Pokaz(a, kBezMlodszych.Przy(poziom));
    for (QAction* a : {menus.losowanie, menus.labirynt})
        Pokaz(a, kWszystkie.Przy(poziom));
    for (QAction* a : {menus.przyblizenia, menus.liczby_pierwsze, menus.Rozklady, menus.tw_pitagorasa, menus.ulameczki,
                       menus.calkowite, menus.uklady_liczenia, menus.wlasnosci_dzialan})
        Pokaz(a, kPodstawowe.Przy(poziom));
    // The next two items each belong to a single level, so a plain comparison replaces a table of
    // levels.
    Pokaz(menus.dlugosc_okregu, poziom == Gimnaz);
    Pokaz(menus.TabMnoz, poziom == Podsta);

    pasek.wymie->setVisible(kPodstawowe.Przy(poziom));
    kolumnaPrawa.klawisz_kolor->setVisible(true);
    // These buttons are only ever enabled here: at Podsta they keep the state they had.
    if (poziom != Podsta) {
        for (Przycisk* b :
             {narzedzia.wektory_row[0], narzedzia.wektory_row[1], narzedzia.wektory_pros[0], narzedzia.wektory_pros[1],
              narzedzia.suma_wek, kolumnaPrawa.cmdwart, kolumnaPrawa.cmdmonoton})
            b->setEnabled(true);
    } else {
        kolumnaPrawa.stycz_ny->setEnabled(true);
    }
    kolumnaPrawa.poch_info->setEnabled(poziom == Liceum);
    kolumnaPrawa.pole_f->setEnabled(poziom == Liceum);
    pasek.otoczenie->UstawWlaczony(poziom == Liceum);
    if (poziom == Liceum) kolumnaPrawa.pan->UstawWlaczony(true);
    pasek.row_param->Podnies();
    pasek.row_biegun->Podnies();
    if (poziom == Liceum) {
        // Starts at 2, so key 1 keeps its state at this level.
        for (int i = 2; i <= 10; ++i)
            pasek.klawisz[i]->UstawWlaczony(true);
        for (KlawiszObrazkowy* k : pasek.row_klawisz)
            k->UstawWlaczony(true);
        // Exactly one of the six ends up pressed, the third.
        for (int i = 1; i <= 6; ++i)
            kolumnaPrawa.rib_pole[i]->UstawWcisniety(i == 3);
    }
    kolumnaPrawa.Check[4]->setChecked(poziom == Podsta);
    if (poziom != Podsta && kolumnaPrawa.litery->JestWcisniety()) ZmianaLiter();
}

}  // namespace narvoA
