/*
 * Draws r(phi) as a chain of short segments, or as dots, walking the angle between the two range
 * boxes. The box's formula is put into small letters, given its parameters and rewritten in x,
 * then evaluated once at the start angle to catch a bad formula before anything is drawn. The
 * evaluator reports through globals, so its result and its undefined flag must be used and cleared
 * before the next call. Early returns rely on the pen guard to give the window back its settings.
 */
#include "graphs/krzywa_biegunowa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zapis.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "graphs/krzywe_okno.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

void KrzywaBiegunowa::Rysuj(double)
{
    OknoWykresow& o = okno_;
    Plotno* c = o.pic1;
    // Must be built before the options change: it remembers param[0], which a formula with rnd
    // ticks further down.
    const PioroKrzywej pioro(o);
    WylaczOpcjeKrzywej(o);
    if (c) c->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    okno_.wykres->SkokiCalkowite = false;
    okno_.wykres->TekstRownania.clear();

    std::string r = WzorPola(o.pasek.t_row[2]);
    if (Widoczny(o.panelDefinicji.Frame6)) {
        // A local copy: the substitution works on r, and the panel's lines are not written back.
        LinieDefinicji linie = CzytajLinie(o.panelDefinicji, 0);
        PodstawParametry(r, linie, false, Zmienna);
    }
    r = MaleLitery(r);
    ZamienTnaX(r);
    WzorXodT = r;
    if (InStr(r, "rnd") > 0) Zaznacz(o.kolumnaPrawa.param[0], true);

    double f0 = 0, f1 = 0;
    // The range has to be read before the curve is evaluated, because its two boxes pass through
    // the same evaluator and the same WzorGotowy flag.
    if (!CzytajZakres(o, f0, f1)) return;
    std::string kr = r;
    // Clearing the flag makes this call take up the new formula. The loop then passes an empty
    // string and goes on with the formula set here.
    WzorGotowy = false;
    WartoscFunkcji(kr, f0);
    if (kr == "!") {
        Fokus(o.pasek.t_row[2]);
        return;
    }
    // x is kept with four decimals, as the fixed-point x of the plotters.
    auto punkt = [](double promien, double kat) {
        return std::pair{ZaokraglijParzyscie(promien * std::cos(kat), 4), promien * std::sin(kat)};
    };
    auto [xp, yp] = punkt(Wynik, f0);
    if (Nieokreslone) xp = yp = kPioroPodniesione;
    Nieokreslone = false;
    if (c) c->PunktRysuj(xp, yp, static_cast<long>(KolorRysowania));

    // Three degrees a step, so a range of one full turn is 120 steps. The step turns negative when
    // the first box holds the larger angle.
    double df = Pi / 60;
    if (f0 > f1) df = -df;
    OpiszKierunek(o, df > 0);
    if (c) c->UstawKolorPiora(static_cast<long>(KolorRysowania));
    const bool kropki = Zaznaczony(o.kolumnaPrawa.param[0]);
    const ZakresWidoku v = Widok(c);
    const int kroki = KrokiParametru(f0, f1, df);
    OddawanieZdarzen oddawanie;
    for (int i = 0; i <= kroki; ++i) {
        // Computed from the index, not by adding df again and again, so rounding errors do not
        // pile up over a long range.
        const double kat = f0 + i * df;
        kr.clear();
        WartoscFunkcji(kr, kat);
        const auto [x, y] = punkt(Wynik, kat);
        if (c && !SkokBiegunowy(xp, yp, x, y, v)) {
            if (kropki)
                c->PunktRysuj(x, y);
            else
                c->Linia(xp, yp, x, y);
        }
        // The previous point moves on even when no segment was drawn, so after a jump the curve
        // resumes from the newest sample.
        xp = Nieokreslone ? kPioroPodniesione : x;
        yp = Nieokreslone ? kPioroPodniesione : y;
        Nieokreslone = false;
        oddawanie.Moze();
    }
}

}  // namespace narvoA
