#pragma once
// What the graphs work on: the window state, the canvas, the panels whose
// boxes and keys the draw command and the keypad read and set, the plane
// with its view, the analysis run after each plot, the store of the
// geometric objects that circles, lines and marked points go to, and the services of the
// subsystems above the graphs. The Wykresy object of the window holds one;
// the keypad, conic, option and domain routines take it.
class QObject;

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct OknoTekstu;
struct PanelBoczny;
struct PanelDefinicji;
struct PanelOdwzorowan;
struct TabeleStatystyki;
struct PasekWzorow;
struct Przybornik;
struct StanOknaGlownego;
class Analiza;
class Obiekty;
class Plaszczyzna;
class Plotno;
class UslugiOkna;
class Wykresy;
struct StanWykresu;

struct OknoWykresow {
    StanOknaGlownego& stan;
    Plotno* pic1;
    MenuGlowne& menus;
    PasekWzorow& pasek;
    KolumnaPrawa& kolumnaPrawa;
    PanelBoczny& boczny;
    Przybornik& narzedzia;
    OknoTekstu& oknoTekstu;
    PanelDefinicji& panelDefinicji;
    Plaszczyzna& plaszczyzna;
    Analiza& analiza;
    Obiekty& obiekty;
    UslugiOkna& uslugi;
    // The data table read as points, and the mapping panel that may hold it.
    TabeleStatystyki& tabeleStatystyki;
    PanelOdwzorowan& odwzorowania;
    // Set by the graphs object that holds this view: itself, and the owner
    // of its event filters and connections, which go with it and so never
    // call into it once it is gone.
    Wykresy* wykresy = nullptr;
    QObject* kontekst = nullptr;
    // The plot state the graphs object owns.
    StanWykresu* wykres = nullptr;
};

}  // namespace narvoA
