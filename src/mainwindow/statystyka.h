#pragma once
// Statistics mode: the data table beside the plane becomes a table of 50
// values that the draw command shows as a line chart or a histogram, with
// the chart's side panel and its mean line; and the tables' key.
#include <QObject>
#include <string>

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct PanelBoczny;
struct PasekWzorow;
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
    Plotno* pic1;
    Plaszczyzna& plaszczyzna;
    UslugiOkna& uslugi;
    // The graphs' samples, whose texts the table's chart writes.
    StanWykresu& wykres;
};

// The mean's caption over its line, in the language Jezyk.
std::string NapisSredniej(double srednia);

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
    // The tables shown or hidden by the state of their key.
    void rezerwaclick();
    bool Wlaczona() const;

private:
    void TrybStatystyki();

    OknoStatystyki okno_;
    QObject kontekst_;
};

}  // namespace narvoA
