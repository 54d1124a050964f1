// The demonstrations of the second menu before its motion ones: an
// equivalence and an implication step by step, limits at a point and at
// infinity with the neighbourhood band, relations with the integer part,
// a random parametric curve, a compound sentence, a composition and shifted
// functions.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QPlainTextEdit>

#include "analysis/analiza.h"
#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "demos/pokazy.h"
#include "engine/liczby.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "graphs/okno_wykresow.h"
#include "graphs/panele_krzywych.h"
#include "graphs/stan_wykresu.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "common/narvoA.h"
#include "graphs/wykresy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The sampled points of the limit at infinity: every second whole x of the
// widened view.
constexpr int kProbkaOd = -32, kProbkaDo = 32, kProbkaKrok = 2;
// A value this large is no point of the view (undefined is 1E10).
constexpr double kPozaWidokiem = 1e6;

}  // namespace

bool Pokazy::GalazLogiki(int numer)
{
    OknoWykresow& w = o();
    const bool polski = Jezyk == 1;
    switch (numer) {
    case 41: KrokRownowaznosci(); return false;
    case 42: KrokImplikacji(); return KrokDemo == -1;
    case 43:
    case 44: KrokGranicy(numer); return false;
    case 45: GranicaWNieskonczonosci(); return true;
    case 46:
    case 47:
    case 48: WolnyWzor(); break;
    case 49: {
        PasekWzorow& p = w.pasek;
        Wcisnij(p.row_param, true);
        rowpar(w);
        const char* wzory[2] = {"t", "3rnd"};
        for (std::size_t i = 0; i < 2; ++i) {
            UstawNapis(p.t_row[i], wzory[i]);
            TekstyXY[2][i] = wzory[i];
        }
        return false;
    }
    case 50:
    case 51:
    case 52:
        PiszLinie(pokazy::LinieDefinicji(numer, polski), 0);
        PokazDefinicje();
        if (numer == 51) wykresy_.wykres.NrLiniiDefinicji = 2;
        break;
    case 57: UstawNapis(w.pasek.Text2, ""); break;
    default: return false;
    }
    WzorBiezacy = pokazy::WzorDemo(numer);
    return true;
}

// Each step draws one sentence; the last draws the equivalence of the two
// false ones and finishes the demonstration without the player's ending.
void Pokazy::KrokRownowaznosci()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    PanelDefinicji& d = w.panelDefinicji;
    const pokazy::KrokRownowaznosci krok = pokazy::Rownowaznosc(KrokDemo);
    const std::size_t linia = static_cast<std::size_t>(std::clamp(KrokDemo, 1, 3) - 1);
    if (KrokDemo == 1) {
        Pokaz(d.Frame6, true);
        UstawNapis(d.info_tekst[3], pokazy::Szablon("A=@empty"));
        UstawNapis(d.info_tekst[4], pokazy::Szablon("B=@empty"));
        UstawNapis(d.info_tekst[5], "A = B");
        w.plaszczyzna.NowyUklad();
        Wcisnij(p.wypel[0], true);
        UstawNapis(p.Text3, krok.wzor);
        WolnyWzor();
    } else {
        if (KrokDemo == 2)
            Wcisnij(p.wypel[0], true);
        else
            Wypel(false, false);
        UstawNapis(p.Text3, krok.wzor);
        w.stan.RodzajWykresu = wykres::Wpisany;
        w.stan.KodRodzaju = "0";
    }
    Rysuj();
    UstawNapis(d.info_tekst[linia], krok.linia);
    w.stan.DefinicjeTekst[0][linia] = krok.linia;
    if (KrokDemo == 1) Pokaz(w.oknoTekstu.przerwa0, true);
    if (KrokDemo < 3) return;
    WzorBiezacy = krok.wzor;
    ZerujTabeleWykresow();
    Wlacz(d.info_panel, true);
    KrokDemo = -1;
    Odblokuj();
}

void Pokazy::KrokImplikacji()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    const pokazy::KrokImplikacji krok = pokazy::Implikacja(KrokDemo, Jezyk == 1);
    if (KrokDemo == 1) {
        Pokaz(w.panelDefinicji.Frame6, true);
        w.plaszczyzna.NowyUklad();
        Wcisnij(p.wypel[0], true);
        WolnyWzor();
    } else {
        if (KrokDemo == 3) Wcisnij(p.wypel[0], false);
        w.stan.RodzajWykresu = wykres::Wpisany;
        w.stan.KodRodzaju = "0";
    }
    UstawNapis(p.Text3, krok.wzor);
    Rysuj();
    PiszLinie(krok.linie, 0);
    if (KrokDemo == 1) Pokaz(w.oknoTekstu.przerwa0, true);
    if (KrokDemo < 3) return;
    WzorBiezacy = krok.wzor;
    KrokDemo = -1;
}

// The neighbourhood worker run twice: the first call opens its panel, the
// second closes it and draws the band with the settings just made.
void Pokazy::Otocz2()
{
    o().analiza.Otocz();
    o().analiza.Otocz();
}

void Pokazy::KrokGranicy(int numer)
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    PanelBoczny& b = w.boczny;
    PanelDefinicji& d = w.panelDefinicji;
    const bool polski = Jezyk == 1;
    const pokazy::Linie linie = pokazy::LinieGranicy(numer, KrokDemo, polski);
    const auto pisz = [&](std::size_t ile) {
        for (std::size_t i = 0; i < ile; ++i)
            UstawNapis(d.info_tekst[i], linie[i]);
    };
    switch (KrokDemo) {
    case 1:
        Pokaz(d.Frame6, true);
        UstawOpcje(b.granica_plus, false);
        UstawOpcje(b.granica_minus, false);
        // Both radii in the system's notation: a literal "0,5" reads as
        // nothing where the decimal separator is a point.
        UstawNapis(b.promien, FormatOgolny(0.5));
        UstawNapis(b.otoczenie_text, "1");
        UstawNapis(b.epsilon, FormatOgolny(0.2));
        UstawOpcje(b.otocz_pokaz, true);
        UstawOpcje(b.eps_pokaz, true);
        w.plaszczyzna.NowyUklad();
        UstawNapis(d.info_tekst[0], "");
        w.stan.GruboscLinii = 4;
        UstawOpcje(w.kolumnaPrawa.check_gruba, true);
        Wcisnij(p.wypel[0], true);
        UstawNapis(p.Text3, pokazy::FunkcjaGranicy(numer));
        WolnyWzor();
        Rysuj();
        pisz(3);
        if (numer == 43) Wcisnij(p.otoczenie, false);
        Otocz2();
        Pokaz(w.oknoTekstu.przerwa0, true);
        break;
    case 2:
        pisz(3);
        UstawOpcje(b.granica_l, true);
        if (numer == 44) Wcisnij(p.otoczenie, true);
        Wcisnij(p.otoczenie, false);
        Otocz2();
        Pokaz(w.oknoTekstu.przerwa0, true);
        break;
    case 3:
        UstawOpcje(b.granica_p, true);
        Wcisnij(p.otoczenie, false);
        pisz(2);
        if (numer == 44) {
            Pokaz(w.oknoTekstu.przerwa0, true);
            Otocz2();
        }
        break;
    default:
        PiszLinie(linie, 0);
        w.stan.GruboscLinii = 2;
        KrokDemo = -1;
        Odblokuj();
        break;
    }
}

void Pokazy::GranicaWNieskonczonosci()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    PanelBoczny& b = w.boczny;
    Plaszczyzna& pl = w.plaszczyzna;
    Wcisnij(w.kolumnaPrawa.pan, true);
    pl.lg.x = -16;
    pl.pd.x = 16;
    SkalaUkladu = 4;
    pl.UstawSkalePlotna();
    if (pl.SzerokoscPola > 0) pl.JednNaTwip.x = (pl.pd.x.Wartosc() - pl.lg.x.Wartosc()) / pl.SzerokoscPola;
    if (pl.WysokoscPola > 0) pl.JednNaTwip.y = (pl.lg.y.Wartosc() - pl.pd.y.Wartosc()) / pl.WysokoscPola;
    pl.cmdzoom_out_Click();
    UstawOpcje(w.kolumnaPrawa.check_gruba, true);
    UstawNapis(b.epsilon, FormatOgolny(0.06));
    UstawNapis(b.otoczenie_text, "0");
    UstawOpcje(b.granica_plus, true);
    Wcisnij(p.wypel[0], true);
    const std::string wzor = pokazy::WzorDemo(45);
    WzorBiezacy = wzor;
    UstawNapis(p.Text3, wzor);
    WolnyWzor();
    Rysuj();

    if (Plotno* c = w.pic1) {
        const int grubosc = c->GruboscPiora();
        c->UstawGruboscPiora(w.stan.RozmiarKropki);
        Wzor f(wzor);
        for (int x = kProbkaOd; x <= kProbkaDo; x += kProbkaKrok) {
            if (x == 0) continue;
            // An undefined value is no point; a huge one lies far outside.
            const std::optional<double> y = f.Wartosc(static_cast<double>(x));
            if (y && std::fabs(*y) < kPozaWidokiem) c->PunktRysuj(x, *y, static_cast<long>(KolorDrugi));
        }
        c->UstawGruboscPiora(grubosc);
    }
    Wcisnij(p.otoczenie, false);
    Otocz2();
    WzorBiezacy = wzor;
}

}  // namespace narvoA
