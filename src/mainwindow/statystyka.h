#pragma once
// Statistics mode: the data table beside the plane becomes a table of 50
// values that the draw command shows as a line chart or a histogram, with
// the chart's side panel and its mean line; and the tables' key.
#include <QObject>
#include <string>
#include <utility>
#include <vector>

#include "engine/obliczanie.h"

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct OknoTekstu;
struct PanelBoczny;
struct PasekWzorow;
struct Przybornik;
struct StanOknaGlownego;
struct TabeleStatystyki;
class Plaszczyzna;
class Plotno;
class UslugiOkna;
struct StanWykresu;

struct OknoStatystyki {
    StanOknaGlownego& stan;
    MenuGlowne& menus;
    TabeleStatystyki& tabele;
    PanelBoczny& boczny;
    KolumnaPrawa& kolumnaPrawa;
    PasekWzorow& pasek;
    Przybornik& narzedzia;
    Plotno* pic1;
    Plaszczyzna& plaszczyzna;
    UslugiOkna& uslugi;
    // The graphs' samples, whose texts the table's chart writes.
    StanWykresu& wykres;
    // The speed bars along the canvas's foot, in the tables' band.
    OknoTekstu& oknoTekstu;
};

// The mean's caption over its line, in the language Jezyk.
std::string NapisSredniej(double srednia);
// What a value box of the panel shows once left: its formula's value at
// x = 0 rounded to 3 decimals, "#" where undefined, and its own text when
// the formula is bad.
std::string WartoscPolaStatystyki(const std::string& tekst);
// The graph's samples as the table's columns 1..: x and y rounded to 2
// decimals, "#" for an undefined y.
std::vector<std::pair<std::string, std::string>> KolumnyPunktow(const TekstWyniku (*teksty)[2], int n);

class Statystyka {
public:
    explicit Statystyka(OknoStatystyki okno);
    Statystyka(const Statystyka&) = delete;
    Statystyka& operator=(const Statystyka&) = delete;

    // The menu items "&wykres mat." (1) and "&Histogram" (2).
    void wykres_statyk_Click(int Index);
    void statyk_koniec_Click();
    void statyk_op_Click(int Index);
    void statyk_srednia_Click();
    void statyk_text_LostFocus(int Index);
    // The tables shown or hidden by the state of their key; the graph's
    // samples copied in first when they are new.
    void rezerwaclick();
    bool Wlaczona() const;

private:
    void TrybStatystyki();
    // The steps of entering the mode.
    void OpcjeOtoczenia();
    void ZwolnijKlawiszRodzaju();
    void TabelaDanych();
    void SkalaJeden();
    void WylaczNiedostepne(bool wylacz);
    void KopiujPunkty();
    void PaskiPodTabelami(double lewa, double szer);

    OknoStatystyki okno_;
    QObject kontekst_;
};

}  // namespace narvoA
