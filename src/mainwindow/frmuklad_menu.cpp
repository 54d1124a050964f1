// The menus of the main window with their design (Polish) captions.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/frmuklad.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"

namespace narvoA {

namespace {

QAction* Pozycja(QMenu* menu, const char* nazwa, std::string_view napis, int indeks = -1)
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(indeks < 0 ? QString::fromLatin1(nazwa) : NazwaElementu(nazwa, indeks));
    UstawNapis(a, napis);
    return a;
}

QMenu* Podmenu(QWidget* rodzic, const char* nazwa, std::string_view napis)
{
    auto* m = new QMenu(rodzic);
    m->setObjectName(QString::fromLatin1(nazwa));
    m->menuAction()->setObjectName(QString::fromLatin1(nazwa));
    UstawNapis(m, napis);
    return m;
}

QAction* PozycjaPaska(QMenuBar* pasek, const char* nazwa, std::string_view napis)
{
    QAction* a = pasek->addAction(QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    UstawNapis(a, napis);
    return a;
}

}  // namespace

void frmuklad::UtworzMenu()
{
    menu = new QMenuBar(this);
    menu->setObjectName("menu");

    cwiczenia = Podmenu(this, "cwiczenia", "\xC6wi&czenia");
    menu->addMenu(cwiczenia);
    ulameczki = Pozycja(cwiczenia, "ulameczki", "L&iczby wymierne 1");
    calkowite = Pozycja(cwiczenia, "calkowite", "&Liczby wymierne 2");
    wlasnosci_dzialan = Pozycja(cwiczenia, "wlasnosci_dzialan", "&W\xB3" "asno\x9C" "ci dzia\xB3" "a\xF1");
    uklady_liczenia = Pozycja(cwiczenia, "uklady_liczenia", "&Uk\xB3" "ady liczenia");
    Rozklady = Pozycja(cwiczenia, "Rozklady", "&NWD i NWW");
    liczby_pierwsze = Pozycja(cwiczenia, "liczby_pierwsze", "&Liczby pierwsze");
    przyblizenia = Pozycja(cwiczenia, "przyblizenia", "P&rzybli\xBF" "enia liczb (test)");
    TabMnoz = Pozycja(cwiczenia, "TabMnoz", "Tabliczka mno\xBF" "enia");
    tw_pitagorasa = Pozycja(cwiczenia, "tw_pitagorasa", "&Twierdzenie Pitagorasa");
    dlugosc_okregu = Pozycja(cwiczenia, "dlugosc_okregu", "&D\xB3ugo\x9C\xE6 okr\xEAgu");
    bryly = Pozycja(cwiczenia, "bryly", "&Bry\xB3y");
    pierwiastki = Pozycja(cwiczenia, "pierwiastki", "&Pierwiastki jako granice");
    rozw_rownan = Pozycja(cwiczenia, "rozw_rownan", "&Miejsca zerowe");
    funkcje_wprowadzenie = Pozycja(cwiczenia, "funkcje_wprowadzenie", "&Funkcje");
    funkcje_wprowadzenie->setCheckable(true);
    ciekawe = Podmenu(this, "ciekawe", "&Dla ciekawych");
    cwiczenia->addMenu(ciekawe);
    rekurencja = Pozycja(ciekawe, "rekurencja", "&Rekurencja");
    zapispol = Pozycja(ciekawe, "zapispol", "&Zapis polski");
    liczbapi = Pozycja(ciekawe, "liczbapi", "&Liczba pi");
    meta = Pozycja(ciekawe, "meta", "&Matematyk i dziewczyna");
    gauss = Pozycja(ciekawe, "gauss", "&Gauss ? A kto to taki ?");
    losowanie = Pozycja(ciekawe, "losowanie", "&Czego nie potrafi\xB9 robi\xE6 komputery.");
    zima = Pozycja(ciekawe, "zima", "&Czego nie wiedzia\xB3 Kopernik.");
    dzial_na_zbiorach = Pozycja(ciekawe, "dzial_na_zbiorach", "&Dzia\xB3" "ania na kolorach ? ");
    labirynt = Pozycja(ciekawe, "labirynt", "&Labirynt (rozrywka)");

    zbiory = Podmenu(this, "zbiory", "&Pliki");
    menu->addMenu(zbiory);
    zapodtext[0] = Pozycja(zbiory, "zapodtext", "&Zapis tekstu", 0);
    zapodtext[1] = Pozycja(zbiory, "zapodtext", "&Odczyt tekstu", 1);
    zbiory->addSeparator();
    ZapisOdczytWektor[0] = Pozycja(zbiory, "ZapisOdczytWektor", "Zapis grafiki wektorowej", 0);
    ZapisOdczytWektor[1] = Pozycja(zbiory, "ZapisOdczytWektor", "Odczyt grafiki wektorowej", 1);
    zapisodczytobraz[0] = Pozycja(zbiory, "zapisodczytobraz", "Z&apis grafiki (Bitmapa)", 0);
    zbiory->addSeparator();
    zapisodczyttabeli[0] = Pozycja(zbiory, "zapisodczyttabeli", "Zapis danych statystycznych", 0);
    zapisodczyttabeli[1] = Pozycja(zbiory, "zapisodczyttabeli", "Odczyt danych statystycznych", 1);

    parametry = Podmenu(this, "parametry", "&Edycja");
    menu->addMenu(parametry);
    uklady_wspolrzedne = Pozycja(parametry, "uklady_wspolrzedne", "&Uk\xB3" "ad wsp\xF3\xB3rz\xEA" "dnych w R+");
    uklady_wspolrzedne->setCheckable(true);
    przesun_wsp = Pozycja(parametry, "przesun_wsp", "&Przesuni\xEA" "cie osi wsp\xF3\xB3rz\xEA" "dnych");
    przesun_wsp->setCheckable(true);
    ZapWyk = Pozycja(parametry, "ZapWyk", "Zapis wyk\xB3" "adniczy");
    ZapWyk->setCheckable(true);
    funkcje_rysowania = Pozycja(parametry, "funkcje_rysowania", "Funkcje rysowania (prawy przycisk myszki)");
    funkcje_rysowania->setCheckable(true);
    an = parametry->addSeparator();
    an->setObjectName("an");
    animacja = Pozycja(parametry, "animacja", "&Animacja (wykres\xF3w f. tryg.)");
    animacja->setCheckable(true);
    kat_pi6 = Pozycja(parametry, "kat_pi6", "k\xB9t=pi/6");
    kat_pi12 = Pozycja(parametry, "kat_pi12", "k\xB9t=pi/12");
    parametry->addSeparator();
    wykres_statyk[1] = Pozycja(parametry, "wykres_statyk", "&wykres mat.", 1);
    wykres_statyk[2] = Pozycja(parametry, "wykres_statyk", "&Histogram", 2);
    parametry->addSeparator();
    const char* poziomy[3] = {"&Liceum", "&Pods: klasy starsze", "&Pods: klasy m\xB3odsze"};
    for (int i = 0; i < 3; ++i) {
        liceum_podsta[i] = Pozycja(parametry, "liceum_podsta", poziomy[i], i);
        liceum_podsta[i]->setCheckable(true);
    }

    mnu_parametry_wzor = PozycjaPaska(menu, "mnu_parametry_wzor", "W&z\xF3r");
    mnu_parametry_wzor->setEnabled(false);
    teksty = PozycjaPaska(menu, "teksty", "&Tekst");

    wybor = Podmenu(this, "wybor", "Demo&1");
    menu->addMenu(wybor);
    funkcje_wybor[21] = Pozycja(wybor, "funkcje_wybor", "Pani Kasia i pan Janek na spacerze.", 21);
    wybor2 = Podmenu(this, "wybor2", "Demor&2");
    menu->addMenu(wybor2);
    funkcje_wybor2[3] = Pozycja(wybor2, "funkcje_wybor2", "Granica w punkcie (1)", 3);
    funkcje_wybor2[4] = Pozycja(wybor2, "funkcje_wybor2", "Granica w punkcie (2)", 4);
    funkcje_wybor2[5] = Pozycja(wybor2, "funkcje_wybor2", "Granica w niesko\xF1" "czono\x9C" "ci", 5);
    funkcje_wybor2[11] = Pozycja(wybor2, "funkcje_wybor2", "", 11);
    funkcje_wybor2[13] = Pozycja(wybor2, "funkcje_wybor2", "Pole_prost. przy sta\xB3ym obw.", 13);
    funkcje_wybor2[14] = Pozycja(wybor2, "funkcje_wybor2", "Cykloida", 14);
    funkcje_wybor2[15] = Pozycja(wybor2, "funkcje_wybor2", "Asteroida", 15);
    funkcje_wybor2[16] = Pozycja(wybor2, "funkcje_wybor2", "Rzut uko\x9Cny", 16);

    pomocnik = PozycjaPaska(menu, "pomocnik", "P&omoc");
    wyjscie = PozycjaPaska(menu, "wyjscie", "&Wyj\x9C" "cie");
    connect(wyjscie, &QAction::triggered, this, &frmuklad::wyjscie_Click);
    for (int i = 0; i < 3; ++i)
        connect(liceum_podsta[i], &QAction::triggered, this, [this, i] { liceum_podsta_Click(i); });
}

}  // namespace narvoA
