#pragma once
// The side bar beside the canvas: six keys that stand for menu items and
// tool-bar keys (the info panel, the calculator, R / R+, Autoredraw, the
// solids lesson, the drawing toolbox), and the two indicator keys that take
// the places of keys 3 and 5 while Autoredraw or the toolbox is on.
#include <QObject>
#include <functional>

namespace narvoA {

struct MenuGlowne;
struct OknoTekstu;
struct PanelBoczny;
struct PanelKalkulatora;
class Plaszczyzna;
class Plotno;
class UslugiOkna;

struct OknoPaskaBocznego {
    PanelBoczny& boczny;
    MenuGlowne& menus;
    PanelKalkulatora& kalk;
    OknoTekstu& oknoTekstu;
    Plaszczyzna& plaszczyzna;
    UslugiOkna& uslugi;
    Plotno* pic1;
    // The definitions panel shown or hidden; the solids lesson opened.
    std::function<void()> PrzelaczPanelInfo;
    std::function<void()> bryly_Click;
};

class PasekBoczny {
public:
    explicit PasekBoczny(OknoPaskaBocznego okno);
    PasekBoczny(const PasekBoczny&) = delete;
    PasekBoczny& operator=(const PasekBoczny&) = delete;

    // Index 0..5; also called from code (the mapping menu closes the
    // calculator with 1, the canvas opens the toolbox with 5).
    void a_wyw_Click(int Index);
    void a_wyw5N_Click();

private:
    void PrzelaczKalkulator();
    void PrzelaczPrzybornik();

    OknoPaskaBocznego okno_;
    // Owns the connections of the keys, so that they go with the side bar.
    QObject kontekst_;
};

}  // namespace narvoA
