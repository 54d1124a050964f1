// The draw command and the standard plot engine: set-up, registration of the
// graph in the graph table, the sample slot, dispatch and the end of a run.
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "common/rodzaje.h"
#include "analysis/analiza.h"
#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/losowe.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "graphs/klawisze_wzoru.h"
#include "graphs/probki.h"
#include "graphs/stan_wykresu.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/wykresy.h"
#include "engine/zmienne.h"
#include "common/narvoA.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

int Wartosc01(const QCheckBox* c)
{
    return Zaznaczony(c) ? 1 : 0;
}

}  // namespace

// The vertical scale is read from the top edge down: with a top of 4 and a height of -8, ymax is 4
// and ymin is -4. Without a canvas the area is returned as constructed.
ObszarWidoku Wykresy::Obszar() const
{
    ObszarWidoku o;
    if (const Plotno* p = okno_.pic1) {
        o.xmin = p->SkalaLewo();
        o.xmax = p->SkalaLewo() + p->SkalaSzerokosc();
        o.ymax = p->SkalaGora();
        o.ymin = p->SkalaGora() + p->SkalaWysokosc();
    }
    return o;
}

void Wykresy::WrocFokus()
{
    // The second formula box gets the focus only if the first call reports failure.
    if (!Fokus(okno_.pasek.Text3)) Fokus(okno_.pasek.Text3_bis);
}

// --- the draw command ----------------------------------------------------------

void Wykresy::cmdrysujf_Click()
{
    // A click that arrives while a run is under way is dropped, because the run's shared globals
    // must not be reset beneath it.
    if (rysuje_) return;
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    if (NrLekcji == demo::RzutUkosny && !Widoczny(o.panelDefinicji.info_panel)) NrLekcji = 0;
    if (Zaznaczony(o.menus.funkcje_rysowania)) return;
    PrzerysowanieWykresow = false;
    Pokaz(o.pasek.Text5, false);

    // The y= box's text, read again only after a set, and the first
    // definition line, read once for the line search and the stop text.
    std::string tekst3 = Napis(o.pasek.Text3);
    const bool linie = Widoczny(o.panelDefinicji.info_tekst[0]);
    const std::string linia0 = linie ? Napis(o.panelDefinicji.info_tekst[0]) : std::string();
    if (linie) {
        // Finds the definition line that begins with the trimmed formula, the first match winning.
        // Without a match NrLiniiDefinicji keeps its earlier value.
        const std::string wzor = Trim(tekst3);
        for (int i = 0; i <= 2; ++i)
            if (Left(i == 0 ? linia0 : Napis(o.panelDefinicji.info_tekst[i]), static_cast<int>(wzor.size())) == wzor) {
                wykres.NrLiniiDefinicji = i;
                break;
            }
    }
    if (Widoczny(o.panelDefinicji.info_tekst[3])) {
        for (int i = 3; i <= 5; ++i) {
            const std::string t = Trim(Napis(o.panelDefinicji.info_tekst[i]));
            const int r = InStrRev(t, "=");
            // Shortens a line whose two sides of the last "=" are equal: in "Z=Z" the sign is at
            // position 2, both sides are "Z", and "Z" remains. r >= 2 demands a left side that is
            // not empty.
            if (r >= 2 && Left(t, r - 1) == Mid(t, r + 1)) UstawNapis(o.panelDefinicji.info_tekst[i], Left(t, r - 1));
        }
    }

    NrPunktuNaKrzywej = 0;
    // For a text made of spaces alone, find_first_not_of returns npos and erase removes
    // everything, leaving an empty formula.
    const auto bezOdstepowNaPoczatku = [](std::string t) { return t.erase(0, t.find_first_not_of(' ')); };
    if (UstawPole(o.pasek.Text3, bezOdstepowNaPoczatku(tekst3))) tekst3 = Napis(o.pasek.Text3);
    if (o.pasek.Text3_bis) UstawPole(o.pasek.Text3_bis, bezOdstepowNaPoczatku(Napis(o.pasek.Text3_bis)));
    BladPokazany = false;
    if (o.pasek.Text2 && o.pasek.Text3) {
        QPalette p = o.pasek.Text2->palette();
        // The label is hidden by painting its text in the background colour, so the widget keeps
        // its place in the layout.
        const QBrush barwa(s.EtykietaYWidoczna ? o.pasek.Text3->palette().color(QPalette::Text)
                                               : p.color(QPalette::Base));
        // Set again, an unchanged palette still costs a resolve of all its
        // roles at every draw.
        const auto ustawiona = [&](QPalette::ColorGroup g) {
            return p.isBrushSet(g, QPalette::Text) && p.brush(g, QPalette::Text) == barwa;
        };
        // setBrush without a group writes all three colour groups, so each of them has to match
        // before the update can be skipped.
        if (!ustawiona(QPalette::Active) || !ustawiona(QPalette::Inactive) || !ustawiona(QPalette::Disabled)) {
            p.setBrush(QPalette::Text, barwa);
            o.pasek.Text2->setPalette(p);
        }
    }
    if (linie && InStr(linia0, "w stop") > 0) UstawNapis(o.panelDefinicji.info_tekst[0], "");

    // A leading "y=" goes, except from a piecewise text with English words.
    if (o.pasek.Text3) {
        const std::string& t = tekst3;
        const std::string przedrostek = ZmiennaY + "=";
        // These are plain substring tests. The prefix stays only where a Polish and an English
        // word both occur; otherwise "y=2x" becomes "2x".
        const bool dla = InStr(t, "dla") > 0 || InStr(t, "gdy") > 0;
        const bool angielskie = InStr(t, "for") > 0 || InStr(t, "if") > 0;
        if (Left(t, static_cast<int>(przedrostek.size())) == przedrostek && !(dla && angielskie))
            UstawNapis(o.pasek.Text3, Mid(t, static_cast<int>(przedrostek.size()) + 1));
    }
    GruboscPiora = Zaznaczony(o.kolumnaPrawa.check_gruba) ? s.GruboscLinii : 1;
    if (Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2])) {
        RysujWykresStatystyczny();
        return;
    }

    // The kind and its text code must be set together, because RodzajWykresu is read back from
    // KodRodzaju further down. Family keys are examined after the typed formula and in rising
    // order, so the last pressed one wins; with none pressed the previous kind stays.
    if (Wcisniety(o.pasek.fun_dowolna)) {
        s.RodzajWykresu = wykres::Wpisany;
        s.KodRodzaju = "0";
    }
    for (int i = wykres::Liniowa; i <= wykres::Cotangensoida; ++i)
        if (Wcisniety(o.pasek.klawisz[i])) {
            s.RodzajWykresu = i;
            s.KodRodzaju = std::to_string(i);
        }
    if (s.RodzajWykresu != wykres::Okrag && NumerDemo != demo::ZachowujacyNumer && !demo::Krokowy(NumerDemo))
        NumerDemo = s.RodzajWykresu;
    // Kept because the loop below may flip this option; it is put back when the command ends
    // without a shifted graph.
    const bool opcjaK = Zaznaczony(o.kolumnaPrawa.param[3]);

    // Runs the vector entry until it is no longer called for, which leads on to drawing, or until
    // it ends the command. A set RysujPonownie is cleared and starts another round.
    for (;;) {
        if (Zaznaczony(o.menus.animacja)) {
            for (int i = 0; i <= 2; ++i)
                Zaznacz(o.kolumnaPrawa.Check[i], false);
            if (wykres::Trygonometryczna(s.RodzajWykresu)) {
                // The values 1, 1, 0, 0 for a, p, q, r give the plain function, for example
                // sin(x). They go both into the boxes and into the stored texts so that the two
                // agree.
                const char* teksty[4] = {"1", "1", "0", "0"};
                for (int i = 0; i < 4; ++i) {
                    UstawNapis(o.pasek.danie[i], teksty[i]);
                    TekstyWspolczynnikow[s.RodzajWykresu][i] = teksty[i];
                }
            }
            if (Wcisniety(o.kolumnaPrawa.rib_pole[0])) return;
        }
        const int r = s.RodzajWykresu;
        // Vector entry applies while its boxes are shown and the cross-section panel is hidden.
        // Parametric and polar kinds take part only while their own row button is not pressed.
        const bool wpis = !Widoczny(o.boczny.Panel_przek) && Widoczny(o.pasek.t_row[0]) &&
                          (r < wykres::Parametryczny || (r == wykres::Parametryczny && !Wcisniety(o.pasek.row_param)) ||
                           (r == wykres::Biegunowy && !Wcisniety(o.pasek.row_biegun)));
        if (!wpis) break;
        // A vector with an empty component ends the command without drawing.
        if (Napis(o.pasek.t_row[0]).empty() || Napis(o.pasek.t_row[1]).empty()) return;
        const std::string wynik = WpisWektora(1);
        Fokus(o.pic1);
        if (wynik.empty()) return;
        if (wykres.RysujPonownie) {
            wykres.RysujPonownie = false;
            continue;
        }
        if (!wykres.WykresPrzesuniety) {
            Zaznacz(o.kolumnaPrawa.param[3], opcjaK);
            return;
        }
        // After a shift the colour option flips, so a graph drawn next takes the other colour of
        // the pair; the loop then examines the conditions again.
        Zaznacz(o.kolumnaPrawa.param[3], !Zaznaczony(o.kolumnaPrawa.param[3]));
    }

    // The general line has no inverse text. Left ticked, the option would still swap the colour
    // and replace the vector direction in RysujWykresBezStrazy.
    if (wykres.LiniowaOgolna) Zaznacz(o.kolumnaPrawa.Check[1], false);
    o.obiekty.ZmianaObiektow = -1;
    o.obiekty.LiczbaBokow = 0;
    o.obiekty.FiguraDomknieta = 0;
    WzorRelacja = false;
    o.obiekty.KrokWektoraEsc = 0;
    // The text code is the authority here: a change made to KodRodzaju during the vector entry
    // takes effect at this point.
    s.RodzajWykresu = static_cast<int>(Val(s.KodRodzaju));
    // State of the previous graph is emptied before the engine starts, because the formula, the
    // point table and the relation flag are filled anew by the run.
    WzorBiezacy.clear();
    wykres.PunktyWTabeli = 0;
    wykres.PunktyWykresuTekst.Wyczysc();
    LiczbaPunktowWykresu = 0;
    const bool standardowy = !Wcisniety(o.kolumnaPrawa.pan);
    if (o.kolumnaPrawa.stycz_ny) {
        // The tangent button is switched off for kinds it does not serve. It is switched on again
        // only in the standard mode; in the other mode its state is left alone.
        if ((o.pasek.row_pow && !o.pasek.row_pow->isEnabled()) || wykres::PozaKlawiatura(s.RodzajWykresu))
            o.kolumnaPrawa.stycz_ny->setEnabled(false);
        else if (standardowy)
            o.kolumnaPrawa.stycz_ny->setEnabled(true);
    }
    Wlacz(o.kolumnaPrawa.cmdwart, standardowy);
    Wlacz(o.kolumnaPrawa.cmdmonoton, standardowy);
    WzorGotowy = false;
    WzorGotowyN = false;
    StycznaIstnieje = 0;

    // With the cross-section panel open a figure is drawn instead of a graph, so the command ends
    // before the engine is entered. The circle is exempt and goes on to the normal drawing.
    if (Widoczny(o.boczny.Panel_przek) && s.RodzajWykresu != wykres::Okrag) {
        if (o.pasek.Text3) o.pasek.Text3->clear();
        StycznaIstnieje = 0;
        o.uslugi.RysujFigurePrzek();
        Fokus(o.pic1);
        if (wykres.WykresPrzesuniety)
            Zaznacz(o.kolumnaPrawa.param[3], !Zaznaczony(o.kolumnaPrawa.param[3]));
        else
            Zaznacz(o.kolumnaPrawa.param[3], opcjaK);
        return;
    }
    {
        // The guard lives in its own block so that it has ended before PowtorkaPoRysowaniu. A
        // redraw started while rysuje_ was still set would be turned away at the top of
        // RysujWykres.
        StrazRysowania straz(rysuje_, this);
        if (standardowy)
            RysujWykresBezStrazy();
        else
            RysujUniwersalny();
    }
    PowtorkaPoRysowaniu();
}

void Wykresy::PowtorkaPoRysowaniu()
{
    if (!powtorkaCzeka_) return;
    // The flag is cleared before the redraw, otherwise a drawing that ends in this method again
    // would repeat without end.
    powtorkaCzeka_ = false;
    RysujWykresy();
}

// --- the standard engine -----------------------------------------------------------

void Wykresy::RysujWykres()
{
    if (rysuje_) return;
    {
        StrazRysowania straz(rysuje_, this);
        RysujWykresBezStrazy();
    }
    PowtorkaPoRysowaniu();
}

// Prepares the shared state of a run and hands the step back through krok. False means that the
// step is zero and nothing can be sampled; the caller then stops without ZakonczRysowanie.
bool Wykresy::UstawPoczatek(double& krok)
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    RysowanieWykresu = true;
    if (o.pasek.Text3_bis && Napis(o.pasek.Text3_bis) == "Z=Z") UstawNapis(o.pasek.Text3_bis, "Z");
    std::string t;
    if (CzcionkaWzorow == "Gothic" && o.pasek.Text3) {
        t = ZnakiKrojuGotyckiego(Napis(o.pasek.Text3));
        UstawPole(o.pasek.Text3, t);
    }
    if (Zaznaczony(o.kolumnaPrawa.Check[2]) && s.RodzajWykresu == wykres::Wpisany && InStr(t, "[") == 0 &&
        InStr(MaleLitery(t), "int") == 0)
        Zaznacz(o.kolumnaPrawa.Check[2], false);
    // A truth text that the program appended goes; a formula that merely
    // ends in (1) or (0), such as x+sin(1), keeps its end.
    const bool prawdaNaKoncu = (!SlowoPrawda.empty() &&
                                Right(t, static_cast<int>(SlowoPrawda.size())) == SlowoPrawda) ||
                               (!SlowoFalsz.empty() && Right(t, static_cast<int>(SlowoFalsz.size())) == SlowoFalsz);
    const int doUciecia = static_cast<int>(SlowoPrawda.size()) + 2;
    if (prawdaNaKoncu && static_cast<int>(t.size()) > doUciecia)
        UstawNapis(o.pasek.Text3, Left(t, static_cast<int>(t.size()) - doUciecia));
    XStartu = DziedzinaRysowania.Lewy;
    if (IndeksWykresu == -1 && Zaznaczony(o.kolumnaPrawa.Check[1]) &&
        (s.RodzajWykresu == wykres::Sinusoida || s.RodzajWykresu == wykres::Cosinusoida))
        IndeksWykresu = 0;
    if (InStr(WzorPoprzedni, "m") > 0) Wcisnij(o.kolumnaPrawa.rib_pole[2], false);
    // This is the base colour of the run; RysujWykresBezStrazy swaps it for an inverse function.
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    if (o.pic1) o.pic1->UstawKolorPiora(KolorRysowania);
    PionowaDruga = 0;
    LiczbaPunktowWzoru = 0;
    // The dot option and the pen width are saved for ZakonczRysowanie. This has to happen before
    // the integer option below ticks the dots, or the forced setting would outlast the run.
    kropkiPrzed_ = Zaznaczony(o.kolumnaPrawa.param[0]);
    gruboscPrzed_ = GruboscPiora;
    wykres.SkokiCalkowite = false;
    CzescCalkowita = 0;
    wykres.PunktyWTabeli = 0;
    if (KrokX == 0) {
        if (o.pic1) o.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        return false;
    }
    // The seed is the clock in whole seconds, so two draws within the same second start from the
    // same seed.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::time(nullptr)));
    WartoscX = DziedzinaRysowania.Lewy;
    if (Zaznaczony(o.kolumnaPrawa.Check[4])) WartoscX = std::floor(WartoscX.Wartosc());
    if (Zaznaczony(o.kolumnaPrawa.Check[2])) CzescCalkowita = 1;
    KrokZeSkali(SkalaUkladu, KrokX, KrokiNaJednostke);
    // Read after KrokZeSkali, so that a step adapted to the scale is the one used.
    krok = KrokX;
    ArgumentyCalkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    if (ArgumentyCalkowite) {
        // With integer arguments the samples lie 1 apart and start at the floor of the left end:
        // from -3.5 they are -4, -3, -2 and so on.
        krok = 1;
        Zaznacz(o.kolumnaPrawa.param[0], true);
        WartoscX = std::floor(WartoscX.Wartosc());
    }
    return true;
}

// Adds a table row for a graph that is new. It has to run before WyborSlotu, which overwrites
// WzorOstatni and TekstOstatniegoWpisu; after that the comparison would find nothing new.
void Wykresy::Zarejestruj()
{
    OknoWykresow& o = okno_;
    // A repeated formula still counts as new for focus codes 7 to 9, and in set mode when the
    // visible box holds another text than the last entry.
    const bool nowy = WzorBiezacy != wykres.WzorOstatni || (KodFokusuWzoru >= 7 && KodFokusuWzoru <= 9) ||
                      (TrybZbiorow && Napis(Widoczny(o.pasek.Text3) ? o.pasek.Text3 : o.pasek.Text3_bis) !=
                                          wykres.TekstOstatniegoWpisu);
    if (!nowy) return;
    const int wiersz = WierszNowegoWykresu();
    const ObszarWidoku v = Obszar();
    WierszWykresu d;
    d.Rodzaj = o.stan.RodzajWykresu;
    d.NrWzorca = wykres.NrWzorca;
    d.Abs = Wartosc01(o.kolumnaPrawa.Check[0]);
    d.Int = Wartosc01(o.kolumnaPrawa.Check[2]);
    d.Odwrotna = Wartosc01(o.kolumnaPrawa.Check[1]);
    d.Calkowite = Wartosc01(o.kolumnaPrawa.Check[4]);
    d.KolorK = Wartosc01(o.kolumnaPrawa.param[3]);
    // One column serves two purposes: for a domain with width it holds the thin-line option, for a
    // domain of a single point the dot size.
    d.Cienka = DziedzinaRysowania.Lewy != DziedzinaRysowania.Prawy
                   ? TekstLogiczny(Zaznaczony(o.kolumnaPrawa.check_cienka))
                   : std::to_string(o.stan.RozmiarKropki);
    d.Kropki = Wartosc01(o.kolumnaPrawa.param[0]);
    d.TrybZbiorow = TrybZbiorow;
    d.Par[0] = wykres.ParA, d.Par[1] = wykres.ParB, d.Par[2] = wykres.ParC, d.Par[3] = wykres.ParD;
    d.Wzor = WzorBiezacy;
    d.Od = KomorkaKonca(DziedzinaRysowania.Lewy, v.xmin, "lg.x");
    d.Do = KomorkaKonca(DziedzinaRysowania.Prawy, v.xmax, "pd.x");
    // The fill button is set before its state is stored two lines below. For relations and sets it
    // is pressed only when the new row is number 2.
    if ((WzorRelacja || TrybZbiorow) && o.stan.PierwszyWypel) Wcisnij(o.pasek.wypel[0], wiersz == 2);
    // Stored inverted: the value is true while the button is not pressed.
    d.Wypel0 = !Wcisniety(o.pasek.wypel[0]);
    d.Wypel1 = !Wcisniety(o.pasek.wypel[1]);
    ZapiszWiersz(wiersz, d);
}

// Gives a new ordinary formula the next sample slot. Relations and sets get a circle radius
// instead, so that successive ones differ in the size of their circles.
void Wykresy::WyborSlotu()
{
    OknoWykresow& o = okno_;
    if (!WzorRelacja && WzorBiezacy != wykres.WzorOstatni) {
        PrzesunSlotWykresu();
        wykres.WzorOstatni = WzorBiezacy;
        return;
    }
    const bool pokazane = Widoczny(o.pasek.Text3) || Widoczny(o.pasek.Text3_bis);
    const std::string tekstPola = Napis(Widoczny(o.pasek.Text3) ? o.pasek.Text3 : o.pasek.Text3_bis);
    const bool nowy = WzorBiezacy != wykres.WzorOstatni || (TrybZbiorow && tekstPola != wykres.TekstOstatniegoWpisu);
    // Redrawing must not change the radius, so this part is skipped then, as it is for a repeated
    // entry or when neither formula box is visible.
    if (!(WzorRelacja || TrybZbiorow) || !nowy || !pokazane || PrzerysowanieWykresow) return;
    const double jednostka = SkalaUkladu * MnoznikZakresu;
    // The first entry takes 0.07, later ones alternate: with a unit of 1 the radii run 0.07, 0.12,
    // 0.07, 0.12. The table receives the factor and not the scaled radius.
    if (wykres.PromienKolekZapisany == 0) {
        wykres.PromienKolek = static_cast<float>(ZaokraglijParzyscie(0.07 * jednostka, 2));
        TabelaWykresow[0][kolumna::Promien] = LiczbaKomorki(0.07, 2);
        wykres.PromienKolekZapisany = -1;
    } else if (wykres.PromienKolek != static_cast<float>(0.12 * jednostka)) {
        wykres.PromienKolek = static_cast<float>(0.12 * jednostka);
        TabelaWykresow[1][kolumna::Promien] = LiczbaKomorki(0.12, 2);
    } else {
        wykres.PromienKolek = static_cast<float>(0.07 * jednostka);
        TabelaWykresow[2][kolumna::Promien] = LiczbaKomorki(0.07, 2);
    }
    wykres.WzorOstatni = WzorBiezacy;
    wykres.TekstOstatniegoWpisu = tekstPola;
}

// One run in fixed order: shared state, formula, registration, slot, sampling, restoring. The
// caller must already hold the drawing guard, since nothing here checks rysuje_.
void Wykresy::RysujWykresBezStrazy()
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    double krok = KrokX;
    if (!UstawPoczatek(krok)) return;
    const int rodzaj = s.RodzajWykresu;
    if (wykres::ZeWspolczynnikow(rodzaj)) {
        // The row number stops at 2 and does not advance when existing graphs are redrawn.
        if (!PrzerysowanieWykresow) NrWierszaWykresu = std::min(NrWierszaWykresu + 1, 2);
        if ((rodzaj == wykres::Liniowa && wykres.LiniowaOgolna) ||
            (rodzaj == wykres::Kwadratowa && wykres.KwadratowaOgolna))
            WzorZeWspolczynnikow(rodzaj, wykres.ParA, wykres.ParB, wykres.ParC);
        else
            BudujWzorRodziny(rodzaj, wykres.ParA, wykres.ParB, wykres.ParC, wykres.ParD);
        if (wykres.BladDanej == -1) return;
        if (WzorBiezacy.empty()) {
            Wcisnij(o.kolumnaPrawa.rib_pole[1], false);
            Wcisnij(o.kolumnaPrawa.rib_pole[2], false);
        }
        if (wykres.BladWspolczynnika == -1) {
            // This error flag is consumed here, so that the next run does not stop because of it.
            wykres.BladWspolczynnika = 0;
            return;
        }
        if (!Zaznaczony(o.kolumnaPrawa.Check[2])) CzescCalkowita = 0;
    } else if (!Tlumacz(krok)) {
        if (o.pic1) o.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        return;
    }
    if (!PrzerysowanieWykresow) Zarejestruj();
    WyborSlotu();
    // An inverse gets the other colour of the pair. The direction becomes that of y = x, the
    // mirror axis, and must be set after the builders because they write the same two fields.
    if (Zaznaczony(o.kolumnaPrawa.Check[1])) {
        KolorRysowania = KolorRysowania == KolorWykresu1 ? KolorWykresu2 : KolorWykresu1;
        s.WektorVx = s.WektorVy = 1;
    }
    if (Zaznaczony(o.kolumnaPrawa.Check[0])) Wynik = std::fabs(Wynik);
    // The previous point starts at the first argument, which UstawPoczatek may have rounded down.
    PoprzednieX = static_cast<float>(WartoscX.Wartosc());
    if (!wykres.AnalizaWToku) LiczbaPunktowWykresu = 0;

    // Parametric and polar curves leave here and do not pass through ZakonczRysowanie. A circle
    // ignores both buttons and is drawn as a family.
    if (Wcisniety(o.pasek.row_param) && rodzaj != wykres::Okrag) {
        RysujKrzywaParametryczna(krok);
        return;
    }
    if (Wcisniety(o.pasek.row_biegun) && rodzaj != wykres::Okrag) {
        RysujKrzywaBiegunowa(krok);
        return;
    }
    if (rodzaj == wykres::Wpisany)
        RysujWzor(krok);
    else
        RysujRodzine(krok);
    ZakonczRysowanie(krok);
}

void Wykresy::ZakonczRysowanie(double krok)
{
    OknoWykresow& o = okno_;
    const int rodzaj = o.stan.RodzajWykresu;
    // Puts back what UstawPoczatek saved, including dots that integer arguments had forced on.
    Zaznacz(o.kolumnaPrawa.param[0], kropkiPrzed_);
    NrPunktuWzoru = 0;
    wykres.SkokiCalkowite = false;
    GruboscPiora = gruboscPrzed_;
    wykres.TekstRownania.clear();
    if (o.pic1) {
        // Asymptotes start with a solid pen of width 1; the saved width returns after them.
        o.pic1->UstawGruboscPiora(1);
        o.pic1->UstawStylLinii(StylLinii::Ciagla);
    }
    o.analiza.ZerujPunktNaKrzywej();
    // Asymptotes are looked for only in a formula that contains the variable and is no relation.
    // The kinds left out, such as lines, parabolas, sines and circles, have none to add.
    if (!WzorRelacja && !WzorBiezacy.empty() && InStr(WzorBiezacy, Zmienna) > 0 && rodzaj != wykres::Liniowa &&
        rodzaj != wykres::Kwadratowa && rodzaj != wykres::Sinusoida && rodzaj != wykres::Cosinusoida &&
        rodzaj != wykres::Okrag)
        o.analiza.RysujAsymptoty(WzorBiezacy, krok);
    GruboscPiora = gruboscPrzed_;
    if (o.pic1) o.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    const bool zPierwszego = Zaznaczony(o.kolumnaPrawa.param[1]);
    // The colours are chosen afresh because an inverse may have swapped the drawing colour during
    // the run. KolorDrugi receives the other one of the pair.
    KolorRysowania = zPierwszego ? KolorWykresu1 : KolorWykresu2;
    KolorDrugi = zPierwszego ? KolorWykresu2 : KolorWykresu1;
}

}  // namespace narvoA
