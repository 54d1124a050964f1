#pragma once
// The menus of the main window.
// A panel is the controls the window made for it; every pointer is null
// until the window has built them, and the window owns the widgets.
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace narvoA {

// The menu bar of the main window: the exercises, interesting-things, files and
// parameters menus and the two demonstration menus.
struct MenuGlowne {
    QMenuBar* menu = nullptr;
    QMenu* cwiczenia = nullptr;
    QAction *ulameczki = nullptr, *calkowite = nullptr, *wlasnosci_dzialan = nullptr, *uklady_liczenia = nullptr,
            *Rozklady = nullptr, *liczby_pierwsze = nullptr, *przyblizenia = nullptr, *TabMnoz = nullptr,
            *tw_pitagorasa = nullptr, *dlugosc_okregu = nullptr, *bryly = nullptr, *pierwiastki = nullptr,
            *rozw_rownan = nullptr, *funkcje_wprowadzenie = nullptr;
    QMenu* ciekawe = nullptr;
    QAction *rekurencja = nullptr, *zapispol = nullptr, *liczbapi = nullptr, *meta = nullptr, *gauss = nullptr,
            *losowanie = nullptr, *zima = nullptr, *dzial_na_zbiorach = nullptr, *labirynt = nullptr;
    QMenu* zbiory = nullptr;
    std::array<QAction*, 2> zapodtext{}, ZapisOdczytWektor{}, zapisodczyttabeli{};
    std::array<QAction*, 1> zapisodczytobraz{};
    QMenu* parametry = nullptr;
    QAction *uklady_wspolrzedne = nullptr, *przesun_wsp = nullptr, *ZapWyk = nullptr, *funkcje_rysowania = nullptr,
            *an = nullptr, *animacja = nullptr, *kat_pi6 = nullptr, *kat_pi12 = nullptr;
    std::array<QAction*, 3> wykres_statyk{};  // 1..2
    std::array<QAction*, 3> liceum_podsta{};
    QAction *mnu_parametry_wzor = nullptr, *teksty = nullptr, *pomocnik = nullptr, *wyjscie = nullptr;
    QMenu *wybor = nullptr, *wybor2 = nullptr;
    // The items of the first menu by their demonstration numbers (18..40,
    // some missing) and those of the second by their positions 1..17.
    std::array<QAction*, 41> funkcje_wybor{};
    std::array<QAction*, 18> funkcje_wybor2{};
};

}  // namespace narvoA
