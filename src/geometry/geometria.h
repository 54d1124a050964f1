#pragma once
// The geometry toolbox of the main window: figures built with the mouse and
// the function keys, measurements, vectors and the six transformations,
// with the store of the objects they keep.
//
// The store exists from the start, because the plane and the graphs fill it
// through their views; the toolbox itself works once the window has handed
// it its controls (Polacz).
#include <QObject>
#include <memory>
#include <string>

#include "common/obiekty.h"
#include "geometry/okno_geometrii.h"
#include "geometry/teksty_przybornika.h"

namespace narvoA {

class Geometria {
public:
    Obiekty obiekty;

    // Takes the window's controls and connects the toolbox's events.
    void Polacz(const OknoGeometrii& okno);

    // --- redraw and deletion -----------------------------------------------
    // Every stored object again, with the marks of the active tool.
    void PrzerysujWszystko();
    // 1 the selected line, 2 the current segment, 4 the reference circle,
    // 5 the selected labelled point; then the plane is redrawn.
    void UsunObiekt(int rodzaj);
    // A segment with letters in the canvas's style and pen colour; its
    // letters go to the name box. The new index, or -1 when the list is full.
    int NowyOdcinek(double x1, double y1, double x2, double y2);
    // The letters of the ends that meet merged, at the current tolerance.
    void UstawLitery();

    // --- the marks of the active tool ----------------------------------------
    void ZaznaczOdcinki();
    void ZaznaczOkregi();
    void ZaznaczPunkt();
    void ZaznaczProsta();

    // --- the toolbox -----------------------------------------------------------
    void funkcje_rysowania_Click();
    void check_odcinek_Click();
    void InfoEdycja_Click();
    // A tool key pressed with a mouse button.
    void WybierzNarzedzie(Narzedzie n, int Button);
    // The help text's choice: segment, else (circle off) point, line, else circle.
    Narzedzie AktywneNarzedzie() const;

    // --- the canvas's mouse ---------------------------------------------------------
    void pic1_MouseDown(int Button, int Shift, double X, double Y);
    void pic1_Click();
    void pic1_DblClick();

    // The figure of the transformations panel; the function-key worker of the
    // key rule (polygons, triples, grid, panels); a vector with its arrow
    // head; the perpendicular tool released at (X, Y); the stored polygons
    // and the Pythagoras figure drawn again. Later work fills them in.
    void RysujFigurePrzek();
    void KlawiszFunkcyjny(int nr, int Shift);
    void RysujWektor(double x1, double y1, double x2, double y2);
    void prostopadle_MouseUp(int Button, int Shift, double X, double Y);
    void PrzerysujWielokaty();
    void RysujPitagoras(int wariant);

    // What the toolbox remembers between two uses: the fill keys raised and
    // the tool active when it was last switched off, Autoredraw at switch-on.
    bool ZapamietanyWypel0 = true, ZapamietanyWypel1 = true;
    bool ZapamietanyKlawiszOdc = false, ZapamietanyKlawiszOkregu = false;
    bool AutoredrawPrzyWlaczeniu = false;
    // The next double click after the toolbox was switched stores no dot.
    bool PunktPoWlaczeniu = false;

private:
    bool PrzybornikWlaczony() const;
    // The axes as the canvas's refresh draws them, the graph table, the grabs
    // let go, and every object.
    void PrzerysujPlaszczyzne();
    void WlaczPrzybornik();
    void WylaczPrzybornik();
    void UstawKlawiszeNarzedzi(Narzedzie wcisniete);
    void PodniesKlawiszeWykresow(bool wszystkie);
    void PrzerysujPlaszczyzne(bool puscChwycone);
    void Fokus();
    void PowtorzRysowanie();
    // The pen width left after a dot: 1 with the thin-line option, else 2.
    int GruboscKropki() const;
    // A dot of the normal size at (x, y) in the pen colour.
    void Kropka(double x, double y);
    void NowyPunktNarzedzia();

    // The draw command, which the redraw runs again for the curves the graph
    // table does not keep, redraws the objects itself: that inner redraw
    // must not run the command once more.
    bool powtorkaRysowania_ = false;
    std::unique_ptr<OknoGeometrii> okno_;
    // Owns the connections of the toolbox's controls.
    QObject kontekst_;
};

}  // namespace narvoA
