// The menus of the main window. Items that change with the language get
// their design captions from the caption tables (tlumacz.cpp).
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "demos/pokazy_teksty.h"
#include "mainwindow/frmuklad.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/pasek_menu.h"

namespace narvoA {

namespace {

// Builds the menu bar of the main window and keeps its actions in menus, where other code finds
// them by member. Items start with an empty text, get an object name and then a caption, if one is
// given here. Submenus are created on their own and appear once addMenu attaches them. The order
// of the calls in UtworzMenu is the order on the screen. Just the exit and the three liceum_podsta
// items are connected here, so code that connects the others, such as PolaczOtwieraczeLekcji, must
// run after UtworzMenu.
QAction* Pozycja(QMenu* menu, const char* nazwa, int indeks = -1, std::string_view napis = {})
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(NazwaKontrolki(nazwa, indeks));
    UstawNapis(a, napis);
    return a;
}

// Hands back the action it was given, so it can wrap a Pozycja call. An action has to be checkable
// before setChecked can show a mark.
QAction* Zaznaczana(QAction* a)
{
    a->setCheckable(true);
    return a;
}

// The menu belongs to rodzic, since addMenu does not take ownership of a QMenu.
QMenu* Podmenu(QWidget* rodzic, const char* nazwa, std::string_view napis = {})
{
    auto* m = new QMenu(rodzic);
    m->setObjectName(QString::fromLatin1(nazwa));
    // The bar or the parent menu shows the menu through this action. With the shared name, a
    // search by name finds the QMenu or the QAction, depending on the type asked for.
    m->menuAction()->setObjectName(QString::fromLatin1(nazwa));
    UstawNapis(m, napis);
    return m;
}

// An entry without a submenu: a click on the bar triggers it directly.
QAction* PozycjaPaska(QMenuBar* pasek, const char* nazwa)
{
    QAction* a = pasek->addAction(QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
}

}  // namespace

void frmuklad::UtworzMenu()
{
    menus.menu = new PasekMenu(this);
    menus.menu->setObjectName("menu");

    menus.cwiczenia = Podmenu(this, "cwiczenia");
    menus.menu->addMenu(menus.cwiczenia);
    menus.ulameczki = Pozycja(menus.cwiczenia, "ulameczki");
    menus.calkowite = Pozycja(menus.cwiczenia, "calkowite");
    menus.wlasnosci_dzialan = Pozycja(menus.cwiczenia, "wlasnosci_dzialan");
    menus.uklady_liczenia = Pozycja(menus.cwiczenia, "uklady_liczenia");
    menus.Rozklady = Pozycja(menus.cwiczenia, "Rozklady");
    menus.liczby_pierwsze = Pozycja(menus.cwiczenia, "liczby_pierwsze");
    menus.przyblizenia = Pozycja(menus.cwiczenia, "przyblizenia");
    menus.TabMnoz = Pozycja(menus.cwiczenia, "TabMnoz");
    menus.tw_pitagorasa = Pozycja(menus.cwiczenia, "tw_pitagorasa", -1, "P&itagoras");
    menus.dlugosc_okregu = Pozycja(menus.cwiczenia, "dlugosc_okregu");
    menus.bryly = Pozycja(menus.cwiczenia, "bryly");
    menus.pierwiastki = Pozycja(menus.cwiczenia, "pierwiastki");
    menus.rozw_rownan = Pozycja(menus.cwiczenia, "rozw_rownan");
    menus.funkcje_wprowadzenie = Zaznaczana(Pozycja(menus.cwiczenia, "funkcje_wprowadzenie"));
    // Owned by the window like the other menus, but attached inside cwiczenia rather than to the
    // bar.
    menus.ciekawe = Podmenu(this, "ciekawe");
    menus.cwiczenia->addMenu(menus.ciekawe);
    menus.rekurencja = Pozycja(menus.ciekawe, "rekurencja");
    menus.zapispol = Pozycja(menus.ciekawe, "zapispol");
    menus.liczbapi = Pozycja(menus.ciekawe, "liczbapi");
    menus.meta = Pozycja(menus.ciekawe, "meta");
    menus.gauss = Pozycja(menus.ciekawe, "gauss");
    menus.losowanie = Pozycja(menus.ciekawe, "losowanie");
    menus.zima = Pozycja(menus.ciekawe, "zima");
    menus.dzial_na_zbiorach = Pozycja(menus.ciekawe, "dzial_na_zbiorach");
    menus.labirynt = Pozycja(menus.ciekawe, "labirynt");

    menus.zbiory = Podmenu(this, "zbiory");
    menus.menu->addMenu(menus.zbiory);
    menus.zapodtext[0] = Pozycja(menus.zbiory, "zapodtext", 0);
    menus.zapodtext[1] = Pozycja(menus.zbiory, "zapodtext", 1);
    menus.zbiory->addSeparator();
    menus.ZapisOdczytWektor[0] = Pozycja(menus.zbiory, "ZapisOdczytWektor", 0);
    menus.ZapisOdczytWektor[1] = Pozycja(menus.zbiory, "ZapisOdczytWektor", 1);
    menus.zapisodczytobraz[0] = Pozycja(menus.zbiory, "zapisodczytobraz", 0);
    menus.zbiory->addSeparator();
    menus.zapisodczyttabeli[0] = Pozycja(menus.zbiory, "zapisodczyttabeli", 0);
    menus.zapisodczyttabeli[1] = Pozycja(menus.zbiory, "zapisodczyttabeli", 1);

    menus.parametry = Podmenu(this, "parametry");
    menus.menu->addMenu(menus.parametry);
    menus.uklady_wspolrzedne = Zaznaczana(Pozycja(menus.parametry, "uklady_wspolrzedne"));
    menus.przesun_wsp = Zaznaczana(Pozycja(menus.parametry, "przesun_wsp"));
    // No member keeps this action, so it can be reached just by its object name or through the
    // menu's list of actions.
    Zaznaczana(Pozycja(menus.parametry, "odswiezanie", -1, "&Autoredraw"));
    menus.ZapWyk = Zaznaczana(Pozycja(menus.parametry, "ZapWyk"));
    menus.funkcje_rysowania = Zaznaczana(Pozycja(menus.parametry, "funkcje_rysowania"));
    // This separator has a member and a name, so it can be handled like an item; the others in
    // these menus are anonymous.
    menus.an = menus.parametry->addSeparator();
    menus.an->setObjectName("an");
    menus.animacja = Zaznaczana(Pozycja(menus.parametry, "animacja"));
    menus.kat_pi6 = Zaznaczana(Pozycja(menus.parametry, "kat_pi6"));
    // No QActionGroup joins kat_pi6 and kat_pi12, so checking one does not clear the other by
    // itself; a handler has to do that.
    menus.kat_pi6->setChecked(true);
    menus.kat_pi12 = Zaznaczana(Pozycja(menus.parametry, "kat_pi12"));
    menus.parametry->addSeparator();
    // Indexes 1 and 2 are used, and element 0 is not set here.
    menus.wykres_statyk[1] = Zaznaczana(Pozycja(menus.parametry, "wykres_statyk", 1));
    menus.wykres_statyk[2] = Zaznaczana(Pozycja(menus.parametry, "wykres_statyk", 2));
    menus.parametry->addSeparator();
    for (int i = 0; i < 3; ++i)
        menus.liceum_podsta[i] = Zaznaczana(Pozycja(menus.parametry, "liceum_podsta", i));

    menus.mnu_parametry_wzor = PozycjaPaska(menus.menu, "mnu_parametry_wzor");
    menus.mnu_parametry_wzor->setEnabled(false);
    menus.teksty = PozycjaPaska(menus.menu, "teksty");

    menus.wybor = Podmenu(this, "wybor", "Demo&1");
    menus.menu->addMenu(menus.wybor);
    // The items are disabled until the menu is opened (wybor_Click).
    for (int i : pokazy::kPozycjeDemo1) {
        // i comes from a list of item numbers, not from a count, and serves as array index, name
        // index and caption number at once. An item's slot therefore follows its number, not its
        // place in the menu.
        QAction* a = Pozycja(menus.wybor, "funkcje_wybor", i, pokazy::NapisPozycji(i, true));
        a->setEnabled(false);
        menus.funkcje_wybor[static_cast<std::size_t>(i)] = a;
    }
    menus.wybor2 = Podmenu(this, "wybor2", "Demor&2");
    menus.menu->addMenu(menus.wybor2);
    // Items count from 1, while their captions continue a numbering shared with the first menu:
    // item 1 takes caption kPierwszyDemo2 + 1. Unlike the first menu's items, these start enabled.
    for (int i = 1; i <= pokazy::kPozycjeDemo2; ++i)
        menus.funkcje_wybor2[static_cast<std::size_t>(i)] =
            Pozycja(menus.wybor2, "funkcje_wybor2", i, pokazy::NapisPozycji(pokazy::kPierwszyDemo2 + i, true));

    menus.pomocnik = PozycjaPaska(menus.menu, "pomocnik");
    menus.wyjscie = PozycjaPaska(menus.menu, "wyjscie");
    connect(menus.wyjscie, &QAction::triggered, this, &frmuklad::wyjscie_Click);
    // i is captured by value, because the loop variable is gone when the item is clicked. Qt flips
    // the check mark before it emits triggered, so the handler sees the new state; a setChecked
    // from code does not emit triggered.
    for (int i = 0; i < 3; ++i)
        connect(menus.liceum_podsta[i], &QAction::triggered, this, [this, i] { liceum_podsta_Click(i); });
}

}  // namespace narvoA
