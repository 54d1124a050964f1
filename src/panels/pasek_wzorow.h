#pragma once
// The formula bar of the main window and the statistics tables over it.
// A panel is the controls the window made for it; every pointer is null
// until the window has built them, and the window owns the widgets.
#include <array>
#include <string_view>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace narvoA {

class KlawiszObrazkowy;
class Obrazek;
class Przycisk;
class Siatka;

// The statistics tables that take the formula bar's place in statistics mode.
struct TabeleStatystyki {
    Siatka *Grid1 = nullptr, *grid2 = nullptr;
};

// The formula bar along the bottom: the keypad of curve families and conics, the
// formula, coefficient and point boxes, the domain boxes and the fill keys.
struct PasekWzorow {
    QFrame* Frame1 = nullptr;
    std::array<KlawiszObrazkowy*, 11> klawisz{};  // 1..10
    std::array<KlawiszObrazkowy*, 4> row_klawisz{};
    KlawiszObrazkowy *fun_dowolna = nullptr, *row_param = nullptr, *row_biegun = nullptr, *otoczenie = nullptr;
    Przycisk* wymie = nullptr;
    QFrame* Panel3D2 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *text2_bis = nullptr,
              *Text3_bis = nullptr;
    std::array<QLineEdit*, 5> dan{};  // 1..4
    std::array<QLineEdit*, 5> danie{};
    std::array<QLineEdit*, 3> danie_rp{}, t0_row{}, t_row{};
    std::array<QLineEdit*, 2> td_rowd{};
    QLabel* td_rowdd = nullptr;
    QWidget* pan_ot = nullptr;
    std::array<QLineEdit*, 4> t_ot{};
    QFrame* Panel3D1 = nullptr;
    std::array<Obrazek*, 17> dania{};  // 1..16
    QPushButton* InfoLiniowa = nullptr;
    Przycisk* przedzialek = nullptr;
    // The domain boxes: start, the "<x<" between, end.
    std::array<QLineEdit*, 3> text_dz{};
    QLabel* PanelTekst = nullptr;
    Przycisk* row_pow = nullptr;
    std::array<KlawiszObrazkowy*, 2> wypel{};
};

// The hint box that lies over the end of the formula box: its design width,
// or the width its text needs in our faces, its right edge 50 twips inside
// the formula box's.
inline constexpr double kSzerokoscPodpowiedzi = 2200;
void UmiescPodpowiedz(PasekWzorow& p);
// Writes a hint (program bytes) and places the box for it.
void UstawPodpowiedz(PasekWzorow& p, std::string_view tekst);

}  // namespace narvoA
