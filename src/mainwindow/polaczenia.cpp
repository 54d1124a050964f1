/*
 * Passes requests from other parts of the program to the workers that the main window owns: the
 * charts, the geometry, the analysis, the statistics and the plane. Most calls go straight through
 * okno_, so no chart or drawing state is kept here. The rest add a little order of their own: they
 * switch the curve kind around a draw, gather a curve's parameters, or restore a chart after a
 * full redraw.
 */
#include "mainwindow/polaczenia.h"

#include "analysis/analiza.h"
#include "analysis/miejsca_zerowe.h"
#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "geometry/geometria.h"
#include "graphs/prosta_przez_punkt.h"
#include "graphs/rodziny_okno.h"
#include "graphs/stan_wykresu.h"
#include "graphs/klawiatura.h"
#include "graphs/wykresy.h"
#include "mainwindow/statystyka.h"
#include "mainwindow/frmuklad.h"
#include "plane/plaszczyzna.h"

namespace narvoA {

void PolaczeniaOkna::cmdrysujf_Click()
{
    okno_.wykresy().cmdrysujf_Click();
}
void PolaczeniaOkna::RysujWykresy()
{
    okno_.wykresy().RysujWykresy();
}
void PolaczeniaOkna::DziedzinaZWidoku()
{
    okno_.wykresy().DziedzinaZWidoku();
}
void PolaczeniaOkna::AnimacjaKrok(int krok)
{
    okno_.wykresy().AnimacjaKrok(krok);
}

void PolaczeniaOkna::ZakonczAnimacje()
{
    okno_.wykresy().ZakonczAnimacje();
}
void PolaczeniaOkna::OpiszPolaPunktu()
{
    okno_.wykresy().OpiszPolaPunktu();
}
void PolaczeniaOkna::ZmianaLiter()
{
    okno_.ZmianaLiter();
}
void PolaczeniaOkna::PrzelaczPanelInfo()
{
    okno_.wykresy().PrzelaczPanelInfo();
}
// The circle family is drawn as the current curve for the moment of the
// draw, so the graph table keeps it; the curve kind comes back after.
void PolaczeniaOkna::RysujOkragRodziny(double a, double b, double c)
{
    StanOknaGlownego& s = okno_.stan;
    // Kept because the draw needs the circle as the current kind, while the rest of the window
    // must find its own kind afterwards.
    const int rodzaj = s.RodzajWykresu;
    s.RodzajWykresu = wykres::Okrag;
    s.KodRodzaju = std::to_string(wykres::Okrag);
    // The three parameters must be in place before RysujWykres. Unlike the kind, they are not put
    // back and keep the circle's values.
    ParametryOkregu(a, b, c);
    okno_.wykresy().RysujWykres();
    s.RodzajWykresu = rodzaj;
    // The text is built again from the number and was not saved itself, so after the call
    // KodRodzaju and RodzajWykresu agree.
    s.KodRodzaju = std::to_string(rodzaj);
}
void PolaczeniaOkna::RysujProstaPrzezPunkt(int n)
{
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // window argument, and not the free function.
    narvoA::RysujProstaPrzezPunkt(okno_.wykresy().okno(), n);
}

RodzinaWykresu PolaczeniaOkna::Rodzina()
{
    OknoWykresow& o = okno_.wykresy().okno();
    const ParametryRodziny p = ParametryZOkna(o);
    // The values are matched by position, so their order must follow the fields of RodzinaWykresu.
    // NrWzorca comes from the chart state and not from ParametryZOkna.
    return RodzinaWykresu{
        p.Rodzaj, p.A, p.B, p.C, p.D, p.LiniowaOgolna, p.KwadratowaOgolna, p.Odwrotna, okno_.wykresy().wykres.NrWzorca};
}

std::optional<double> PolaczeniaOkna::WartoscRodziny()
{
    const WartoscTypowa v = WartoscFunkcjiTypowej(okno_.wykresy().okno());
    // An undefined value gives nothing, which lets the caller tell it from a real result of 0.
    if (!v.Okreslona) return std::nullopt;
    return v.Wartosc;
}

void PolaczeniaOkna::funDow()
{
    okno_.wykresy().funDow();
}
void PolaczeniaOkna::klawiszeZamknij()
{
    // Qualified for the same reason as RysujProstaPrzezPunkt: the method hides the free function
    // of that name.
    narvoA::klawiszeZamknij(okno_.wykresy().okno());
}
void PolaczeniaOkna::rezerwaclick()
{
    okno_.statystyka().rezerwaclick();
}

void PolaczeniaOkna::RuchStrzalkami(int KeyCode, int Shift)
{
    okno_.analiza().RuchStrzalkami(KeyCode, Shift);
}

// The stored objects, then the canvas texts over them; the transformations
// panel draws its own figure instead.
void PolaczeniaOkna::PrzerysujWszystko()
{
    okno_.geometria().PrzerysujWszystko();
    if (!okno_.plaszczyzna().PanelPrzekWidoczny()) okno_.plaszczyzna().RysujNapisy();
    // A chart is no stored object: the draw command puts it back from the
    // values it read last.
    if (okno_.plaszczyzna().WykresStatystyczny()) {
        // The flag is up only for this one draw; left set, it would make a later draw command
        // count as a repaint too.
        okno_.plaszczyzna().rysunek.PrzerysowanieStatystyki = true;
        okno_.wykresy().cmdrysujf_Click();
        okno_.plaszczyzna().rysunek.PrzerysowanieStatystyki = false;
    }
}
void PolaczeniaOkna::ZerujWykresy()
{
    okno_.wykresy().wykres.ZerujRysunek();
}
void PolaczeniaOkna::CzyscWykresy()
{
    okno_.wykresy().wykres.ZerujCzyszczeniem();
}

// Only stores the numbers and draws nothing, so the caller has to start the draw afterwards.
void PolaczeniaOkna::ParametryOkregu(double a, double b, double c)
{
    StanWykresu& w = okno_.wykresy().wykres;
    w.ParA = a;
    w.ParB = b;
    w.ParC = c;
}

// The formula is returned as a copy, so the caller's text stays the same when the chart changes.
std::string PolaczeniaOkna::WzorFunkcji()
{
    return okno_.wykresy().wykres.WzorFunkcji;
}
bool PolaczeniaOkna::ZakonczPrzesuniecie()
{
    StanWykresu& w = okno_.wykresy().wykres;
    // A shift is ended only when a chart is present or OkragPierwszy is -1. With neither, the
    // answer is false and WykresPrzesuniety stays set, so a later call can still end it. After a
    // true answer the next call gives false until a new shift sets the flag.
    if (!w.WykresPrzesuniety || !(JestWykres || w.OkragPierwszy == -1)) return false;
    w.WykresPrzesuniety = false;
    return true;
}

void PolaczeniaOkna::RysujFigurePrzek()
{
    okno_.geometria().RysujFigurePrzek();
}
void PolaczeniaOkna::funkcje_rysowania_Click()
{
    okno_.geometria().funkcje_rysowania_Click();
}
void PolaczeniaOkna::ZaznaczOkregi()
{
    okno_.geometria().ZaznaczOkregi();
}
void PolaczeniaOkna::KlawiszFunkcyjny(int nr, int Shift)
{
    okno_.geometria().KlawiszFunkcyjny(nr, Shift);
}
void PolaczeniaOkna::UsunObiekt(int rodzaj)
{
    okno_.geometria().UsunObiekt(rodzaj);
}
void PolaczeniaOkna::pic1_DblClick()
{
    okno_.geometria().pic1_DblClick();
}
void PolaczeniaOkna::RysujWektor(double x1, double y1, double x2, double y2)
{
    okno_.geometria().RysujWektor(x1, y1, x2, y2);
}
void PolaczeniaOkna::prostopadle_MouseUp(int Button, int Shift, double X, double Y)
{
    okno_.geometria().prostopadle_MouseUp(Button, Shift, X, Y);
}
void PolaczeniaOkna::ZamienPoleWzoru()
{
    okno_.wykresy().ZamienPoleWzoru();
}
void PolaczeniaOkna::rownolegle_MouseUp(int Button, int Shift, double X, double Y)
{
    okno_.geometria().rownolegle_MouseUp(Button, Shift, X, Y);
}

void PolaczeniaOkna::ZerujGraniceAsymptot()
{
    okno_.analiza().granice.Zeruj();
}

// The text window keeps only the formula lines of the W&zor text.
void PolaczeniaOkna::wzor_teksty()
{
    // The shared text is replaced by its own filtered form, so the lines dropped here are gone for
    // every later reader, as is the asymptote text cleared below.
    TekstWzoru = FormulyTekstuWzoru(TekstWzoru);
    TekstAsymptot.clear();
}

}  // namespace narvoA
