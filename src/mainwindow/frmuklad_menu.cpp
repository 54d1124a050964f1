// The menus of the main window. Items that change with the language get
// their design captions from the caption tables (tlumacz.cpp).
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/frmuklad.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"

namespace narvoA {

namespace {

QAction* Pozycja(QMenu* menu, const char* nazwa, int indeks = -1, std::string_view napis = {})
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(NazwaKontrolki(nazwa, indeks));
    UstawNapis(a, napis);
    return a;
}

QAction* Zaznaczana(QAction* a)
{
    a->setCheckable(true);
    return a;
}

QMenu* Podmenu(QWidget* rodzic, const char* nazwa, std::string_view napis = {})
{
    auto* m = new QMenu(rodzic);
    m->setObjectName(QString::fromLatin1(nazwa));
    m->menuAction()->setObjectName(QString::fromLatin1(nazwa));
    UstawNapis(m, napis);
    return m;
}

QAction* PozycjaPaska(QMenuBar* pasek, const char* nazwa)
{
    QAction* a = pasek->addAction(QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
}

}  // namespace

void frmuklad::UtworzMenu()
{
    menu = new QMenuBar(this);
    menu->setObjectName("menu");

    cwiczenia = Podmenu(this, "cwiczenia");
    menu->addMenu(cwiczenia);
    ulameczki = Pozycja(cwiczenia, "ulameczki");
    calkowite = Pozycja(cwiczenia, "calkowite");
    wlasnosci_dzialan = Pozycja(cwiczenia, "wlasnosci_dzialan");
    uklady_liczenia = Pozycja(cwiczenia, "uklady_liczenia");
    Rozklady = Pozycja(cwiczenia, "Rozklady");
    liczby_pierwsze = Pozycja(cwiczenia, "liczby_pierwsze");
    przyblizenia = Pozycja(cwiczenia, "przyblizenia");
    TabMnoz = Pozycja(cwiczenia, "TabMnoz");
    tw_pitagorasa = Pozycja(cwiczenia, "tw_pitagorasa", -1, "&Twierdzenie Pitagorasa");
    dlugosc_okregu = Pozycja(cwiczenia, "dlugosc_okregu");
    bryly = Pozycja(cwiczenia, "bryly");
    pierwiastki = Pozycja(cwiczenia, "pierwiastki");
    rozw_rownan = Pozycja(cwiczenia, "rozw_rownan");
    funkcje_wprowadzenie = Zaznaczana(Pozycja(cwiczenia, "funkcje_wprowadzenie"));
    ciekawe = Podmenu(this, "ciekawe");
    cwiczenia->addMenu(ciekawe);
    rekurencja = Pozycja(ciekawe, "rekurencja");
    zapispol = Pozycja(ciekawe, "zapispol");
    liczbapi = Pozycja(ciekawe, "liczbapi");
    meta = Pozycja(ciekawe, "meta");
    gauss = Pozycja(ciekawe, "gauss");
    losowanie = Pozycja(ciekawe, "losowanie");
    zima = Pozycja(ciekawe, "zima");
    dzial_na_zbiorach = Pozycja(ciekawe, "dzial_na_zbiorach");
    labirynt = Pozycja(ciekawe, "labirynt");

    zbiory = Podmenu(this, "zbiory");
    menu->addMenu(zbiory);
    zapodtext[0] = Pozycja(zbiory, "zapodtext", 0);
    zapodtext[1] = Pozycja(zbiory, "zapodtext", 1);
    zbiory->addSeparator();
    ZapisOdczytWektor[0] = Pozycja(zbiory, "ZapisOdczytWektor", 0);
    ZapisOdczytWektor[1] = Pozycja(zbiory, "ZapisOdczytWektor", 1);
    zapisodczytobraz[0] = Pozycja(zbiory, "zapisodczytobraz", 0);
    zbiory->addSeparator();
    zapisodczyttabeli[0] = Pozycja(zbiory, "zapisodczyttabeli", 0);
    zapisodczyttabeli[1] = Pozycja(zbiory, "zapisodczyttabeli", 1);

    parametry = Podmenu(this, "parametry");
    menu->addMenu(parametry);
    uklady_wspolrzedne = Zaznaczana(Pozycja(parametry, "uklady_wspolrzedne"));
    przesun_wsp = Zaznaczana(Pozycja(parametry, "przesun_wsp"));
    Zaznaczana(Pozycja(parametry, "odswiezanie", -1, "&Autoredraw"));
    ZapWyk = Zaznaczana(Pozycja(parametry, "ZapWyk"));
    funkcje_rysowania = Zaznaczana(Pozycja(parametry, "funkcje_rysowania"));
    an = parametry->addSeparator();
    an->setObjectName("an");
    animacja = Zaznaczana(Pozycja(parametry, "animacja"));
    kat_pi6 = Pozycja(parametry, "kat_pi6");
    kat_pi12 = Pozycja(parametry, "kat_pi12");
    parametry->addSeparator();
    wykres_statyk[1] = Pozycja(parametry, "wykres_statyk", 1);
    wykres_statyk[2] = Pozycja(parametry, "wykres_statyk", 2);
    parametry->addSeparator();
    for (int i = 0; i < 3; ++i)
        liceum_podsta[i] = Zaznaczana(Pozycja(parametry, "liceum_podsta", i));

    mnu_parametry_wzor = PozycjaPaska(menu, "mnu_parametry_wzor");
    mnu_parametry_wzor->setEnabled(false);
    teksty = PozycjaPaska(menu, "teksty");

    wybor = Podmenu(this, "wybor", "Demo&1");
    menu->addMenu(wybor);
    funkcje_wybor[21] = Pozycja(wybor, "funkcje_wybor", 21);
    wybor2 = Podmenu(this, "wybor2", "Demor&2");
    menu->addMenu(wybor2);
    for (int i : {3, 4, 5, 11, 13, 14, 15, 16})
        funkcje_wybor2[i] = Pozycja(wybor2, "funkcje_wybor2", i);

    pomocnik = PozycjaPaska(menu, "pomocnik");
    wyjscie = PozycjaPaska(menu, "wyjscie");
    connect(wyjscie, &QAction::triggered, this, &frmuklad::wyjscie_Click);
    for (int i = 0; i < 3; ++i)
        connect(liceum_podsta[i], &QAction::triggered, this, [this, i] { liceum_podsta_Click(i); });
}

}  // namespace narvoA
