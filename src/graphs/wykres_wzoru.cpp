// The plot of a typed formula: the way it is drawn (truth-value plot,
// integer-part plotter or the sampling loop with its pen-up and jump rules
// and its zeros), then the intersections with the graph drawn before and the
// labels of the points found.
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/rodzaje.h"
#include "analysis/analiza.h"
#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "graphs/probki.h"
#include "graphs/stan_wykresu.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/wykresy.h"
#include "engine/zmienne.h"
#include "common/narvoA.h"
#include "platform/przycisk.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The six square-root forms of the variable: the zero at their end point is
// taken where the search first runs.
bool PostacPierwiastka(const std::string& wzor)
{
    // Whole texts are compared: with the variable x, "sqr(x)" is such a form, but "sqr(x)+1" or
    // "2*sqr(x)" is not.
    const std::string& v = Zmienna;
    for (const std::string& p : {"sqr(" + v + ")", v + "^(1/2)", "-sqr(" + v + ")", "-" + v + "^(1/2)",
                                 "sqr(-" + v + ")", "(-" + v + ")^(1/2)"})
        if (wzor == p) return true;
    return false;
}

}  // namespace

OddawanieZdarzen::OddawanieZdarzen()
{
    // The first period is counted from the construction, so a short draw ends without handing over
    // to events at all.
    zegar_.start();
}

// During a draw the wish is only noted, and the last one wins; ZastosujWzor carries it out.
void Wykresy::WlaczWzor(bool wlacz)
{
    if (rysuje_)
        wzorPoRysowaniu_ = wlacz;
    else
        Wlacz(okno_.menus.mnu_parametry_wzor, wlacz);
}

void Wykresy::ZastosujWzor()
{
    // Without a noted wish the menu entry stays as it is. With one, it is changed only if it
    // differs, and the wish is then used up even when there is no action.
    if (!wzorPoRysowaniu_) return;
    QAction* a = okno_.menus.mnu_parametry_wzor;
    if (a && a->isEnabled() != *wzorPoRysowaniu_) a->setEnabled(*wzorPoRysowaniu_);
    wzorPoRysowaniu_.reset();
}

// True means that events were handled and may have changed the engine's state, so a caller must
// drop whatever it computed ahead.
bool OddawanieZdarzen::PoOkresie()
{
    if (zegar_.elapsed() < kOkresMs) return false;
    DoEvents();
    // Restarted after the events, so that the time they took does not count towards the next
    // period.
    zegar_.restart();
    return true;
}

// Picks one of three ways to draw, then looks for intersections and labels them. The last two
// calls must keep this order, since OznaczPunkty marks the points that PrzecieciaWzoru may add.
void Wykresy::RysujWzor(double krok)
{
    OknoWykresow& o = okno_;
    JestWykres = true;
    wykres.OkragDrugi = 0;
    LiczbaWzorowPrzeciec = std::min(LiczbaWzorowPrzeciec, 2);
    // A sentence is treated as a relation, and a relation switches the dots on, which leads both
    // into the first branch below.
    if (WzorZdanie) WzorRelacja = true;
    if (WzorRelacja) Zaznacz(o.kolumnaPrawa.param[0], true);
    // An interval of a single point has no line to draw either, so it goes the same way as dots.
    if (Zaznaczony(o.kolumnaPrawa.param[0]) || DziedzinaRysowania.Lewy == DziedzinaRysowania.Prawy) {
        if (!PrzerysowanieWykresow && WzorRelacja) WzorBiezacy = kopiaRelacji_;
        o.analiza.AnalizaPrzebiegu(WzorBiezacy);
        // In set mode the last row of the table takes over the formula and colour as they stand
        // after the analysis.
        if (TrybZbiorow) {
            const int w = OstatniWierszWykresow();
            TabelaWykresow[w][kolumna::Wzor] = WzorBiezacy;
            TabelaWykresow[w][kolumna::KolorK] = Zaznaczony(o.kolumnaPrawa.param[3]) ? "1" : "0";
        }
    } else if (wykres.SkokiCalkowite || CzescCalkowita > 0) {
        double calkowita = std::floor(WartoscX.Wartosc());
        RysujWykresWzoru(WzorBiezacy, calkowita);
    } else {
        PetlaWzoru(krok);
        wykres.WykresNarysowany = true;
    }
    PrzecieciaWzoru(krok);
    OznaczPunkty(krok);
}

// Walks the interval in fixed point, draws a line from the last used sample to each new one and
// fills the tables on the way. The pen is lifted by making the last x not adjacent, so the test of
// adjacency decides where a piece begins.
void Wykresy::PetlaWzoru(double krok)
{
    OknoWykresow& o = okno_;
    Plotno* p = o.pic1;
    if (!p) return;
    const ObszarWidoku v = Obszar();
    p->UstawKolorPiora(KolorRysowania);
    // Releasing this button turns off both the intersections and their labels later in the draw,
    // as those methods test it.
    if (InStr(Napis(o.pasek.Text3), "m") > 0 || InStr(WzorPoprzedni, "m") > 0)
        Wcisnij(o.kolumnaPrawa.rib_pole[2], false);
    p->UstawStylLinii(StylLinii::Ciagla);
    const Kolor kolorZer = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorDrugi;
    // Each of the two graphs has its own lists of boundary and excluded points, and the same goes
    // for the columns of the point tables.
    const std::string& graniczne = JestWykres && DrugiWykres ? GraniczneDrugi : GranicznePierwszy;
    const std::string& wykluczone = JestWykres && DrugiWykres ? WykluczoneDrugi : WykluczonePierwszy;
    const int slot = std::clamp(IndeksWykresu, 0, 1);
    const Waluta s(krok);
    const Waluta lewy(DziedzinaRysowania.Lewy);
    const Waluta prawy(DziedzinaRysowania.Prawy);
    const bool szukajZer = !WzorBiezacy.empty() && Wcisniety(o.kolumnaPrawa.rib_pole[1]);
    const bool pierwiastek = PostacPierwiastka(WzorBiezacy);
    // The slider value over 600, rounded, is the pause before each line: 1500 gives 3, and
    // anything below 300 gives none.
    const int opoznienie = o.oknoTekstu.scrol2 ? static_cast<int>(std::lround(o.oknoTekstu.scrol2->value() / 600.0))
                                               : 0;

    Waluta x = lewy;
    Waluta poprzedniX = x;  // the last drawn x, compared in fixed point
    // Both x as numbers, each divided out of its fixed point once.
    double xw = x.Wartosc(), poprzedniXw = xw;
    PoprzednieX = static_cast<float>(poprzedniXw);
    bool poprzedniOkreslony = false;
    // The domain condition is compiled afresh at the first sample, or taken
    // from the formula memory where a pass of this draw compiled it already.
    bool warunekSkompilowany = WarunekDziedziny.empty();
    if (!warunekSkompilowany) WzorGotowyN = false;
    std::string wzor, warunek;
    // A domain condition is tested by the twin engine between the calls,
    // which share the signed reading: one call a sample then.
    SerieProbek probki(s, prawy, WarunekDziedziny.empty());
    int n = 0;
    bool wSerii = false;
    int licznikZer = 0;
    OddawanieZdarzen zdarzenia;
    KluczeListy kluczeGraniczne, kluczeWykluczone;
    while (x <= prawy) {
        p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        // Handled events may have used the engine, so values computed ahead are given up.
        if (zdarzenia.Moze()) probki.Przerwij();
        bool liczy = true;
        if (!WarunekDziedziny.empty()) {
            if (warunekSkompilowany) {
                warunek = WarunekDziedziny;
                WartoscFunkcjiN(warunek, x);
            } else {
                Wzor::N(WarunekDziedziny).Wartosc(x.Wartosc());
                warunekSkompilowany = true;
            }
            // Only a defined result of 1 lets the sample through. A rejected x is not counted or
            // tabled, and the last drawn x stays behind, so the graph begins a new piece after it.
            liczy = WynikN == 1 && !WynikTekstN.Nieokreslony();
        }
        if (liczy) {
            ++n;
            // Both previous readings must be taken before Oblicz replaces them with those of this
            // x.
            PoprzednieY = static_cast<float>(Wynik);
            const double poprzedniPosredni = WynikPosredni;
            xw = probki.Oblicz(x);
            // The row is first marked as having no value, and gets its y below only if the sample
            // is really used.
            if (n <= kMaksPunktowWykresu) {
                PunktyWykresuX[n][slot] = xw;
                PunktyWykresuY[n][slot] = kBezWartosci;
            }
            const bool okreslony = !WynikTekst.Nieokreslony();
            if (n - 1 <= kMaksPunktowWykresu) probki.Zapisz(wykres.PunktyWykresuTekst, static_cast<size_t>(n - 1), xw);
            // Most formulas have neither list: no call then.
            const bool granica = !graniczne.empty() && kluczeGraniczne.Zawiera(graniczne, x);
            const bool naLiscie = granica || (!wykluczone.empty() && kluczeWykluczone.Zawiera(wykluczone, x));
            // A leap of at least 1e10 at a listed point is still drawn, provided there are no
            // boundary points and the roots and the excluded points are equal in number and not
            // zero.
            const bool skok = graniczne.empty() && LiczbaPierwiastkow == LiczbaWykluczonych &&
                              LiczbaWykluczonych != 0 && std::fabs(Wynik - PoprzednieY) >= 1e10;
            // Without the full plane only values from 0 up are drawn.
            const bool uzyty = okreslony && (!naLiscie || skok) && (o.stan.UkladPelny || Wynik >= 0);
            if (!uzyty) {
                if (granica) {
                    // The sample after a boundary point goes too.
                    wzor = WzorBiezacy;
                    // With a step of 0.1 and a boundary at 2, the samples 2 and 2.1 are left out
                    // and the loop goes on at 2.2. Evaluating there now makes the value at 2.2 the
                    // previous one for that sample, not the value at the boundary.
                    WartoscFunkcji(wzor, x + s + s);
                    probki.Przerwij();
                    x += s;
                }
            } else {
                if (n <= kMaksPunktowWykresu) {
                    PunktyWykresuY[n][slot] = Wynik;
                    PunktyWykresuX[n][slot] = xw;
                }
                // After a gap the sample is joined to itself, which draws a point instead of a
                // line across the gap.
                if (poprzedniX + s != x) {
                    PoprzednieY = static_cast<float>(Wynik);
                    if (x > lewy && xw < 0 && !kluczeWykluczone.Zawiera(wykluczone, x - s) && graniczne.empty() &&
                        LiczbaPierwiastkow != LiczbaWykluczonych)
                        p->UstawGruboscPiora(o.stan.RozmiarKropki);
                    poprzedniX = x;
                    poprzedniXw = xw;
                }
                // Values more than twice the edges away are not drawn, but the sample still
                // becomes the start of the next line.
                if (Wynik > 2 * v.ymin && Wynik < 2 * v.ymax) {
                    if (opoznienie > 0) Sleep(opoznienie);
                    p->Linia(poprzedniXw, PoprzednieY, xw, Wynik);
                }
                poprzedniX = x;
                poprzedniXw = xw;
                // True means the refinement has evaluated the formula elsewhere, so the values
                // computed ahead no longer follow this sample.
                if (szukajZer && ZnajdzZeroWPetli(xw, krok, wSerii, licznikZer, poprzedniOkreslony, poprzedniPosredni,
                                                  pierwiastek, kolorZer))
                    probki.Przerwij();
            }
        }
        x += s;
        // Moves the last x far off, so that the next sample is not adjacent and starts a new
        // piece.
        if (Nieokreslone) {
            poprzedniX = Waluta(-10000);
            poprzedniXw = -10000;
        }
        PoprzednieX = static_cast<float>(poprzedniXw);
        poprzedniOkreslony = !WynikTekst.Nieokreslony();
    }
    LiczbaPunktowWykresu = std::min(n, kMaksPunktowWykresu);
}

// Returns true whenever the refinement ran, even if no zero was marked, because the caller must
// then drop its series. The counter numbers the zeros of one draw.
bool Wykresy::ZnajdzZeroWPetli(double x, double krok, bool& wSerii, int& licznikZer, bool poprzedniOkreslony,
                               double poprzedniPosredni, bool pierwiastek, Kolor kolorZer)
{
    // The values must differ, so a graph lying on the axis gives no change at 0 to 0, while -0.1
    // to 0 and 0 to 0.1 both do.
    auto zmianaZnaku = [](double poprzednia, double biezaca) {
        return biezaca != poprzednia && biezaca * poprzednia <= 0;
    };
    // Large values on both sides mean a pole and not a crossing: with MnoznikZakresu 1, -3 and 3.5
    // pass, -4 and 4 do not.
    const bool okreslone = poprzedniOkreslony && !WynikTekst.Nieokreslony() &&
                           7 / MnoznikZakresu > std::fabs(PoprzednieY) + std::fabs(Wynik);
    // The signed reading finds where a graph with an absolute value only
    // touches the axis; but it follows the argument of the last absolute
    // value, so a sign change of the value itself (x*ln|x| at 1) also counts,
    // refined on the value.
    const bool zmianaPosredniego = okreslone && zmianaZnaku(poprzedniPosredni, WynikPosredni);
    const bool zmianaWyniku = okreslone && zmianaZnaku(PoprzednieY, Wynik);
    if (!zmianaPosredniego && !zmianaWyniku && !pierwiastek) {
        wSerii = false;
        return false;
    }
    // One zero can show a change at two neighbouring samples; only the first is refined, until a
    // sample without a change ends the run.
    if (wSerii) return false;
    // The refinement evaluates the formula elsewhere; the loop goes on from
    // this sample's own results.
    const double wynik = Wynik, posredni = WynikPosredni;
    const TekstWyniku tekst = WynikTekst;
    const bool nieokreslone = Nieokreslone;
    // A root form's zero is the end point of its domain, which the loop
    // does not draw: the bracket reaches a step beyond the sample, and the
    // zero is taken where the refinement first finds it.
    double a = x - krok, b = pierwiastek ? x + krok : x, z = 0;
    // The signed reading has precedence, and the value itself is refined only when it alone
    // changed. A failed refinement leaves the run closed, so the next sample may try again.
    wSerii = MiejsceZerowe(a, b, z, zmianaPosredniego || pierwiastek ? Odczyt::Posredni : Odczyt::Wynik);
    Wynik = wynik;
    WynikPosredni = posredni;
    WynikTekst = tekst;
    Nieokreslone = nieokreslone;
    // The bracket can reach outside the interval, so a zero found there is not marked, though it
    // still opens the run.
    if (!wSerii || !WPrzedzialeRysowania(z)) return true;
    if (PunktNaLiscie(PunktyWykluczone, z, 2) && !pierwiastek) return true;
    OknoWykresow& o = okno_;
    if (Plotno* p = o.pic1) {
        // The loop's pen width is put back, since the dot needs its own.
        const int grubosc = p->GruboscPiora();
        p->UstawGruboscPiora(o.stan.RozmiarKropki);
        p->PunktRysuj(ZaokraglijParzyscie(z, 3), 0, static_cast<long>(kolorZer));
        p->UstawGruboscPiora(grubosc);
    }
    DopiszMiejsceZerowe(++licznikZer, NazwaMiejscaZerowego(z));
    WlaczWzor(true);
    return true;
}

// Compares the formula with the one kept in WzorPoprzedni, then resets the pen and the kind of
// graph for the next draw. No intersections are sought for relations or with an integer part.
void Wykresy::PrzecieciaWzoru(double krok)
{
    OknoWykresow& o = okno_;
    const int rodzaj = o.stan.RodzajWykresu;
    // The first plain graph is remembered here, so that a later one can be crossed with it.
    if (rodzaj != demo::FunkcjaWPrzedziale && !WzorRelacja && !DrugiWykres && IndeksWykresu == 0)
        WzorPoprzedni = WzorBiezacy;
    // The same formula drawn again would meet itself everywhere, so it does not count as a second
    // graph.
    if (!WzorPoprzedni.empty() && WzorBiezacy == WzorPoprzedni) DrugiWykres = false;
    const bool przeciecia = rodzaj != demo::FunkcjaWPrzedziale && !WzorPoprzedni.empty() && !WzorRelacja &&
                            DrugiWykres && Wcisniety(o.kolumnaPrawa.rib_pole[2]) && !ZawieraInt;
    if (przeciecia) {
        const double s = ArgumentyCalkowite ? 1 : krok;
        for (int k = 1; k <= std::max(1, LiczbaWzorowPrzeciec); ++k) {
            if (ProstaPionowa) {
                // The text kept for a vertical line is its x, so the intersection is the formula's
                // value there. From "abs(2,5)" the steps make "2.5)", which begins with the
                // number.
                std::string liczba = Replace(WzorPoprzedni, ",", ".");
                if (Left(liczba, 4) == "abs(") liczba = Mid(liczba, 5);
                if (DopiszPunktWzoru(WzorBiezacy, Val(liczba))) WlaczWzor(true);
            } else {
                // Intersections are the zeros of the difference: x^2 and x+2 give x^2-(x+2), with
                // zeros at -1 and 2. Without the brackets only the first term would be subtracted.
                std::string roznica = WzorPoprzedni + "-(" + WzorBiezacy + ")";
                std::string wzor = WzorBiezacy;
                wykres.TekstRownania = WzorPoprzedni + "=" + WzorBiezacy;
                if (SzukajMiejscZerowych(roznica, wzor, s, o.obiekty) > 0) WlaczWzor(true);
            }
        }
    }
    wykres.TekstRownania.clear();
    if (o.pic1) {
        o.pic1->UstawGruboscPiora(1);
        o.pic1->UstawStylLinii(StylLinii::Ciagla);
    }
    o.stan.RodzajWykresu = wykres::Wpisany;
    PoprzednieX = 0;
}

// Draws dots, guide lines to the axes and coordinates for the points collected in PunktyWzoruX and
// PunktyWzoruY. Nothing is drawn with dots on, without points or with the intersection button
// released.
void Wykresy::OznaczPunkty(double krok)
{
    OknoWykresow& o = okno_;
    Plotno* p = o.pic1;
    if (!p || Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2]) || WzorBiezacy.empty() ||
        Zaznaczony(o.kolumnaPrawa.param[0]) || NrPunktuWzoru < 1 || !Wcisniety(o.kolumnaPrawa.rib_pole[2]))
        return;
    const ObszarWidoku v = Obszar();
    const double rozmiar = p->RozmiarCzcionki();
    p->UstawCzcionke(CzcionkaLiter);
    p->UstawRozmiarCzcionki(RozmiarSredni);
    const long kolor = static_cast<long>(Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorDrugi);
    const double mnoznik = 4 * SkalaUkladu <= 2 ? 2 : 1;  // the two finest steps
    // The unit for placing labels: with a step of 0.05, scales 1 and 0.5 both give 0.05, thanks to
    // the doubling.
    const double u = mnoznik * SkalaUkladu * krok;
    // The count may exceed what the tables hold, so the loop stops at their size.
    const int ile = std::min(NrPunktuWzoru, kMaksPunktowWzoru);
    for (int i = 1; i <= ile; ++i) {
        const double x = PunktyWzoruX[i], y = PunktyWzoruY[i];
        if (PunktWykluczony(x, 2)) continue;
        p->UstawGruboscPiora(o.stan.RozmiarKropki);
        p->PunktRysuj(x, y, kolor);
        // The dotted lines lead to both axes, and the style goes back to solid before the next
        // dot.
        if (!Wcisniety(o.kolumnaPrawa.rib_pole[0])) {
            p->UstawGruboscPiora(1);
            p->UstawStylLinii(StylLinii::Kropkowana);
            p->Linia(x, y, 0, y, kolor);
            p->Linia(x, y, x, 0, kolor);
            p->UstawStylLinii(StylLinii::Ciagla);
        }
        // The label stands slightly right of and below the point and is pulled back inside at an
        // edge. With u 0.05 and the right edge at 10, a label due at 10.02 starts at 8.6 to leave
        // room for its text.
        double xl = x + u, yl = y - u;
        if (xl <= v.xmin)
            xl = v.xmin + 28 * u;
        else if (xl >= v.xmax)
            xl = v.xmax - 28 * u;
        if (yl <= v.ymin)
            yl = v.ymin + 12 * u;
        else if (yl >= v.ymax)
            yl = v.ymax - 4 * u;
        // With more than 8 points the coordinates are left out and the dots stay. The point (2, 4)
        // is written as " (2 ; 4)".
        if (!Zaznaczony(o.kolumnaPrawa.Check[3]) && NrPunktuWzoru <= 8) {
            p->UstawBiezace(xl, yl);
            p->UstawKolorPiora(kolor);
            p->Pisz(" (" + FormatOgolny(ZaokraglijParzyscie(x, 2)) + " ; " + FormatOgolny(ZaokraglijParzyscie(y, 2)) +
                    ")");
        }
    }
    p->UstawRozmiarCzcionki(rozmiar);
    p->UstawKolorPiora(KolorRysowania);
}

}  // namespace narvoA
