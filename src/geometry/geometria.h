#pragma once
// The geometry toolbox of the main window: figures built with the mouse and
// the function keys, measurements, vectors and the six transformations,
// with the store of the objects they keep.
//
// The store exists from the start, because the plane and the graphs fill it
// through their views; the toolbox itself works once the window has handed
// it its controls (Polacz).
#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/obiekty.h"
#include "geometry/figury.h"
#include "geometry/okno_geometrii.h"
#include "geometry/panel_przek.h"
#include "geometry/pitagoras.h"
#include "geometry/teksty_przybornika.h"

namespace narvoA {

struct Punkt2;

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

    // --- the calculator's measurement lines -------------------------------------
    // The lines (and their saved copies) that name objects get their
    // measures; the segments' letters are written on the canvas.
    void ObliczanieDlugosciOdc(std::array<std::string, 10>& pola, std::array<std::string, 10>& zapisane, bool stopnie);
    // The segment, circle or point tool is active.
    bool NarzedzieAktywne() const;
    // The calculator's computation for the figure's measures, which the
    // window puts in: the marks of the segments and circles run it after
    // they are drawn.
    std::function<void()> PoZaznaczeniu;
    // A calculator line the figure writes (its measures, the formulas of its
    // circle or polygon), which the window keeps as a typed line.
    std::function<void(int, const std::string&)> UstawLinieKalkulatora;

    // --- the toolbox -----------------------------------------------------------
    void funkcje_rysowania_Click();
    // A drawing is loaded: the toolbox on, or left on with the graph tools
    // waiting again and the segment option chosen.
    void PrzybornikDoRysunku();
    void check_odcinek_Click();
    void InfoEdycja_Click();
    // A tool key pressed with a mouse button.
    void WybierzNarzedzie(Narzedzie n, int Button);
    // The help text's choice: segment, else (circle off) point, line, else circle.
    Narzedzie AktywneNarzedzie() const;

    // --- the canvas's mouse ---------------------------------------------------------
    // A press grabs circles, segment ends or bodies, a point or a line, or
    // starts a stroke; the moves drag what it grabbed or show the stroke's
    // rubber band in invert mode; the release writes the result and turns a
    // stroke into a segment, a circle, a line or a vector.
    void pic1_MouseDown(int Button, int Shift, double X, double Y);
    void pic1_MouseMove(int Button, int Shift, double X, double Y);
    void pic1_MouseUp(int Button, int Shift, double X, double Y);
    void pic1_Click();
    // The common points of OkregiZmieniane(1) and (2): the marked point, the
    // base point and the end point go to the first; nothing changes when the
    // circles do not meet.
    void PktWspolneOkregow();
    void pic1_DblClick();

    // The arrow head of the vector from (x1, y1) to (x2, y2) in the pen
    // colour (the caller draws the shaft); a dot at the tail when it has no
    // direction.
    void RysujWektor(double x1, double y1, double x2, double y2);
    // The vectors of the current series added head to tail, the sum drawn in
    // the other graph colour.
    void suma_wek_Click();
    // The vector texts (and boxes) made the normal of the current line.
    void WzorProstejRownPros();
    // The vector option chosen: the entry boxes take a vector's components.
    void check_wektor_Click();
    // In vector mode, the entry boxes read into the current vector; a box
    // that cannot be read takes the focus.
    void CzytajPunktWektora();
    // The figure of the transformations panel and its image.
    void RysujFigurePrzek();
    // The transformations panel, once the window has handed its controls.
    PanelPrzeksztalcen* przeksztalcenia() const { return przek_.get(); }
    // The function-key worker of the key rule (polygons, triples, grid,
    // panels).
    void KlawiszFunkcyjny(int nr, int Shift);

    // --- parallel and perpendicular ------------------------------------------
    // The press of a tool-bar button (lines) or a vector button (vectors);
    // the release draws from the current direction: the parallel line
    // through the last head, the equal vector at the current point, the
    // bisector of the last triangle (Shift) or the second side of a figure
    // (Ctrl); the perpendicular line through the base point or the turned
    // vector. With the transformations panel open they also hand the
    // direction to the translation or the axial symmetry.
    void rownolegle_MouseDown();
    void wektory_MouseDown();
    void rownolegle_MouseUp(int Button, int Shift, double X, double Y);
    void prostopadle_MouseUp(int Button, int Shift, double X, double Y);

    // The stored polygons drawn again.
    void PrzerysujWielokaty();
    // The area key: the figure closed, hatched and stored; the rectangle of
    // two axis-parallel sides hatched.
    void row_pow_Click();
    void RysujRownoleglobok();
    void RysujPitagoras(int wariant);
    // The calculator's compute key: the value behind the "?" of the
    // Pythagoras figure written in its place.
    void OdslonPitagorasa();
    // The figures of a stroke with Alt, Shift or Ctrl (rhombus,
    // parallelogram, right triangle); they may move the stroke's ends.
    void FiguraZKlawiszem(int Shift, double& px, double& py, double& rx, double& ry);

    // --- constructions on segments (the toolbox's buttons) -----------------
    // A square or an equilateral triangle on the current segment, on its
    // right; pressed again, the figure flips sides until the next press on
    // the canvas (the flags below).
    void PrzybornikKwadrat_Click();
    void PrzybornikTrojkat_Click();
    // From the last press, a segment parallel to the selected one, or
    // perpendicular to it (turned counter-clockwise).
    void Przybornik_rownolegle_Click();
    void PrzybornikWystawProstop_Click();
    // The perpendicular from the press onto the selected segment or line;
    // the bisectors of consecutive grabbed segments; the perpendicular
    // bisector of the current segment, kept as a line.
    void Przybornik_prostop_Click();
    void Przybornik_dwus_Click();
    void Przybornik_sym_Click();
    // The length box: the angle of the first two grabbed segments at the
    // dragged end (emptied with fewer), and Enter on a typed length.
    void MiaraKata();
    void DlugoscOdcinka_KeyPress(int& KeyAscii);
    // The name box: one letter shown is a point that a typed capital letter
    // renames (LiteraPoprzednia, the letter shown when the box got the
    // focus); two (a segment, a circle) send the focus back to the canvas.
    void OdcinkiPunkty_GotFocus();
    void OdcinkiPunkty_LostFocus();
    void OdcinkiPunkty_KeyPress(int& KeyAscii);
    std::string LiteraPoprzednia;
    bool KwadratZPrawej = false, KwadratZLewej = false, TrojkatZPrawej = false, TrojkatZLewej = false;
    // k of the Pythagorean triple 3k, 4k, 5k (1..8, 0 before the first).
    int MnoznikTrojki = 0;

    // What the toolbox remembers between two uses: the fill keys raised and
    // the tool active when it was last switched off, Autoredraw at switch-on.
    bool ZapamietanyWypel0 = true, ZapamietanyWypel1 = true;
    bool ZapamietanyKlawiszOdc = false, ZapamietanyKlawiszOkregu = false;
    bool AutoredrawPrzyWlaczeniu = false;
    // The next double click after the toolbox was switched stores no dot.
    bool PunktPoWlaczeniu = false;
    // The loaded drawing recorded the circle tool: the first move after the
    // file dialog selects it again.
    bool OkragPoWczytaniu = false;

    // The gesture between a press and its release.
    struct Gest {
        // The current point of a drag: a moving end, a circle's centre, rim
        // or top point, the centre of a new circle, the end of a stroke.
        float BiezacyX = 0, BiezacyY = 0;
        // Where a segment moved as a whole was taken.
        float ChwytX = 0, ChwytY = 0;
        // The pen width of strokes and of their dots.
        float SzerokoscLinii = 1;
        int GruboscKropki = 2;
        // The circles held by their centre wait while a held end lies on a line.
        bool RuchOkregowWstrzymany = false;
        // The circle on whose rim the grabbed ends lie, -1 none.
        int OkragKonca = -1;
        // The segments that the last two strokes made (-1 none), older first.
        int OdcinkiKresek[2] = {-1, -1};
    } gest;

private:
    bool PrzybornikWlaczony() const;
    void PolaczKonstrukcje();
    void PolaczDlugosc();
    void PolaczNazwePunktu();
    void PoliczKalkulator();
    // The calculator's angle key shows the degree caption.
    bool KatyWStopniach() const;
    // OdcinkiChwycone(1) while it names a stored segment, else -1.
    int OdcinekBiezacy() const;
    void UsunOstatnieOdcinki(int k, int s);
    bool MiejsceNaOdcinki(int k) const;
    void OdcinekOdPunktu(bool prostopadly);
    void Prostopadla(double x1, double y1, double x2, double y2, Punkt2 p);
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
    // A dot of the normal size at (x, y) in the pen colour.
    void Kropka(double x, double y);
    // A vector's shaft in the pen colour and its head.
    void Strzalka(double x1, double y1, double x2, double y2);
    // The stages the two release handlers share.
    void PoczatekKierunku();
    void KoniecKierunku();
    void PioroKierunku();
    bool KierunekZPol() const;
    void WektorDoSeriiNaPlotnie(double x1, double y1, double x2, double y2);
    void Dwusieczna();
    void DrugiBokFigury();
    void WektorRowny();
    void ProstaDoProste(double x1, double y1, double x2, double y2, double a);
    // The axis a·x + b·y = c handed to the axial symmetry while its key is
    // pressed, else the current direction to the translation while its is.
    void KierunekDoPrzeksztalcenia(double a, double b, double c);
    bool KlawiszPrzekWcisniety(int i) const;
    void PolaczKierunki();
    void NowyPunktNarzedzia();

    // The press, step by step.
    bool ChwytOkregow(int Shift, double X, double Y);
    void ChwytOdcinkow(double X, double Y);
    void WyborPunktuLubProstej(double X, double Y);
    void PoczatekKreski(int Shift, double X, double Y);
    void TrojkatZKlikniec(int Shift);
    void PrawyNacisk();
    // The moves, by what they drag.
    void PrzeciagnijSrodki(float px, float py, double X, double Y);
    void PrzesunOdcinek(double X, double Y);
    void Gumka(double X, double Y);
    // The tool's key shown pressed, the others raised, and its flag set.
    void WybierzNarzedzieKlawiszy(Narzedzie n);
    void PiszLiczbeBokow();
    // The pen of a grabbed object: a dotted one ticks the option "sl".
    void PioroObiektu(int styl, Kolor kolor);
    void PioroKreski();
    void RysujOkrag(const Okrag& c, double sx, double sy, double r, double aspekt);
    // The circle family of the conic keypad: its key pressed; box i showing
    // v while it is (pokaz: made visible too); the last circle passed on as
    // its parameters and coefficient texts (the radius alone, or the centre
    // too); a circle made the last circle.
    bool KlawiszOkregu() const;
    void DanieOkregu(int i, double v, bool pokaz = false);
    void OkragDlaRodziny(bool zeSrodkiem);
    void OstatniOkrag(const Okrag& c);
    // A segment end grabbed (koniec 0 first, 1 second), moved, released.
    void MouseDownOdc(int odc, int koniec);
    void MouseMoveOdc(int j, double x, double y);
    void MouseUpOdc(int j);
    // The release, step by step.
    bool KoniecOkregow(double X, double Y);
    bool KoniecOdcinkow(double X, double Y);
    void KoniecProstej(double X, double Y);
    bool Kreska(int Shift, double X, double Y);
    void BokFigury(int Shift);
    void Szewc();
    void PunktyNaMiejsca();
    void PrzerysujPoPuszczeniu(int Button, double X, double Y);
    // The figures of a stroke with a modifier key, and what they share:
    // whether strokes store segments, the circle texts (centre to 5
    // decimals), side i of the figure.
    void RombKreski(double& px, double& py, double& rx, double& ry);
    void RownoleglobokKreski(double& px, double& py, double& rx, double& ry);
    void TrojkatProstokatny(double& px, double& py, double& rx, double& ry);
    bool OdcinkiRysowane() const;
    void TekstyOkregu(double x, double y, double r, int cyfryPromienia);
    void UstawBok(int i, Pkt a, Pkt b);
    // The area key, step by step: the figure closed (its new sides stored as
    // segments) and hatched, or the region of a graph; a polygon hatched in
    // its own pen and stored.
    void ZamknijIWypelnij();
    void Zamknij();
    void WypelnijWykres();
    void BokJakoOdcinek(const Odcinek& b, Kolor kolor);
    double OdstepKresek() const;
    void RysujKreskowanie(const Wielokat& w);
    bool ZapiszWielokat(const Wielokat& w);
    // The function keys, by what they draw: the common figure keys, a regular
    // polygon with its calculator formulas and the perimeter table, the
    // circles of a triangle and of a regular polygon, the Pythagoras key,
    // Alt+Z, and the closing part of every key.
    void PiszLinie(int i, const std::string& tekst);
    bool NarzedzieFigury() const;
    void KlawiszFigury(int nr, int Shift, float promien);
    void WielokatForemnyKlawisza(int n, Pkt c, double r);
    void WzoryWielokata(int n, double bok);
    void TablicaObwodow(int n, double obwod, double promien);
    void OkragTrojkata(int Shift);
    void OkragWielokataForemnego(int n);
    void KlawiszPitagorasa(int Shift);
    void PanelKalkulatoraAltZ();
    void ZakonczKlawisz(int nr, int Shift);
    // The labels of the Pythagoras figure: two values and a "?", or the
    // hidden value in place of the "?".
    void OpisyPitagorasa(const std::array<KwadratBoku, 3>& k, const std::array<std::string, 3>& wartosci, int wariant);

    // The left end of the line the parallel tool drew last, for the axis of
    // the axial symmetry; none drawn yet: (0, 0).
    double LewyKoniecX_ = 0, LewyKoniecY_ = 0;
    // The draw command, which the redraw runs again for the curves the graph
    // table does not keep, redraws the objects itself: that inner redraw
    // must not run the command once more.
    bool powtorkaRysowania_ = false;
    bool liczeniePoZaznaczeniu_ = false;
    // The compute key reveals the value that the Pythagoras figure hid,
    // and where its "?" stands.
    bool odslonaPitagorasa_ = false;
    struct {
        std::string tekst;
        Pkt miejsce;
    } pitagorasUkryty_;
    std::unique_ptr<OknoGeometrii> okno_;
    std::unique_ptr<PanelPrzeksztalcen> przek_;
    // Owns the connections of the toolbox's controls.
    QObject kontekst_;
};

}  // namespace narvoA
