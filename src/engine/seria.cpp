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

// A mark per sample, a double so that a step's loop works in one width.
using Znaczniki = double;
using Kolumna = void (*)(const double*, const double*, double*, Znaczniki*, size_t);

// The operations whose step over a block the compiler makes a vector loop;
// the others call the library for every sample.
constexpr bool Wektorowa(int n, int wykladnik)
{
    return (n == dzialanie::Potega && wykladnik != 0) || n == dzialanie::Iloraz || n == dzialanie::Iloczyn ||
           n == dzialanie::Suma || (n >= dzialanie::WiekszeRowne && n <= dzialanie::Rozne) || n == dzialanie::Abs ||
           n == dzialanie::Sqr;
}

// One step over a block: the operation as Wykonaj computes it, every
// failing or slow case marked for the ordinary call. `Wykladnik`: a power
// with this constant exponent, for which Wykonaj multiplies.
template <bool Glowny, int N, int Wykladnik = 0>
void KolumnaDzialania(const double* a, const double* b, double* wynik, Znaczniki* zle, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        bool modul = false, zapiszCien = true;
        double posredni = 0, w = 0, cien = 0;
        const double y = Wykladnik != 0 ? Wykladnik : b[i];
        // A vector loop needs the mark read and written whatever the step
        // gives; a loop of library calls writes only the rare failure.
        const Znaczniki z = Wektorowa(N, Wykladnik) ? zle[i] : 0;
        const bool dobrze = Wykonaj(N, a[i], y, Glowny, false, modul, posredni, w, cien, zapiszCien,
                                    Odkladanie::Rzadkie) == Skutek::Wartosc;
        wynik[i] = w;
        if (Wektorowa(N, Wykladnik))
            zle[i] = z + (dobrze ? 0 : 1);
        else if (!dobrze)
            zle[i] = 1;
    }
}

// A power with an exponent that is not a constant 2 or 3. Mostly no sample
// is a case in which Wykonaj does not call the library (the exponents 2 and
// 3, 0 to a power that is not positive): then the calls run alone in a loop
// of their own and the test of their values, as Wykonaj makes it, in a
// vector loop; otherwise the step runs as any other.
template <bool Glowny>
void KolumnaPotegi(const double* a, const double* b, double* wynik, Znaczniki* zle, size_t n)
{
    // Two vector loops: the mark of each sample, then their bits together.
    std::array<Znaczniki, kBlok> inny;
    for (size_t i = 0; i < n; ++i) {
        const double x = a[i], y = b[i];
        const bool mnozenie = y == 2 || y == 3;
        const double zero = x == 0 && y <= 0 ? 1.0 : 0.0;
        inny[i] = mnozenie ? 1.0 : zero;
    }
    std::uint64_t inne = 0;
    for (size_t i = 0; i < n; ++i)
        inne |= std::bit_cast<std::uint64_t>(inny[i]);
    if (inne != 0) return KolumnaDzialania<Glowny, dzialanie::Potega>(a, b, wynik, zle, n);
    for (size_t i = 0; i < n; ++i)
        wynik[i] = std::pow(a[i], b[i]);
    for (size_t i = 0; i < n; ++i) {
        const Znaczniki z = zle[i];
        zle[i] = z + (std::isfinite(wynik[i]) ? 0 : 1);
    }
}

// A quotient by a constant power of two whose reciprocal is a normal number:
// the product by the reciprocal is the same number, as both round the same
// exact value, at a fraction of the division's cost.
template <bool Glowny>
void KolumnaIlorazuPrzezPotegeDwojki(const double* a, const double* b, double* wynik, Znaczniki* zle, size_t n)
{
    const double odwrotnosc = 1.0 / b[0];
    for (size_t i = 0; i < n; ++i) {
        const double w = a[i] * odwrotnosc;
        const Znaczniki z = zle[i];
        wynik[i] = w;
        zle[i] = z + (IlorazWGranicach(w, Glowny) ? 0 : 1);
    }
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
// that is a constant, otherwise 0.
template <bool Glowny>
Kolumna KolumnaKroku(int n, double prawy)
{
    if (n == dzialanie::Potega && prawy == 2) return &KolumnaDzialania<Glowny, dzialanie::Potega, 2>;
    if (n == dzialanie::Potega && prawy == 3) return &KolumnaDzialania<Glowny, dzialanie::Potega, 3>;
    if (n == dzialanie::Potega) return &KolumnaPotegi<Glowny>;
    if (n == dzialanie::Iloraz && OdwrotnoscDokladna(prawy)) return &KolumnaIlorazuPrzezPotegeDwojki<Glowny>;
    return kKolumny<Glowny>[static_cast<size_t>(n)];
}

template <bool Glowny>
class Seria {
public:
    Seria(const ProgramWzoru& p, const SkompilowanyWzor& skompilowany, int zapis)
        : p_(p),
          skompilowany_(skompilowany),
          zapis_(zapis),
          s_(Glowny ? SilnikGlowny() : SilnikN(NrWzoru)),
          kroki_(LiczbaKrokow(p))
    {
        // The constants and y hold for the whole run: one column each.
        stale_.resize((p.slotyStale.size() + 1) * kBlok);
        for (size_t i = 0; i < p.slotyStale.size(); ++i)
            std::fill_n(stale_.data() + i * kBlok, kBlok, s_.wartosci[p.slotyStale[i]]);
        std::fill_n(KolumnaY(), kBlok, static_cast<double>(WartoscY));
        wyniki_.resize(std::max<size_t>(kroki_, 1) * kBlok);
        argumenty_.resize(kroki_);
        // The exponent of a power is constant when its slot is one of the
        // constants, which no step overwrites.
        std::array<bool, kOstatniaKomorka + 1> stala{};
        for (const auto k : p.slotyStale)
            stala[k] = true;
        kolumny_.resize(kroki_);
        for (size_t j = 0; j < kroki_; ++j) {
            const KrokProgramu& k = p.kroki[j];
            kolumny_[j] = KolumnaKroku<Glowny>(Dzialanie(k), stala[k.prawy] ? s_.wartosci[k.prawy] : 0.0);
        }
    }

    void Blok(const Probki& pr, size_t od, size_t m)
    {
        const double* x = pr.x.data() + od;
        Licz(x, m);
        const double* wartosc = Wartosc();
        const double* posredni = Posredni();
        double* wyWartosc = pr.wartosc.data() + od;
        double* wyPosredni = pr.posredni.data() + od;
        bool* wyOkreslona = pr.okreslona.data() + od;
        // Until a sample is run again, the table and the results still stand
        // as the call before this block left them.
        size_t zapisany = 0;  // samples up to here are in the table
        // Mostly no sample of a block is marked, which one vector loop tells.
        std::uint64_t znaczniki = 0;
        for (size_t i = 0; i < m; ++i)
            znaczniki |= std::bit_cast<std::uint64_t>(zle_[i]);
        for (size_t i = 0; i < m;) {
            size_t j = znaczniki == 0 ? m : i;
            while (j < m && zle_[j] == 0)
                ++j;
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
    double* KolumnaY() { return stale_.data() + p_.slotyStale.size() * kBlok; }
    double* Wynikowa(size_t j) { return wyniki_.data() + j * kBlok; }
    const double* Wartosc() const { return kroki_ > 0 ? wyniki_.data() + (kroki_ - 1) * kBlok : zrodla_[p_.start]; }
    // The signed reading of a run that completes: the argument of the last
    // absolute value when the last step keeps it, otherwise the value.
    const double* Posredni() const
    {
        const int n = p_.ostatnie;
        if (p_.ostatniModul >= 0 && (n == dzialanie::Abs || n == dzialanie::Iloraz || n == dzialanie::Iloczyn))
            return argumenty_[static_cast<size_t>(p_.ostatniModul)];
        return Wartosc();
    }

    void Licz(const double* x, size_t m)
    {
        for (size_t i = 0; i < p_.slotyStale.size(); ++i)
            zrodla_[p_.slotyStale[i]] = stale_.data() + i * kBlok;
        for (const auto k : p_.slotyX)
            zrodla_[k] = x;
        if (Glowny)
            for (const auto k : p_.slotyY)
                zrodla_[k] = KolumnaY();
        std::fill_n(zle_.data(), m, Znaczniki{0});
        for (size_t j = 0; j < kroki_; ++j) {
            const KrokProgramu& k = p_.kroki[j];
            argumenty_[j] = zrodla_[k.lewy];
            kolumny_[j](zrodla_[k.lewy], zrodla_[k.prawy], Wynikowa(j), zle_.data(), m);
            zrodla_[k.cel] = Wynikowa(j);
        }
    }

    // The table and the results as the call at sample i of the block leaves
    // them: the slots in the order the call fills them.
    void Publikuj(const double* x, size_t i)
    {
        for (const auto k : p_.slotyX)
            s_.wartosci[k] = s_.cien[k] = x[i];
        if (Glowny)
            for (const auto k : p_.slotyY)
                s_.wartosci[k] = s_.cien[k] = KolumnaY()[i];
        for (size_t j = 0; j < kroki_; ++j) {
            const KrokProgramu& k = p_.kroki[j];
            const int n = Dzialanie(k);
            const double w = Wynikowa(j)[i];
            s_.wartosci[k.cel] = w;
            if (n == dzialanie::Abs)
                s_.cien[k.cel] = argumenty_[j][i];
            else if (!(p_.pierwszyModul >= 0 && static_cast<int>(j) > p_.pierwszyModul &&
                       (n == dzialanie::Iloraz || n == dzialanie::Iloczyn)))
                s_.cien[k.cel] = w;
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

    const ProgramWzoru& p_;
    const SkompilowanyWzor& skompilowany_;
    const int zapis_;
    const Silnik s_;
    const size_t kroki_;
    std::array<const double*, kOstatniaKomorka + 1> zrodla_{};
    std::array<Znaczniki, kBlok> zle_{};
    std::vector<double> stale_, wyniki_;
    std::vector<const double*> argumenty_;
    std::vector<Kolumna> kolumny_;
};

template <bool Glowny>
size_t ObliczSerieW(const SkompilowanyWzor& skompilowany, int zapis, const Probki& pr)
{
    const ProgramWzoru& p = ProgramWywolania(skompilowany, zapis, Glowny);
    if (!p.seria || TrybLagodny(Glowny)) return 0;
    Seria<Glowny> seria(p, skompilowany, zapis);
    const size_t n = pr.x.size();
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
