#pragma once
// The ten-line calculator panel of the main window (frame Frame2): the line
// boxes info_tekst2(0..9), the keys cmd_oblicz, info_usun and katyw and the
// menu item ZapWyk. The main window makes and places the controls; this class
// handles their events, keeps the shadow copies of the lines and runs the
// computation of the engine's calculator.
#include <QObject>
#include <functional>
#include <array>
#include <string>

#include "engine/kalkulator.h"

class QAction;
class QLineEdit;

namespace narvoA {

class Przycisk;
struct StanOknaGlownego;

struct KontrolkiKalkulatora {
    std::array<QLineEdit*, kLiczbaLiniiKalkulatora> info_tekst2{};
    Przycisk* cmd_oblicz = nullptr;
    Przycisk* info_usun = nullptr;
    Przycisk* katyw = nullptr;
    QAction* ZapWyk = nullptr;
};

class KalkulatorPanel : public QObject {
    Q_OBJECT
public:
    // Connects the controls' events to the handlers below; `stan` gives the
    // layout bracket (SkalaUkladuY) that chooses the angle key's captions.
    KalkulatorPanel(const KontrolkiKalkulatora& kontrolki, const StanOknaGlownego& stan, QObject* parent = nullptr);

    // The lines as the calculator keeps them, with full-precision results;
    // the vector drawing file saves and restores them with the boxes.
    LinieKalkulatoraTablica LinieKalkulatora;

    // A line the program writes, kept as a line the pupil typed and left:
    // it computes exactly as the same line typed.
    void UstawLinie(int Index, const std::string& tekst);

    void cmd_oblicz_Click();
    // The computation again after a redraw of the figure, for its measures:
    // the message of a bad line was the pupil's when he computed.
    void PrzeliczPomiary();
    void info_usun_Click();
    void katyw_Click();
    void info_tekst2_GotFocus(int Index);
    void info_tekst2_KeyPress(int Index, int& KeyAscii);
    void info_tekst2_LostFocus(int Index);

    // Degree mode: the angle key shows the degree caption of the layout.
    bool KatyWStopniach() const;

    // The mapping exercises, filled in by the window: whether a pupil is
    // solving exercise 1, and the check of a computed line k=y/x.
    std::function<bool()> CwiczenieOdwzorowania;
    std::function<void()> SprawdzenieOdwzorowania;
    // The geometry toolbox, filled in by the window: whether a construction
    // tool is active, and the measurement lines of the figure (the lines,
    // their saved copies, degree mode).
    std::function<bool()> NarzedzieGeometrii;
    std::function<void(LinieKalkulatoraTablica&, LinieKalkulatoraTablica&, bool)> PomiaryGeometrii;
    // The geometry's Pythagoras figure, filled in by the window: its hidden
    // value revealed after a computation.
    std::function<void()> OdslonPitagorasa;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Oblicz(bool pokazBledy);
    void UporzadkujLinie();
    int NumerLinii(const QObject* obiekt) const;

    // Services of the geometry toolbox and the mapping exercises that the
    // computation calls; their subsystems fill them in.
    bool NarzedzieAktywne() const;
    void ObliczanieDlugosciOdc();
    bool CwiczenieOdwzorowaniaRozwiazywane() const;
    void Sprawdzenie_Click();
    void PitagorasPoObliczeniu();

    KontrolkiKalkulatora k_;
    const StanOknaGlownego& stan_;
};

}  // namespace narvoA
