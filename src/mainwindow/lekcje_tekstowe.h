#pragma once
// The text window's menus: "&Tekst" shows and hides it, the lesson items
// of the exercises menus put a built-in text into it and set the plane up
// for the lesson, and the keys typed into it.
#include <QObject>
#include <string>

namespace narvoA {

struct MenuGlowne;
struct OknoTekstu;
struct PanelDefinicji;
struct PasekWzorow;
struct StanOknaGlownego;
struct StanWykresu;
class Plaszczyzna;

struct OknoLekcji {
    StanOknaGlownego& stan;
    MenuGlowne& menus;
    OknoTekstu& oknoTekstu;
    PasekWzorow& pasek;
    PanelDefinicji& panelDefinicji;
    Plaszczyzna& plaszczyzna;
    StanWykresu& wykres;
    const std::string& PoziomSzkoly;
};

class LekcjeTekstowe {
public:
    explicit LekcjeTekstowe(OknoLekcji okno);
    LekcjeTekstowe(const LekcjeTekstowe&) = delete;
    LekcjeTekstowe& operator=(const LekcjeTekstowe&) = delete;

    void teksty_Click();
    void Text1_KeyPress(int& KeyAscii);
    void Text1_Click();
    void zima_Click();
    void meta_Click();
    void zapispol_Click();
    void dlugosc_okregu_Click();
    void tw_pitagorasa_Click();

private:
    // The text in the window, the window shown, the menu saying so.
    void PokazTekst(const std::string& tekst);
    void DoLewej();
    // The steps of the Copernicus lesson: its view, its polar curve and the
    // formula panel of the polar curves.
    void WidokZimy();
    void KrzywaZimy();
    void PanelZimy();

    OknoLekcji okno_;
    QObject kontekst_;
};

}  // namespace narvoA
