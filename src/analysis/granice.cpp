/*
 * Estimates limits by sampling a formula at fixed distances and comparing the samples, with an
 * undefined sample counting as evidence too. At a point, two probes on the asked side look for
 * growth, and a separate one gives the level of the band. At infinity, a trio of far probes
 * suggests a trend and four more must not contradict it. Neither function keeps anything between
 * calls.
 */
#include "analysis/granice.h"

#include <array>
#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

GranicaWPunkcie Granica(const FunkcjaGranicy& f, double x0, bool prawa, bool gruba, double dol, double gora)
{
    GranicaWPunkcie g;
    g.f0 = f(x0);
    const bool sasiedzi = f(x0 - 0.0001) || f(x0 + 0.0001);
    // The tests on f ask whether a value exists, not whether it is nonzero: a neighbour equal to 0
    // still counts as defined.
    const bool zgrubna = !sasiedzi || gruba;
    const double s = zgrubna ? 0.1 : 0.01, b = zgrubna ? 0.01 : 0.001;
    const double strona = prawa ? 1 : -1;
    const double znacznik = strona * kBrakGranicy;
    // For 1/x at 0 from the right the fine scale gives v = 100 and w = 1000, hence +1. For
    // sin(x)/x both round to 1.0, so the marker stays.
    if (!g.f0) {
        std::optional<double> v = f(x0 + strona * s);
        if (!v) v = f(x0 + strona * 0.01);
        const auto znak = [prawa](double w) { return prawa ? (w > 0 ? 1 : -1) : (w < 0 ? -1 : 1); };
        if (!v) {
            g.v = znacznik;
        } else if (const std::optional<double> w = f(x0 + strona * b); !w) {
            g.v = *v;
            g.nieskonczonosc = znak(*v);
        } else if (ZaokraglijParzyscie(std::fabs(*w), 1) > ZaokraglijParzyscie(std::fabs(*v), 1)) {
            g.v = *w;
            g.nieskonczonosc = znak(*w);
        } else {
            g.v = znacznik;
        }
    }
    const double krok = strona * (zgrubna ? 0.01 : 0.0001);
    const std::optional<double> a = f(x0 + krok);
    if (!a) return g;
    // The value from the other side is not tested against the view again, and it may itself be
    // none.
    if (*a < dol || *a > gora) {
        g.pas = f(x0 - krok);
        return g;
    }
    g.pas = a;
    return g;
}

namespace {

struct Sondy {
    std::array<double, 3> zgrubne;
    double e;
    std::array<double, 4> dokladne;  // times e
};

constexpr Sondy kSondy[] = {
    {{1e3 + 1, 1e5 + 1, 1e10}, 1e3 + 1, {3, 5, 8, 10}},
    {{11, 15, 20}, 11, {3, 4, 5, 6}},
    {{5, 8, 10}, 5, {2, 3, 3.5, 4}},
    {{1, 2, 3}, 1.2, {1.5, 1.6, 1.7, 1.8}},
};

}  // namespace

GranicaWNieskonczonosci GranicaNieskonczona(const FunkcjaGranicy& f, bool plus)
{
    GranicaWNieskonczonosci g;
    const double znak = plus ? 1 : -1;
    // Undefined values take part as the engine leaves them: 1E10.
    const auto wartosc = [&f](double x, bool& okreslona) {
        const std::optional<double> v = f(x);
        okreslona = v.has_value();
        return v.value_or(1e10);
    };
    double A[3] = {}, F[4] = {};
    bool ostatnia = false;
    const Sondy* sonda = nullptr;
    for (const Sondy& s : kSondy) {
        for (int i = 0; i < 3; ++i) {
            // The first trio at -inf starts from 1 - 10^3 and 1 - 10^5.
            const double x = !plus && i < 2 && &s == &kSondy[0] ? 1 - (s.zgrubne[i] - 1) : znak * s.zgrubne[i];
            A[i] = wartosc(x, ostatnia);
        }
        // Each call overwrites ostatnia, so the third probe alone decides: sqrt(12 - x) at +inf
        // fails at 1e10 and at 20, then passes at 10.
        if (ostatnia) {
            sonda = &s;
            break;
        }
    }
    // Every trio failed: nothing to tell.
    if (!sonda) return g;
    {
        for (int i = 0; i < 4; ++i)
            F[i] = wartosc(znak * sonda->dokladne[i] * sonda->e, ostatnia);
        // The four probes must move the way the first two of the trio do. For sqrt(12 - x) the
        // trio falls, but F goes from 1.41 to the 1E10 of an undefined value, so the answer is
        // Brak.
        const bool niestaly = plus ? (A[0] > A[1] && (F[0] <= F[1] || F[2] <= F[3])) ||
                                         (ostatnia && A[0] < A[1] && (F[0] >= F[1] || F[2] >= F[3]))
                                   : (A[0] > A[1] && (F[0] < F[1] || F[2] < F[3])) ||
                                         (A[0] < A[1] && (F[0] > F[1] || F[2] > F[3]));
        if (niestaly) return g;
    }
    // From here ostatnia tells of the last F probe, no longer of the trio. A finite limit needs
    // three exactly equal values; x^2 starts at 1002001 and rises, which gives plus infinity.
    if (A[0] == A[1] && A[1] == A[2] && ostatnia) {
        g.rodzaj = RodzajGranicy::Skonczona;
        g.L = ZaokraglijParzyscie(A[0], 3);
    } else if (A[0] < A[1] && A[1] < A[2] && A[0] >= 0 && ostatnia) {
        g.rodzaj = RodzajGranicy::PlusNieskonczonosc;
    } else if (A[0] > A[1] && A[1] > A[2] && A[0] <= 0 && ostatnia) {
        g.rodzaj = RodzajGranicy::MinusNieskonczonosc;
    } else if (!ostatnia && A[0] > 0) {
        g.rodzaj = RodzajGranicy::PlusNieskonczonosc;
    } else if (!ostatnia && A[0] < 0) {
        g.rodzaj = RodzajGranicy::MinusNieskonczonosc;
    }
    return g;
}

}  // namespace narvoA
