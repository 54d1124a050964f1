// The plot of the keypad families and the conics in the standard engine:
// the circle, ellipse and hyperbola drawn from their equations, the
// parabola and the families sampled from their values (with their zeros),
// then the common points with the graph kept from before, exactly for two
// circles.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/rodzaje.h"
#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/obetnij_prosta.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "graphs/przeciecia_okregow.h"
#include "graphs/rodziny_okno.h"
#include "graphs/rodziny_schodki.h"
#include "graphs/rodziny_wzory.h"
#include "graphs/stan_wykresu.h"
#include "graphs/stozkowe.h"
#include "graphs/wykresy.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The pen-up marker of a family value that could not be computed.
constexpr double kBrakWartosci = 60000;

bool Wykluczony(Waluta x)
{
    return ProbkaNaLiscie(PunktyWykluczone, x);
}

// The conics (kinds 11..14): the circle, ellipse and hyperbola from their
// equations, the parabola sampled and mirrored, the hyperbola's asymptotes
// dotted; true for the circle, whose common points are sought next.
bool RysujStozkowa(OknoWykresow& o, const ObszarWidoku& v)
{
    Plotno& p = *o.pic1;
    const int rodzaj = o.stan.RodzajWykresu;
    // Unticking comes first because ParametryZOkna below reads the inverse option from Check[1];
    // the parabola is therefore sampled without it.
    for (int i : {0, 1, 2})
        Zaznacz(o.kolumnaPrawa.Check[static_cast<std::size_t>(i)], false);
    Zaznacz(o.kolumnaPrawa.param[0], false);
    p.UstawKolorWypelnienia(static_cast<long>(KolorRysowania));
    double czynnik = 1;
    // KrokX is a global and keeps this value after the plot. Above a scale of 4 czynnik cancels
    // the scale: at 8 it is 0.5, and dx below becomes 1.5 · ZakresOsi · KrokX. At 4 or less dx
    // grows with the scale, as 0.015 · ZakresOsi · SkalaUkladu.
    if (SkalaUkladu > 4) {
        KrokX = (v.xmax - v.xmin) / 800;
        czynnik = 4 / SkalaUkladu;
    } else {
        KrokX = 0.04;
    }
    if (rodzaj != wykres::Parabola && !RysujOkragRownania(o, o.wykres->ParA, o.wykres->ParB, o.wykres->ParC))
        return false;
    if (rodzaj == wykres::Parabola) {
        const double dx = ZakresOsi * 1.5 * SkalaUkladu * KrokX * czynnik / 4;
        ParametryRodziny par = ParametryZOkna(o);
        p.UstawStylLinii(StylLinii::Ciagla);
        p.UstawGruboscPiora(static_cast<int>(GruboscPiora));
        const long kolor = static_cast<long>(KolorRysowania);
        int n = 0;
        double poprzedniX = 0, poprzedni = WartoscFunkcjiTypowej(par, 0).Wartosc;
        for (double x = 0; x <= DziedzinaRysowania.Prawy; x += dx) {
            const double y = WartoscFunkcjiTypowej(par, x).Wartosc;
            Wynik = y;
            // One x fills two rows, the upper point at n and its mirror at n + 1: with A = 1 and x
            // = 2 they hold 2 and -2. Both rows must fit, hence the test on n + 1.
            if (n + 1 <= kMaksPunktowWykresu) {
                o.wykres->PunktyWykresuTekst[n][0] = o.wykres->PunktyWykresuTekst[n + 1][0] = KrotkaLiczba(x, 2);
                o.wykres->PunktyWykresuTekst[n][1] = KrotkaLiczba(y, 2);
                o.wykres->PunktyWykresuTekst[n + 1][1] = KrotkaLiczba(-y, 2);
            }
            n += 2;
            if (std::fabs(y - poprzedni) < v.ymax - v.ymin) {
                p.Linia(x, y, poprzedniX, poprzedni, kolor);
                p.Linia(x, -y, poprzedniX, -poprzedni, kolor);
            }
            poprzedniX = x;
            poprzedni = y;
        }
        LiczbaPunktowWykresu = std::min(n, kMaksPunktowWykresu);
    }
    if (rodzaj == wykres::Hiperbola && o.wykres->ParA != 0) {
        p.UstawStylLinii(StylLinii::Kropkowana);
        p.UstawGruboscPiora(1);
        // The asymptotes pass through the origin with slopes B/A and -B/A, so ParA = 2 and ParB =
        // 3 give 1.5 and -1.5; the test above keeps a zero ParA out of the division.
        for (double m : {o.wykres->ParB / o.wykres->ParA, -o.wykres->ParB / o.wykres->ParA}) {
            double x1 = v.xmin, x2 = v.xmax, y1 = 0, y2 = 0;
            ObetnijProsta(m, x1, x2, y1, y2, v.ymin, v.ymax, 0, 0);
            p.Linia(x1, y1, x2, y2, static_cast<long>(KolorPolaczen));
        }
        p.UstawStylLinii(StylLinii::Ciagla);
    }
    if (rodzaj != wykres::Okrag) {
        p.UstawGruboscPiora(static_cast<int>(GruboscPiora));
        o.wykres->SkokiCalkowite = false;
        o.wykres->TekstRownania.clear();
        return false;
    }
    // The count tells PrzecieciaRodziny how many passes over half-graphs to make: 2 for a circle
    // and another graph, 4 for two circles. The flags use -1 for yes. A first circle sets
    // OkragPierwszy and stores its formula as the previous one; a circle drawn after it sets
    // OkragDrugi, and with both set the count becomes 4.
    LiczbaWzorowPrzeciec = 2;
    if (DrugiWykres || IndeksWykresu != 0) {
        o.wykres->OkragDrugi = -1;
    } else {
        o.wykres->OkragPierwszy = -1;
        o.wykres->OkragDrugi = 0;
        WzorPoprzedni = WzorBiezacy;
        o.wykres->WzorFunkcji = WzorPoprzedni;
    }
    if (o.wykres->OkragPierwszy == -1 && o.wykres->OkragDrugi == -1) LiczbaWzorowPrzeciec = 4;
    return true;
}

// The common points of the last two circles, with the fields the vector
// and transformation tools take from them.
void PunktyDwochOkregow(OknoWykresow& o)
{
    Obiekty& ob = o.obiekty;
    if (ob.LiczbaOkregow < 2) return;
    const Okrag& k1 = ob.Okregi[static_cast<std::size_t>(ob.LiczbaOkregow - 2)];
    const Okrag& k2 = ob.Okregi[static_cast<std::size_t>(ob.LiczbaOkregow - 1)];
    // The fields first take the two centres, k1 being the older circle. They are overwritten
    // further down only when there are common points, so with none the tools find the centres and
    // the vector between them.
    ob.PoczatekX = k1.sx;
    ob.PoczatekY = k1.sy;
    ob.KoniecX = k2.sx;
    ob.KoniecY = k2.sy;
    ob.ZaznaczonyX = k2.sx;
    ob.ZaznaczonyY = k2.sy;
    o.stan.WektorVx = k2.sx - k1.sx;
    o.stan.WektorVy = k2.sy - k1.sy;
    const PunktyWspolne w = PunktyWspolneOkregow(k1.sx, k1.sy, k1.r, k2.sx, k2.sy, k2.r);
    NrPunktuWzoru = w.Liczba;
    for (int i = 0; i < w.Liczba; ++i) {
        PunktyWzoruX[i + 1] = static_cast<float>(w.X[i]);
        PunktyWzoruY[i + 1] = static_cast<float>(w.Y[i]);
    }
    if (w.Liczba == 0) return;
    if (DopiszPunktyWzoru() > 0) o.wykresy->WlaczWzor(true);
    const double x1 = w.X[0], y1 = w.Y[0];
    // For one common point both indexes are 0, so the two ends coincide, the chord vector is zero
    // and the midpoint is the point itself.
    const double x2 = w.X[w.Liczba - 1], y2 = w.Y[w.Liczba - 1];
    ob.PunktBazowyX = static_cast<float>(x1);
    ob.PunktBazowyY = static_cast<float>(y1);
    ob.ZaznaczonyX = x1;
    ob.ZaznaczonyY = y1;
    ob.KoniecX = (x1 + x2) / 2;
    ob.KoniecY = (y1 + y2) / 2;
    ob.PoczatekX = static_cast<float>(ob.KoniecX);
    ob.PoczatekY = static_cast<float>(ob.KoniecY);
    // These satisfy A · y - B · x = C along the chord. For (0, 1) and (2, 3) they are 2, 2 and 2:
    // the first point gives 2 · 1 - 2 · 0 and the second 2 · 3 - 2 · 2. The texts after them hold
    // the chord's normal, here (-2, 2).
    ob.ParamPrzekA = x2 - x1;
    ob.ParamPrzekB = y2 - y1;
    ob.ParamPrzekC = y1 * (x2 - x1) - x1 * (y2 - y1);
    TekstyXY[1][0] = KrotkaLiczba(-(y2 - y1), 2);
    TekstyXY[1][1] = KrotkaLiczba(x2 - x1, 2);
    if (Napis(o.pasek.t0_row[0]).substr(0, 1) == "V" && Zaznaczony(o.narzedzia.check_wektor))
        for (int i = 0; i < 2; ++i)
            UstawNapis(o.pasek.t_row[static_cast<std::size_t>(i)], TekstyXY[1][i]);
    // The transformations panel offers the symmetry about the common chord
    // (a·x + b·y = c as a stroke from point 1 to point 2 marks it), and the
    // half turn and the homothety by -1 about its midpoint.
    const auto tekst = [](double v) { return FormatOgolny(ZaokraglijParzyscie(v, 6)); };
    // The points (0, 1) and (2, 3) give -2, 2 and 2, that is -2x + 2y = 2, true at both ends.
    ParametryPrzek[1][1] = tekst(y1 - y2);
    ParametryPrzek[1][2] = tekst(x2 - x1);
    ParametryPrzek[1][3] = tekst(x2 * y1 - y2 * x1);
    ParametryPrzek[2][1] = ParametryPrzek[3][2] = ParametryPrzek[4][2] = tekst(ob.KoniecX);
    ParametryPrzek[2][2] = ParametryPrzek[3][3] = ParametryPrzek[4][3] = tekst(ob.KoniecY);
    ParametryPrzek[3][1] = "pi";
    ParametryPrzek[4][1] = "-1";
}

// A number formula of a vertical line: its x.
double XPionowej(const std::string& wzor)
{
    std::string liczba = Replace(wzor, ",", ".");
    if (Left(liczba, 4) == "abs(") liczba = Mid(liczba, 5);
    return Val(liczba);
}

// The common points of the family or circle just drawn with the graph kept
// from before: the zeros of their difference, or the other graph's value at
// a vertical line's x.
void PrzecieciaRodziny(OknoWykresow& o, double krok)
{
    const int rodzaj = o.stan.RodzajWykresu;
    // A graph equal to the kept one is no second graph: their difference would be zero wherever it
    // is defined.
    if (!WzorPoprzedni.empty() && WzorBiezacy == WzorPoprzedni) DrugiWykres = false;
    if (!DrugiWykres && IndeksWykresu == 0 && !ProstaPionowa) PionowaPierwsza = 0;
    const bool dwaOkregi = LiczbaWzorowPrzeciec == 4;
    const bool przeciecia = dwaOkregi ||
                            (rodzaj != demo::FunkcjaWPrzedziale && !WzorPoprzedni.empty() && !WzorRelacja &&
                             DrugiWykres && Wcisniety(o.kolumnaPrawa.rib_pole[2]) && !ZawieraInt);
    if (!przeciecia) return;
    // The exact solution needs an empty point table; with points already in it, the two circles go
    // through the half-by-half search below.
    if (dwaOkregi && NrPunktuWzoru == 0) {
        PunktyDwochOkregow(o);
        return;
    }
    const bool okragDrugi = o.wykres->OkragDrugi == -1;
    const std::string gornaPolowa = okragDrugi ? WzorBiezacy : WzorPoprzedni;
    std::string zapamietana;
    for (int k = 1; k <= std::max(1, LiczbaWzorowPrzeciec); ++k) {
        // Halves are made by a leading minus on the even passes. With two circles the current
        // formula changes sign from pass to pass and roznica negates the previous one from pass 3
        // on, so the four passes cover P-(C), P-(-C), -P-(C) and -P-(-C).
        if (LiczbaWzorowPrzeciec > 1) {
            const std::string polowa = k % 2 == 1 ? gornaPolowa : "-" + gornaPolowa;
            if (okragDrugi) {
                WzorBiezacy = polowa;
            } else {
                if (k == 1) zapamietana = polowa;
                WzorPoprzedni = o.wykres->WzorFunkcji = polowa;
            }
        }
        const bool biezacaPionowa = InStr(WzorBiezacy, Zmienna) == 0;
        const bool poprzedniaPionowa = InStr(WzorPoprzedni, Zmienna) == 0;
        if (!ProstaPionowa || (!biezacaPionowa && !poprzedniaPionowa)) {
            // For 2*x kept and x+1 current this is 2*x-(x+1), whose zero at 1 is the common point.
            // The brackets carry the minus over the whole current formula.
            std::string roznica = (k > 2 ? "-" : "") + WzorPoprzedni + "-(" + WzorBiezacy + ")";
            std::string wzor = WzorBiezacy;
            o.wykres->TekstRownania = WzorPoprzedni + "=" + WzorBiezacy;
            if (SzukajMiejscZerowych(roznica, wzor, krok, o.obiekty) > 0) o.wykresy->WlaczWzor(true);
            continue;
        }
        // When both formulas are numbers, PionowaPierwsza decides which is the vertical one: with
        // 3 kept, 2 current and -1 set, x0 is 3 and the current formula is evaluated there.
        const bool zPoprzedniego = poprzedniaPionowa && (!biezacaPionowa || PionowaPierwsza == -1);
        const double x0 = XPionowej(zPoprzedniego ? WzorPoprzedni : WzorBiezacy);
        // A vertical line outside the circle's width meets neither half: centre 1 and radius 2
        // allow -1 to 3.
        if (LiczbaWzorowPrzeciec > 1 &&
            (x0 < o.obiekty.OkragX - o.obiekty.OkragR || x0 > o.obiekty.OkragX + o.obiekty.OkragR))
            break;
        if (DopiszPunktWzoru(zPoprzedniego ? WzorBiezacy : WzorPoprzedni, x0)) o.wykresy->WlaczWzor(true);
    }
    // The passes rewrote the kept formula with their signs; the one from the first pass is put
    // back for later plots.
    if (!zapamietana.empty()) WzorPoprzedni = zapamietana;
}

// The marked common points of two circles stay on the plane as dots and
// help points, so that a redraw keeps them; a full list keeps what it has.
void ZachowajPunktyOkregow(const OknoWykresow& o)
{
    if (!(o.wykres->OkragPierwszy == -1 && o.wykres->OkragDrugi == -1)) return;
    const bool oznaczane = !Zaznaczony(o.menus.wykres_statyk[1]) && !Zaznaczony(o.menus.wykres_statyk[2]) &&
                           !WzorBiezacy.empty() && !Zaznaczony(o.kolumnaPrawa.param[0]) &&
                           Wcisniety(o.kolumnaPrawa.rib_pole[2]);
    if (!oznaczane) return;
    for (int i = 1; i <= std::min(NrPunktuWzoru, kMaksPunktowWzoru); ++i) {
        if (PunktWykluczony(PunktyWzoruX[i], 2)) continue;
        // The two lists fill up independently: a null from one of them still lets the point into
        // the other.
        if (Punkt* k = o.obiekty.NowaKropka()) {
            k->x = PunktyWzoruX[i];
            k->y = PunktyWzoruY[i];
            k->kolor = KolorDrugi;
            k->grubosc = std::max(1, o.stan.RozmiarKropki);
        }
        if (PunktPomocniczy* h = o.obiekty.NowyPunktPomocniczy()) {
            h->x = PunktyWzoruX[i];
            h->y = PunktyWzoruY[i];
        }
    }
}

}  // namespace

void Wykresy::RysujRodzine(double krok)
{
    OknoWykresow& o = okno_;
    if (!o.pic1) return;
    const int rodzaj = o.stan.RodzajWykresu;
    const ObszarWidoku v = Obszar();
    if (wykres::Stozkowa(rodzaj)) {
        // Only a circle goes on from here; the other conics, and one whose drawing failed, end
        // without a search or marks.
        if (!RysujStozkowa(o, v)) return;
    } else {
        JestWykres = true;
        if (!Wcisniety(o.kolumnaPrawa.pan) && rodzaj < wykres::Okrag) Wlacz(o.kolumnaPrawa.stycz_ny, true);
        if (wykres.SkokiCalkowite || CzescCalkowita != 0) {
            // Starting from the floor of WartoscX, -6 for -5.5, keeps the interval the plot starts
            // in from counting as a jump.
            double calkowita = std::floor(WartoscX.Wartosc());
            if (!WzorBiezacy.empty())
                RysujWykresWzoru(WzorBiezacy, calkowita);
            else
                RysujWykresTypowej(o, calkowita);
        } else {
            PetlaRodziny(krok, v);
        }
        // The first graph becomes the kept one that a later graph is compared with; a second graph
        // leaves it in place.
        if (!WzorRelacja && !DrugiWykres && IndeksWykresu == 0) WzorPoprzedni = WzorBiezacy;
    }
    PrzecieciaRodziny(o, krok);
    ZachowajPunktyOkregow(o);
    OznaczPunkty(krok);
}

void Wykresy::PetlaRodziny(double krok, const ObszarWidoku& v)
{
    OknoWykresow& o = okno_;
    // The canvas is used without a test, so the caller must have checked pic1, as RysujRodzine
    // does.
    Plotno& p = *o.pic1;
    wykres.WykresNarysowany = true;
    // A count of 4 left by two circles would send PrzecieciaRodziny to the circle solution, so it
    // is brought down here.
    LiczbaWzorowPrzeciec = std::min(LiczbaWzorowPrzeciec, 2);
    wykres.OkragDrugi = 0;
    if (Zaznaczony(o.kolumnaPrawa.Check[2])) WzorBiezacy.clear();
    const bool pionowa = wykres.LiniowaOgolna && wykres.ParB == 0;
    Waluta x = WartoscX;
    Waluta koniec(DziedzinaRysowania.Prawy);
    if (!WzorBiezacy.empty()) {
        if (ProstaPionowa) {
            x = Waluta(v.xmin);
            koniec = Waluta(v.xmax);
        } else {
            // The zero finder runs the formula compiled here.
            Wzor(WzorBiezacy).Wartosc(x.Wartosc());
        }
    }
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    const bool kropki = Zaznaczony(o.kolumnaPrawa.param[0]);
    const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    int w = static_cast<int>(kropki ? o.stan.GruboscLinii : GruboscPiora);
    Waluta s(krok);
    // The start is cut towards zero, -6.28 to -6 and 3.7 to 3, so that steps of 1 hit whole
    // numbers.
    if (calkowite) {
        s = Waluta(1);
        w = o.stan.RozmiarKropki;
        x = Waluta(std::trunc(x.Wartosc()));
    }
    // The keys go up before szukajZer reads one of them and before PrzecieciaRodziny reads the
    // other, so dots get neither zeros nor common points.
    if (kropki) {
        Wcisnij(o.kolumnaPrawa.rib_pole[1], false);
        Wcisnij(o.kolumnaPrawa.rib_pole[2], false);
    }
    const bool szukajZer = !WzorBiezacy.empty() && Wcisniety(o.kolumnaPrawa.rib_pole[1]) && !kropki;
    const Kolor kolorZer = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorDrugi;
    const int opoznienie = o.oknoTekstu.scrol2 ? static_cast<int>(std::lround(o.oknoTekstu.scrol2->value() / 600.0))
                                               : 0;
    const int slot = std::clamp(IndeksWykresu, 0, 1);
    const double x0 = wykres.ParA != 0 ? -wykres.ParC / wykres.ParA : 0;
    Waluta poprzedniX(PoprzednieX);
    bool poprzedniOkreslony = false;
    bool wSerii = false;
    int licznikZer = 0, n = 0;
    double ostatniY = 0;
    OddawanieZdarzen zdarzenia;
    while (x <= koniec) {
        zdarzenia.Moze();
        if (opoznienie > 0) Sleep(opoznienie);
        if (!pionowa) {
            PoprzednieY = static_cast<float>(Wynik);
            const double poprzedniPosredni = WynikPosredni;
            // WartoscFunkcjiTypowej(o) takes its x from this global, so it must be set first.
            WartoscX = x;
            const WartoscTypowa wartosc = WartoscFunkcjiTypowej(o);
            Wynik = wartosc.Wartosc;
            // Kept before the absolute value is taken, because the zero search gets the previous
            // value with its sign; afterwards -0.1 and 0.1 would look alike.
            WynikPosredni = Wynik;
            ++n;
            if (n <= kMaksPunktowWykresu) {
                // The sample is entered as having no value and gets its height further down only
                // if it is defined and not excluded; otherwise the marker stays.
                PunktyWykresuX[n][slot] = x;
                PunktyWykresuY[n][slot] = kBezWartosci;
            }
            if (!wartosc.Okreslona) {
                WynikTekst = "#";
                Wynik = kBrakWartosci;
                PoprzednieY = static_cast<float>(kBrakWartosci);
            } else {
                if (Zaznaczony(o.kolumnaPrawa.Check[0])) Wynik = std::fabs(Wynik);
                WynikTekst.UstawLiczbe(Wynik);
            }
            if (n - 1 <= kMaksPunktowWykresu) {
                wykres.PunktyWykresuTekst[n - 1][0].UstawLiczbe(x);
                wykres.PunktyWykresuTekst[n - 1][1] = WynikTekst;
            }
            if (!Wykluczony(x)) {
                if (poprzedniX + s != x) {
                    poprzedniX = x;
                    PoprzednieY = static_cast<float>(Wynik);
                }
                p.UstawGruboscPiora(w);
                p.UstawStylLinii(StylLinii::Ciagla);
                if (!wartosc.Okreslona) {
                    poprzedniX = Waluta(-100000);
                } else {
                    if (kropki) {
                        poprzedniX = x;
                        PoprzednieY = static_cast<float>(Wynik);
                    }
                    // Values beyond twice the view limits are not drawn, yet they are stored and
                    // the next segment may start from them.
                    if (Wynik > 2 * v.ymin && Wynik < 2 * v.ymax) p.Linia(x, Wynik, poprzedniX, PoprzednieY);
                    if (n <= kMaksPunktowWykresu) {
                        PunktyWykresuY[n][slot] = Wynik;
                        PunktyWykresuX[n][slot] = x;
                    }
                    poprzedniX = x;
                }
            }
            if (szukajZer && wartosc.Okreslona)
                ZnajdzZeroWPetli(x, krok, wSerii, licznikZer, poprzedniOkreslony, poprzedniPosredni, false, kolorZer);
        } else if (wykres.ParA != 0) {
            // The vertical line x = -C/A is walked upwards.
            Wynik = n * s.Wartosc() + v.ymin;
            ++n;
            if (n == 1 || ostatniY == Wynik || kropki) {
                p.PunktRysuj(x0, Wynik);
                ostatniY = Wynik;
            } else if (n % 2 == 0) {
                p.Linia(x0, ostatniY, x0, Wynik);
                ostatniY = Wynik;
            }
            if (n - 1 <= kMaksPunktowWykresu) {
                wykres.PunktyWykresuTekst[n - 1][0].UstawLiczbe(x0);
                wykres.PunktyWykresuTekst[n - 1][1].UstawLiczbe(Wynik);
                PunktyWykresuX[n - 1][slot] = x0;
                PunktyWykresuY[n - 1][slot] = Wynik;
            }
        }
        poprzedniOkreslony = !WynikTekst.Nieokreslony();
        PoprzednieX = static_cast<float>(poprzedniX.Wartosc());
        x += s;
    }
    LiczbaPunktowWykresu = std::min(n, kMaksPunktowWykresu);
}

}  // namespace narvoA
