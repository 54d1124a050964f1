#pragma once
// What every lesson window shares: it is shown modeless while the window
// that opened it (the main window, or another lesson) hides, and its unload
// shows the main window again at its place. A lesson window derives from
// OknoLekcji and fills in the handlers it has.
#include <QPointer>
#include <QWidget>

namespace narvoA {

class OknoLekcji : public QWidget {
    Q_OBJECT

public:
    // A top-level window named `nazwa`, with a fixed dialog border and out
    // of the task bar where the desktop allows it. Closing it destroys it:
    // every opening starts from the design state of the controls, so a
    // window keeps what must outlive a closing in state of its own.
    explicit OknoLekcji(const char* nazwa);

    // Runs Form_Load the first time it is called; the opener calls it
    // before it sizes or shows the window, the first show calls it too.
    void Zaladuj();

    // The window's outer place and its size in twips.
    double Lewy() const;
    double Gora() const;
    double Szerokosc() const;
    double Wysokosc() const;
    void UstawMiejsce(double lewy, double gora);
    // A fixed size: the window cannot be resized by the user.
    void UstawRozmiar(double szerokosc, double wysokosc);
    // The top of a control in twips (panels/tworzenie.h), which
    // the window's own Gora() would hide from its handlers.
    static double Gora(const QWidget* kontrolka);

    // False for a window whose unload shows its opener itself instead of
    // the main window (a lesson opened from another lesson).
    bool pokazGlownePrzyZamknieciu = true;

    // True once the window has closed while a handler waited in a pause
    // (platform/pauzy.h): it is hidden, and destroyed only when that handler
    // has unwound, so the run that was going finds its controls to the end.
    bool Zamykane() const { return zamykane_; }

protected:
    virtual void Form_Load() {}
    // Runs when the window is shown and whenever its size changes.
    virtual void Form_Resize() {}
    // Runs when the window is closed; Cancel keeps it open. The main window
    // is shown after it, also when it failed.
    virtual void Form_Unload(bool& /*Cancel*/) {}

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool zaladowany_ = false;
    bool zamykane_ = false;
};

// The one window of the type that is open now, made (not shown) when none is
// or the last one is closing.
template <class Okno>
Okno& JednoOkno()
{
    static QPointer<Okno> okno;
    if (!okno || okno->Zamykane()) okno = new Okno();
    return *okno;
}

// The main window, which the unloads of the lessons show again.
void UstawOknoGlowne(QWidget* okno);
QWidget* OknoGlowne();

// The opener's protocol: loads and shows the lesson modeless, and only once
// it is shown hides `opener`, so a lesson that fails to show never leaves
// the program without a visible window. False when it was not shown.
bool PokazLekcje(OknoLekcji& lekcja, QWidget* opener);

// Hides a window and remembers its place; PokazNaMiejscu shows it there
// again, since a desktop may place a window anew when it is shown.
void UkryjOkno(QWidget* okno);
void PokazNaMiejscu(QWidget* okno);
// The main window shown again at its place, as a lesson's unload does.
void PokazOknoGlowne();

// The gesture the lesson windows share: a right-button press with Ctrl
// alone on `gdzie` shows TekstUkryty in a box with the information icon.
void PokazujTekstUkryty(QWidget* gdzie);
// True for the button and shift state of that gesture (2 right; 2 Ctrl).
constexpr bool GestTekstuUkrytego(int Button, int Shift)
{
    return Button == 2 && Shift == 2;
}

}  // namespace narvoA
