// RysujAsymptoty on the main window's canvas: the passes of
// analysis/asymptoty.h drawn with the routine's circles and strokes.
#include "analysis/analiza.h"
#include "analysis/asymptoty.h"
#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "common/tablice.h"
#include "panels/kolumna_prawa.h"
#include "panels/kontrolki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"

#include <QCheckBox>

namespace narvoA {

namespace {

// Puts the asymptote routine onto the main window's canvas. RysujAsymptoty turns the canvas scale
// into the view's corners, wraps the canvas in a RysunekNaPlotnie and hands both to
// PoliczAsymptoty, whose passes call back for their circles, lines and labels. The drawing methods
// share one pen, so a method sets what it needs before it draws; only Asymptota puts back the
// width and style found at the start.
class RysunekNaPlotnie : public RysunekAsymptot {
public:
    explicit RysunekNaPlotnie(Plotno& p) : p_(p)
    {
        const double skala = SkalaUkladu * MnoznikZakresu;
        // In plane units: with SkalaUkladu 4 and MnoznikZakresu 1 the radius is 0.04 * 4 = 0.16,
        // with SkalaUkladu 1 it is 0.06.
        promien_ = (SkalaUkladu > 2 ? 0.04 : 0.06) * skala;
        stylPrzed_ = p.Styl();
        gruboscPrzed_ = p.GruboscPiora();
    }
    void Kolko(double x, double y, bool pelne) override
    {
        p_.UstawGruboscPiora(2);
        p_.UstawStylLinii(StylLinii::Ciagla);
        p_.UstawStylWypelnienia(StylWypelnienia::Pelne);
        p_.UstawKolorWypelnienia(static_cast<long>(pelne ? KolorRysowania : KolorTla));
        p_.Okrag(x, y, promien_, static_cast<long>(KolorRysowania));
    }
    void Asymptota(double x1, double y1, double x2, double y2) override
    {
        p_.UstawStylLinii(StylLinii::Ciagla);
        // The erasing stroke is wider than the dotted one and comes first; drawn second it would
        // wipe out the dots.
        p_.UstawGruboscPiora(2);
        p_.Linia(x1, y1, x2, y2, static_cast<long>(KolorTla));
        p_.UstawGruboscPiora(1);
        p_.UstawStylLinii(StylLinii::Kropkowana);
        p_.Linia(x1, y1, x2, y2, static_cast<long>(KolorPolaczen));
        p_.UstawStylLinii(stylPrzed_);
        p_.UstawGruboscPiora(gruboscPrzed_);
    }
    void Kropka(double x, double y) override
    {
        p_.UstawGruboscPiora(static_cast<int>(GruboscPiora) + 2);
        p_.PunktRysuj(x, y, static_cast<long>(KolorRysowania));
    }
    void Odcinek(double x1, double y1, double x2, double y2) override
    {
        p_.UstawGruboscPiora(static_cast<int>(GruboscPiora));
        p_.UstawStylLinii(StylLinii::Ciagla);
        p_.Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    }
    void Napis(double x, double y, const std::string& tekst) override
    {
        p_.UstawCzcionke(CzcionkaLiter);
        p_.UstawBiezace(x, y);
        p_.Pisz(tekst);
    }

private:
    Plotno& p_;
    double promien_ = 0.06;
    StylLinii stylPrzed_;
    int gruboscPrzed_ = 1;
};

}  // namespace

void Analiza::RysujAsymptoty(const std::string& wzor, double krok)
{
    OknoAnalizy& o = okno_;
    // Returning here leaves granice with the limits of an earlier call.
    if (!o.pic1 || InStr(wzor, "rnd") > 0) return;
    Plotno& p = *o.pic1;
    WidokAsymptot w;
    w.lgx = p.SkalaLewo();
    w.pdx = p.SkalaLewo() + p.SkalaSzerokosc();
    w.lgy = p.SkalaGora();
    w.pdy = p.SkalaGora() + p.SkalaWysokosc();
    w.calkowite = kontrolki::Zaznaczony(o.kolumnaPrawa.Check[4]);
    w.czescCalkowita = CzescCalkowita;
    RysunekNaPlotnie rysunek(p);
    PoliczAsymptoty(wzor, krok, w, rysunek, granice);
    // The raised image of the letters key shown: the Latin letters keep their font.
    const bool litery = o.kolumnaPrawa.litery && !o.kolumnaPrawa.litery->JestWcisniety();
    // Napis switches the canvas to CzcionkaLiter, so the symbol font has to be set again before
    // the next text is written.
    if (!litery && p.Czcionka() != "Symbolb") {
        p.UstawCzcionke("Symbolb");
        p.UstawPogrubienie(true);
    }
}

}  // namespace narvoA
