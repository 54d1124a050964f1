// The two point-by-point plotters of graphs with integer parts: a keypad
// family with the option "int", and a typed formula holding int( or [ ].
// Each step is drawn with a filled dot at its closed end and a dotted
// connector of the connector colour across the jump.
#include <QCheckBox>
#include <algorithm>
#include <cmath>

#include "common/rodzaje.h"
#include "analysis/miejsca_zerowe.h"
#include "common/narvoA.h"
#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "graphs/rodziny_okno.h"
#include "graphs/rodziny_schodki.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Wynik and PoprzednieY both take this value at an undefined sample of the family plotter, so
// their difference is 0 and no closed end is sought there; the pen-up value of poprzedniX then
// keeps it out of the next segment.
constexpr double kBrakWartosci = 60000;

bool NaLiscie(const std::string& lista, Waluta x)
{
    return ProbkaNaLiscie(lista, x);
}

// The pen and the running state of one pass of a step plotter.
struct Schodki {
    Plotno& p;
    StanWykresu& w;
    int bazowa;
    long kolorPiora;
    long kolorOdcinka;
    Waluta krok;
    int slot;
    int n = 0;

    void Kropka(double x, double y) const
    {
        p.UstawGruboscPiora(bazowa + 2);
        p.PunktRysuj(x, y, kolorPiora);
        p.UstawGruboscPiora(bazowa);
    }
    void Zwykle()
    {
        p.UstawGruboscPiora(bazowa);
        p.UstawStylLinii(StylLinii::Ciagla);
        kolorOdcinka = static_cast<long>(KolorRysowania);
    }
    // The dotted connector across a jump starts at x.
    void Lacznik(Waluta x, int k, double& poprzCalk, Waluta& poprzedniX)
    {
        // Moving poprzedniX to x while PoprzednieY keeps the old height makes the caller's next
        // line vertical, from the old level to the new one at the same x. Storing k stops the same
        // integer from counting as a jump again, and the dotted style lasts until Zwykle is
        // called.
        p.UstawGruboscPiora(1);
        p.UstawStylLinii(StylLinii::Kropkowana);
        kolorOdcinka = static_cast<long>(KolorPolaczen);
        poprzedniX = x;
        poprzCalk = k;
    }
    void Zapisz(Waluta x, double y) const
    {
        // n is raised before a sample is stored, so points begin at index 1 while the text rows
        // below begin at 0. Samples past the table's end are still drawn, just not stored.
        if (n > kMaksPunktowWykresu) return;
        PunktyWykresuY[n][slot] = y;
        PunktyWykresuX[n][slot] = x;
    }
    void Tekst(Waluta x) const
    {
        if (n - 1 > kMaksPunktowWykresu) return;
        w.PunktyWykresuTekst[n - 1][0].UstawLiczbe(x);
        w.PunktyWykresuTekst[n - 1][1] = WynikTekst;
    }
};

bool RowneCalkowite(double a, double b)
{
    return ZaokraglijParzyscie(a) == ZaokraglijParzyscie(b);
}

// Closed-end test: the dot goes where the step's value is the function's
// own; when it is the previous point, that x is taken once more.
template <typename Wartosc>
void KoniecZamkniety(Schodki& s, Waluta& x, Waluta& poprzedniX, Wartosc wartosc, double tolerancja)
{
    const auto zgodne = [tolerancja](double a, double b) {
        // A tolerance of 1e300 leaves the decision to the rounding alone; with 0.3 a step value of
        // 2 against a continuous 2.4 fails, since they differ by 0.4.
        return RowneCalkowite(a, b) && std::fabs(a - b) < tolerancja;
    };
    // For floor(x) at 3 both values are 3, so the dot goes to the current point. For floor(-x) the
    // jump shows one sample later, say at 3.04, where -4 and -3.04 disagree; the previous point
    // has -3 and -3, so the dot goes there.
    double ciagla = 0;
    if (wartosc(x, ciagla) && zgodne(Wynik, ciagla)) {
        s.Kropka(x, Wynik);
        return;
    }
    if (wartosc(poprzedniX, ciagla) && zgodne(PoprzednieY, ciagla)) {
        s.Kropka(poprzedniX, PoprzednieY);
        // Stepping x back by one step makes the connector stand at the closed end, and the
        // caller's increment then visits the jump sample again. On that second visit PoprzednieY
        // already holds the new level, so no jump is found and the walk goes on. n counts both
        // visits.
        if (x - s.krok == poprzedniX)
            x = poprzedniX;
        else
            poprzedniX = x;
    }
}

// Both step plots begin alike: the intersection key off, dots and connectors
// in the pen colour, a step of 1 with the whole-number option.
Schodki ZacznijSchodki(OknoWykresow& o, Plotno& p)
{
    Wcisnij(o.kolumnaPrawa.rib_pole[2], false);
    Wlacz(o.kolumnaPrawa.rib_pole[2], false);
    const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    o.wykres->WykresNarysowany = true;
    o.wykres->PunktyWTabeli = 0;
    // KolorRysowania must be set before this call, because both colours are copied here. The width
    // is kept at 1 or more, and the slot is clamped to 0 or 1 as the column index of the point
    // tables.
    return Schodki{p,
                   *o.wykres,
                   std::max(1, static_cast<int>(GruboscPiora)),
                   static_cast<long>(KolorRysowania),
                   static_cast<long>(KolorRysowania),
                   Waluta(calkowite ? 1.0 : KrokX),
                   std::clamp(IndeksWykresu, 0, 1)};
}

}  // namespace

void RysujWykresTypowej(OknoWykresow& o, double& poprzCalk)
{
    if (!o.pic1) return;
    Plotno& p = *o.pic1;
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorDrugi;
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    Wcisnij(o.kolumnaPrawa.rib_pole[1], false);
    Schodki s = ZacznijSchodki(o, p);
    const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    const bool abs = Zaznaczony(o.kolumnaPrawa.Check[0]), calk = Zaznaczony(o.kolumnaPrawa.Check[2]);
    const bool rozrzut = Zaznaczony(o.kolumnaPrawa.param[0]);
    const int rodzaj = o.stan.RodzajWykresu;
    const bool lukOdwrotny = (rodzaj == wykres::Sinusoida || rodzaj == wykres::Cosinusoida) &&
                             Zaznaczony(o.kolumnaPrawa.Check[1]);
    const ParametryRodziny par = ParametryZOkna(o);
    // The family's value at x without the floor, with "abs" applied.
    const auto ciagla = [&](Waluta x, double& y) {
        const WartoscTypowa v = WartoscFunkcjiTypowej(par, x);
        y = abs ? std::fabs(v.Wartosc) : v.Wartosc;
        return v.Okreslona;
    };
    Waluta x(DziedzinaRysowania.Lewy);
    Waluta poprzedniX(PoprzednieX);
    const Waluta prawy(DziedzinaRysowania.Prawy);
    do {
        const int k = static_cast<int>(std::floor(x.Wartosc()));
        PoprzednieY = static_cast<float>(Wynik);
        ++s.n;
        const WartoscTypowa v = WartoscFunkcjiTypowej(par, x);
        if (v.Okreslona) {
            // The floor comes before the absolute value: -1.5 gives -2 and then 2, where the other
            // order would give 1.
            Wynik = calk ? std::floor(v.Wartosc) : v.Wartosc;
            if (abs) Wynik = std::fabs(Wynik);
            WynikTekst = KrotkaLiczba(Wynik, 3);
        } else {
            WynikTekst = "#";
            Wynik = kBrakWartosci;
            PoprzednieY = static_cast<float>(kBrakWartosci);
        }
        s.Tekst(x);
        if (!NaLiscie(PunktyWykluczone, x)) {
            // A run continues only from the sample exactly one step back. After an excluded or
            // undefined sample this fails, so the previous point is moved onto the current one and
            // the graph keeps a gap.
            if (poprzedniX + s.krok != x) {
                poprzedniX = x;
                PoprzednieY = static_cast<float>(Wynik);
            }
            const float w = static_cast<float>(Wynik);
            // When x enters a new integer interval, a change above 0.01 ends the step with a dot,
            // and a smaller one just extends the level to x. Either way the connector state is
            // set, so the line drawn further down starts at x.
            if (o.wykres->SkokiCalkowite && k != poprzCalk) {
                if (std::fabs(Wynik - PoprzednieY) > 0.01)
                    KoniecZamkniety(s, x, poprzedniX, ciagla, 1e300);
                else
                    p.Linia(poprzedniX, Wynik, x, Wynik, s.kolorPiora);
                s.Lacznik(x, k, poprzCalk, poprzedniX);
            } else if ((w == PoprzednieY + 1 || w == PoprzednieY - 1) && Wynik == std::floor(Wynik) && calk) {
                // Only a change of exactly one between whole values counts as a step here. With
                // floor(100x) and a step of 0.04 the values move by 4, so they are joined by plain
                // segments.
                KoniecZamkniety(s, x, poprzedniX, ciagla, 1e300);
                s.Lacznik(x, k, poprzCalk, poprzedniX);
            } else {
                s.Zwykle();
            }
            if (!v.Okreslona) {
                poprzedniX = Waluta(-100000);
            } else if (lukOdwrotny || o.wykres->SkokiCalkowite || calk || poprzedniX + s.krok == x) {
                if (rozrzut) {
                    poprzedniX = x;
                    PoprzednieY = static_cast<float>(Wynik);
                    s.kolorOdcinka = static_cast<long>(KolorRysowania);
                    p.UstawGruboscPiora(static_cast<int>(o.stan.GruboscLinii));
                }
                if (calkowite) p.UstawGruboscPiora(o.stan.RozmiarKropki);
                p.Linia(poprzedniX, PoprzednieY, x, Wynik, s.kolorOdcinka);
                poprzedniX = x;
                s.Zapisz(x, Wynik);
            } else {
                p.UstawGruboscPiora(s.bazowa);
                p.PunktRysuj(x, Wynik, s.kolorOdcinka);
                poprzedniX = x;
                s.Zapisz(x, Wynik);
            }
        }
        PoprzednieX = static_cast<float>(poprzedniX.Wartosc());
        x += s.krok;
        p.UstawGruboscPiora(s.bazowa);
    } while (x <= prawy);
    p.UstawStylLinii(StylLinii::Ciagla);
    LiczbaPunktowWykresu = std::min(s.n, kMaksPunktowWykresu);
}

void Wykresy::RysujWykresWzoru(const std::string& wzor, double& calkowita)
{
    OknoWykresow& o = okno_;
    if (!o.pic1) return;
    Plotno& p = *o.pic1;
    const ObszarWidoku widok = Obszar();
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    // The continuous twin, the formula without its integer parts, and the
    // domain condition take turns in the twin engine's current row.
    Wzor ciagly = Wzor::N(Replace(Replace(Replace(WzorBiezacy, "int", ""), "[", "("), "]", ")"));
    ciagly.Wartosc(1.0);
    Schodki s = ZacznijSchodki(o, p);
    // This plotter starts at WartoscX, not at the left end of the interval, so the caller must
    // place it first.
    Waluta x = WartoscX;
    Waluta poprzedniX = x;
    const Waluta prawy(DziedzinaRysowania.Prawy);
    const bool zWarunkiem = !WarunekDziedziny.empty();
    Wzor warunek = Wzor::N(WarunekDziedziny);
    if (zWarunkiem) warunek.Wartosc(x);
    const auto bliznieta = [&ciagly](Waluta xx, double& y) {
        const bool okreslona = ciagly.Wartosc(xx).has_value();
        y = ciagly.Wynik();
        return okreslona;
    };
    // The exclusion lists are ignored in one case: there are roots, as many excluded as found, and
    // no boundary points, for example 2 and 2 with an empty PunktyGraniczne.
    const bool pomijaj = !(LiczbaPierwiastkow == LiczbaWykluczonych && LiczbaWykluczonych != 0 &&
                           PunktyGraniczne.empty());
    Wzor glowny(wzor);
    do {
        ++s.n;
        // A sample outside the domain condition is neither evaluated nor written to the tables,
        // yet n and x advance, so the text rows keep their positions.
        if (!zWarunkiem || warunek.Wartosc(x) == 1) {
            PoprzednieY = static_cast<float>(Wynik);
            const int k = static_cast<int>(std::floor(x.Wartosc()));
            Nieokreslone = false;
            const bool okreslona = glowny.Wartosc(x.Wartosc()).has_value();
            s.Tekst(x);
            const bool pominiety = pomijaj && (NaLiscie(PunktyWykluczone, x) || NaLiscie(PunktyGraniczne, x));
            if (!pominiety) {
                if (poprzedniX + s.krok != x) {
                    poprzedniX = x;
                    PoprzednieY = static_cast<float>(Wynik);
                }
                const double d = std::fabs(Wynik - PoprzednieY);
                if (!(wykres.SkokiCalkowite && k != calkowita)) {
                    if (d > 0.2) {
                        KoniecZamkniety(s, x, poprzedniX, bliznieta, 0.3);
                        s.Lacznik(x, k, calkowita, poprzedniX);
                    } else {
                        s.Zwykle();
                    }
                } else {
                    if (d > 0.2)
                        KoniecZamkniety(s, x, poprzedniX, bliznieta, 0.3);
                    else
                        p.Linia(poprzedniX, PoprzednieY, x, Wynik, s.kolorPiora);
                    // Between the two limits both things happen: a change of 0.1 draws the segment
                    // to x and then switches to the dotted connector, while 0.03 only draws the
                    // segment.
                    if (d > 0.05) {
                        p.UstawGruboscPiora(1);
                        p.UstawStylLinii(StylLinii::Kropkowana);
                        s.kolorOdcinka = static_cast<long>(KolorPolaczen);
                        poprzedniX = x;
                    }
                    calkowita = k;
                }
                if (okreslona && (CzescCalkowita > 0 || wykres.SkokiCalkowite || poprzedniX + s.krok == x)) {
                    const bool wWidoku = Wynik > 2 * widok.ymin && Wynik < 2 * widok.ymax;
                    // A change of sign is joined only when it is small: 0.4 to -0.5 adds up to 0.9
                    // and gets a line, while 5 to -5 adds up to 10 and gets a lone point, so that
                    // no stroke runs across a pole.
                    if (wWidoku && (PoprzednieY * Wynik >= 0 || std::fabs(PoprzednieY) + std::fabs(Wynik) <= 1))
                        p.Linia(poprzedniX, PoprzednieY, x, Wynik, s.kolorOdcinka);
                    else
                        p.PunktRysuj(x, Wynik, s.kolorOdcinka);
                    poprzedniX = x;
                    s.Zapisz(x, Wynik);
                }
            }
        }
        x += s.krok;
        if (Nieokreslone) poprzedniX = Waluta(-10000);
        PoprzednieX = static_cast<float>(poprzedniX.Wartosc());
    } while (x <= prawy);
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawGruboscPiora(s.bazowa);
    LiczbaPunktowWykresu = std::min(s.n, kMaksPunktowWykresu);
}

}  // namespace narvoA
