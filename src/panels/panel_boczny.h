#pragma once
// The side bar of the main window and the panels it opens.
// A panel is the controls the window made for it; every pointer is null
// until the window has built them, and the window owns the widgets.
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace narvoA {

class KlawiszObrazkowy;
class Przycisk;

// The side bar and the panels it opens: statistics, integrals, the
// transformations and the neighbourhoods.
struct PanelBoczny {
    QFrame* obok2 = nullptr;
    std::array<Przycisk*, 6> a_wyw{};
    Przycisk *a_wyw3N = nullptr, *a_wyw5N = nullptr;
    QFrame* statyk_panel = nullptr;
    std::array<QRadioButton*, 2> statyk_op{};
    std::array<QLineEdit*, 4> statyk_text{};
    QPushButton *statyk_srednia = nullptr, *statyk_koniec = nullptr;
    KlawiszObrazkowy *Alto = nullptr, *statyk_demo = nullptr;
    // The integral: the labels (calka(6) is the sign of the combination,
    // which the pupil types), the boxes a, b, n, P1, P2 and P1 -/+ P2, the
    // compute and close keys.
    QFrame* calka_pan = nullptr;
    std::array<QLineEdit*, 8> calka{};
    std::array<QLineEdit*, 6> calka_t{};
    std::array<QPushButton*, 2> calka_kl{};
    // The transformations: the six keys, the parameter boxes 1..3 with
    // their labels, the exit button and the vertex-table key.
    QFrame* Panel_przek = nullptr;
    QCheckBox *rys_przek = nullptr, *stop_rad = nullptr;
    std::array<KlawiszObrazkowy*, 6> przeksztalcenie{};
    std::array<QLineEdit*, 4> text_przek{};
    std::array<QLabel*, 4> text_prz{};
    QPushButton* przek_wyjscie = nullptr;
    KlawiszObrazkowy* rezerwa2 = nullptr;
    QFrame* panel_otocz = nullptr;
    QLineEdit *otoczenie_text = nullptr, *otocz_name = nullptr;
    QLineEdit *epsilon = nullptr, *promien = nullptr, *eps_name = nullptr, *otocz_prom = nullptr;
    QPushButton* otoczenie_koniec = nullptr;
    QCheckBox *granica_minus = nullptr, *granica_plus = nullptr, *otocz_pokaz = nullptr, *eps_pokaz = nullptr;
    QRadioButton *granica_p = nullptr, *granica_l = nullptr;
};

}  // namespace narvoA
