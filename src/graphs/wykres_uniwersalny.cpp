/*
 * Draws one graph, either of a ready-made family or of the typed formula, by computing the samples
 * before anything is drawn and fitting the y axis to them. Rysuj drives the run: the formula is
 * set up, registered in the table, sampled into probki_, the view is scaled to the extremes found,
 * and then either the sample loop or an integer-part plotter draws. Much of the state is global
 * (WzorBiezacy, WartoscX, Wynik, KrokX, CzescCalkowita), and each step relies on what the one
 * before left there. The options forced for one draw are put back at its end.
 */
#include "graphs/wykres_uniwersalny.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "analysis/analiza.h"
#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina.h"
#include "graphs/okno_wykresow.h"
#include "graphs/probki.h"
#include "graphs/rodziny_okno.h"
#include "graphs/rodziny_schodki.h"
#include "graphs/stan_wykresu.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

ZakresY DopasujZakresY(double ymin, double ymax, bool rodzina)
{
    ymax = static_cast<float>(ymax);
    if (rodzina) {
        ymin = ZaokraglijParzyscie(ymin);
        ymax = ZaokraglijParzyscie(ymax);
    }
    ZakresY z{1.2 * ymin, 1.2 * ymax};
    if (z.dol == 0) z.dol = -0.2 * z.gora;
    if (z.gora == 0) z.gora = -0.2 * z.dol;
    // Reached with both sides zero only when both products were zero, since otherwise one of the
    // lines above has already filled the empty side.
    if (z.dol == 0 && z.gora == 0) z = {-1, 1};
    return z;
}

namespace {

// Stands for a lifted pen as the last drawn x: one step from it does not reach any ordinary
// sample, so the next one starts a new piece.
constexpr double kPodniesione = -100000;
// Takes the place of a family's undefined value in both the current and the previous y, so that
// the sample after a gap is not compared with the value before it.
constexpr double kBlad = 60000;
// Family values larger than this in size count as undefined, which keeps a pole from stretching
// the y axis until the rest of the graph is flat.
constexpr double kNajwiekszaWartoscRodziny = 1000000;

// A plain substring search, so the result depends on the key being written exactly as the list
// writes it.
bool NaLiscie(const std::string& lista, const std::string& klucz)
{
    return !lista.empty() && InStr(lista, klucz) > 0;
}

// The leading plus marks where an entry begins: the key +1.50 is not found inside +11.50, as the
// bare number would be.
std::string Klucz(Waluta x)
{
    return "+" + FormatDwaMiejsca(x);
}

// The first x from the start of the interval, by three steps, where the
// formula is defined; false when there is none before its end.
bool PierwszyOkreslony(const std::string& wzor, double krok)
{
    // Leaves its answer in the globals: WartoscX at the x found and the engine's results for that
    // x, which UstawWzorWpisany reads next. With a step of 0.1 from -1 it tries -1, -0.7, -0.4 and
    // so on.
    WartoscX = Waluta(DziedzinaRysowania.Lewy);
    // Clearing the flag has the first call compile the text; the later rounds reuse that.
    WzorGotowy = false;
    for (;;) {
        std::string w = wzor;
        WartoscFunkcji(w, WartoscX.Wartosc());
        // An exclamation mark in the passed text or in WzorBiezacy marks a bad formula, so there
        // is no use in trying further x.
        if (w == "!" || WzorBiezacy == "!") return false;
        if (WynikTekst != "#") return true;
        WartoscX += Waluta(3 * krok);
        if (WartoscX.Wartosc() > DziedzinaRysowania.Prawy) return false;
    }
}

// The flag is raised only for the length of this analysis, and the analysis gets a copy so that
// WzorBiezacy stays as it was.
void AnalizujDziedzine(OknoWykresow& o)
{
    RozwinImplikacje = true;
    std::string kopia = WzorBiezacy;
    AnalizaDziedziny(&o, kopia);
    RozwinImplikacje = false;
}

}  // namespace

// The signs are single bytes of the formula face and are replaced first; both condition words then
// become one, so "x for x>0" gives "x dla x>0". The replacement works on the text alone and does
// not look at word boundaries.
std::string WykresUniwersalny::WzorZPola() const
{
    auto z = [](unsigned char c) { return std::string(1, static_cast<char>(c)); };
    std::string t = Napis(okno_.pasek.Text3);
    t = Replace(t, z(Znak::Pi), "pi");
    t = Replace(t, z(Znak::MniejszeRowne), "<=");
    t = Replace(t, z(Znak::WiekszeRowne), ">=");
    t = Replace(t, z(Znak::Rozne), "<>");
    t = Replace(t, z(Znak::Implikacja), "to ");
    return Replace(Replace(t, "for", "dla"), "gdy", "dla");
}

// Returns false when the parameters or coefficients are rejected, and Rysuj then draws nothing. On
// success WartoscX is at the left end, and pierwsza_ holds the value there.
bool WykresUniwersalny::UstawWzorRodziny()
{
    OknoWykresow& o = okno_;
    Wykresy& w = *o.wykresy;
    const int rodzaj = o.stan.RodzajWykresu;
    if ((rodzaj == 1 && okno_.wykres->LiniowaOgolna) || (rodzaj == 2 && okno_.wykres->KwadratowaOgolna)) {
        w.WzorZeWspolczynnikow(rodzaj, okno_.wykres->ParA, okno_.wykres->ParB, okno_.wykres->ParC);
    } else {
        w.BudujWzorRodziny(rodzaj, okno_.wykres->ParA, okno_.wykres->ParB, okno_.wykres->ParC, okno_.wykres->ParD);
        if (okno_.wykres->BladDanej == -1) return false;
    }
    // The error mark is used up here, so that it does not stop the next draw as well.
    if (okno_.wykres->BladWspolczynnika == -1) {
        okno_.wykres->BladWspolczynnika = 0;
        return false;
    }
    if (!WzorBiezacy.empty()) {
        // The result is not tested: a family is drawn even if no defined x was met, and only the
        // place where the search stopped is kept as XStartu. The search moves WartoscX, hence the
        // return to the left end after it.
        PierwszyOkreslony(WzorBiezacy, KrokX);
        XStartu = WartoscX;
        WartoscX = Waluta(DziedzinaRysowania.Lewy);
        AnalizujDziedzine(o);
    }
    WartoscX = Waluta(DziedzinaRysowania.Lewy);
    const WartoscTypowa v = WartoscFunkcjiTypowej(o);
    pierwsza_ = Zaznaczony(o.kolumnaPrawa.Check[2]) ? std::floor(v.Wartosc) : v.Wartosc;
    // Rysuj chooses the integer-part plotter by a nonzero CzescCalkowita, so without the option it
    // must be zero for the samples to be drawn.
    if (!Zaznaczony(o.kolumnaPrawa.Check[2])) CzescCalkowita = 0;
    return true;
}

// Returns false for a bad formula, for one undefined at the x tried, and for relations,
// equalities, sentences and set mode, which this engine turns away with a message.
bool WykresUniwersalny::UstawWzorWpisany()
{
    OknoWykresow& o = okno_;
    UstawNapis(o.pasek.Text3, MaleLitery(Napis(o.pasek.Text3)));
    WzorBiezacy = WzorZPola();
    WzorGotowy = false;
    WynikTekst = "#";
    if (!PierwszyOkreslony(WzorBiezacy, KrokX)) {
        // The second box takes the focus only when the first one cannot.
        if (!Fokus(o.pasek.Text3)) Fokus(o.pasek.Text3_bis);
        return false;
    }
    // The results of the evaluation in PierwszyOkreslony are copied at once, before
    // AnalizujDziedzine can evaluate the formula elsewhere.
    XStartu = WartoscX;
    pierwsza_ = Wynik;
    WzorRelacja = WynikRelacja;
    okno_.wykres->WykresRownosc = WynikRownosc;
    WzorZdanie = WynikSpojnik;
    if (WzorRelacja || okno_.wykres->WykresRownosc || WzorZdanie || TrybZbiorow) {
        PokazKomunikat(PoJezyku("Przejd\x9F do wykres\xF3w standardowych.", "Go to the standard charts."),
                       IkonaKomunikatu::Informacja);
        return false;
    }
    AnalizujDziedzine(o);
    // The sum of two text positions serves as a yes or no: "2*[x]" adds 3, a formula with neither
    // sign adds 0, and Rysuj tests only for nonzero.
    CzescCalkowita += InStr(WzorBiezacy, "int") + InStr(WzorBiezacy, "[");
    // Random values are shown as separate dots, since a line between neighbours would mean
    // nothing. Zakoncz puts the user's choice back.
    if (InStr(WzorBiezacy, "rnd") > 0) Zaznacz(o.kolumnaPrawa.param[0], true);
    Zaznacz(o.kolumnaPrawa.Check[1], false);
    // The right side, as the standard engine keeps it: the list writes the
    // y= before it.
    okno_.wykres->TekstRownania = Napis(o.pasek.Text3);
    o.wykresy->UstalWzor();
    return true;
}

// Runs after the formula is set up and before the options are restored, so the row records the
// dots as they are really drawn, including those forced by whole arguments or by rnd.
void WykresUniwersalny::Zarejestruj()
{
    OknoWykresow& o = okno_;
    auto wartosc = [](const QAbstractButton* b) { return Zaznaczony(b) ? 1 : 0; };
    const int wiersz = WierszUniwersalny(WzorRelacja || TrybZbiorow);
    WierszWykresu d;
    d.Rodzaj = o.stan.RodzajWykresu;
    d.NrWzorca = okno_.wykres->NrWzorca;
    // Both fill fields are the opposite of the button: a pressed button is stored as false.
    d.Wypel0 = !Wcisniety(o.pasek.wypel[0]);
    d.Wypel1 = !Wcisniety(o.pasek.wypel[1]);
    d.Abs = wartosc(o.kolumnaPrawa.Check[0]);
    d.Int = wartosc(o.kolumnaPrawa.Check[2]);
    d.Odwrotna = wartosc(o.kolumnaPrawa.Check[1]);
    d.Calkowite = wartosc(o.kolumnaPrawa.Check[4]);
    d.KolorK = wartosc(o.kolumnaPrawa.param[3]);
    d.Cienka = TekstLogiczny(Zaznaczony(o.kolumnaPrawa.check_cienka));
    d.Kropki = wartosc(o.kolumnaPrawa.param[0]);
    d.TrybZbiorow = TrybZbiorow;
    d.Par[0] = okno_.wykres->ParA, d.Par[1] = okno_.wykres->ParB, d.Par[2] = okno_.wykres->ParC,
    d.Par[3] = okno_.wykres->ParD;
    d.Wzor = WzorBiezacy;
    const Plaszczyzna& p = o.plaszczyzna;
    d.Od = KomorkaKonca(DziedzinaRysowania.Lewy, p.lg.x.Wartosc(), "lg.x");
    d.Do = KomorkaKonca(DziedzinaRysowania.Prawy, p.pd.x.Wartosc(), "pd.x");
    ZapiszWiersz(wiersz, d);
}

// Fills probki_, the extremes and the tables of points without drawing. The x is summed in fixed
// point exactly as RysujProbki sums it, so sample k belongs to the same x in both loops.
void WykresUniwersalny::Probkuj(bool rodzina)
{
    OknoWykresow& o = okno_;
    const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    const bool wartoscBezwzgledna = Zaznaczony(o.kolumnaPrawa.Check[0]);
    const bool czescCalkowita = Zaznaczony(o.kolumnaPrawa.Check[2]);
    const int kroki = o.stan.LiczbaKrokow;
    // One more sample than steps, for both ends: 10 steps of 1 from -5 to 5 need 11 samples.
    probki_.assign(static_cast<std::size_t>(kroki) + 1, std::nullopt);
    ymin_ = ymax_ = 0;
    if (!rodzina) {
        WzorBiezacy = WzorZPola();
        WzorGotowy = false;
    }
    const Waluta krok(KrokX);
    Waluta biezace(DziedzinaRysowania.Lewy);
    for (int i = 1; i <= kroki + 1; ++i, biezace += krok) {
        const Waluta x = calkowite ? Waluta(std::floor(biezace.Wartosc())) : biezace;
        std::optional<double> v;
        if (rodzina) {
            WartoscX = x;
            const WartoscTypowa t = WartoscFunkcjiTypowej(o);
            double y = czescCalkowita ? std::floor(t.Wartosc) : t.Wartosc;
            if (wartoscBezwzgledna) y = std::fabs(y);
            if (t.Okreslona && std::fabs(y) <= kNajwiekszaWartoscRodziny) v = y;
            // A family does not go through the formula engine here, so the result text is set by
            // hand and the table below is filled the same way for both kinds.
            WynikTekst = v ? FormatOgolny(ZaokraglijParzyscie(*v, 2)) : "#";
        } else {
            Nieokreslone = false;
            // Compiled at the first sample; later calls leave the text unread.
            std::string w = i == 1 ? WzorBiezacy : std::string();
            WartoscFunkcji(w, x.Wartosc());
            if (WynikTekst != "#") v = Wynik;
        }
        probki_[static_cast<std::size_t>(i - 1)] = v;
        if (v) {
            ymin_ = std::min(ymin_, *v);
            ymax_ = std::max(ymax_, *v);
        }
        // Samples beyond the table's size are still kept in probki_ and drawn. The number tables
        // count from 1 and the text table from 0; an undefined sample has y 0 there, and only its
        // "#" tells it from a real zero.
        if (i <= kMaksPunktowWykresu) {
            PunktyWykresuX[i][0] = x.Wartosc();
            PunktyWykresuY[i][0] = v.value_or(0);
            okno_.wykres->PunktyWykresuTekst[i - 1][0].UstawLiczbe(x.Wartosc());
            okno_.wykres->PunktyWykresuTekst[i - 1][1] = v ? WynikTekst.str() : std::string("#");
        }
    }
    tekstOstatniej_ = WynikTekst.str();
    if (!rodzina) LiczbaPunktowWykresu = std::min(kroki + 2, kMaksPunktowWykresu);
}

// Needs the extremes from Probkuj and must precede RysujProbki, because the pen works in the
// plane's units. Only the y edges move here; the x edges stay.
void WykresUniwersalny::DopasujWidok(bool rodzina)
{
    OknoWykresow& o = okno_;
    Plaszczyzna& p = o.plaszczyzna;
    const ZakresY z = DopasujZakresY(ymin_, ymax_, rodzina);
    p.lg.y = Waluta(z.gora);
    p.pd.y = Waluta(z.dol);
    p.UstawSkalePlotna();
    // The tests avoid a division by zero while the field has no size. A height of 14.4 units over
    // 7200 gives 0.002 units for each.
    if (p.SzerokoscPola > 0) p.JednNaTwip.x = Waluta((p.pd.x - p.lg.x).Wartosc() / p.SzerokoscPola);
    if (p.WysokoscPola > 0) p.JednNaTwip.y = Waluta((p.lg.y - p.pd.y).Wartosc() / p.WysokoscPola);
    p.CzyscUklad();
    // Sampling has moved both globals to the end of the interval, so the start is set again for
    // the drawing.
    WartoscX = Waluta(DziedzinaRysowania.Lewy);
    Wynik = pierwsza_;
}

void WykresUniwersalny::RysujProbki(bool rodzina)
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    Plotno* c = o.pic1;
    if (!c) return;
    const Plaszczyzna& p = o.plaszczyzna;
    const double gora = p.lg.y.Wartosc(), dol = p.pd.y.Wartosc();
    const bool kropki = Zaznaczony(o.kolumnaPrawa.param[0]);
    const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    const bool zera = !WzorBiezacy.empty() && Wcisniety(o.kolumnaPrawa.rib_pole[1]);
    // Zeros are marked in the colour the graph itself does not use.
    const Kolor drugi = KolorRysowania == KolorWykresu1 ? KolorWykresu2 : KolorWykresu1;
    int szerokosc = static_cast<int>(rodzina && kropki ? s.GruboscLinii : GruboscPiora);
    if (calkowite) szerokosc = s.RozmiarKropki;
    c->UstawStylLinii(StylLinii::Ciagla);
    c->UstawKolorPiora(static_cast<long>(KolorRysowania));

    const Waluta lewy(DziedzinaRysowania.Lewy), krok(KrokX);
    Waluta x = lewy;
    // The last drawn x, in the engine's fixed point, so that "the previous
    // sample" is an exact comparison.
    Waluta poprzednieX(kPodniesione);
    double wynik = probki_.empty() ? 0 : probki_[0].value_or(pierwsza_);
    int licznik = 0;
    bool zeroPrzed = false;
    for (std::size_t k = 0; k < probki_.size(); ++k, x += krok) {
        if (x.Wartosc() > DziedzinaRysowania.Prawy) break;
        ++licznik;
        double poprzednieY = wynik;
        const std::optional<double>& probka = probki_[k];
        if (probka) wynik = *probka;
        c->UstawGruboscPiora(szerokosc);
        const bool naLiscie = NaLiscie(PunktyGraniczne, Klucz(x)) || NaLiscie(PunktyWykluczone, Klucz(x));
        bool pomin = false;
        if (!rodzina) {
            // The pen is lifted at an undefined or listed x, so no line crosses the gap. The value
            // is left as it was when the sample is missing.
            if (!probka || naLiscie) {
                poprzednieX = Waluta(kPodniesione);
                pomin = true;
            }
        } else {
            if (!probka) poprzednieY = wynik = kBlad;
            const double skok = 2 * std::fabs(wynik - poprzednieY);
            // A family has its poles guessed from the values: a sign change is not joined when it
            // is about as large as the view, or when the two sizes add up to more than 0.5 and x
            // is not an excluded point. From -0.1 to 0.2 is joined, from -0.4 to 0.3 is not.
            pomin = !probka ||
                    (wynik * poprzednieY < 0 && skok >= std::fabs(gora) && skok >= std::fabs(dol) && x != lewy) ||
                    (!NaLiscie(PunktyWykluczone, Klucz(x)) && std::fabs(poprzednieY) + std::fabs(wynik) > 0.5 &&
                     poprzednieY * wynik < 0);
        }
        if (!pomin) {
            // The sample does not follow the last drawn one, so there is nothing to join it to and
            // it begins a piece as a single point.
            if (poprzednieX + krok != x) {
                c->PunktRysuj(x.Wartosc(), wynik);
            } else {
                if (kropki) {
                    poprzednieY = wynik;
                    if (!rodzina && !calkowite) c->UstawGruboscPiora(static_cast<int>(s.GruboscLinii));
                }
                // With dots the line starts and ends at the same point, which leaves just a dot.
                const double x0 = kropki ? x.Wartosc() : poprzednieX.Wartosc();
                // Values more than twice the edges away are not drawn: in a view of -2.4..12 only
                // those between -4.8 and 24 are. The x still counts as drawn, so the next line
                // starts from this sample.
                if (2 * dol < wynik && wynik < 2 * gora) c->Linia(x0, poprzednieY, x.Wartosc(), wynik);
            }
            poprzednieX = x;
        }
        if (!zera || pomin) continue;
        // The limit on the sizes tells a crossing from a jump across a pole; it shrinks as
        // MnoznikZakresu grows.
        const bool zmiana = poprzednieY * wynik <= 0 &&
                            std::fabs(poprzednieY) + std::fabs(wynik) < 7 / MnoznikZakresu &&
                            (rodzina || tekstOstatniej_ != "#");
        if (!zmiana) {
            zeroPrzed = false;
            continue;
        }
        // A run of changes is one zero: for -0.1, 0, 0.1 both the second and the third sample pass
        // the test, but only the second is refined.
        if (!zeroPrzed) {
            double a = x.Wartosc() - KrokX, b = x.Wartosc(), z = 0;
            MiejsceZerowe(a, b, z);
            const std::string t = FormatOgolny(ZaokraglijParzyscie(z, 4));
            if (!NaLiscie(PunktyWykluczone, t)) {
                c->UstawGruboscPiora(s.RozmiarKropki);
                c->PunktRysuj(ZaokraglijParzyscie(z, rodzina ? 3 : 5), 0, static_cast<long>(drugi));
                ++NrPunktuWzoru;
                TekstWzoru += Zmienna + std::to_string(NrPunktuWzoru) + "=" + t + "\r\n";
                Wlacz(o.menus.mnu_parametry_wzor, true);
            }
        }
        zeroPrzed = true;
    }
    if (rodzina) LiczbaPunktowWykresu = std::min(licznik + 1, kMaksPunktowWykresu);
}

// Clears what belonged to this draw only, so that the next one starts from the options as the user
// set them. The asymptotes come last, over the finished graph.
void WykresUniwersalny::Zakoncz(bool rodzina)
{
    OknoWykresow& o = okno_;
    okno_.wykres->SkokiCalkowite = false;
    CzescCalkowita = 0;
    okno_.wykres->TekstRownania.clear();
    if (o.pic1) {
        o.pic1->UstawGruboscPiora(1);
        o.pic1->UstawStylLinii(StylLinii::Ciagla);
    }
    o.stan.RodzajWykresu = 0;
    Zaznacz(o.kolumnaPrawa.param[0], kropkiStart_);
    if (!rodzina) {
        okno_.wykres->WykresRownosc = false;
        WzorRelacja = false;
    }
    if (!WzorBiezacy.empty()) o.analiza.RysujAsymptoty(WzorBiezacy, KrokX);
}

// The step passed in is not used: KrokX is worked out again from the scale. The order matters, as
// the samples decide the view and the view must be set before the pen moves.
void WykresUniwersalny::Rysuj(double)
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    if (!o.wykresy) return;
    if (s.RodzajWykresu > 0 && s.RodzajWykresu < 17)
        for (int i = 0; i < 4; ++i)
            TekstyWspolczynnikow[s.RodzajWykresu][i] = Napis(o.pasek.danie[static_cast<std::size_t>(i)]);
    const bool opcjaK = Zaznaczony(o.kolumnaPrawa.param[3]);
    KolorRysowania = opcjaK ? KolorWykresu1 : KolorWykresu2;
    if (o.pic1) o.pic1->UstawKolorPiora(static_cast<long>(KolorRysowania));
    // In these two cases only the asymptotes of the present formula are drawn, and no state of the
    // graph is touched.
    if (Wcisniety(o.kolumnaPrawa.rib_pole[0]) || Zaznaczony(o.menus.animacja)) {
        if (!WzorBiezacy.empty()) o.analiza.RysujAsymptoty(WzorBiezacy, KrokX);
        return;
    }
    JestWykres = true;
    okno_.wykres->PunktyWTabeli = 0;
    IndeksWykresu = 0;
    DrugiWykres = false;
    Wlacz(o.kolumnaPrawa.stycz_ny, false);
    KrokZeSkali(SkalaUkladu, KrokX, KrokiNaJednostke);
    // Remembered before whole arguments force the dots on, because every later way out restores
    // this value.
    kropkiStart_ = Zaznaczony(o.kolumnaPrawa.param[0]);
    WartoscX = Waluta(DziedzinaRysowania.Lewy);
    if (Zaznaczony(o.kolumnaPrawa.Check[4])) {
        KrokX = 1;
        Zaznacz(o.kolumnaPrawa.param[0], true);
    }
    s.LiczbaKrokow = static_cast<int>((DziedzinaRysowania.Prawy - DziedzinaRysowania.Lewy) / KrokX);
    // The sign of the code is dropped, and 0 means the typed formula.
    s.RodzajWykresu = static_cast<int>(std::fabs(Val(s.KodRodzaju)));
    calkowitaStart_ = std::floor(WartoscX.Wartosc());
    if (Zaznaczony(o.kolumnaPrawa.Check[2])) CzescCalkowita = 1;

    const bool rodzina = s.RodzajWykresu > 0;
    if (!(rodzina ? UstawWzorRodziny() : UstawWzorWpisany())) {
        Zaznacz(o.kolumnaPrawa.param[0], kropkiStart_);
        return;
    }
    // A redraw goes over graphs the table already lists, so it must not write a row.
    if (!PrzerysowanieWykresow) Zarejestruj();
    if (Zaznaczony(o.kolumnaPrawa.Check[0])) Wynik = std::fabs(Wynik);
    PoprzednieX = static_cast<float>(WartoscX.Wartosc());
    for (int i = 0; i <= kMaksPunktowWykresu; ++i)
        PunktyWykresuX[i][0] = PunktyWykresuY[i][0] = 0;
    okno_.wykres->PunktyWykresuTekst.Wyczysc();
    LiczbaPunktowWykresu = 0;
    Probkuj(rodzina);
    DopasujWidok(rodzina);
    if (rodzina) {
        okno_.wykres->WykresNarysowany = true;
        okno_.wykres->OkragDrugi = 0;
        if (Zaznaczony(o.kolumnaPrawa.Check[4])) GruboscPiora = static_cast<float>(s.RozmiarKropki);
        // The family samples did not use WzorBiezacy, so it is compiled here for the zero search,
        // which evaluates it.
        if (!WzorBiezacy.empty() && !ProstaPionowa) {
            WzorGotowy = false;
            std::string w = WzorBiezacy;
            WartoscFunkcji(w, WartoscX.Wartosc());
        }
    } else {
        WzorGotowy = false;
        std::string w = WzorBiezacy;
        WartoscFunkcji(w, WartoscX.Wartosc());
    }
    // The integer-part plotters draw the steps themselves. The samples have then served only for
    // the scale and the tables, and the closing steps needed are repeated here instead of calling
    // Zakoncz.
    if (CzescCalkowita != 0) {
        double calkowita = calkowitaStart_;
        if (rodzina)
            RysujWykresTypowej(o, calkowita);
        else
            o.wykresy->RysujWykresWzoru(WzorBiezacy, calkowita);
        okno_.wykres->SkokiCalkowite = false;
        CzescCalkowita = 0;
        if (!WzorBiezacy.empty()) o.analiza.RysujAsymptoty(WzorBiezacy, KrokX);
        Zaznacz(o.kolumnaPrawa.param[0], kropkiStart_);
        return;
    }
    RysujProbki(rodzina);
    Zakoncz(rodzina);
}

}  // namespace narvoA
