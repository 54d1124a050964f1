// The replay of the graph table after a change of the view, and the point
// plot of a formula.
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

#include "common/rodzaje.h"
#include "analysis/miejsca_zerowe.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "graphs/stan_wykresu.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/wykresy.h"
#include "common/narvoA.h"
#include "platform/przycisk.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

// One replay runs at a time: a call that finds rysuje_ set notes the request in powtorkaCzeka_ and
// returns. Several requests during one pass add a single further pass.
void Wykresy::RysujWykresy()
{
    if (rysuje_) {
        powtorkaCzeka_ = true;
        return;
    }
    // A view change while the table is replayed asks for one more replay.
    do {
        // Cleared before the pass, so that a request made during it is still there at the loop's
        // test. The guard is local to the body and is gone by then.
        powtorkaCzeka_ = false;
        StrazRysowania straz(rysuje_, this);
        PowtorzTabele();
    } while (powtorkaCzeka_);
}

// Loads each row's settings into the shared state and the controls, then draws it. The controls
// are left as the last row set them.
void Wykresy::PowtorzTabele()
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    const int r = s.RodzajWykresu;
    // This test needs the kind as it stood before the loop, which overwrites s.RodzajWykresu at
    // each row.
    if (NumerDemo < 0 || TabelaWykresow[0][kolumna::Rodzaj].empty() || Zaznaczony(o.menus.animacja) ||
        r == wykres::Parametryczny || r == wykres::Biegunowy || (r >= wykres::Elipsa && r <= wykres::Hiperbola))
        return;
    PrzerysowanieWykresow = true;
    const int ostatni = OstatniWierszWykresow();
    if (!WzorRelacja && !TrybZbiorow && ostatni <= 1) WlaczWzor(true);
    const ObszarWidoku v = Obszar();
    bool trybOstatniego = false;
    for (int i = 0; i <= ostatni; ++i) {
        const WierszWykresu d = CzytajWiersz(i);
        s.RodzajWykresu = d.Rodzaj;
        s.KodRodzaju = TabelaWykresow[i][kolumna::Rodzaj];
        // A row of kind Wpisany keeps the pattern number and flags that were in force. For the
        // others 15 sets LiniowaOgolna and clears KwadratowaOgolna, and 16 does the reverse.
        if (d.Rodzaj != wykres::Wpisany) {
            wykres.NrWzorca = d.NrWzorca;
            wykres.LiniowaOgolna = wykres.NrWzorca == 15;
            wykres.KwadratowaOgolna = wykres.NrWzorca == 16;
        }
        Wcisnij(o.pasek.wypel[0], !d.Wypel0);
        Wcisnij(o.pasek.wypel[1], !d.Wypel1);
        Zaznacz(o.kolumnaPrawa.Check[0], d.Abs != 0);
        Zaznacz(o.kolumnaPrawa.Check[2], d.Int != 0);
        Zaznacz(o.kolumnaPrawa.Check[1], d.Odwrotna != 0);
        Zaznacz(o.kolumnaPrawa.Check[4], d.Calkowite != 0);
        Zaznacz(o.kolumnaPrawa.param[3], d.KolorK != 0);
        GruboscPiora = LogicznyZTekstu(d.Cienka, true) ? 1 : s.GruboscLinii;
        Zaznacz(o.kolumnaPrawa.param[0], d.Kropki != 0);
        wykres.ParA = d.Par[0], wykres.ParB = d.Par[1], wykres.ParC = d.Par[2], wykres.ParD = d.Par[3];
        const double jednostka = SkalaUkladu * MnoznikZakresu;
        std::string promien = TabelaWykresow[i][kolumna::Promien];
        // An empty cell borrows the text of the row just above, one row back and no further. A
        // factor that rounds to zero becomes 0.07: with SkalaUkladu 2 and MnoznikZakresu 1 the
        // radius is 0.14.
        if (promien.empty() && i > 0) promien = TabelaWykresow[i - 1][kolumna::Promien];
        const double czynnik = ZaokraglijParzyscie(WartoscKomorki(promien), 7);
        wykres.PromienKolek = static_cast<float>((czynnik != 0 ? czynnik : 0.07) * jednostka);
        DziedzinaRysowania.Lewy = KoniecZKomorki(d.Od, v.xmin, "lg.x");
        DziedzinaRysowania.Prawy = KoniecZKomorki(d.Do, v.xmax, "pd.x");
        // Each row is drawn with the mode off; the last row's stored mode comes into force after
        // the loop.
        TrybZbiorow = false;
        NrWierszaWykresu = static_cast<int>(WartoscKomorki(TabelaWykresow[i][kolumna::Wiersz]));
        WzorBiezacy = d.Wzor;
        WarunekDziedziny = TabelaWykresow[i][kolumna::Warunek];
        trybOstatniego = d.TrybZbiorow;
        // The draw without a guard, since RysujWykresy already holds rysuje_.
        RysujWykresBezStrazy();
    }
    TrybZbiorow = trybOstatniego;
}

void Wykresy::wykres_punktowy(const std::string& yrazy, double skok_x)
{
    // Called inside a drawing (the charts) or on its own; on its own it
    // holds the drawing flag, so that no draw request runs inside it.
    if (rysuje_) {
        PunktyWzoru(yrazy, skok_x);
        return;
    }
    {
        StrazRysowania straz(rysuje_, this);
        PunktyWzoru(yrazy, skok_x);
    }
    // The guard's block has closed by now. The nested path returns before this, as the outer
    // drawing is still running.
    PowtorkaPoRysowaniu();
}

// The walk starts at WartoscX as the caller left it, takes in DziedzinaRysowania.Prawy and leaves
// WartoscX past it.
void Wykresy::PunktyWzoru(const std::string& yrazy, double skok_x)
{
    OknoWykresow& o = okno_;
    Plotno* p = o.pic1;
    Wzor warunek = Wzor::N(WarunekDziedziny);
    if (!WarunekDziedziny.empty()) warunek.Wartosc(WartoscX);
    const int slot = std::clamp(IndeksWykresu, 0, 1);
    const bool punkt = Zaznaczony(o.kolumnaPrawa.Check[4]) || DziedzinaRysowania.Lewy == DziedzinaRysowania.Prawy;
    const Waluta krok(skok_x);
    // Tested after the conversion: a positive skok_x too small for Waluta is zero here, and the
    // loop would not advance.
    if (krok <= Waluta(0)) return;
    // A caller may have compiled the formula already.
    Wzor wzor = Wzor::Biezacy(yrazy);
    int n = 0;
    OddawanieZdarzen zdarzenia;
    for (; WartoscX.Wartosc() <= DziedzinaRysowania.Prawy; WartoscX += krok) {
        zdarzenia.Moze();
        if (!WarunekDziedziny.empty() && warunek.Wartosc(WartoscX) != 1) continue;
        PoprzednieY = static_cast<float>(Wynik);
        Nieokreslone = false;
        const std::optional<double> y = wzor.Wartosc(WartoscX);
        ++n;
        if (!o.stan.UkladPelny && wzor.Wynik() < 0) continue;
        // Text rows count from 0 and the number tables from 1, so the first sample goes to row 0
        // and index 1. Samples past kMaksPunktowWykresu are still drawn but not stored.
        if (n <= kMaksPunktowWykresu) {
            wykres.PunktyWykresuTekst[n - 1][0].UstawLiczbe(WartoscX);
            wykres.PunktyWykresuTekst[n - 1][1] = wzor.WynikTekst();
            PunktyWykresuY[n][slot] = wzor.Wynik();
            PunktyWykresuX[n][slot] = WartoscX;
        }
        if (!p) continue;
        p->UstawGruboscPiora(punkt ? o.stan.RozmiarKropki : static_cast<int>(GruboscPiora) + 2);
        // Integer division: a slider at 499 gives Sleep(0), at 1500 Sleep(3).
        if (o.oknoTekstu.scrol2 && o.oknoTekstu.scrol2->value() > 0) Sleep(o.oknoTekstu.scrol2->value() / 500);
        // A sample without a value leaves no dot, though its row in the tables is written.
        if (y) p->PunktRysuj(WartoscX, *y, static_cast<long>(KolorRysowania));
    }
    LiczbaPunktowWykresu = std::min(n, kMaksPunktowWykresu);
}

}  // namespace narvoA
