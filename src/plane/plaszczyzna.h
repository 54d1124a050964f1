#pragma once
// The coordinate plane of the main window: the view onto the plane (corners,
// zoom, shift, R and R+), the axes and the grid, the clear command and the
// plot-state reset, and the tool-bar keys that switch the plane's modes.
// The main window owns one; every subsystem that draws on the canvas reads
// the view here and calls these routines to clear or redraw the plane.
#include <QObject>
#include <string>

#include "common/kolory.h"
#include "plane/napisy_plotna.h"
#include "plane/okno_plaszczyzny.h"
#include "plane/osie.h"
#include "plane/stan_plaszczyzny.h"
#include "plane/widok.h"

namespace narvoA {

class Plotno;

class Plaszczyzna {
public:
    explicit Plaszczyzna(const OknoPlaszczyzny& okno);
    Plaszczyzna(const Plaszczyzna&) = delete;
    Plaszczyzna& operator=(const Plaszczyzna&) = delete;

    // --- the view ----------------------------------------------------------
    Widok widok;
    PunktCy& lg = widok.lg;                  // top-left corner: smallest x, largest y
    PunktCy& pd = widok.pd;                  // bottom-right corner
    PunktCy& JednNaTwip = widok.JednNaTwip;  // plane units per twip
    // Size of the canvas in twips; the layout takes it (UstawRozmiarPola).
    float SzerokoscPola = 0;
    float WysokoscPola = 0;
    // A picture was pasted onto the canvas; only the clear command undoes it.
    bool ObrazWczytany = false;
    // What the plane remembers of the drawing; its resets run with the
    // clear command and the plot-state reset.
    StanPlaszczyzny rysunek;

    // Connects the events of the canvas, the tool bar, the option boxes and
    // the menu items of the plane to the handlers here; the window calls it
    // once after its controls exist.
    void PolaczZdarzenia();

    void UstawRozmiarPola();
    // Gives the canvas the scale of the view.
    void UstawSkalePlotna();
    void UstawUklad();
    void cmdzoom_out_Click();
    void cmdZoom_in_Click();
    // tryb 2 shifts by (dx, dy), tryb 1 resets; others only redraw the
    // contents. Returns dx as snapped onto the plotting grid.
    double PrzesunUklad(int tryb, double dx = 0, double dy = 0);
    void uklady_wspolrzedne_Click();
    void przesun_wsp_Click();
    void pic1_Paint();

    // --- axes and grid -------------------------------------------------------
    void RysujUkladWsp(Kolor kolor1, Kolor kolor2, bool siatka);
    void CzyscUklad();
    void NowyUklad();
    // The axes as the refresh draws them: cleared, shifted or new.
    void OsieOdswiezania();
    void odswiez();
    void odswiezanie_Click();
    void a_wyw3N_Click();
    void check_cienka_Click();
    void check_gruba_Click();

    // --- the canvas's keys and typed texts --------------------------------------
    // The texts typed onto the canvas; the plot-state reset forgets them.
    NapisyPlotna napisy;
    // A key after a press on the canvas starts a new text; the press point
    // is where it starts.
    bool NapisRozpoczety = false;
    // The zoom when the latest text was started; 0 while there is none.
    double SkalaNapisow = 0;
    void pic1_MouseDown(int Button, int Shift, double X, double Y);
    // KeyCode 0 afterwards: the key was consumed (a picture was pasted).
    void pic1_KeyDown(int& KeyCode, int Shift);
    void pic1_KeyUp(int KeyCode, int Shift);
    void pic1_LostFocus();
    // Typing on the canvas while the drawing option is ticked.
    void pic1_KeyPress(int& KeyAscii);
    // Prints every stored text again at its place on the plane.
    void RysujNapisy();
    // A text that got no character is given up before another canvas action.
    void PustyNapis();

    // --- clear and reset -------------------------------------------------------
    void cmdstart_Click();
    void ZerujStanRysunku();

    // --- tool-bar mode keys ----------------------------------------------------
    void pan_MouseDown(int Button);
    void panN_MouseDown(int Button);
    void panclick();
    void rib_pole_MouseDown(int Index, int Button);
    void rib_poleN_MouseDown(int Index, int Button);
    void rib_pole_MouseUp();
    void RibPole(int Index);
    void param_Click(int Index);
    void klawisz_kolor_Click();
    void InfoLinia_MouseUp();
    void WlaczKlawiszeRownan(bool wlacz);
    void WlaczMenuTrybow(bool wlacz);

    // --- the modes, as the keys and menus hold them ---------------------------
    bool UkladStandardowy() const;    // the plain-plane key shows "St"
    bool UkladR() const;              // R shown (the menu caption ends in "+")
    bool OsieWylaczone() const;       // the axes key is pressed
    bool SiatkaZaznaczona() const;    // the grid box
    bool Biegunowy() const;           // the polar-curves key is pressed
    bool Parametryczny() const;       // the parametric key is pressed
    bool WykresStatystyczny() const;  // a statistics chart item is ticked
    bool AutoredrawWlaczony() const;  // the Autoredraw item is ticked
    bool AnimacjaWlaczona() const;    // the trigonometric animation item is ticked
    bool PanelPrzekWidoczny() const;
    bool FrameWidoczny() const;  // the function-mapping panel
    // What the axes routines need of the window, as plain values.
    OpcjeOsi Opcje() const;
    // The view -polowaX..polowaX across, and as tall as the canvas's shape
    // makes a unit as tall as it is wide.
    void WidokZProporcji(double polowaX);

private:
    Plotno* Plotno_() const;
    void PrzeliczKrokX();
    void ZerujRuch();
    void ResetPoZmianieOsi();
    void PoZoomie();
    void Zoom(bool pomniejsz);
    void FontLiter(bool pogrubiony);
    void UstawPoCzyszczeniu();
    void ZerujStanKlawiszy();
    void OdswiezPolaWzorow();
    void ZerujTabele();
    void PrzywrocZmiennaY();
    void RysujSiatkeParam(bool zaznaczona);
    void ZerujGeometrie();
    void ZerujWykresy();
    // The canvas's keys.
    void PolaczKlawiszePlotna();
    bool WklejObraz();
    void LiniaPrzezPunkt();
    void AkcjaEnter();
    void PomocniczePunktu(double x, double y);
    void SkladoweWektora();
    void PiszOpisWektora(const std::string& linia1, const std::string& linia2);
    bool TrybWektorow() const;
    // Canvas typing.
    void WymazCofniety(const ZnakNapisu& z);
    void UstawKrojNapisu(bool lacinski);

    OknoPlaszczyzny okno_;
    // Canvas typing: the top of the current text and where its next
    // character goes.
    double GoraNapisu_ = 0;
    double xNapisu_ = 0;
    // Owns the connections of the plane's controls, so that they go with the
    // plane and never call into it once it is gone.
    QObject kontekst_;
};

}  // namespace narvoA
