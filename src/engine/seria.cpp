// Many x through one program, column by column: each step runs over a block
// of samples before the next step does, so that the dispatch and the entry
// are paid once a block and the plain operations run as vector loops. A
// sample at which some step fails is run again by the ordinary call, from
// the state the previous sample's call would have left, so that its results
// (the substitutes, the signed reading carried over, the value a size limit
// keeps) come from the one implementation of a failing run. The table and
// the results are written once a block, as the last sample's call leaves
// them.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/dzialania.h"
#include "engine/program.h"
#include "engine/silnik.h"

namespace narvoA::obliczanie {

namespace {

constexpr size_t kBlok = 128;

int Dzialanie(const KrokProgramu& k)
{
    return (k.kod >= KrokProgramu::kOstatni ? k.kod - KrokProgramu::kOstatni : k.kod) / 4;
}

// The steps before kKoniec.
size_t LiczbaKrokow(const ProgramWzoru& p)
{
    return p.kroki.size() - 1;
}

}  // namespace

void PlanujSerie(ProgramWzoru& p)
{
    p.seria = false;
    p.slotyStale.clear();
    p.pierwszyModul = p.ostatniModul = -1;
    if (p.limit || p.start < 0 || p.start > kOstatniaKomorka) return;
    // Where the value a step reads comes from, slot by slot, in the order a
    // run fills the slots: the table, x, y or the result of a step.
    enum class Zrodlo : std::uint8_t { Tabela, X, Y, Krok };
    std::array<Zrodlo, kOstatniaKomorka + 1> zrodlo{};
    std::array<bool, kOstatniaKomorka + 1> celKroku{}, stala{};
    for (size_t j = 0; j < LiczbaKrokow(p); ++j)
        celKroku[p.kroki[j].cel] = true;
    for (const auto k : p.slotyX)
        zrodlo[k] = Zrodlo::X;
    if (p.glowny)
        for (const auto k : p.slotyY)
            zrodlo[k] = Zrodlo::Y;
    // A slot read from the table that a step fills holds what an earlier
    // call left there: the samples would not be independent.
    const auto czytaj = [&](std::uint8_t k) {
        if (zrodlo[k] != Zrodlo::Tabela) return true;
        stala[k] = true;
        return !celKroku[k];
    };
    for (size_t j = 0; j < LiczbaKrokow(p); ++j) {
        const KrokProgramu& k = p.kroki[j];
        const int n = Dzialanie(k);
        if (k.kod == 0 || k.kod >= KrokProgramu::kPrzepelnienie || n == dzialanie::Rnd) return;
        if (!czytaj(k.lewy) || !czytaj(k.prawy)) return;
        zrodlo[k.cel] = Zrodlo::Krok;
        if (n == dzialanie::Abs) {
            if (p.pierwszyModul < 0) p.pierwszyModul = static_cast<int>(j);
            p.ostatniModul = static_cast<int>(j);
        }
    }
    if (LiczbaKrokow(p) == 0 && !czytaj(static_cast<std::uint8_t>(p.start))) return;
    for (int k = 0; k <= kOstatniaKomorka; ++k)
        if (stala[k]) p.slotyStale.push_back(static_cast<std::uint8_t>(k));
    p.seria = true;
}

namespace {

// The marks of a block's samples for the ordinary call, a bit each.
using Znaczniki = std::array<std::uint64_t, kBlok / 64>;
// One step over a block: the results into `wynik` and a mark at every sample
// that fails or is slow; true when it marked one. The marks of a block are
// clear before its first step.
using Kolumna = bool (*)(const double*, const double*, double*, Znaczniki&, size_t);

constexpr bool Porownanie(int n)
{
    return n >= dzialanie::WiekszeRowne && n <= dzialanie::Rozne;
}

// The operations whose step over a block the compiler makes a vector loop;
// the others call the library for every sample.
constexpr bool Wektorowa(int n, int wykladnik)
{
    return (n == dzialanie::Potega && wykladnik != 0) || n == dzialanie::Iloraz || n == dzialanie::Iloczyn ||
           n == dzialanie::Suma || Porownanie(n) || n == dzialanie::Abs || n == dzialanie::Sqr;
}

// Whether some sample of a vector loop fails, in the width of the values:
// the bits of a failing sample's 1.0 ORed together, or, in the loops that
// vectorise only so (a comparison, the cases of a power), a double that a
// failing sample sets to 1.
[[gnu::always_inline]] inline void Zla(std::uint64_t& zla, bool dobrze)
{
    zla |= std::bit_cast<std::uint64_t>(dobrze ? 0.0 : 1.0);
}
[[gnu::always_inline]] inline void Zla(double& zla, bool dobrze)
{
    zla = dobrze ? zla : 1.0;
}

// The steps that fail exactly where their result is not finite and whose
// result is not finite where an operand is not: a sum, a product, a square
// or a cube. A non-finite value in a chain of them fails the first of them
// that tests it, so only the one whose result leaves the chain need test.
constexpr bool Przenosi(int n, int wykladnik)
{
    return n == dzialanie::Suma || n == dzialanie::Iloczyn || (n == dzialanie::Potega && wykladnik != 0);
}
// Whether a step fails wherever its operand on this side is not finite: the
// steps above, on a side they multiply or add, and a quotient by its dividend.
constexpr bool ZawodziNaNieskonczonym(int n, int wykladnik, bool lewy)
{
    return n == dzialanie::Suma || n == dzialanie::Iloczyn ||
           (lewy && (Przenosi(n, wykladnik) || n == dzialanie::Iloraz));
}

// Marks the samples of a block at which `zla` holds; true when there is one.
template <typename Test>
bool Oznacz(Znaczniki& zle, size_t n, Test zla)
{
    bool jest = false;
    for (size_t i = 0; i < n; ++i)
        if (zla(i)) {
            zle[i / 64] |= std::uint64_t{1} << (i % 64);
            jest = true;
        }
    return jest;
}

// One sample of a step as Wykonaj computes it; false for a failing or slow
// one. `Wykladnik`: a power with this constant exponent, for which Wykonaj
// multiplies.
template <bool Glowny, int N, int Wykladnik>
[[gnu::always_inline]] inline bool Probka(double a, double b, double& w)
{
    bool modul = false, zapiszCien = true;
    double posredni = 0, cien = 0;
    return Wykonaj(N, a, Wykladnik != 0 ? Wykladnik : b, Glowny, false, modul, posredni, w, cien, zapiszCien,
                   Odkladanie::Rzadkie) == Skutek::Wartosc;
}

// A vector loop only tells whether some sample fails, which mostly none
// does; the marks then come from a second pass. A loop of library calls
// marks the rare failure as it goes. `Test`: false for a step of a chain
// that a later step tests (see Przenosi).
template <bool Glowny, int N, int Wykladnik = 0, bool Test = true>
bool KolumnaDzialania(const double* __restrict a, const double* __restrict b, double* __restrict wynik, Znaczniki& zle,
                      size_t n)
{
    if constexpr (!Test) {
        for (size_t i = 0; i < n; ++i)
            Probka<Glowny, N, Wykladnik>(a[i], b[i], wynik[i]);
        return false;
    } else if constexpr (Wektorowa(N, Wykladnik)) {
        std::conditional_t<Porownanie(N), double, std::uint64_t> zla = 0;
        for (size_t i = 0; i < n; ++i) {
            double w = 0;
            Zla(zla, Probka<Glowny, N, Wykladnik>(a[i], b[i], w));
            wynik[i] = w;
        }
        if (zla == 0) return false;
        return Oznacz(zle, n, [&](size_t i) {
            double w = 0;
            return !Probka<Glowny, N, Wykladnik>(a[i], b[i], w);
        });
    } else {
        return Oznacz(zle, n, [&](size_t i) {
            double w = 0;
            const bool dobrze = Probka<Glowny, N, Wykladnik>(a[i], b[i], w);
            wynik[i] = w;
            return !dobrze;
        });
    }
}

// A power with an exponent that is not a constant 2 or 3. Mostly no sample
// is a case in which Wykonaj does not call the library (the exponents 2 and
// 3, 0 to a power that is not positive): then the calls run alone in a loop
// of their own and the test of their values, as Wykonaj makes it, in a
// vector loop; otherwise the step runs as any other.
template <bool Glowny>
bool KolumnaPotegi(const double* __restrict a, const double* __restrict b, double* __restrict wynik, Znaczniki& zle,
                   size_t n)
{
    double inne = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = a[i], y = b[i];
        Zla(inne, !(y == 2 || y == 3 || (x == 0 && y <= 0)));
    }
    if (inne != 0) return KolumnaDzialania<Glowny, dzialanie::Potega>(a, b, wynik, zle, n);
    for (size_t i = 0; i < n; ++i)
        wynik[i] = std::pow(a[i], b[i]);
    std::uint64_t zla = 0;
    for (size_t i = 0; i < n; ++i)
        Zla(zla, std::isfinite(wynik[i]));
    return zla != 0 && Oznacz(zle, n, [&](size_t i) { return !std::isfinite(wynik[i]); });
}

// A quotient by a constant power of two whose reciprocal is a normal number:
// the product by the reciprocal is the same number, as both round the same
// exact value, at a fraction of the division's cost.
template <bool Glowny>
bool KolumnaIlorazuPrzezPotegeDwojki(const double* __restrict a, const double* __restrict b, double* __restrict wynik,
                                     Znaczniki& zle, size_t n)
{
    const double odwrotnosc = 1.0 / b[0];
    std::uint64_t zla = 0;
    for (size_t i = 0; i < n; ++i) {
        const double w = a[i] * odwrotnosc;
        wynik[i] = w;
        Zla(zla, IlorazWGranicach(w, Glowny));
    }
    return zla != 0 && Oznacz(zle, n, [&](size_t i) { return !IlorazWGranicach(wynik[i], Glowny); });
}

bool OdwrotnoscDokladna(double v)
{
    int wykladnik = 0;
    return std::isnormal(v) && std::fabs(std::frexp(v, &wykladnik)) == 0.5 && std::isnormal(1.0 / v);
}

template <bool Glowny, size_t... N>
constexpr std::array<Kolumna, sizeof...(N)> Kolumny(std::index_sequence<N...>)
{
    return {&KolumnaDzialania<Glowny, static_cast<int>(N)>...};
}
template <bool Glowny>
constexpr auto kKolumny = Kolumny<Glowny>(std::make_index_sequence<dzialanie::Rownowaznosc + 1>());

// The column of a step of operation n; `prawy` is its right operand when
// that is a constant, otherwise 0; `test`: see KolumnaDzialania.
template <bool Glowny>
Kolumna KolumnaKroku(int n, double prawy, bool test)
{
    if (!test) {
        if (n == dzialanie::Suma) return &KolumnaDzialania<Glowny, dzialanie::Suma, 0, false>;
        if (n == dzialanie::Iloczyn) return &KolumnaDzialania<Glowny, dzialanie::Iloczyn, 0, false>;
        if (prawy == 2) return &KolumnaDzialania<Glowny, dzialanie::Potega, 2, false>;
        return &KolumnaDzialania<Glowny, dzialanie::Potega, 3, false>;
    }
    if (n == dzialanie::Potega && prawy == 2) return &KolumnaDzialania<Glowny, dzialanie::Potega, 2>;
    if (n == dzialanie::Potega && prawy == 3) return &KolumnaDzialania<Glowny, dzialanie::Potega, 3>;
    if (n == dzialanie::Potega) return &KolumnaPotegi<Glowny>;
    if (n == dzialanie::Iloraz && OdwrotnoscDokladna(prawy)) return &KolumnaIlorazuPrzezPotegeDwojki<Glowny>;
    return kKolumny<Glowny>[static_cast<size_t>(n)];
}

// Room for `ile` elements: in the object itself while they fit, so that a
// short formula's run allocates nothing, otherwise on the heap.
template <typename T, size_t N>
class Miejsce {
public:
    T* Daj(size_t ile)
    {
        if (ile <= N) return wlasne_.data();
        sterta_.resize(ile);
        return sterta_.data();
    }

private:
    std::array<T, N> wlasne_;
    std::vector<T> sterta_;
};

// What a run keeps of a step.
struct KrokSerii {
    Kolumna kolumna;
    int dzialanie;
    const double* argument;  // its left operand in the block
    bool test;               // see KolumnaDzialania
};

template <bool Glowny>
class Seria {
public:
    // `n`: the samples of the run.
    Seria(const ProgramWzoru& p, const SkompilowanyWzor& skompilowany, int zapis, size_t n)
        : p_(p),
          skompilowany_(skompilowany),
          zapis_(zapis),
          s_(Glowny ? SilnikGlowny() : SilnikN(NrWzoru)),
          ileKrokow_(LiczbaKrokow(p)),
          kroki_(krokiMiejsce_.Daj(ileKrokow_)),
          stale_(kolumnyMiejsce_.Daj((p.slotyStale.size() + 1 + ileKrokow_) * kBlok)),
          kolumnaY_(stale_ + p.slotyStale.size() * kBlok),
          wyniki_(kolumnaY_ + kBlok)
    {
        // The constants and y hold for the whole run: one column each.
        const size_t dlugosc = std::min(kBlok, n);
        for (size_t i = 0; i < p.slotyStale.size(); ++i)
            std::fill_n(stale_ + i * kBlok, dlugosc, s_.wartosci[p.slotyStale[i]]);
        if (Glowny && !p.slotyY.empty()) std::fill_n(kolumnaY_, dlugosc, static_cast<double>(WartoscY));
        // The exponent of a power is constant when its slot is one of the
        // constants, which no step overwrites. A step whose result a later
        // step reads on a side where it fails on a non-finite value need not
        // test it when it carries such values on (see Przenosi).
        const auto stala = [&](std::uint8_t k) {
            return std::find(p.slotyStale.begin(), p.slotyStale.end(), k) != p.slotyStale.end();
        };
        const auto prawy = [&](const KrokProgramu& k) { return stala(k.prawy) ? s_.wartosci[k.prawy] : 0.0; };
        const auto wykladnik = [&](const KrokProgramu& k) {
            const double v = prawy(k);
            return Dzialanie(k) == dzialanie::Potega && (v == 2 || v == 3) ? static_cast<int>(v) : 0;
        };
        for (size_t j = 0; j < ileKrokow_; ++j) {
            const KrokProgramu& k = p.kroki[j];
            kroki_[j] = {nullptr, Dzialanie(k), nullptr, true};
            // The step whose result a slot holds at step j: the last one before it that filled it.
            const auto krok = [&](std::uint8_t slot) {
                for (size_t i = j; i-- > 0;)
                    if (p.kroki[i].cel == slot) return static_cast<int>(i);
                return -1;
            };
            for (const bool lewy : {true, false}) {
                const int zrodlo = krok(lewy ? k.lewy : k.prawy);
                if (zrodlo >= 0 && ZawodziNaNieskonczonym(kroki_[j].dzialanie, wykladnik(k), lewy))
                    kroki_[static_cast<size_t>(zrodlo)].test = false;
            }
        }
        for (size_t j = 0; j < ileKrokow_; ++j) {
            const KrokProgramu& k = p.kroki[j];
            KrokSerii& s = kroki_[j];
            s.test = s.test || !Przenosi(s.dzialanie, wykladnik(k));
            s.kolumna = KolumnaKroku<Glowny>(s.dzialanie, prawy(k), s.test);
        }
    }

    void Blok(const Probki& pr, size_t od, size_t m)
    {
        const double* x = pr.x.data() + od;
        const bool zle = Licz(x, m);
        const double* wartosc = Wartosc();
        const double* posredni = Posredni();
        double* wyWartosc = pr.wartosc.data() + od;
        double* wyPosredni = pr.posredni.data() + od;
        bool* wyOkreslona = pr.okreslona.data() + od;
        // Until a sample is run again, the table and the results still stand
        // as the call before this block left them.
        size_t zapisany = 0;  // samples up to here are in the table
        for (size_t i = 0; i < m;) {
            const size_t j = zle ? NastepnyZly(m) : m;
            std::copy(wartosc + i, wartosc + j, wyWartosc + i);
            std::copy(posredni + i, posredni + j, wyPosredni + i);
            std::fill(wyOkreslona + i, wyOkreslona + j, true);
            if (j == m) break;
            if (j > zapisany) Publikuj(x, j - 1);
            ObliczProgramem(skompilowany_, zapis_, Glowny, true, x[j]);
            wyWartosc[j] = Glowny ? Wynik : WynikN;
            wyPosredni[j] = WynikPosredni;
            wyOkreslona[j] = !(Glowny ? WynikTekst : WynikTekstN).Nieokreslony();
            zapisany = j + 1;
            i = j + 1;
        }
        if (m > zapisany) Publikuj(x, m - 1);
    }

private:
    double* Wynikowa(size_t j) { return wyniki_ + j * kBlok; }
    const double* Wartosc() const { return ileKrokow_ > 0 ? wyniki_ + (ileKrokow_ - 1) * kBlok : zrodla_[p_.start]; }
    // The signed reading of a run that completes: the argument of the last
    // absolute value when the last step keeps it, otherwise the value.
    const double* Posredni() const
    {
        const int n = p_.ostatnie;
        if (p_.ostatniModul >= 0 && (n == dzialanie::Abs || n == dzialanie::Iloraz || n == dzialanie::Iloczyn))
            return kroki_[static_cast<size_t>(p_.ostatniModul)].argument;
        return Wartosc();
    }

    // The first marked sample, or m when none is left; clears its mark. The
    // walk takes the marks in order, so none is left before it.
    size_t NastepnyZly(size_t m)
    {
        for (size_t w = 0; w < zle_.size(); ++w)
            if (zle_[w] != 0) {
                const auto b = static_cast<size_t>(std::countr_zero(zle_[w]));
                zle_[w] &= zle_[w] - 1;
                return w * 64 + b;
            }
        return m;
    }

    // The steps over the block; true when some sample is marked.
    bool Licz(const double* x, size_t m)
    {
        for (size_t i = 0; i < p_.slotyStale.size(); ++i)
            zrodla_[p_.slotyStale[i]] = stale_ + i * kBlok;
        for (const auto k : p_.slotyX)
            zrodla_[k] = x;
        if (Glowny)
            for (const auto k : p_.slotyY)
                zrodla_[k] = kolumnaY_;
        bool zle = false;
        for (size_t j = 0; j < ileKrokow_; ++j) {
            const KrokProgramu& k = p_.kroki[j];
            KrokSerii& s = kroki_[j];
            s.argument = zrodla_[k.lewy];
            zle |= s.kolumna(s.argument, zrodla_[k.prawy], Wynikowa(j), zle_, m);
            zrodla_[k.cel] = Wynikowa(j);
        }
        return zle;
    }

    // The table and the results as the call at sample i of the block leaves
    // them: the slots in the order the call fills them.
    void Publikuj(const double* x, size_t i)
    {
        for (const auto k : p_.slotyX)
            s_.wartosci[k] = s_.cien[k] = x[i];
        if (Glowny)
            for (const auto k : p_.slotyY)
                s_.wartosci[k] = s_.cien[k] = kolumnaY_[i];
        for (size_t j = 0; j < ileKrokow_; ++j) {
            const std::uint8_t cel = p_.kroki[j].cel;
            const int n = kroki_[j].dzialanie;
            const double w = Wynikowa(j)[i];
            s_.wartosci[cel] = w;
            if (n == dzialanie::Abs)
                s_.cien[cel] = kroki_[j].argument[i];
            else if (!(p_.pierwszyModul >= 0 && static_cast<int>(j) > p_.pierwszyModul &&
                       (n == dzialanie::Iloraz || n == dzialanie::Iloczyn)))
                s_.cien[cel] = w;
        }
        if (p_.flagi) {
            WynikRelacja = p_.relacja;
            WynikRownosc = p_.rownosc;
            WynikSpojnik = p_.spojnik;
        }
        LicznikKomorek = p_.kroki.back().cel;
        WynikPosredni = Posredni()[i];
        OpublikujWartosc(Glowny, Wartosc()[i], p_.pierwszyModul >= 0, p_.ostatnie);
    }

    // A short formula's steps and columns fit in the object.
    static constexpr size_t kKrokowWMiejscu = 16, kKolumnWMiejscu = 24;

    const ProgramWzoru& p_;
    const SkompilowanyWzor& skompilowany_;
    const int zapis_;
    const Silnik s_;
    const size_t ileKrokow_;
    Miejsce<KrokSerii, kKrokowWMiejscu> krokiMiejsce_;
    Miejsce<double, kKolumnWMiejscu * kBlok> kolumnyMiejsce_;
    KrokSerii* const kroki_;
    // The columns: the constants, y, the results of the steps.
    double* const stale_;
    double* const kolumnaY_;
    double* const wyniki_;
    // Where the value of each slot that a step reads stands in the block.
    std::array<const double*, kOstatniaKomorka + 1> zrodla_;
    Znaczniki zle_{};
};

template <bool Glowny>
size_t ObliczSerieW(const SkompilowanyWzor& skompilowany, int zapis, const Probki& pr)
{
    const ProgramWzoru& p = ProgramWywolania(skompilowany, zapis, Glowny);
    if (!p.seria || TrybLagodny(Glowny)) return 0;
    const size_t n = pr.x.size();
    Seria<Glowny> seria(p, skompilowany, zapis, n);
    for (size_t od = 0; od < n; od += kBlok)
        seria.Blok(pr, od, std::min(kBlok, n - od));
    return n;
}

}  // namespace

size_t ObliczSerie(const SkompilowanyWzor& skompilowany, int zapis, bool glowny, const Probki& probki)
{
    return glowny ? ObliczSerieW<true>(skompilowany, zapis, probki) : ObliczSerieW<false>(skompilowany, zapis, probki);
}

}  // namespace narvoA::obliczanie
