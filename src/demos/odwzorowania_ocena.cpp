/*
 * Grades the arrow diagram from plain rows and conditions and puts the result into words. OcenGraf
 * yields the verdict, and TekstWerdyktu needs nothing but that verdict and the language. The other
 * functions turn texts into numbers, round them for display and compare them. None of them keeps
 * state between calls, and rows count from 1, with row 0 unread.
 */
#include "demos/odwzorowania_ocena.h"

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA::odwzorowania {

OcenaGrafu OcenGraf(const std::array<WierszGrafu, kWiersze + 1>& wiersze, const WarunkiGrafu& w)
{
    // A pupil with 7 of 8 arguments of a formula dealt with has no function yet; exercise mode
    // skips both this test and the next.
    bool funkcja = w.cwicenia || !(w.wzor && !w.komputer && w.rozpatrzone < kWiersze);
    for (int i = 1; i <= kWiersze && !w.cwicenia; ++i)
        if (wiersze[i].argument && wiersze[i].NrWartosci == 0) funkcja = false;
    if (!funkcja) return {};
    bool stala = true, roznowartosciowa = true;
    for (int i = 1; i < kWiersze; ++i)
        for (int j = i + 1; j <= kWiersze; ++j) {
            const int a = wiersze[i].NrWartosci, b = wiersze[j].NrWartosci;
            // Links 2, 2, 3 clear both flags and leave a plain function.
            if (a < 1 || b < 1) continue;
            if (a != b) stala = false;
            if (a == b) roznowartosciowa = false;
        }
    // Constant outranks one-to-one, so the flag is returned beside the verdict.
    const Werdykt v = stala ? Werdykt::Stala : roznowartosciowa ? Werdykt::Roznowartosciowa : Werdykt::Funkcja;
    return {v, roznowartosciowa};
}

std::string TekstWerdyktu(Werdykt w, bool polski)
{
    if (w == Werdykt::NieFunkcja)
        return polski ? "Graf nie przedstawia funkcji." : "The graph does not represent a function.";
    std::string t = polski ? "Graf przedstawia funkcj\xEA." : "Graph represents the function.";
    // The literal is split because a hex escape would swallow the following "a" as another digit.
    if (w == Werdykt::Stala)
        t += polski ? " (Funkcja sta\xB3"
                      "a.)"
                    : " (Function fixed.)";
    if (w == Werdykt::Roznowartosciowa)
        t += polski ? " (Funkcja r\xF3\xBFnowarto\x9C"
                      "ciowa.)"
                    : " (Multivariate function.)";
    return t;
}

std::optional<double> LiczbaZwykla(const std::string& tekst)
{
    const double v = LiczbaWpisana(tekst);
    // Writing the number back must give the same text: 1.50 comes back as 1.5 and is refused.
    if (tekst.empty() || FormatOgolny(v) != tekst) return std::nullopt;
    return v;
}

std::string TekstTabeli(const std::string& wartosc)
{
    const std::optional<double> v = LiczbaZapisu(wartosc);
    return v ? FormatOgolny(ZaokraglijParzyscie(*v, 2) + 0.0) : wartosc;
}

std::string TrzyMiejsca(double x)
{
    return FormatOgolny(ZaokraglijParzyscie(x, 3) + 0.0);
}

bool ZgodnaWartosc(double odpowiedz, double pokazana, int cyfry)
{
    const auto zgodne = [&](int n) { return ZaokraglijParzyscie(odpowiedz, n) == ZaokraglijParzyscie(pokazana, n); };
    return zgodne(3) || zgodne(cyfry);
}

}  // namespace narvoA::odwzorowania
