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
    a->setObjectName(indeks < 0 ? QString::fromLatin1(nazwa) : NazwaElementu(nazwa, indeks));
    UstawNapis(a, napis);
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
    funkcje_wprowadzenie = Pozycja(cwiczenia, "funkcje_wprowadzenie");
    funkcje_wprowadzenie->setCheckable(true);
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
    uklady_wspolrzedne = Pozycja(parametry, "uklady_wspolrzedne");
    uklady_wspolrzedne->setCheckable(true);
    przesun_wsp = Pozycja(parametry, "przesun_wsp");
    przesun_wsp->setCheckable(true);
    Pozycja(parametry, "odswiezanie", -1, "&Autoredraw")->setCheckable(true);
    ZapWyk = Pozycja(parametry, "ZapWyk");
    ZapWyk->setCheckable(true);
    funkcje_rysowania = Pozycja(parametry, "funkcje_rysowania");
    funkcje_rysowania->setCheckable(true);
    an = parametry->addSeparator();
    an->setObjectName("an");
    animacja = Pozycja(parametry, "animacja");
    animacja->setCheckable(true);
    kat_pi6 = Pozycja(parametry, "kat_pi6");
    kat_pi12 = Pozycja(parametry, "kat_pi12");
    parametry->addSeparator();
    wykres_statyk[1] = Pozycja(parametry, "wykres_statyk", 1);
    wykres_statyk[2] = Pozycja(parametry, "wykres_statyk", 2);
    parametry->addSeparator();
    for (int i = 0; i < 3; ++i) {
        liceum_podsta[i] = Pozycja(parametry, "liceum_podsta", i);
        liceum_podsta[i]->setCheckable(true);
    }

    mnu_parametry_wzor = PozycjaPaska(menu, "mnu_parametry_wzor");
    mnu_parametry_wzor->setEnabled(false);
    teksty = PozycjaPaska(menu, "teksty");

    wybor = Podmenu(this, "wybor", "Demo&1");
    menu->addMenu(wybor);
    funkcje_wybor[21] = Pozycja(wybor, "funkcje_wybor", 21);
    wybor2 = Podmenu(this, "wybor2", "Demor&2");
    menu->addMenu(wybor2);
    funkcje_wybor2[3] = Pozycja(wybor2, "funkcje_wybor2", 3);
    funkcje_wybor2[4] = Pozycja(wybor2, "funkcje_wybor2", 4);
    funkcje_wybor2[5] = Pozycja(wybor2, "funkcje_wybor2", 5);
    funkcje_wybor2[11] = Pozycja(wybor2, "funkcje_wybor2", 11);
    funkcje_wybor2[13] = Pozycja(wybor2, "funkcje_wybor2", 13);
    funkcje_wybor2[14] = Pozycja(wybor2, "funkcje_wybor2", 14);
    funkcje_wybor2[15] = Pozycja(wybor2, "funkcje_wybor2", 15);
    funkcje_wybor2[16] = Pozycja(wybor2, "funkcje_wybor2", 16);

    pomocnik = PozycjaPaska(menu, "pomocnik");
    wyjscie = PozycjaPaska(menu, "wyjscie");
    connect(wyjscie, &QAction::triggered, this, &frmuklad::wyjscie_Click);
    for (int i = 0; i < 3; ++i)
        connect(liceum_podsta[i], &QAction::triggered, this, [this, i] { liceum_podsta_Click(i); });
}

}  // namespace narvoA
