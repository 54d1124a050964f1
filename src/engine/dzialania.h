#pragma once
// What one evaluation step computes, shared by the step-by-step reduction
// and the compiled program, so that both give the same value, the same
// undefined cases and the same slot contents by construction; they differ
// only in how they find the next step.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/kompilator.h"
#include "engine/obliczanie.h"
#include "engine/tokeny.h"
#include "engine/trygonometria.h"
#include "engine/zmienne.h"

namespace narvoA::obliczanie {

// One engine: its value table and its shadow row.
struct Silnik {
    bool glowny;
    double* wartosci;
    double* cien;
};

inline Silnik SilnikGlowny()
{
    return {true, Komorki.data(), KomorkiN[kWierszCieniaGlowny].data()};
}
// The twin engine over row `wiersz` of KomorkiN; a row outside the table is a
// BladWykonania, thrown out of line so that a cached call needs no frame.
[[noreturn, gnu::cold]] void WierszPozaTablica();
inline Silnik SilnikN(int wiersz)
{
    if (wiersz < 0 || wiersz > kWierszCieniaGlowny) [[unlikely]]
        WierszPozaTablica();
    return {false, KomorkiN[static_cast<size_t>(wiersz)].data(), KomorkiN[kWierszCieniaN].data()};
}

// Lenient mode: a failing computation does not end the run. A plot of a
// piecewise formula and a drawn logical sentence ask for it.
inline bool TrybLagodny(bool glowny)
{
    return glowny ? (LiczbaCzesci > 1 && RysowanieWykresu) || (WzorZdanie && WzorRelacja) : WzorZdanie && WzorRelacja;
}

// Operands of an operation; 0 for a number outside the table.
constexpr int Argumenty(int n)
{
    if ((n >= dzialanie::Potega && n <= dzialanie::Rozne) || (n >= dzialanie::I && n <= dzialanie::Rownowaznosc))
        return 2;
    return n >= dzialanie::Sin && n <= dzialanie::Arctg ? 1 : 0;
}

// The next step of a reduction: the leftmost operator token at `op`, its
// operation, whether its operands stand before it, and where the piece that
// one operand token replaces begins.
struct Krok {
    size_t op = 0, od = 0;
    int dzialanie = 0;
    bool jest1 = false, jest2 = false, pelny = false;
    unsigned lewy = 0, prawy = 0;  // operand slots when `pelny`
};
bool ZnajdzKrok(const std::string& wzor, Krok& k);
// Replaces the step's piece by one operand token of slot `komorka`, tagged as
// its left operand (the engine's constant tag when no operand stood there).
void Przebuduj(std::string& wzor, const Krok& k, int komorka, bool glowny);

// Wolno: the step left a case that calls the library to a slower run (see
// Odkladanie); it has changed nothing.
enum class Skutek : std::uint8_t { Wartosc, Nieokreslone, NieokresloneRozmiar, Wolno };

// What a step leaves to a slower run instead of calling the library: nothing
// (the ordinary run); the rare cases, a close comparison (a column of
// samples, so that it runs as a vector loop); every case (the quick run of
// one call, which then calls nothing and saves no registers).
enum class Odkladanie : std::uint8_t { Nic, Rzadkie, Wywolania };

// The comparison of x and y rounded to `cyfry` decimals (a half to the even
// neighbour): -1, 0 or 1; the slow one rounds both.
int PorownajZaokraglonePowoli(double x, double y, int cyfry);
// Whether x and y are ordered as their rounded values are, so that they need
// no rounding at all. A column (`kolumna`) tests without a branch, so that
// its loop runs as vector code; one value at a time tests the usual case,
// values far apart, first.
inline bool BezZaokraglania(double x, double y, int cyfry, bool kolumna = false)
{
    // Rounding moves a number by at most half a unit of the last decimal kept
    // plus a few units of its 15th significant digit, and never reverses an
    // order; so two numbers further apart than twice that keep their order
    // and only close ones need rounding at all.
    const double jednostka = cyfry == 15 ? 1E-15 : (cyfry == 3 ? 1E-3 : std::pow(10.0, -cyfry));
    // A plain larger-of rather than std::fmax, which is a library call: with
    // a NaN the margin is NaN and the slow comparison decides, as it would.
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double margines = 2.0 * (jednostka + (ax > ay ? ax : ay) * 1E-14);
    if (kolumna) return (x == y) | (std::fabs(x - y) > margines);
    if (std::fabs(x - y) > margines) [[likely]]
        return true;
    return x == y;
}
inline int PorownajZaokraglone(double x, double y, int cyfry)
{
    if (BezZaokraglania(x, y, cyfry)) return static_cast<int>(x > y) - static_cast<int>(x < y);
    return PorownajZaokraglonePowoli(x, y, cyfry);
}
// rnd: the next number for v > 0, the last one for v = 0, and for v < 0 a
// number that v alone determines.
double Losowa(double v);

void OpublikujNieokreslone(bool glowny, bool tylkoTekst);
inline void OpublikujWartosc(bool glowny, double v, bool modul, int ostatnie)
{
    if (glowny) {
        Wynik = v;
        WynikTekst.UstawLiczbe(v);
    } else {
        WynikN = v;
        WynikTekstN.UstawLiczbe(v);
    }
    WynikOstatni = v;
    if (!(modul && (ostatnie == dzialanie::Abs || ostatnie == dzialanie::Iloraz || ostatnie == dzialanie::Iloczyn)))
        WynikPosredni = v;
}

// The kind of a step, as WynikRelacja, WynikRownosc and WynikSpojnik record
// it: they depend on the operation alone, and a step whose operands are
// missing records nothing.
inline void UstawFlagi(int n, bool pelny)
{
    WynikRelacja = pelny && n >= dzialanie::WiekszeRowne && n <= dzialanie::Rozne;
    WynikRownosc = pelny && n == dzialanie::Rowne;
    WynikSpojnik = pelny && n >= dzialanie::I && n <= dzialanie::Rownowaznosc;
}

// A number rounded to the nearest integer, a half to the even neighbour.
inline bool JestCalkowita(double v)
{
    return std::fabs(v) < 4503599627370496.0 && static_cast<double>(static_cast<std::int64_t>(v)) == v;
}
inline double Calkowita(double v)
{
    return JestCalkowita(v) ? v : std::nearbyint(v);
}

// The shadow of a product or a quotient. The signed reading is the same
// formula at the same x with the last absolute value left signed: before the
// first one it is the value; after it a product or a quotient keeps the
// reading it has and leaves its shadow slot alone.
inline Skutek OdczytZeZnakiem(bool modul, double& posredni, double wynik, double& cien, bool& zapiszCien)
{
    if (modul) {
        zapiszCien = false;
    } else {
        cien = wynik;
        posredni = wynik;
    }
    return Skutek::Wartosc;
}

// A quotient that needs no further test: finite and, in the main engine,
// within its size limit. A zero divisor gives an infinity or a NaN, so this
// one test lets every sound quotient through.
inline bool IlorazWGranicach(double wynik, bool glowny)
{
    return std::fabs(wynik) <= (glowny ? 1E14 : std::numeric_limits<double>::max());
}

// The functions whose every step calls the library.
constexpr bool WywolujeBiblioteke(int n)
{
    return n >= dzialanie::Sin && n <= dzialanie::Arctg && n != dzialanie::Abs && n != dzialanie::Sqr;
}

// Whether v is finite, in the fewest instructions: v - v is 0 for a finite v
// and NaN for an infinity or a NaN.
inline bool Skonczona(double v)
{
    const double d = v - v;
    return d == d;
}

// A failing computation: the run ends (false), or in lenient mode the step
// goes on with the main engine's substitute (0 where there is none). A run
// that ends never reads the value, so it is left as computed, and a loop of
// steps stores the same value whichever way a step goes. Not a lambda: a
// closure over the step's results would stay on the stack of a run whose
// steps jump to each other.
[[gnu::always_inline]] inline bool Zastap(bool lagodny, bool glowny, double zastepstwo, double& wynik)
{
    if (lagodny) wynik = glowny ? zastepstwo : 0.0;
    return lagodny;
}

// One operation on the operand values x and y. On Wartosc the step stores
// `wynik`, and `cien` in the shadow slot when
// `zapiszCien`; `modul` is the run's absolute-value flag and `posredni` its
// signed reading (WynikPosredni). `odkladanie`: the cases the step leaves
// to a slower run (Wolno).
[[gnu::always_inline]] inline Skutek Wykonaj(int n, double x, double y, bool glowny, bool lagodny, bool& modul,
                                             double& posredni, double& wynik, double& cien, bool& zapiszCien,
                                             Odkladanie odkladanie = Odkladanie::Nic)
{
    const bool bezWywolan = odkladanie == Odkladanie::Wywolania;
    zapiszCien = true;
    if (bezWywolan && WywolujeBiblioteke(n)) return Skutek::Wolno;
    switch (n) {
    case dzialanie::Potega:
        // Small whole exponents multiply, as a pupil would; 0 to them is 0.
        if (y == 2)
            wynik = x * x;
        else if (y == 3)
            wynik = x * x * x;
        else if (x == 0 && y <= 0)
            return Skutek::Nieokreslone;
        else if (bezWywolan)
            return Skutek::Wolno;
        else
            wynik = std::pow(x, y);
        if (!Skonczona(wynik) && !Zastap(lagodny, glowny, 1E100, wynik)) return Skutek::Nieokreslone;
        break;
    case dzialanie::Iloraz:
        wynik = x / y;
        // The substitute is written out: the helper in this cold block
        // would cost every quick run a stack frame.
        if (!IlorazWGranicach(wynik, glowny)) [[unlikely]] {
            if (Skonczona(wynik)) return Skutek::NieokresloneRozmiar;
            if (!lagodny) return Skutek::Nieokreslone;
            wynik = glowny ? 1E13 : 0.0;
        }
        return OdczytZeZnakiem(modul, posredni, wynik, cien, zapiszCien);
    case dzialanie::Iloczyn:
        wynik = x * y;
        if (!Skonczona(wynik) && !Zastap(lagodny, glowny, 0, wynik)) return Skutek::Nieokreslone;
        return OdczytZeZnakiem(modul, posredni, wynik, cien, zapiszCien);
    case dzialanie::Suma:
        wynik = x + y;
        if (!Skonczona(wynik) && !Zastap(lagodny, glowny, 0, wynik)) return Skutek::Nieokreslone;
        break;
    case dzialanie::WiekszeRowne:
    case dzialanie::MniejszeRowne:
    case dzialanie::Mniejsze:
    case dzialanie::Rowne:
    case dzialanie::Wieksze:
    case dzialanie::Rozne: {
        // Values that need no rounding are compared as they are, the others
        // by the sign of the rounded comparison; a column leaves those to
        // the ordinary call.
        const int cyfry = glowny ? 15 : 3;
        const bool bezZaokraglania = BezZaokraglania(x, y, cyfry, odkladanie == Odkladanie::Rzadkie);
        double a = x, b = y;
        if (!bezZaokraglania && odkladanie == Odkladanie::Nic) {
            a = PorownajZaokraglonePowoli(x, y, cyfry);
            b = 0;
        }
        bool prawda = false;
        switch (n) {
        case dzialanie::WiekszeRowne: prawda = a >= b; break;
        case dzialanie::MniejszeRowne: prawda = a <= b; break;
        case dzialanie::Mniejsze: prawda = a < b; break;
        case dzialanie::Rowne: prawda = a == b; break;
        case dzialanie::Wieksze: prawda = a > b; break;
        default: prawda = a != b; break;
        }
        wynik = prawda ? 1.0 : 0.0;
        cien = wynik;
        return odkladanie != Odkladanie::Nic && !bezZaokraglania ? Skutek::Wolno : Skutek::Wartosc;
    }
    case dzialanie::Sin: wynik = Sinus(x); break;
    case dzialanie::Cos: wynik = Cosinus(x); break;
    case dzialanie::Tg:
        wynik = Tangens(x);
        if (glowny && std::fabs(wynik) > 1E13) return Skutek::NieokresloneRozmiar;
        break;
    case dzialanie::Ctg: {
        const double t = Tangens(x);
        wynik = 1.0 / t;
        if ((t == 0 || !Skonczona(wynik)) && !Zastap(lagodny, glowny, 1E100, wynik)) return Skutek::Nieokreslone;
        if (glowny && std::fabs(wynik) > 1E13) return Skutek::NieokresloneRozmiar;
        break;
    }
    case dzialanie::Ln:
        if (x <= 0) {
            if (!Zastap(lagodny, glowny, 1E100, wynik)) return Skutek::Nieokreslone;
        } else {
            wynik = std::log(x);
        }
        break;
    case dzialanie::Abs:
        wynik = std::fabs(x);
        cien = x;
        posredni = x;
        modul = true;
        return Skutek::Wartosc;
    case dzialanie::Int: wynik = std::floor(x); break;
    case dzialanie::Exp:
        wynik = std::exp(x);
        if (!Skonczona(wynik) && !Zastap(lagodny, glowny, 1E100, wynik)) return Skutek::Nieokreslone;
        break;
    case dzialanie::Sqr:
        wynik = std::sqrt(x);
        if (x < 0 && !Zastap(lagodny, glowny, 1E100, wynik)) return Skutek::Nieokreslone;
        break;
    case dzialanie::Rnd: wynik = Losowa(x); break;
    case dzialanie::Arctg: wynik = std::atan(x); break;
    default: {
        // The connectives work bit by bit on 32-bit integers; the implication
        // and the equivalence on the negated values, so that 1 reads as true.
        const bool odwrotnie = n >= dzialanie::Implikacja;
        const double u = odwrotnie ? -x : x, v = odwrotnie ? -y : y;
        // Whole operands need no rounding, which calls the library.
        if (bezWywolan && !(JestCalkowita(u) && JestCalkowita(v))) return Skutek::Wolno;
        const double a = bezWywolan ? u : Calkowita(u);
        const double b = bezWywolan ? v : Calkowita(v);
        const auto w32 = [](double t) { return t >= -2147483648.0 && t <= 2147483647.0; };
        if (!w32(a) || !w32(b)) {
            if (!Zastap(lagodny, glowny, 0, wynik)) return Skutek::Nieokreslone;
            break;
        }
        const auto A = static_cast<std::int32_t>(a);
        const auto B = static_cast<std::int32_t>(b);
        std::int32_t r = 0;
        switch (n) {
        case dzialanie::I: r = A & B; break;
        case dzialanie::Lub: r = A | B; break;
        case dzialanie::Implikacja: r = ~A | B; break;
        default: r = ~(A ^ B); break;
        }
        wynik = std::fabs(static_cast<double>(r));
        break;
    }
    }
    cien = wynik;
    return Skutek::Wartosc;
}

}  // namespace narvoA::obliczanie
