#pragma once
// A formula and the engine that evaluates it, so that no caller follows the
// entry points' calling order (engine/silnik.h) by hand. The handle keeps
// the text and its own scratch copy, compiles at its first evaluation, and
// afterwards runs the engine's stored compiled formula as long as that is
// still the one it made (the version of engine/skompilowany.h tells). When
// another formula has been compiled since, the main engine, which has one
// slot table, compiles the text again; a twin-engine formula keeps its
// constants in its row of KomorkiN and in the twin engine's shadow row, so
// its handle puts its saved compiled formula and those constants back
// instead, as callers that take turns between formulas need; two twin
// formulas may so share a row.
//
// A handle whose text another handle has compiled in the same state of
// everything the compiling reads takes that compiled formula, its slots and
// what the compiling leaves behind instead of compiling again.
//
// A new text is a new handle. A value comes back as an optional: none where
// the result is undefined ("#") or the formula is bad ("!"), which Zly tells
// apart; a bad formula stays bad. The engine's results stay in the
// variables of engine/obliczanie.h as after any call; the readers below give
// those of the handle's engine, right after an evaluation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "engine/skompilowany.h"
#include "engine/tokeny.h"

namespace narvoA {

// A compiled formula's slot count and the slots its tokeniser filled, up to
// that count, in its row and in the shadow row; a handle and the formula
// memory share them.
struct SlotyWzoru {
    int licznik;
    std::vector<double> komorki, cien;
};

// The text asks for random numbers ("m", rnd): each evaluation of it moves
// the random generator, so its evaluations are neither kept nor reordered.
bool ZLosowymi(const std::string& tekst);

class Wzor {
public:
    // A formula of the main engine.
    explicit Wzor(std::string tekst = {});
    // A formula of the twin engine in row `wiersz` (0..98) of its slots.
    static Wzor N(std::string tekst, int wiersz = NrWzoru);
    // The formula the main engine holds now, compiled from `tekst` by an
    // earlier call; when the engine's cache mark is clear, it is compiled at
    // the first evaluation.
    static Wzor Biezacy(std::string tekst);

    // The value at x, or none.
    std::optional<double> Wartosc(double x)
    {
        const bool jest = Trzyma() ? PoliczZapisany(x) : Policz(x);
        return jest ? std::optional<double>(Wynik()) : std::nullopt;
    }
    // x as a text; a text that is not a number leaves the x slots of a first
    // call as the tokeniser filled them from WartoscX, and is a BladWykonania
    // on a cached call.
    std::optional<double> Wartosc(std::string_view x)
    {
        return Policz(x) ? std::optional<double>(Wynik()) : std::nullopt;
    }

    // The last evaluation found the formula bad.
    bool Zly() const { return zly_; }
    // The value the engine left, also where it is undefined (Wynik, WynikN).
    double Wynik() const { return glowny_ ? narvoA::Wynik : WynikN; }
    // "#" or the value in the general format (WynikTekst, WynikTekstN).
    const TekstWyniku& WynikTekst() const { return glowny_ ? narvoA::WynikTekst : WynikTekstN; }
    // The signed reading (WynikPosredni) and the value of the last
    // evaluation (WynikOstatni).
    static double Posredni() { return WynikPosredni; }
    static double Ostatni() { return WynikOstatni; }

private:
    Wzor(std::string tekst, bool glowny, int wiersz);
    // Takes the engine's compiled formula; a twin-engine handle keeps its
    // slots, those given (the formula memory's) or the engine's own.
    void PrzejmijSilnik(std::shared_ptr<const SlotyWzoru> sloty);
    // The engine runs this handle's compiled formula at its next call (a
    // version is never 0).
    bool Trzyma() const
    {
        if (glowny_) return WzorGotowy && WzorSkompilowany.Wersja() == wersja_;
        return WzorGotowyN && WzorSkompilowanyN.Wersja() == wersja_ && NrWzoru == wiersz_;
    }
    bool PrzywrocZapisany();
    // The evaluations; true when there is a value. The cached one is inline,
    // so that a plot's calls cost what the entry point's do.
    template <class X>
    bool PoliczZapisany(X x)
    {
        // A cached call does not read the text; it only writes "!".
        kopia_.clear();
        glowny_ ? WartoscFunkcji(kopia_, x) : WartoscFunkcjiN(kopia_, x);
        if (!kopia_.empty() && kopia_ == "!") return Odrzucony();
        return !WynikTekst().Nieokreslony();
    }
    // The others (double and std::string_view), in wzor.cpp.
    template <class X>
    bool Policz(X x);
    bool Odrzucony();

    std::string tekst_;
    std::string kopia_;
    bool glowny_;
    int wiersz_;
    // The version of the compiled formula this handle made or took; 0 none.
    std::uint64_t wersja_ = 0;
    // Twin engine: the compiled formula and its slots, to put back.
    SkompilowanyWzor zapis_;
    std::shared_ptr<const SlotyWzoru> sloty_;
    bool zly_ = false;
};

}  // namespace narvoA
