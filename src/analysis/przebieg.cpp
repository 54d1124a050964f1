/*
 * Scans a formula over x, or over an x-y grid, and turns the results into dots, circles and
 * rectangles sent to a RysunekPrzebiegu. WykresPrawdy steps through the interval, then adds
 * circles at special points, and collects flags in a StanPrawdy, from which WerdyktPrawdy derives
 * the text for the formula box. The special points come from shared tables (PunktyGraniczne,
 * PunktyGraniczneX, WykluczoneX and their counts), which must be filled before the scan.
 * Kreskowanie hands each row's y to the engine through the shared WartoscY, while WykresPasm works
 * only from samples it is given.
 */
#include "analysis/przebieg.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "analysis/analiza_dziedziny.h"
#include "analysis/miejsca_zerowe.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"

namespace narvoA {

namespace {

// No chart walks more points than this, whatever its step: a step that
// rounds to nothing must not turn a scan into an endless one.
constexpr long kMaksKrokow = 1'000'000;

// The tolerance is absolute: 2.9999999995 counts as whole, 2.99999 does not. NaN and infinities
// give false, because the comparison with NaN fails.
bool Calkowite(double x)
{
    return std::fabs(x - std::round(x)) < 1e-9;
}

std::string Z(unsigned char c)
{
    return std::string(1, static_cast<char>(c));
}

// The special points are read by the twin engine: true where defined and
// not 0; an undefined value is never a point of the set.
struct Relacja {
    Wzor f;
    bool Prawda(double x)
    {
        const std::optional<double> v = f.Wartosc(x);
        return v && *v != 0;
    }
    bool Okreslona(double x) { return f.Wartosc(x).has_value(); }
};

// The two letters of boundary point p in PunktyGraniczne ("=" p "=" code).
std::string KodPunktu(int p)
{
    // The number is delimited on both sides so that point 1 is not found inside "=11=". A missing
    // point yields an empty code, which the caller treats as neither strict nor non-strict.
    const std::string znacznik = "=" + std::to_string(p) + "=";
    const int i = InStr(PunktyGraniczne, znacznik);
    return i > 0 ? Mid(PunktyGraniczne, i + static_cast<int>(znacznik.size()), 2) : std::string();
}

// Where an integer-part formula changes between x - t and x + t: -1 only the
// left side holds, +1 only the right one, 0 both or neither.
int JednaStrona(Relacja& f, double x, double t)
{
    const bool l = f.Prawda(x - t), p = f.Prawda(x + t);
    if (l == p) return 0;
    return l ? -1 : 1;
}

void PunktyGraniczneRelacji(Relacja& f, const UstawieniaPrawdy& u, double d, StanPrawdy& s, RysunekPrzebiegu& r)
{
    const int n = std::min(LiczbaGranicznych, kMaksGranicznych);
    // The distance of the one-sided tests: 0.1 at zoom 1 and multiplier 1, 0.4 at zoom 4.
    const double t = 0.1 * u.skalaUkladu * u.mnoznik;
    for (int p = 1; p <= n; ++p) {
        double x = PunktyGraniczneX[static_cast<std::size_t>(p)];
        // Two neighbouring entries closer than five plot steps (0.2 with a step of 0.04) are drawn
        // at one place, the x of the later one, though each keeps its own code. The test p < n
        // keeps the read of entry p + 1 within the filled part.
        if (p < n && u.skalaUkladu >= 1 &&
            std::fabs(PunktyGraniczneX[static_cast<std::size_t>(p + 1)] - x) < 5 * u.krokX)
            x = PunktyGraniczneX[static_cast<std::size_t>(p + 1)];
        const std::string c = KodPunktu(p);
        // The point itself is tested at x rounded to 8 places, so a computed 1.999999999997 is
        // evaluated at 2, where an equality can hold. The side tests need no rounding.
        const bool vL = f.Prawda(x - d), vR = f.Prawda(x + d), v = f.Prawda(ZaokraglijParzyscie(x, 8));
        // A code such as "nm" meets both conditions; it is handled as strict because that branch
        // is tried first.
        const bool ostra = !c.empty() && (c[0] == 'n' || (c.size() > 1 && c[1] == 's'));
        const bool nieostra = c.size() > 1 && c[1] == 'm';
        // The shifted circle of an integer-part formula: on the side that holds.
        const auto przesuniety = [&](int strona) {
            // At a whole x the circle stays in place. At x = 2.5 with side 1 and zoom 1 it moves
            // to 2.6.
            const double s0 = Calkowite(x) ? 0 : strona;
            return x + s0 * 0.1 * u.skalaUkladu;
        };
        if (ostra) {
            if (!v && (vL || vR)) {
                r.Kolko(x, false);
                s.falsz = true;
            } else if (u.calkowita) {
                if (const int strona = JednaStrona(f, x, t)) {
                    r.Kolko(przesuniety(strona), true);
                    s.prawda = true;
                }
            }
        } else if (nieostra) {
            // The scan can step over a single true point, so the flags are set here as well: a
            // true 2.5 rules out both Z and N, a true -3 only N.
            if (v && (!vL || !vR)) {
                r.Kolko(x, true);
                s.prawda = true;
                if (!Calkowite(x)) s.nieZ = s.nieN = true;
                if (x < 0) s.nieN = true;
            } else if (!v && (vL || vR)) {
                r.Kolko(x, false);
                s.prawda = s.falsz = true;
            } else if (u.calkowita) {
                if (const int strona = JednaStrona(f, x, t)) {
                    // The sign is reversed because this circle is open: when only the left side
                    // holds (-1), it is moved to the right.
                    r.Kolko(przesuniety(-strona), false);
                    s.prawda = s.falsz = true;
                }
            }
        }
        // The number comes from the shared LiczbaPunktowWzoru, so entries continue the count
        // already reached there. Code "nm" is written with "<>", "rm" with "=".
        if (u.wpisujPunkty && (c == "nm" || c == "rm")) {
            TekstWzoru += kSeparatorPunktow + Zmienna + std::to_string(++LiczbaPunktowWzoru) +
                          (c == "nm" ? "<>" : "=") + NazwaMiejscaZerowego(x) + "      \r\n";
            s.wpisano = true;
        }
    }
}

// The root ends of the domain, then the excluded points (the root ends
// that belong to the set are not taken again as excluded points).
void PunktyDziedziny(Relacja& f, const UstawieniaPrawdy& u, double d, StanPrawdy& s, RysunekPrzebiegu& r)
{
    // Entries are counted from 1, so the last usable index is size - 1. An empty table gives -1:
    // both loops are skipped, and the max below keeps the vector's size valid.
    const int wykluczone = std::min<int>(LiczbaWykluczonych, static_cast<int>(WykluczoneX.size()) - 1);
    const int pierwiastki = std::min(LiczbaPierwiastkow, wykluczone);
    std::vector<bool> wZbiorze(static_cast<std::size_t>(std::max(wykluczone, 0)) + 1, false);
    for (int k = 1; k <= pierwiastki; ++k) {
        const double x = WykluczoneX[static_cast<std::size_t>(k)];
        const bool l = f.Okreslona(x - d), p = f.Okreslona(x + d);
        // A root end outside the set stays unmarked, so the second loop can still give it an open
        // circle.
        if (!f.Prawda(ZaokraglijParzyscie(x, 8))) continue;
        // Marked even when the formula is defined on both sides: such a point gets no circle here
        // and must not get an open one below.
        wZbiorze[static_cast<std::size_t>(k)] = true;
        if (!l || !p) {
            r.Kolko(x, true);
            s.prawda = s.falsz = true;
        }
    }
    const double e = u.mnoznik * u.krokX;
    for (int k = 1; k <= wykluczone; ++k) {
        if (wZbiorze[static_cast<std::size_t>(k)]) continue;
        const double x = WykluczoneX[static_cast<std::size_t>(k)];
        // An excluded point is shown only where the relation holds next to it; inside a false
        // stretch it would bound nothing.
        if (f.Prawda(x - e) || f.Prawda(x + e)) {
            r.Kolko(x, false);
            s.prawda = s.falsz = true;
        }
    }
}

}  // namespace

StanPrawdy WykresPrawdy(const std::string& wzor, const UstawieniaPrawdy& u, RysunekPrzebiegu& r)
{
    StanPrawdy s;
    // The scan adds its step in Waluta's whole units, which lets the integer test below be an
    // exact remainder instead of a tolerance check. A step that rounds to zero or is negative
    // returns the empty state.
    const Waluta krok(u.krok);
    if (krok <= Waluta(0)) return s;
    Wzor f(wzor);
    // A band piece is drawn once it is this wide. With the defaults the limit is 0.06 and the step
    // 0.04, so a rectangle closes on every second true point, at 0.08.
    const double prog = u.r0 * u.skalaUkladu * u.mnoznik;
    const double dol = -u.promienKolek - 0.01 * u.skalaUkladu, gora = u.promienKolek - 0.01 * u.skalaUkladu;
    Waluta x(u.lewy);
    double poczatek = x;  // where the band piece being drawn starts
    for (long i = 0; x.Wartosc() <= u.prawy && i < kMaksKrokow; ++i, x += krok) {
        ++s.punkty;
        const std::optional<double> v = f.Wartosc(x);
        // Ends only the scan: the failing point is already counted, and for a relation the special
        // points are still processed.
        if (f.Zly()) break;
        const bool prawda = v && *v != 0;
        if (prawda) s.prawda = true;
        // Without a relation only the true flag and the point count are kept, and nothing is
        // drawn.
        if (!u.relacja) continue;
        const bool calkowite = x.Jednostki() % Waluta::kSkala == 0;
        // In the band form only a defined false value is a false point.
        const bool falszywy = u.pasmo ? (v && *v == 0) : !prawda;
        if (u.pasmo) {
            if (!prawda) {
                // False and undefined points both restart the piece, so no rectangle spans them.
                poczatek = x;
                if (v) s.falsz = true;
            } else if (x.Wartosc() - poczatek >= prog) {
                r.Prostokat(poczatek, dol, x, gora);
                poczatek = x;
            }
        } else if (prawda) {
            r.Kropka(x, 0, u.grubosc);
        } else {
            s.falsz = true;
        }
        if (falszywy && calkowite) {
            s.nieZ = true;
            // Zero belongs to N here, so a false 0 rules out N, while a false -1 rules out only Z.
            if (x.Wartosc() >= 0) s.nieN = true;
        }
        if (prawda) {
            if (!calkowite) s.nieZ = s.nieN = true;
            if (x.Wartosc() < 0) s.nieN = true;
        }
    }
    if (!u.relacja) return s;
    Relacja g{Wzor::N(wzor, 98)};
    // The side distance for the special points: 0.16 with the default step, doubled to 0.32 when
    // the zoom is below 1.
    const double d = (u.skalaUkladu < 1 ? 8 : 4) * u.krokX;
    PunktyDziedziny(g, u, d, s, r);
    PunktyGraniczneRelacji(g, u, d, s, r);
    return s;
}

// The cases are tried in order: an inclusion with false points, nothing true in view, nothing
// false in view, then a mixture. Values far outside the view check that what was seen also
// continues there.
Werdykt WerdyktPrawdy(const StanPrawdy& s, const std::string& pole, const UstawieniaWerdyktu& u,
                      const std::function<std::optional<double>(double)>& wartosc)
{
    Werdykt w;
    // An undefined value counts as 0, that is, as false.
    const auto v = [&wartosc](double x) { return wartosc(x).value_or(0); };
    const bool zawieranie = InStr(pole, Z(Znak::Zawieranie)) > 0;
    const bool rowne = InStr(pole, "=") > 0;
    const std::string przycietePole = Trim(pole);
    // Only the y= box takes the word, and a box already ending in it stays unchanged, so repeated
    // runs do not pile words up.
    const auto dopiszSlowo = [&](const std::string& slowo) {
        if (!u.poleY || Right(pole, static_cast<int>(slowo.size())) == slowo) return;
        w.pole = przycietePole + "   " + slowo;
    };
    if (u.trybZbiorow && s.falsz && zawieranie) {
        w.pole = pole + "        (0)";
        w.bezFokusu = true;
        return w;
    }
    if (!s.prawda) {
        const double a = v(-1000), b = v(1000);
        if (u.trybZbiorow && a == 0 && b == 0 && !rowne) {
            w.pole = pole + (zawieranie ? "        (0)" : "=" + Z(Znak::ZbiorPusty));
        } else if (!u.trybZbiorow && u.relacja && a == 0 && b == 0) {
            // An equation containing the variable gets no word when no solution is found.
            if (!(u.rownosc && InStr(pole, Zmienna) > 0)) dopiszSlowo(SlowoFalsz);
        } else if (b != 0 || (a != 0 && u.relacja && !u.trybZbiorow)) {
            // Outside set mode a relation true at either probe raises the message; in the other
            // modes only the right probe counts.
            w.pozaWidokiem = true;
        }
        return w;
    }
    if (!s.falsz) {
        // Matches an interval text with "-" and the infinity sign in positions 2 and 3 and the
        // infinity sign just before the closing character.
        const bool doNieskonczonosci = Mid(pole, 2, 2) == "-" + Z(Znak::Nieskonczonosc) &&
                                       Mid(pole, static_cast<int>(pole.size()) - 1, 1) == Z(Znak::Nieskonczonosc);
        // The probes lie off the integers, so a condition true only at whole numbers does not pass
        // for all reals.
        const double a = v(-1000.3), b = v(1000.3);
        if ((a != 0 && b != 0) || doNieskonczonosci) {
            if (u.trybZbiorow) {
                if (pole != Z(Znak::Rzeczywiste) && !rowne)
                    w.pole = pole + (zawieranie ? "        (1)" : "=" + Z(Znak::Rzeczywiste));
            } else if (u.relacja) {
                dopiszSlowo(SlowoPrawda);
            }
        }
        return w;
    }
    if (!u.trybZbiorow || rowne) return w;
    const double a = v(-1000), b = v(1000);
    // N must also fail at -1000 and hold at 1000; Z must hold at both. The name is not appended to
    // a box that already reads N or Z.
    if (!s.nieN && pole != "N") {
        if (a == 0 && b > 0) w.pole = pole + "=N";
    } else if (!s.nieZ && pole != "Z") {
        if (Calkowite(a) && Calkowite(b) && a > 0 && b > 0) w.pole = pole + "=Z";
    }
    return w;
}

// With whole steps the multiplier matters only above zoom 2: zoom 8 with multiplier 2 gives 4,
// zoom 2 gives 1 either way.
double KrokKreskowania(const UstawieniaKreskowania& u)
{
    if (!u.calkowite) return 0.1 * u.skalaUkladu * u.mnoznik;
    if (u.skalaUkladu < 1) return 0.5;
    if (u.skalaUkladu <= 2) return 1;
    // 4, 8, 16, 32: a quarter of the zoom, in range units.
    return u.skalaUkladu / 4 * u.mnoznik;
}

double PierwszyWiersz(const UstawieniaKreskowania& u)
{
    const double a = KrokKreskowania(u);
    const double yb = u.dol;
    const double zaokraglony = ZaokraglijParzyscie(yb);
    // At the largest zoom of the doubled range the rows keep to even values.
    const bool najwiekszy = u.skalaUkladu == 32 && u.mnoznik == 2;
    // Moves an odd whole bottom edge up to an even row: -97 gives -96, while -96 stays.
    const double parzystosc = Calkowite(yb / 2) ? 0 : 1;
    if (u.calkowite) return najwiekszy ? zaokraglony + parzystosc : zaokraglony - a;
    if (std::fabs(yb) < 1) return ZaokraglijParzyscie(yb, 1) - u.skalaUkladu * u.mnoznik;
    if (!najwiekszy) return zaokraglony - a;
    return u.pelny ? zaokraglony + parzystosc : zaokraglony;
}

int Kreskowanie(const std::string& wzor, const UstawieniaKreskowania& u, RysunekPrzebiegu& r)
{
    const double a = KrokKreskowania(u);
    // Written as a negation so that a NaN step is refused too.
    if (!(a > 0) || u.prawy < u.lewy) return 0;
    // The small addend keeps the last column when the division falls just short of a whole number:
    // -4 to 4 by 0.1 gives 81 columns.
    const long kolumny = std::min<long>(static_cast<long>(std::floor((u.prawy - u.lewy) / a + 1e-9)) + 1, kMaksKrokow);
    std::vector<double> xs(static_cast<std::size_t>(kolumny)), wartosci(xs.size()), posrednie(xs.size());
    // A plain bool array, because std::vector<bool> packs its bits and cannot be viewed as a
    // std::span<bool>.
    std::unique_ptr<bool[]> okreslone(new bool[xs.size()]);
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = u.lewy + static_cast<double>(i) * a;
    const Probki probki{xs, wartosci, posrednie, std::span<bool>(okreslone.get(), xs.size())};
    WzorGotowy = false;
    int licznik = 0;
    double y = PierwszyWiersz(u);
    for (long wiersz = 0; y <= u.gora && wiersz < kMaksKrokow; ++wiersz) {
        WartoscY = static_cast<float>(y);
        // Each row starts from a fresh copy, since the call may change the text; "!" in it
        // afterwards ends the hatching.
        std::string kopia = wzor;
        const std::size_t n = WartosciFunkcji(kopia, probki);
        licznik += static_cast<int>(n);
        if (kopia == "!") break;
        // Rows below the axis are still evaluated and counted when only the upper half is drawn.
        if (u.pelny || y >= 0)
            for (std::size_t i = 0; i < n; ++i)
                if (okreslone[i] && wartosci[i] == 1) r.Kropka(xs[i] + u.przesuniecie, y + u.przesuniecie, u.grubosc);
        // Rounding to three places before adding stops binary errors from building up over many
        // rows.
        y = ZaokraglijParzyscie(y, 3) + a;
    }
    return licznik;
}

// Each sample sets the band's side, +h or -h. A change of side draws a dot and starts a new piece;
// an unchanged side extends the piece until it is wide enough for a rectangle.
int WykresPasm(RodzajPasm rodzaj, std::span<const double> xs, std::span<const double> probki, const UstawieniaPasm& u,
               RysunekPrzebiegu& r)
{
    if (probki.empty() || xs.size() < probki.size()) return 0;
    const bool monotonicznosc = rodzaj == RodzajPasm::Monotonicznosc;
    const bool co1 = u.krok == 1;
    const auto pasmo = [&u](double w) { return w == u.h || w == -u.h; };
    // The raw first sample is not yet a side, so the first classified sample normally differs from
    // it and gets a dot.
    double wynik = probki[0];
    double poczatek = xs[0];
    double przesuniecie = 0;
    int licznik = 0;
    for (std::size_t k = 1; k < probki.size(); ++k) {
        const double x = xs[k];
        const double poprzedni = wynik;
        ++licznik;
        const double a = probki[k], b = probki[k - 1];
        if (monotonicznosc) {
            // A flat or undefined pair leaves both the side and the start of the piece as they
            // were.
            if (std::isnan(a) || std::isnan(b) || a == b) continue;
            wynik = a > b ? u.h : -u.h;
            if (u.czescCalkowita) {
                r.Kropka(x, wynik, 2);
                poczatek = x;
                continue;
            }
        } else {
            if (std::isnan(a) && std::isnan(b)) continue;
            // Zero counts as positive. At the first undefined sample after a number the old side
            // is kept, so the piece can still be closed there, provided a side was already set.
            if (!std::isnan(a))
                wynik = a >= 0 ? u.h : -u.h;
            else if (!pasmo(wynik))
                continue;
        }
        if (static_cast<float>(wynik) != static_cast<float>(poprzedni) || co1) {
            if (monotonicznosc) {
                // A turn: the dot sits on the axis and the band after it
                // starts a little to the left, where the turn lies.
                const bool zwrot = pasmo(poprzedni) && wynik != poprzedni;
                // At a turn with step 0.04 and zoom 1 the shift is 0.012, which cancels the offset
                // added to the start below; at zoom 2 the band begins 0.012 left of the sample.
                // The shift applies to all pieces until the next dot.
                przesuniecie = zwrot ? u.krok * 0.3 * u.skala : 0;
                r.Kropka(x, zwrot ? 0 : wynik, 2);
                poczatek = x + 0.3 * u.krok;
            } else {
                r.Kropka(x, wynik, 2);
                poczatek = x;
            }
        } else if (x - poczatek >= 0.03 * u.skala) {
            r.Prostokat(poczatek - przesuniecie, 0, x - przesuniecie, wynik);
            poczatek = x;
        }
    }
    return licznik;
}

}  // namespace narvoA
