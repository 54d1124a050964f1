// The clear command and the plot-state reset of the plane.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "common/rodzaje.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/tokeny.h"
#include "engine/zmienne.h"
#include "panels/panele.h"
#include "plane/okno_plaszczyzny.h"
#include "panels/kontrolki.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/twipy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Starts from the target's own palette, so its other colours stay as they are.
void KopiujKolorTekstu(QWidget* z, QWidget* na)
{
    if (!z || !na) return;
    QPalette paleta = na->palette();
    paleta.setColor(QPalette::Text, z->palette().color(QPalette::Text));
    na->setPalette(paleta);
}

// Searches all descendants of the window by object name and gives null when there is none, so
// callers must accept null.
QWidget* Nazwany(QObject& okno, const QString& nazwa)
{
    return okno.findChild<QWidget*>(nazwa);
}

void UstawTekst(QLineEdit* pole, const std::string& tekst)
{
    if (pole) UstawNapis(pole, tekst);
}

// A box of the formula bar placed by its left edge and width in twips.
void UstawPoziomo(QWidget* w, double lewyTwipy, double szerokoscTwipy)
{
    if (!w) return;
    w->setGeometry(TwipyNaPiksele(lewyTwipy), w->y(), TwipyNaPiksele(szerokoscTwipy), w->height());
}

// A control that is not built counts as zero, so the sums in PrzywrocZmiennaY need no test of
// their own.
double Lewy(const QWidget* w)
{
    return w ? PikseleNaTwipy(w->x()) : 0;
}
double Szerokosc(const QWidget* w)
{
    return w ? PikseleNaTwipy(w->width()) : 0;
}

}  // namespace

void Plaszczyzna::ZerujGeometrie()
{
    okno_.obiekty.ZerujKonstrukcje();
    okno_.stan.OdstepKreskowania = okno_.stan.OdstepKreskowaniaDomyslny;
}

// Forgets the formulas, the plotted points, the excluded points and the asymptote limits. Row and
// plot indices go to -1, because 0 is a valid index, while the counts go to 0.
void Plaszczyzna::ZerujWykresy()
{
    WynikRelacja = WzorZWarunkiem = WynikSpojnik = WzorZdanie = WzorRelacja = false;
    ProstaPionowa = 0;
    NrWierszaWykresu = -1;
    for (std::string* t : {&UzyteLosowe, &WzorPoprzedni, &WzorOpis, &WzorMaska, &WzorBiezacy})
        t->clear();
    WzorSkompilowany.clear();
    WzorSkompilowanyN.clear();
    BladPokazany = false;
    DrugiWykres = JestWykres = false;
    NrWzoru = PionowaPierwsza = 0;
    ZawieraInt = ParametrycznaNarysowana = false;
    CzescCalkowita = 0;
    // This count starts at one, unlike the others here.
    LiczbaWzorowPrzeciec = 1;
    IndeksWykresu = -1;
    LiczbaPunktowWykresu = 0;
    // The bound is inclusive, so the tables must have kMaksPunktowWykresu + 1 rows.
    for (int k = 0; k <= kMaksPunktowWykresu; ++k)
        for (int s = 0; s < 2; ++s)
            PunktyWykresuX[k][s] = PunktyWykresuY[k][s] = 0;
    okno_.uslugi.ZerujWykresy();

    LiczbaLogarytmow = LiczbaPierwiastkow = LiczbaWykluczonych = 0;
    WykluczoneX.clear();
    for (std::string* t : {&PunktyWykluczone, &PunktyWykluczoneStare, &PunktyGraniczne, &WykluczonePierwszy,
                           &GranicznePierwszy, &WykluczoneDrugi, &GraniczneDrugi})
        t->clear();

    okno_.uslugi.ZerujGraniceAsymptot();
    StycznaIstnieje = NrPunktuWzoru = LiczbaPunktowWzoru = NrPunktuNaKrzywej = 0;
    RuchKat = RuchY1 = 0;
    // Elements 3 to 5 are the results P1, P2 and their combination; the limits and n in 0 to 2
    // keep what was typed.
    for (int i = 3; i <= 5; ++i)
        UstawTekst(okno_.okno.findChild<QLineEdit*>(NazwaElementu("calka_t", i)), "");
}

// The y variable gets its name back, and the boxes after its label their places.
void Plaszczyzna::PrzywrocZmiennaY()
{
    // Nothing moves when the name is already "y", and the PoleProstokata lesson keeps its own name
    // for the variable.
    if (ZmiennaY == "y" || NrLekcji == demo::PoleProstokata) return;
    ZmiennaY = "y";
    const double dlugosc = static_cast<double>(ZmiennaY.size());
    UstawTekst(okno_.pasek.Text2, "y=");
    const double panel = Szerokosc(okno_.pasek.Panel3D2);
    // The label is at least 140 * 1 + 140 = 280 twips wide, or wider if "y=" needs it in the
    // current font. The text is therefore written before this measurement.
    UstawPoziomo(okno_.pasek.Text2, Lewy(okno_.pasek.Text2),
                 std::max(140 * dlugosc + 140, okno_.pasek.Text2 ? SzerokoscTekstu(okno_.pasek.Text2) : 0.0));
    // The label's place is read back after rounding to pixels, so the formula box starts exactly
    // where the label ends. With the label at 100 and 280 wide in a panel of 6000, the box starts
    // at 380 and is 6000 - 380 - 130 = 5490 wide.
    const double poText2 = Lewy(okno_.pasek.Text2) + Szerokosc(okno_.pasek.Text2);
    UstawPoziomo(okno_.pasek.Text3, poText2, panel - poText2 - 130);
    UstawPoziomo(okno_.pasek.t0_row[1], Lewy(okno_.pasek.t0_row[1]), 140 * dlugosc + 280);
    const double poEtykiecie = Lewy(okno_.pasek.t0_row[1]) + Szerokosc(okno_.pasek.t0_row[1]);
    // The second parameter box gets what the panel has left after both labels and the first box,
    // less 150 twips.
    UstawPoziomo(okno_.pasek.t_row[1], poEtykiecie,
                 panel - Szerokosc(okno_.pasek.t0_row[0]) - Szerokosc(okno_.pasek.t_row[0]) -
                     Szerokosc(okno_.pasek.t0_row[1]) - 150);
    if (okno_.tabeleStatystyki.Grid1) okno_.tabeleStatystyki.Grid1->UstawColWidth(0, 80 * dlugosc + 160);
    okno_.uslugi.OpiszPolaPunktu();
}

void Plaszczyzna::ZerujStanKlawiszy()
{
    if (UkladStandardowy()) {
        Wlacz(okno_.kolumnaPrawa.rib_pole[1], true);
        Wlacz(okno_.kolumnaPrawa.rib_pole[2], true);
        Wlacz(okno_.pasek.row_pow, true);
    }
    Wlacz(okno_.tabeleStatystyki.Grid1, true);
    Wlacz(Nazwany(okno_.okno, QStringLiteral("rezerwa2")), true);
    TekstWzoru.clear();
    Wlacz(okno_.menus.mnu_parametry_wzor, false);
    Pokaz(okno_.boczny.panel_otocz, false);
    Wcisnij(okno_.pasek.otoczenie, false);
    AnimacjaPoczatek = true;
    // A drawing mode left by an earlier operation must not affect what is drawn next.
    if (Plotno* p = Plotno_()) p->UstawTrybRysowania(TrybRysowania::Kopiuj);

    // The reset has just emptied the figure: the draw keys count no sides.
    const std::string n = "0";
    // Gives "rys(0)" or "dra(0)" depending on the language; the key in the transformations panel
    // has a space before the bracket.
    if (okno_.kolumnaPrawa.Check[3]) UstawNapis(okno_.kolumnaPrawa.Check[3], PoJezyku("rys(", "dra(") + n + ")");
    if (okno_.boczny.rys_przek) UstawNapis(okno_.boczny.rys_przek, PoJezyku("rys (", "dra (") + n + ")");
}

void Plaszczyzna::OdswiezPolaWzorow()
{
    // While the transformations panel is open, the formula boxes stay as they are.
    if (PanelPrzekWidoczny()) return;
    // An empty first formula box brings back its label and hides the second formula with its
    // label. When the first box is hidden and the second is shown, the second label appears
    // instead. The two cases exclude each other, since one needs Text3 visible and the other needs
    // it hidden.
    if (Widoczny(okno_.pasek.Text3) && okno_.pasek.Text3->text().isEmpty()) {
        Pokaz(okno_.pasek.Text2, true);
        UstawTekst(okno_.pasek.Text2, ZmiennaY + "=");
        KopiujKolorTekstu(okno_.pasek.Text3, okno_.pasek.Text2);
        Pokaz(okno_.pasek.text2_bis, false);
        Pokaz(okno_.pasek.Text3_bis, false);
    }
    if (!Widoczny(okno_.pasek.Text3) && Widoczny(okno_.pasek.Text3_bis)) Pokaz(okno_.pasek.text2_bis, true);
    KopiujKolorTekstu(okno_.pasek.Text3_bis, okno_.pasek.text2_bis);
}

void Plaszczyzna::ZerujTabele()
{
    // In statistics mode the tables hold the data, so they are kept.
    if (WykresStatystyczny()) return;
    for (Siatka* tabela : {okno_.tabeleStatystyki.Grid1, okno_.tabeleStatystyki.grid2}) {
        if (!tabela) continue;
        // The headings in column 0 are wiped with the rest, which is why they are written again
        // below.
        for (int w = 0; w < tabela->Rows(); ++w)
            for (int k = 0; k < tabela->Cols(); ++k)
                tabela->UstawTextMatrix(w, k, "");
    }
    if (Siatka* g = okno_.tabeleStatystyki.grid2; g && g->Rows() > 1 && g->Cols() > 1) {
        g->UstawTextMatrix(0, 0, "Vx");
        g->UstawTextMatrix(1, 0, "Vy");
        // Column 1 is the first one after the headings. A current row of -1, meaning no current
        // cell, becomes row 0; any other row is kept.
        g->setCurrentCell(g->currentRow() < 0 ? 0 : g->currentRow(), 1);
    }
    if (Siatka* g = okno_.tabeleStatystyki.Grid1; g && g->Rows() > 1 && g->Cols() > 1) {
        g->UstawTextMatrix(0, 0, Zmienna);
        g->UstawTextMatrix(1, 0, ZmiennaY);
        g->setCurrentCell(g->currentRow() < 0 ? 0 : g->currentRow(), 1);
    }
}

void Plaszczyzna::ZerujStanRysunku()
{
    rysunek.ZerujRysunek();
    // The parametric RzutUkosny demonstration keeps its slider, the trigonometric flag and the
    // domain condition through a reset.
    if (!(okno_.stan.RodzajWykresu == wykres::Parametryczny && NrLekcji == demo::RzutUkosny)) {
        Pokaz(okno_.oknoTekstu.scrol, false);
        rysunek.FunkcjeTrygonometryczne = false;
        WarunekDziedziny.clear();
    }

    ZerujWykresy();
    // The name must be restored before OdswiezPolaWzorow and ZerujTabele, which both write
    // ZmiennaY into controls. The geometry is emptied before the key captions say that there are
    // no sides.
    PrzywrocZmiennaY();
    ZerujGeometrie();
    ZerujStanKlawiszy();
    OdswiezPolaWzorow();
    ZerujTabele();
}

// --- the clear command -----------------------------------------------------

void Plaszczyzna::cmdstart_Click()
{
    OknoPlaszczyzny& o = okno_;
    StanOknaGlownego& stan = o.stan;
    o.obiekty.Zeruj();

    if (Widoczny(o.narzedzia.przybornik)) {
        // The first pressed tool key (its picture hidden) sets its tool again.
        auto wcisniety = [&](const char* nazwa) {
            QWidget* w = Nazwany(o.okno, QString::fromLatin1(nazwa));
            // isHidden tells whether this picture itself was hidden, whatever the state of its
            // parents. A name that is not found counts as not pressed.
            return w && w->isHidden();
        };
        if (wcisniety("PrzybornikOkregi"))
            o.obiekty.NarzedzieOkrag = true;
        else if (wcisniety("PrzybornikOdc"))
            o.obiekty.NarzedzieOdcinek = true;
        else if (wcisniety("PrzybornikPkt"))
            o.obiekty.NarzedziePunkt = true;
        else if (wcisniety("przybornikProsta"))
            o.obiekty.NarzedzieProsta = -1;
    }

    if (Zaznaczony(o.kolumnaPrawa.param[3])) {
        UstawKolorNapisu(o.kolumnaPrawa.param[3], KolorWykresu1);
        KolorRysowania = KolorWykresu1;
    } else {
        UstawKolorNapisu(o.kolumnaPrawa.param[3], KolorWykresu2);
        KolorDrugi = KolorWykresu2;
        KolorRysowania = KolorWykresu2;
    }

    Wlacz(o.panelDefinicji.info_panel, true);
    NapisRozpoczety = false;
    TekstAsymptot.clear();
    LiczbaCzesci = 0;
    WzorZWarunkiem = false;
    Pokaz(o.pasek.wymie, Zaznaczony(o.menus.liceum_podsta[0]));

    // Switches off entries 17 to 25 and 29 to 40; entries 26 to 28 keep their state.
    for (int i = 17; i <= 40; ++i)
        if (i <= 25 || i >= 29) Wlacz(o.menus.funkcje_wybor[static_cast<std::size_t>(i)], false);

    UstawTekst(o.narzedzia.DlugoscOdcinka, "");

    // The equation keys and the mode menu come back on when the menu is disabled, the
    // neighbourhood key is off and fun_dowolna is on. The pointers are tested before use, so a
    // control that is not built skips the step.
    if (o.menus.wybor && !o.menus.wybor->menuAction()->isEnabled() && o.pasek.otoczenie &&
        !o.pasek.otoczenie->Wlaczony() && o.pasek.fun_dowolna && o.pasek.fun_dowolna->Wlaczony()) {
        WlaczKlawiszeRownan(true);
        WlaczMenuTrybow(true);
    }

    // Demonstrations that bring their own filling keep the state of the fill keys.
    if (!demo::ZWlasnymWypelnieniem(NrLekcji)) {
        Wcisnij(o.pasek.wypel[0], true);
        Wcisnij(o.pasek.wypel[1], true);
    }

    o.okno.unsetCursor();
    NumerDemo = demo::Brak;
    rysunek.ZerujCzyszczeniem();
    // NrLekcji still holds the lesson here, and the reset depends on it to spare the RzutUkosny
    // controls. Changing it before this call would hide the slider and drop the domain condition.
    ZerujStanRysunku();
    // The canvas texts go only with the clear command: a view change after a
    // drawing resets the plot state, and the labels typed onto the graphs
    // are drawn again with them.
    napisy.Zeruj();

    if (NrLekcji == demo::RzutUkosny) {
        // Once the definitions panel is hidden the lesson is over, and the number falls back to
        // the parametric kind or to 0.
        if (!Widoczny(o.panelDefinicji.info_panel))
            NrLekcji = Parametryczny() ? wykres::Parametryczny : 0;
        else if (Parametryczny())
            Pokaz(o.oknoTekstu.scrol, true);
    }

    // The comparison relies on the reset above having already restored the name of the y variable.
    if (o.pasek.Text2 && Napis(o.pasek.Text2) != ZmiennaY + "=" && stan.PierwszyWypel) Wcisnij(o.pasek.wypel[0], true);

    Pokaz(o.oknoTekstu.przerwa0, false);
    Pokaz(o.pasek.Text5, false);
    Pokaz(o.pasek.pan_ot, false);
    for (auto& wiersz : TabelaWykresow)
        for (auto& komorka : wiersz)
            komorka.clear();
    PrzerysowanieWykresow = false;
    o.uslugi.CzyscWykresy();

    if (o.oknoTekstu.Text1 && o.oknoTekstu.FrameTekst1)
        o.oknoTekstu.Text1->resize(o.oknoTekstu.FrameTekst1->width() - TwipyNaPiksele(120),
                                   o.oknoTekstu.FrameTekst1->height() - TwipyNaPiksele(140));

    o.okno.setWindowTitle("Narvo 4.0");

    UstawPoCzyszczeniu();
}

// The clear command's end: the default colours back after a pasted picture,
// which keys are enabled, the view the graph kind starts in, the focus and
// the redraw.
void Plaszczyzna::UstawPoCzyszczeniu()
{
    OknoPlaszczyzny& o = okno_;
    StanOknaGlownego& stan = o.stan;
    Plotno* p = Plotno_();
    // The colours return to their defaults only after a loaded picture; otherwise the background
    // and axis colours stay as they were. The flag is cleared at the end so that the next clear
    // leaves them alone too.
    if (ObrazWczytany) {
        KolorTla = KolorTlaDomyslny;
        KolorRysowania = KolorWykresu1;
        KolorDrugi = KolorWykresu2;
        KolorOsi = KolorOsiDomyslny;
        KolorPolaczen = KolorOsiDomyslny;
        if (p) {
            p->UstawObrazTla(QImage());
            p->UstawKolorTla(KolorTla);
        }
        Wlacz(o.kolumnaPrawa.Check[3], true);
        Wlacz(o.kolumnaPrawa.cmdZoom_in, true);
        Wlacz(o.kolumnaPrawa.cmdzoom_out, true);
        Wlacz(o.kolumnaPrawa.rib_pole[0], true);
        ObrazWczytany = false;
    }

    // Takes its value after the block above, which may just have replaced both colours.
    rysunek.KolorPomocniczy = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorDrugi : KolorRysowania;
    Wlacz(o.kolumnaPrawa.cmdrysujf, true);
    Wlacz(p, true);

    // Read once for the whole method: the kind may be set to Statystyka below, yet the rest of
    // this run still follows the path for ordinary plots.
    const bool statystyka = WykresStatystyczny();
    if (!statystyka) {
        Wlacz(o.kolumnaPrawa.cmdZoom_in, true);
        Wlacz(o.kolumnaPrawa.cmdzoom_out, true);
        for (int i = 0; i < 6; ++i)
            Pokaz(Nazwany(o.okno, NazwaElementu("przeksztalcenie", i)), true);
        if (AnimacjaWylaczona && OsieWylaczone()) {
            const int rodzaj = stan.RodzajWykresu;
            // The kind serves as an index into the key array of 11, so kinds outside Liniowa to 10
            // are left out, as are the trigonometric ones.
            if (rodzaj >= wykres::Liniowa && rodzaj < static_cast<int>(o.pasek.klawisz.size()) &&
                !wykres::Trygonometryczna(rodzaj))
                Wcisnij(o.pasek.klawisz[static_cast<std::size_t>(rodzaj)], false);
            Pokaz(o.pasek.t0_row[1], false);
            Pokaz(o.pasek.t_row[1], false);
            stan.RodzajWykresu = wykres::Statystyka;
        }
    }

    const double sm = SkalaUkladu * MnoznikZakresu;
    // Takes half the width of the view in x units; with both factors of sm at 1 the usual call
    // gives 4. The units are computed from the view, so the view has to be set before them.
    auto widokOdSrodka = [&](double polowaX) {
        WidokZProporcji(polowaX);
        UstawSkalePlotna();
        PrzeliczJednostki(widok, SzerokoscPola, UkladStandardowy());
        PrzeliczKrokX();
    };
    // The first matching case decides the starting view, so statistics comes before the animation,
    // the rectangle lesson and the layout tests.
    if (statystyka) {
        if (AutoredrawWlaczony()) {
            PrzesunUklad(1, 0, 0);
        } else {
            widokOdSrodka(4);
            PrzesunUklad(2, -3.4, 0);
        }
    } else if (AnimacjaWlaczona() && !OsieWylaczone()) {
        widokOdSrodka(4 * sm);
    } else if (stan.RodzajWykresu == demo::PoleProstokata) {
        // The scale is forced to 1 and the half width is taken from MnoznikZakresu alone, because
        // sm was computed with the earlier scale. With a multiplier of 2 the half width is 8 and
        // the shifts are -6 and -4.
        SkalaUkladu = 1;
        widokOdSrodka(4 * MnoznikZakresu);
        PrzesunUklad(2, -3 * MnoznikZakresu, -2 * MnoznikZakresu);
    } else if (FrameWidoczny()) {
        PrzesunUklad(2, 0, 0);
    } else if (UkladStandardowy()) {
        PrzesunUklad(1, 0, 0);
    }

    if (!PanelPrzekWidoczny()) {
        const int rodzaj = stan.RodzajWykresu;
        // Presses the linear key on the first clear with no kind chosen; the flag keeps this from
        // happening again.
        if (!stan.EkranPrzygotowany && stan.KodRodzaju == "0" && !Widoczny(o.pasek.Text2) && !Parametryczny() &&
            !Biegunowy()) {
            stan.EkranPrzygotowany = true;
            Wcisnij(o.pasek.klawisz[wykres::Liniowa], false);
        } else if (!FrameWidoczny()) {
            if (wykres::ZKlawiatury(rodzaj) && Widoczny(o.pasek.danie[0])) Fokus(o.pasek.danie[0]);
            if (Biegunowy()) Fokus(o.pasek.t_row[2]);
            if (Parametryczny() || Widoczny(o.pasek.t_row[0])) Fokus(o.pasek.t_row[0]);
        }
        // Comes after the tries above, so a formula box that accepts the focus takes it over from
        // them. The second box is tried when the first one refuses.
        if (!Fokus(o.pasek.Text3)) Fokus(o.pasek.Text3_bis);
    }

    if (PanelPrzekWidoczny()) {
        Fokus(p);
    } else if (!FrameWidoczny() && UkladStandardowy() && !Wcisniety(o.pasek.fun_dowolna) &&
               stan.RodzajWykresu == wykres::Wpisany) {
        // An entered formula in the standard layout gets both parameter labels and boxes, and the
        // focus then moves to the first box, after the attempts above.
        for (int i = 0; i < 2; ++i) {
            Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], true);
            Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], true);
        }
        Fokus(o.pasek.t_row[0]);
    }

    // False without a canvas, so none of the steps that depend on it run then.
    const bool trwaly = p && p->AutoRedraw();
    if (trwaly && statystyka) PrzesunUklad(2, -3.4, 0);
    if (UkladStandardowy()) {
        if (trwaly) NowyUklad();
    } else {
        // The domain is taken from the current view, so this has to happen before the next line
        // replaces that view.
        if (trwaly) okno_.uslugi.DziedzinaZWidoku();
        widokOdSrodka(4 * sm);
        CzyscUklad();
    }

    // This block stays last because steps above, here and in the clear command, may have enabled
    // some of these keys. With the toolbox open, the curve keys and mode menus are locked.
    if (Widoczny(o.narzedzia.przybornik)) {
        for (auto* k : o.pasek.row_klawisz)
            Wlacz(k, false);
        // Counts from 1, since element 0 of the array is not used.
        for (int i = 1; i <= 10; ++i)
            Wlacz(o.pasek.klawisz[static_cast<std::size_t>(i)], false);
        Wlacz(o.kolumnaPrawa.rezerwa, false);
        Wlacz(o.pasek.row_biegun, false);
        Wlacz(o.pasek.row_param, false);
        Wlacz(o.pasek.otoczenie, false);
        Wlacz(o.kolumnaPrawa.push_przek, false);
        Wlacz(o.kolumnaPrawa.poch_info, false);
        Wlacz(o.kolumnaPrawa.pan, false);
        Wlacz(o.menus.wybor, false);
        Wlacz(o.menus.wybor2, false);
        // The choice goes back to the segment, so the disabled vector option is not left as the
        // active one.
        Zaznacz(o.narzedzia.check_wektor, false);
        Wlacz(o.narzedzia.check_wektor, false);
        Zaznacz(o.narzedzia.check_odcinek, true);
    }
}

}  // namespace narvoA
