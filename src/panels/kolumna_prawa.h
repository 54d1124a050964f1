#pragma once
// The right-hand column of the main window.
// A panel is the controls the window made for it; every pointer is null
// until the window has built them, and the window owns the widgets.
#include <array>

class QCheckBox;
class QFrame;
class QRadioButton;

namespace narvoA {

class KlawiszObrazkowy;
class Przycisk;

// The right-hand column: the tool bar, the special-function boxes and the options.
struct KolumnaPrawa {
    QFrame* Panel3D4 = nullptr;
    Przycisk *cmdrysujf = nullptr, *cmdstart = nullptr, *cmdZoom_in = nullptr, *cmdzoom_out = nullptr;
    KlawiszObrazkowy *pan = nullptr, *litery = nullptr, *rezerwa = nullptr, *push_przek = nullptr;
    std::array<KlawiszObrazkowy*, 7> rib_pole{};
    Przycisk *cmdwart = nullptr, *cmdmonoton = nullptr, *stycz_ny = nullptr, *poch_info = nullptr;
    // The parallel and perpendicular tools, sharing the last cell of the bar.
    Przycisk *rownolegle = nullptr, *prostopadle = nullptr;
    QFrame* pnlFunkcjeSpecjalne = nullptr;
    std::array<QCheckBox*, 5> Check{};
    Przycisk* pole_f = nullptr;
    QFrame* pnlopcje = nullptr;
    std::array<QCheckBox*, 4> param{};
    QRadioButton *check_cienka = nullptr, *check_gruba = nullptr;
    QCheckBox* styl = nullptr;
    Przycisk* klawisz_kolor = nullptr;
};

}  // namespace narvoA
