#pragma once
// The panels that lie over the canvas of the main window.
// A panel is the controls the window made for it; every pointer is null
// until the window has built them, and the window owns the widgets.
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace narvoA {

class KlawiszObrazkowy;
class Przycisk;

// The ten-line calculator that lies over the canvas.
struct PanelKalkulatora {
    QGroupBox* Frame2 = nullptr;
    QFrame* info_panel2 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 10> info_tekst2{};
    Przycisk *cmd_oblicz = nullptr, *info_usun = nullptr, *katyw = nullptr;
};

// The definitions panel over the canvas.
struct PanelDefinicji {
    QGroupBox* Frame6 = nullptr;
    QFrame* info_panel = nullptr;
    std::array<QLineEdit*, 6> info_tekst{};
    QPlainTextEdit* InfoLinia = nullptr;
    // What a walk along a curve last wrote into lines 0..2: its readout, as
    // "(t)=28.4'", which a definition reader must not take for a parameter.
    std::array<std::string, 3> odczytRuchu{};
};

// The text window over the canvas with its scroll bars, and the step key of
// the demonstrations (scrol is their speed slider too).
struct OknoTekstu {
    QGroupBox* FrameTekst1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QScrollBar *scrol = nullptr, *scrol2 = nullptr;
    QPushButton* przerwa0 = nullptr;
};

// The drawing toolbox over the canvas: the four tool keys, the seven
// construction buttons, the vector options and the name and length boxes.
struct Przybornik {
    QFrame* przybornik = nullptr;
    KlawiszObrazkowy *PrzybornikOdc = nullptr, *PrzybornikOkregi = nullptr, *PrzybornikPkt = nullptr,
                     *przybornikProsta = nullptr;
    Przycisk *PrzybornikKwadrat = nullptr, *PrzybornikTrojkat = nullptr, *Przybornik_rownolegle = nullptr,
             *PrzybornikWystawProstop = nullptr, *Przybornik_prostop = nullptr, *Przybornik_dwus = nullptr,
             *Przybornik_sym = nullptr;
    Przycisk* InfoEdycja = nullptr;
    QLineEdit *DlugoscOdcinka = nullptr, *OdcinkiPunkty = nullptr;
    QLabel* Label2 = nullptr;
    QRadioButton *check_odcinek = nullptr, *check_wektor = nullptr;
    Przycisk* suma_wek = nullptr;
    std::array<Przycisk*, 2> wektory_row{}, wektory_pros{};
};

}  // namespace narvoA
