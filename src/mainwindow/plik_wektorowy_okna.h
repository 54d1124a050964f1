#pragma once
// The menu items "Zapis grafiki wektorowej" and "Odczyt grafiki wektorowej":
// the geometric drawing of the plane with the panels that belong to it saved
// as a *.vek file in graf/ (geometry/plik_wektorowy.h) and opened again. A
// save replaces the file whole or not at all; an open reads and checks the
// whole file before the plane is cleared, so a damaged file loses nothing.
#include <QObject>
#include <string>

#include "mainwindow/pliki_okna.h"

class QWidget;

namespace narvoA {

class Geometria;
class KalkulatorPanel;
struct KolumnaPrawa;
struct MenuGlowne;
struct OknoTekstu;
struct PanelDefinicji;
struct PanelKalkulatora;
struct PanelOdwzorowan;
struct PasekWzorow;
struct Przybornik;
struct RysunekWektorowy;
struct StanOknaGlownego;
class Plaszczyzna;
class Plotno;
class UslugiOkna;
class Wykresy;

struct OknoPlikuWektorowego {
    QWidget& okno;
    StanOknaGlownego& stan;
    MenuGlowne& menus;
    PasekWzorow& pasek;
    KolumnaPrawa& kolumnaPrawa;
    PanelKalkulatora& kalk;
    PanelDefinicji& panelDefinicji;
    OknoTekstu& oknoTekstu;
    PanelOdwzorowan& odwzorowania;
    Przybornik& narzedzia;
    Plotno* pic1;
    Plaszczyzna& plaszczyzna;
    Geometria& geometria;
    Wykresy& wykresy;
    KalkulatorPanel& kalkulator;
    UslugiOkna& uslugi;
};

class PlikWektorowyOkna {
public:
    explicit PlikWektorowyOkna(OknoPlikuWektorowego okno);
    PlikWektorowyOkna(const PlikWektorowyOkna&) = delete;
    PlikWektorowyOkna& operator=(const PlikWektorowyOkna&) = delete;

    void UstawDialog(DialogPliku dialog) { dialog_ = std::move(dialog); }

    // 0 saves, 1 opens.
    void ZapisOdczytWektor_Click(int Index);
    // 0 writes SciezkaPliku, 1 reads it.
    void ZapOdWektor(int i);

    std::string SciezkaPliku;

private:
    void Zapisz();
    void Wczytaj();
    void PrzygotujOkno();
    void UstawPanele(const RysunekWektorowy& r);

    OknoPlikuWektorowego okno_;
    DialogPliku dialog_;
    QObject kontekst_;
};

}  // namespace narvoA
