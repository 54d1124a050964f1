// The step-by-step set demonstrations of the first menu: the sets A and B of
// two inequalities drawn one after the other, then their combination D, with
// the sets as intervals in the definitions panel and small legend circles
// hatched like the regions.
#include <QLineEdit>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QPlainTextEdit>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "demos/pokazy.h"
#include "engine/zmienne.h"
#include "graphs/okno_wykresow.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "common/narvoA.h"
#include "graphs/wykresy.h"

namespace narvoA {

using namespace kontrolki;

// Each call draws one step, chosen by KrokDemo counted from 1, and rebuilds the whole step data,
// so between calls only KrokDemo and the window's own state carry the progress.
void Pokazy::KrokZbiorow(int numer)
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    PanelDefinicji& d = w.panelDefinicji;
    const pokazy::ZbioryDemo z = pokazy::Zbiory(numer, CzcionkaWzorow == "Gothic");
    // Label and stored definition text are written together, so the two stay equal.
    const auto linia = [&](std::size_t i, const std::string& t) {
        UstawNapis(d.info_tekst[i], t);
        w.stan.DefinicjeTekst[1][i] = t;
    };
    // The formula and, where asked, the plot kind must be in place before Rysuj, which gets no
    // arguments.
    const auto rysujWzor = [&](const std::string& wzor, bool nowyRodzaj) {
        UstawNapis(p.Text3, wzor);
        if (nowyRodzaj) {
            w.stan.RodzajWykresu = wykres::Wpisany;
            w.stan.KodRodzaju = "0";
        }
        Rysuj();
    };
    // With kroki = 2 the second call is already the last and the branch for B never runs; with 3,
    // call 2 draws B and call 3 draws D.
    const bool ostatni = KrokDemo >= z.kroki;
    if (KrokDemo == 1) {
        Pokaz(d.Frame6, true);
        for (std::size_t i = 0; i < 3; ++i)
            UstawNapis(d.info_tekst[3 + i], z.przedzialy[i]);
        w.plaszczyzna.NowyUklad();
        if (z.kroki == 3)
            Wcisnij(p.wypel[0], true);
        else
            Wypel(false, false);
        WolnyWzor();
        rysujWzor(z.A, false);
        // The line is built from the box's text as it stands after drawing, not from z.A.
        linia(0, pokazy::LiniaZbioru('A', Napis(p.Text3)));
    } else if (!ostatni) {
        Wcisnij(p.wypel[0], true);
        rysujWzor(z.B, true);
        linia(1, pokazy::LiniaZbioru('B', Napis(p.Text3)));
    } else {
        Wypel(false, false);
        rysujWzor(z.D, true);
        // An empty B had no drawing step of its own, so its line is filled in here.
        if (z.B.empty()) linia(1, "B = R");
        const std::string tekst = Napis(p.Text3);
        linia(2, pokazy::LiniaD(numer, tekst));
        // Demonstration 39 keeps at most the first 14 characters; a shorter text is kept whole.
        WzorBiezacy = numer == 39 ? tekst.substr(0, 14) : tekst;
    }
    // This must precede the reset of KrokDemo below, since the circles are picked by step number.
    KolkaLegendy(z, KrokDemo);
    if (ostatni) {
        KrokDemo = -1;
        w.stan.TekstW = z.TekstW;
    }
    if (KrokDemo == 1) Pokaz(w.oknoTekstu.przerwa0, true);
}

// The circles of one step, in units of the range multiplier, filled and
// outlined in the colour of the region just drawn.
void Pokazy::KolkaLegendy(const pokazy::ZbioryDemo& z, int krok)
{
    Plotno* c = o().pic1;
    Obiekty& ob = o().obiekty;
    const double m = MnoznikZakresu;
    for (const pokazy::KolkoLegendy& k : z.kolka) {
        if (k.krok != krok) continue;
        const long wypelnienie = k.tlo ? static_cast<long>(KolorTla) : KolorBiezacy;
        // Without a canvas nothing is painted, but the circles are still stored.
        if (c) {
            c->UstawStylWypelnienia(static_cast<StylWypelnienia>(k.wypelnienie));
            c->UstawStylLinii(StylLinii::Ciagla);
            c->UstawKolorWypelnienia(wypelnienie);
            // The outline takes the current colour even when a background circle is filled with
            // KolorTla. With a multiplier of 2, a radius of 0.5 becomes 1.
            c->Okrag(k.sx * m, k.sy * m, k.r * m, KolorBiezacy);
            c->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
        }
        if (!k.zapisany) continue;
        // When no new entry is returned, the circle stays on the canvas only.
        if (Okrag* r = ob.NowyOkrag()) {
            r->sx = static_cast<float>(k.sx * m);
            r->sy = static_cast<float>(k.sy * m);
            r->r = static_cast<float>(k.r * m);
            r->aspekt = 1;
            r->wypelnienie = k.wypelnienie;
            r->styl = 0;
            r->kolor = static_cast<Kolor>(wypelnienie);
        }
    }
}

}  // namespace narvoA
