#pragma once
// Analysis of drawn graphs in the main window: zeros and intersections, sign
// and monotonicity charts, limits, asymptotes, tangents, integrals and the
// point moved along a graph with the arrow keys. Its window-level state is
// kept here; the controls are the window's panels. Zeros and the intersection list
// are plain routines of their own (analysis/miejsca_zerowe.h), the arithmetic
// of the moving point and the tangents too (analysis/ruch_punktu.h).
#include <QObject>
#include <vector>
#include <functional>
#include <optional>
#include <string>

#include "analysis/asymptoty.h"
#include "analysis/ruch_punktu.h"

class QCheckBox;

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
class Obiekty;
struct OknoTekstu;
struct PanelBoczny;
struct PanelDefinicji;
struct PasekWzorow;
struct Przybornik;
struct StanOknaGlownego;
class Plaszczyzna;
class Plotno;
class UslugiOkna;
struct Trapezy;
struct GranicaWNieskonczonosci;
struct GranicaWPunkcie;

// What the charts read and set of the graph drawn last, which the graphs
// subsystem owns; its dotted plot that they hand an ordinary function to;
// and the menu item "W&zor", which a drawing enables as it ends.
struct WykresPrzebiegu {
    // A point-by-point plot pass was made; the formula has an integer part;
    // a sign or monotonicity chart runs; the top relation is "="; a
    // general-form line with its B; the radius of its end circles; the
    // samples were copied to the tables; the set as typed.
    bool& WykresNarysowany;
    bool& SkokiCalkowite;
    bool& AnalizaWToku;
    bool& WykresRownosc;
    bool& LiniowaOgolna;
    double& ParB;
    float& PromienKolek;
    int& PunktyWTabeli;
    const std::string& WzorZbioru;
    std::function<void(const std::string& wzor, double krok)> wykres_punktowy;
    std::function<void(bool)> WlaczWzor;
};

// What the analysis draws on and reads: the canvas, the plane with its view,
// the panels whose boxes and keys the arrow keys and the tangents read and
// set, the geometric objects they mark and draw lines into, and the services
// of the subsystems above it.
struct OknoAnalizy {
    StanOknaGlownego& stan;
    Plotno* pic1;
    MenuGlowne& menus;
    PasekWzorow& pasek;
    KolumnaPrawa& kolumnaPrawa;
    PanelBoczny& boczny;
    Przybornik& narzedzia;
    OknoTekstu& oknoTekstu;
    PanelDefinicji& panelDefinicji;
    Plaszczyzna& plaszczyzna;
    Obiekty& obiekty;
    UslugiOkna& uslugi;
};

class Analiza {
public:
    explicit Analiza(const OknoAnalizy& okno) : okno_(okno) {}
    Analiza(const Analiza&) = delete;
    Analiza& operator=(const Analiza&) = delete;

    // Connects the tangent and derivative keys, the chart keys, the
    // neighbourhood tool and the integral panel; the window calls it once.
    void PolaczZdarzenia();
    // The graph the charts read; the window gives it once the graphs exist.
    void UstawWykres(const WykresPrzebiegu& w) { wykres_.emplace(w); }

    // The end-point circles and the vertical, horizontal and oblique
    // asymptotes of a drawn formula, listed in TekstAsymptot.
    void RysujAsymptoty(const std::string& wzor, double krok);
    // The charts of the standard system: where a relation or statement in x
    // holds, with its verdict in the formula box; the hatched region of a
    // condition in x and y; the dotted plot of an ordinary function; and,
    // run by the values and monotonicity keys, the sign and monotonicity
    // bands of the graph drawn last.
    void AnalizaPrzebiegu(const std::string& wzor);
    void cmdwart_Click();
    void cmdmonoton_Click();

    // The integral key: its panel with the lesson; the compute (0) and close
    // (1) keys; the keys typed into the boxes (Enter in the result box
    // marks a coordinate of a point) and into the sign of the combination;
    // the point boxes given back when the panel closes.
    void pole_f_Click();
    void calka_kl_Click(int Index);
    void calka_t_KeyPress(int Index, int& KeyAscii);
    void calka_KeyPress(int& KeyAscii);
    void calka_t_LostFocus();
    void UstawOpcjeCalki();

    // The neighbourhood tool: its key opens the panel (taking the last
    // drawing away) and, pressed again, draws the strip over (x0 - r, x0 + r)
    // and the band about the limit found, and states the limit in symbols;
    // the close key and the limit options.
    void Otocz();
    void otoczenie_koniec_Click();
    void granica_nieskonczonosc_Click(QCheckBox* c);
    // After a graph was translated by a vector: the row of copies of the
    // vector standing on the untranslated graph across the view, once.
    void ZerujPunktNaKrzywej();
    // The menu item "W&zor": the formulas with their points, then the
    // asymptotes, in one box.
    void mnu_parametry_wzor_Click();

    // The arrow keys and Esc: the point traced along a graph, the secant
    // that becomes the tangent, the point on a conic, a curve or a
    // direction, the shifted view and the moved last line.
    void RuchStrzalkami(int KeyCode, int Shift);

    // The tangent key: at the marked point to the circle drawn last or to
    // the current graph, kept among the lines; the derivative lesson.
    void stycz_ny_Click();
    void StycznaKrzywej(bool& znaleziono);
    void RysujStyczna();
    void poch_info_Click();

    // Slope of the secant or tangent of the arrow keys (the launch speed in
    // the projectile demonstration, which sets it).
    double RuchNachylenie = 0;
    // The last tangent: its point and slope (1111111 vertical).
    double StycznaX = 0, StycznaY = 0, StycznaNachylenie = 0;

    // What the asymptote passes leave for the limit tool.
    GraniceAsymptot granice;

private:
    // The steps of AnalizaPrzebiegu on the current formula; false when the
    // chart ends without the closing pen and style.
    bool Przebieg();
    void PolaczCalke();
    void PolaczOtoczenie();
    struct DaneOtoczenia {
        double x0, eps, lewy, prawy;
    };
    void OtoczKroki();
    std::optional<DaneOtoczenia> CzytajOtoczenie();
    bool GranicaOtoczenia(const DaneOtoczenia& d, std::optional<GranicaWPunkcie>& wPunkcie);
    void KsztaltyOtoczenia(const DaneOtoczenia& d, const std::optional<GranicaWPunkcie>& wPunkcie);
    void KoniecOtoczenia();
    void RysujOtoczenie();
    void ZerujNieskonczonosci();
    void PokazTekstyGranicy(const std::string& x, const std::string& y);
    void PokazGraniceNieskonczona(const GranicaWNieskonczonosci& g, bool plus);
    void ObliczCalke();
    void RysujTrapezy(const Trapezy& t);
    bool WykresPrawdyOkna(const std::string& tekst, double krok, bool pasmo, double r0);
    void KreskowanieOkna(const std::string& tekst);
    void WykresPasmOkna();
    void WpiszWzorPrzebiegu();
    void FokusWzoru(bool najpierwW);
    void WlaczWzor(bool wlacz);
    void PrzyciskPrzebiegu(bool& flaga);

    // The tasks of the arrow keys; false when the task stopped early, so the
    // closing steps of the worker are skipped.
    bool Zadanie(int KeyCode, int Shift, long kolor);
    void Slad(int KeyCode, bool sieczna, long kolor);
    void RuchPoStozkowej(int KeyCode, long kolor);
    void RuchPoKrzywej(int KeyCode, int Shift, long kolor);
    void Toczenie(int KeyCode, long kolor);
    void Prostokat(int KeyCode, long kolor);
    void RuchWzdluzKierunku(int KeyCode, bool stromy, long kolor);
    bool PrzesunWidokKlawiszem(int KeyCode);
    void PrzesunProsta(int KeyCode);
    // Esc: the walk of a vector along a translated graph.
    void KrokWektoraEscape();
    void TekstyKierunku();
    void PiszTekstyInfo(const std::string& a, const std::string& b, const std::string& c);

    OknoAnalizy okno_;
    std::optional<WykresPrzebiegu> wykres_;
    // Set while the values or the monotonicity key runs its chart.
    bool WykresZnaku = false, WykresMonotonicznosci = false;
    // The shapes the neighbourhood tool drew last (rectangles or dots).
    struct KsztaltOtoczenia {
        double x1, y1, x2, y2;
        bool kropka;
    };
    std::vector<KsztaltOtoczenia> ksztaltyOtoczenia_;
    // P1 as written, for the combination with P2, and its decimal places;
    // which coordinate of the marked point the result box gives next.
    float CalkaP1 = 0;
    int FormatP1 = 0;
    int NumerWspolrzednej = 0;
    // The colour of the truth chart (the other graph colour at each relation).
    long KolorRoboczy = 0;
    Punkt2 ognisko1_, ognisko2_;
    int KierunekRuchu = 1;
    // The polar formula taken at the first step after a redraw.
    std::string wzorBiegunowy_;
    // A step is running: a key that arrives while its drawing yields waits
    // for no one and is dropped.
    bool wToku_ = false;
    // Owns the connections of the analysis keys, so that they go with it.
    QObject kontekst_;
};

}  // namespace narvoA
