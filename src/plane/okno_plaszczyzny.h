#pragma once
// What the plane works on: the window's own widget (its caption, its cursor,
// the controls it finds by name), the window state, the canvas, the panels
// whose keys and boxes the clear command and the mode keys set, and the
// services of the subsystems drawn on the plane.
class QWidget;

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct OknoTekstu;
struct PanelBoczny;
struct PanelDefinicji;
struct PanelOdwzorowan;
struct PasekWzorow;
struct Przybornik;
struct StanOknaGlownego;
struct TabeleStatystyki;
class Plotno;
class Obiekty;
class UslugiOkna;

struct OknoPlaszczyzny {
    QWidget& okno;
    StanOknaGlownego& stan;
    Plotno* pic1;
    MenuGlowne& menus;
    PasekWzorow& pasek;
    KolumnaPrawa& kolumnaPrawa;
    PanelBoczny& boczny;
    Przybornik& narzedzia;
    OknoTekstu& oknoTekstu;
    PanelDefinicji& panelDefinicji;
    PanelOdwzorowan& odwzorowania;
    TabeleStatystyki& tabeleStatystyki;
    UslugiOkna& uslugi;
    // The geometry's store of objects, which the canvas keys fill and the
    // clear command and the axes empty.
    Obiekty& obiekty;
};

}  // namespace narvoA
