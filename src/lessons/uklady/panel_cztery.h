#pragma once
// The controls of the written-arithmetic panel of the numeral-systems
// window: the operation and level choices, the three buttons, the 9 x 9
// table and the digit boxes of the column addition, the long
// multiplication and the long division, each at its design place.
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace narvoA {

class Siatka;

struct PanelCztery {
    QFrame* panel_cztery = nullptr;
    QGroupBox* Frame_cztery = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame_dziel = nullptr;
    QGroupBox* wybor_czter = nullptr;
    QGroupBox* trud_cztery = nullptr;
    std::array<QRadioButton*, 4> wybor_cztery{};
    std::array<QRadioButton*, 2> poziom_cztery{};
    std::array<QPushButton*, 3> Start2{};
    Siatka* grid = nullptr;

    // Addition and subtraction.
    std::array<QLineEdit*, 4> cyfra1{}, cyfra2{};
    std::array<QLineEdit*, 5> cyfra3{};
    std::array<QLabel*, 5> cyfra_dod{}, kolumna_cztery{};
    QLabel* znak_dcztery = nullptr;
    QFrame* Line1_cztery = nullptr;
    QLabel* rowna_cztery = nullptr;
    QLabel* ulamek_cztery = nullptr;
    std::array<QLabel*, 3> line2_cztery{};

    // Multiplication.
    std::array<QLabel*, 5> cyfra_dodm{};
    std::array<QLineEdit*, 5> cyfram1{}, cyfram2{};
    std::array<QLineEdit*, 9> cyfram3{};
    std::array<QLineEdit*, 6> cyfram4{};
    std::array<QLineEdit*, 8> cyfram5{};
    std::array<QLineEdit*, 6> cyfram6{};
    // line_czterym1(0..2) multiplication, (3..7) division, (8) the fraction bar.
    std::array<QFrame*, 9> line_czterym1{};
    std::array<QLabel*, 2> kropka_cztery1{}, kropka_cztery2{};
    std::array<QLabel*, 5> kropka_cztery3{}, kropka_cztery5{}, kropka_cztery6{};
    std::array<QLineEdit*, 3> Text_ilo{};
    QLabel* Label_ilo = nullptr;
    QLabel* Label3 = nullptr;

    // Division: cyfrad[r] is the row cyfrad<r>(0..3); cyfrad2 has two boxes.
    std::array<std::array<QLineEdit*, 4>, 11> cyfrad{};
    std::array<QLabel*, 2> znak_ilo{}, rowna_dziel{};
    std::array<QLineEdit*, 4> Text_dziel{};
    QLineEdit* iloraz_calkowita = nullptr;
    QLineEdit* iloraz_licznik = nullptr;
    QLineEdit* iloraz_mianownik = nullptr;
    QLabel* iloraz_label = nullptr;
    std::array<QLabel*, 3> kropka_czteryd0{}, kropka_czteryd1{};
};

// Makes the panel inside `okno`, hidden, as it is at design.
void UtworzPanelCztery(QWidget* okno, PanelCztery& p);

// The small blue square of a decimal point, 50 x 50 twips, hidden.
QLabel* NowaKropka(QWidget* rodzic, const char* nazwa, int indeks, double lewo, double gora);

}  // namespace narvoA
