#pragma once
// Graphs of functions and curves as they live in the main window: the draw
// command, the standard plot engine with its free-formula translator, the
// typed-formula plot, the replay of stored graphs, the free-formula boxes and
// their key maps. The controls are the window's; the plot state is
// program-wide (common/stan_rysunku.h, graphs/stan_wykresu.h).
#include <QElapsedTimer>
#include <QObject>

class QAction;
#include <memory>
#include <optional>
#include <string>

#include "common/kolory.h"
#include "graphs/definicje.h"
#include "graphs/definicje_okno.h"
#include "graphs/dziedzina.h"
#include "graphs/krzywa.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"

namespace narvoA {

// The plot loops keep the windows alive by handling the waiting events; a
// pass over the queue paints the canvas, so they do it every few
// milliseconds rather than at every sample, and read the clock every few
// samples (a read costs as much as a sample). Moze: true when the events
// were handled.
class OddawanieZdarzen {
public:
    OddawanieZdarzen();
    bool Moze() { return ++probki_ % kProbkiNaOdczyt == 0 && PoOkresie(); }

private:
    // The events handled once the period is over since the last time.
    bool PoOkresie();
    static constexpr int kOkresMs = 15;
    static constexpr int kProbkiNaOdczyt = 64;
    QElapsedTimer zegar_;
    int probki_ = 0;
};

// The visible part of the plane, as the canvas is scaled.
struct ObszarWidoku {
    double xmin = -4, xmax = 4, ymin = -3, ymax = 3;
};

class RysunekAnimacji;

class Wykresy {
public:
    explicit Wykresy(const OknoWykresow& okno);
    ~Wykresy();
    Wykresy(const Wykresy&) = delete;
    Wykresy& operator=(const Wykresy&) = delete;

    // Connects the draw key, the formula boxes and the free-formula key to
    // their handlers; the window calls it once its controls exist.
    void PolaczZdarzenia();

    // Lays the entry panel out for the free-formula key: pressed, the y=
    // boxes; raised, the point and vector boxes. funDow first leaves the
    // parametric or polar mode.
    void funDow();
    void funDowN();
    void fun_dowolna_MouseDown(int Button);
    void Fun_dowolnaN_MouseDown(int Button);

    // --- the formula boxes -------------------------------------------------
    // KeyAscii 0 swallows the key; Enter in a non-empty box draws.
    void Text3_KeyPress(int& KeyAscii);
    void Text3_bis_KeyPress(int& KeyAscii);
    void Text3_GotFocus();
    void Text3_bis_LostFocus();
    void Text2_Click();

    // --- drawing -------------------------------------------------------------
    // The draw command: the formula of the y= box or the pressed family. A
    // request while a drawing runs is refused.
    void cmdrysujf_Click();
    // The standard plot engine for the current kind and formula.
    void RysujWykres();
    // "W&zor": a draw's stages switch it on and off as they go; the menu
    // takes only the state the draw ends with, once, and only when it
    // changed, since each change lays the menu bar out again. Outside a
    // draw it is switched at once.
    void WlaczWzor(bool wlacz);
    // Draws the graphs of the graph table again after the view changed; a
    // request while a drawing runs is carried out when it ends.
    void RysujWykresy();
    // The formula as separate dots from WartoscX to the end of the interval.
    void wykres_punktowy(const std::string& yrazy, double skok_x);
    // Finishes the formula's texts before plotting (equation text, abs and
    // int options, the "W&zor" history).
    void UstalWzor();

    // What the plane asks of the graphs: the domain boxes follow the view,
    // the point boxes take their captions, one step of the trigonometric
    // animation (which later work fills in).
    void DziedzinaZWidoku();
    void OpiszPolaPunktu();
    // F12 in free-formula mode: the y= box and the W= box of sets change
    // places, each with the definition lines of its mode.
    void ZamienPoleWzoru();

    // Shows or hides the definitions panel (which later work fills in).
    void PrzelaczPanelInfo();

    // --- the point and vector entry ---------------------------------------
    // Box Index (0 x, 1 y, 2 the polar box) confirmed: the boxes evaluated,
    // the point or the vector drawn from the current point. The box's value
    // rounded to 6 places, or "#" when it cannot be evaluated.
    std::string WpisWektora(int Index);
    // The entry boxes' keys (Enter enters, or draws a curve) and focus.
    void t_row_KeyPress(int Index, int& KeyAscii);
    void t_row_LostFocus(int Index);
    void t_row_GotFocus(int Index);

    // --- the trigonometric animation ------------------------------------------
    // Switches it on or off; switches it off when it runs; chooses the angle
    // step pi/6 or pi/12.
    void animacja_Click();
    void ZakonczAnimacje();
    void kat_pi6_Click();
    void kat_pi12_Click();
    // KeyCode 0 draws the start picture, 37 (Left) turns the radius
    // counter-clockwise, 39 (Right) clockwise.
    void AnimacjaKrok(int KeyCode);

    // The definitions panel and the letter sets.
    DefinicjeOkna& definicje() { return definicje_; }

    bool Rysuje() const { return rysuje_; }

    // What the graphs remember of the current plot; the plane's resets
    // bring it back through the window's services.
    StanWykresu wykres;
    // The view the keypad, conic and domain routines take.
    OknoWykresow& okno() { return okno_; }

private:
    // The universal engine builds its formulas with the standard engine's
    // family builders and integer-part plotter.
    friend class WykresUniwersalny;

    // Holds the drawing flag for the life of a drawing, so that a second
    // request while it runs (the loops yield to the event queue) is refused
    // or queued, never interleaved with it.
    class StrazRysowania {
    public:
        // A drawing of the graphs (w) also gives "W&zor" its final state.
        explicit StrazRysowania(bool& flaga, Wykresy* w = nullptr) : flaga_(flaga), w_(w) { flaga_ = true; }
        ~StrazRysowania()
        {
            flaga_ = false;
            if (w_) w_->ZastosujWzor();
        }

    private:
        bool& flaga_;
        Wykresy* w_;
    };
    // The animation's steps.
    void PolaczAnimacje();
    void WybierzKat(QAction* kliknieta, QAction* druga);
    void WlaczAnimacje();
    void WylaczAnimacje();
    void StartAnimacji(RysunekAnimacji& r, bool wykres, bool osie, int rodzaj, double jx, double jy);
    void ObrocPromien(RysunekAnimacji& r, bool osie, int KeyCode);
    double LinieKonstrukcji(RysunekAnimacji& r, int rodzaj);
    void OpiszKrok(RysunekAnimacji& r, int rodzaj, bool osie, bool panel, double v);
    void ZerujAnimacje(RysunekAnimacji& r);
    void ZastosujWzor();
    // Runs the replay a view change asked for while a drawing ran.
    void PowtorkaPoRysowaniu();
    void PowtorzTabele();
    void PunktyWzoru(const std::string& yrazy, double skok_x);
    ObszarWidoku Obszar() const;
    // Stages of RysujWykres.
    void RysujWykresBezStrazy();
    bool UstawPoczatek(double& krok);
    bool Tlumacz(double krok);
    void Zarejestruj();
    void WyborSlotu();
    void RysujWzor(double krok);
    void PetlaWzoru(double krok);
    // The zero between the previous sample and this one; true when it
    // evaluated the formula elsewhere to refine it.
    bool ZnajdzZeroWPetli(double x, double krok, bool& wSerii, int& licznikZer, bool poprzedniOkreslony,
                          double poprzedniPosredni, bool pierwiastek, Kolor kolorZer);
    void PrzecieciaWzoru(double krok);
    void OznaczPunkty(double krok);
    void ZakonczRysowanie(double krok);
    void WrocFokus();

    // The formula of a keypad family from its coefficient boxes (the general
    // line and quadratic from theirs); the families and conics drawn, and
    // the sampling loop of a family.
    void BudujWzorRodziny(int K, double& a, double& b, double& c, double& d);
    void WzorZeWspolczynnikow(int rodzaj, double& A, double& B, double& C);
    void RysujRodzine(double krok);
    void PetlaRodziny(double krok, const ObszarWidoku& v);
    // The curve kinds with objects of their own (graphs/krzywa.h); the
    // definitions panel; the plotter of integer parts.
    void RysujKrzywaParametryczna(double krok);
    void RysujKrzywaBiegunowa(double krok);
    void RysujUniwersalny();
    // The logic words and the names of the definitions panel in the
    // formula; `poleY`: the y= box is shown, `tekstPolaY` its text.
    void DefinicjeIZlozenie(bool poleY, const std::string& tekstPolaY);
    void DefinicjeZbiorow();
    void RysujWykresStatystyczny();
    void RysujWykresWzoru(const std::string& wzor, double& calkowita);
    // Stages of the entry.
    void WpiszPunkt();
    void WpiszWektor();
    void PrzesunWykres();
    void PrzesunOkragRodziny();
    void PolaczPolaWpisu();

    // Declared first so that it goes last: the filters and connections it
    // owns call into this object.
    QObject kontekst_;
    OknoWykresow okno_;
    DefinicjeOkna definicje_{okno_};
    std::unique_ptr<Krzywa> parametryczna_, biegunowa_, uniwersalny_, statystyczny_;
    QObject* filtrY_ = nullptr;
    QObject* filtrW_ = nullptr;
    bool rysuje_ = false;
    bool animacjaTrwa_ = false;
    // The Autoredraw item's mark when the animation was switched on.
    bool autoredrawPrzedAnimacja_ = false;
    bool powtorkaCzeka_ = false;
    std::optional<bool> wzorPoRysowaniu_;
    // The dotted option and the pen as a run found them, for its end.
    bool kropkiPrzed_ = false;
    float gruboscPrzed_ = 1;
    // The translator's copy for the relation branch.
    std::string kopiaRelacji_;
    // The domain analysis's expressions of the last formula translated: a
    // translation analyses its formula before and after its later passes,
    // and a redraw the same formula again.
    std::optional<ZebraneWyrazenia> zebrane_;
    // What the definitions made of the last formula translated.
    std::optional<PrzekladDefinicji> przeklad_;
};

}  // namespace narvoA
