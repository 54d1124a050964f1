#pragma once
// The function-mapping panel of the main window.
// A panel is the controls the window made for it; every pointer is null
// until the window has built them, and the window owns the widgets.
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace narvoA {

class Plotno;

// The floating function-mapping panel: the sets, the values, the exercises and
// their scoring.
struct PanelOdwzorowan {
    QGroupBox* Framep = nullptr;
    QFrame* panel_funkcje = nullptr;
    Plotno* Pictur = nullptr;
    std::array<QLineEdit*, 9> ext1{}, ext2{}, ext2_bis{};  // 1..8
    std::array<QLabel*, 2> ext3{};
    QLineEdit *txt_polecenie = nullptr, *text_fun = nullptr, *text_fun_bis = nullptr;
    // Help, the names to exchange and the explanations, over the canvas.
    QPlainTextEdit* funkcje_tekst = nullptr;
    QLabel* Label_fun = nullptr;
    QPushButton *zbior_wartosci = nullptr, *fun_odwrot = nullptr, *us = nullptr, *sprawdzenie = nullptr,
                *koniecF = nullptr, *info_funkcje = nullptr, *star = nullptr;
    std::array<QPushButton*, 2> losow_wybor{};
    QGroupBox* fr_punktacja = nullptr;
    std::array<QLineEdit*, 2> ocena{};
    QCheckBox *ukrycie = nullptr, *cwicenia = nullptr, *komputer = nullptr;
    QGroupBox *Fram = nullptr, *Frame5 = nullptr;
    std::array<QRadioButton*, 3> cwic{}, trud{};
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 3> dziedzina_wybor{};
};

}  // namespace narvoA
