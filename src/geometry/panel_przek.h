#pragma once
// The transformations panel of the side bar: the pupil draws a figure, presses
// one of the six transformation keys, types or marks its parameters and
// releases the key; the image is drawn in the second colour beside the
// figure, joined to it by dotted connectors, and the next transformation maps
// that image. After a pair of translations, central or axial symmetries the
// panel presets the one transformation that undoes the pair.
//
// Every key press and every key release is one dispatch
// (PrzeksztalcenieClick); a transformation routine prepares the entry of its
// parameters while its key is pressed and carries the map out once the key
// is up again. The arithmetic is geometry/przeksztalcenia.h.
#include <QObject>
#include <optional>

#include "geometry/okno_geometrii.h"
#include "geometry/przeksztalcenia.h"

namespace narvoA {

class Geometria;
class Obiekty;

// The hint of the idle panel, Polish and English.
inline constexpr const char* kPodpowiedzFigury[2] = {
    "Narysuj dowoln\xB9 figur\xEA lub naci\x9Cnij klawisz przekszta\xB3"
    "cenia.",
    "Draw any figure and press key of transformation."};

class PanelPrzeksztalcen {
public:
    PanelPrzeksztalcen(Geometria& geometria, OknoGeometrii& okno);
    PanelPrzeksztalcen(const PanelPrzeksztalcen&) = delete;
    PanelPrzeksztalcen& operator=(const PanelPrzeksztalcen&) = delete;

    // --- the panel ---------------------------------------------------------------
    void push_przek_MouseDown();
    void push_przekN_MouseDown();
    void przek_wyjscie_Click();
    void PrzeksztalcenieClick(int i);
    void rezerwa2click();
    void text_przek_KeyPress(int Index, int& KeyAscii);
    void text_przek_Change(int Index);
    void text_przek_LostFocus(int Index);
    // Evaluates the parameter rows of the pressed key (at x = 10) when they
    // were typed since the last check; `wartosc` receives row 1. A bad or
    // undefined row stops the check and the last values stay.
    void SprawdzParametryPrzek(float& wartosc);
    void stop_rad_Click();
    void rys_przek_Click();

    // --- parameters marked on the canvas ----------------------------------------
    // A left press with the central symmetry, rotation or homothety key
    // pressed: the centre. A stroke with the translation or axial symmetry
    // key pressed: the vector, or the axis through its ends.
    void ParametrZKlikniecia(double X, double Y);
    void ParametrZKreski(double x0, double y0, double x1, double y1);

    // --- the six transformations (t is the key's number) ------------------------
    void PrzesuniecieOWektor(int t);
    void SymetriaOsiowa(int t);
    void SymetriaSrodkowa(int t);
    void ObrotFigury(int t);
    void Jednokladnosc(int t);
    void Powinowactwo(int t);

    // --- the figure and its image -------------------------------------------------
    void RysujOdcinekPrzek(int t, int i);
    void RysujLacznikiObrazu(int t, int i);
    void RysujProstaFigury(int i);
    void RysujFigurePrzek();

    // What the panel keeps between its dispatches.
    float SkalaK = 0;
    float SrodekWpisanyX = 0, SrodekWpisanyY = 0;
    float SrodekPrzekX = 0, SrodekPrzekY = 0;
    bool WpisywanieParametru = false;
    int BladWspolczynnika = 0;
    bool ZapamietanyRys = false, ZapamietanyAutoredraw = false;
    // The compositions: the figure's first vertex before a pair of
    // translations or central symmetries (PunktStartowy) or of axial ones
    // (CosAnimacji, SinAnimacji), and the axes a, b, c of the pair.
    float PunktStartowyX = 0, PunktStartowyY = 0;
    float CosAnimacji = 0, SinAnimacji = 0;
    float OsieSymetrii[2][4] = {};
    long KolorRoboczy = 0;

private:
    Obiekty& ob() const;
    bool KlawiszWcisniety(int t) const;
    // Entry mode of key t: its boxes, labels and hint, and true, while the
    // key is pressed; else the parameters are checked for the execution.
    bool Wpisywanie(int t);
    // The common frame of the execution with the map that the
    // transformation's own preparation made.
    void Wykonaj(int t, const Mapa& m);
    // "I cannot do that": the panel goes back to idle.
    void Odmowa(const char* angielski);
    void SkalaNiezerowa(int t);
    // The axis a·x + b·y = c of the axial symmetry over the view, an older
    // one erased first; a = b = 0 becomes the axis x = c.
    void RysujOs();
    void ZnakSrodka(float x, float y, long kolor);
    // The drawing's pen width, rounded, and the solid pen of that width that
    // the figure and its image are drawn with.
    static int Pisak();
    void PioroFigury() const;
    void PokazPola(int ile);
    void PiszPole(int i, const std::string& tekst);
    // The common centre of the central symmetry, the rotation and the homothety.
    void WspolnySrodek();
    // The three composition steps of the dispatch.
    void KrokPrzesuniec();
    void KrokSymetriiOsiowych();
    void KrokSymetriiSrodkowych();
    void ZlozeniePrzek();
    void Linia(double x1, double y1, double x2, double y2, long kolor);
    void LiniaProstej(const Prosta& l, long kolor);

    Geometria& geometria_;
    OknoGeometrii& okno_;
    QObject kontekst_;
};

}  // namespace narvoA
