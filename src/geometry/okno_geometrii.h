#pragma once
// What the geometry toolbox works on: the window's widget (the controls it
// finds by name, its caption), the window state, the canvas, the panels whose
// keys the toolbox switches, the plane it redraws, and the services of the
// graphs above it.
class QWidget;

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct OknoTekstu;
struct PanelBoczny;
struct PanelKalkulatora;
struct PasekWzorow;
struct Przybornik;
struct StanOknaGlownego;
struct TabeleStatystyki;
class Plaszczyzna;
class Plotno;
class UslugiOkna;

struct OknoGeometrii {
    QWidget& okno;
    StanOknaGlownego& stan;
    Plotno* pic1;
    MenuGlowne& menus;
    PasekWzorow& pasek;
    KolumnaPrawa& kolumnaPrawa;
    PanelBoczny& boczny;
    Przybornik& narzedzia;
    OknoTekstu& oknoTekstu;
    PanelKalkulatora& kalk;
    TabeleStatystyki& tabeleStatystyki;
    Plaszczyzna& plaszczyzna;
    UslugiOkna& uslugi;
};

}  // namespace narvoA
