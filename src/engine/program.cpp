#include "engine/program.h"

#include <array>
#include <cstring>

#include "engine/dzialania.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"

namespace narvoA::obliczanie {

namespace {

// Compiled formulas are short: comparing them in words beats a library call.
bool TenSamTekst(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    const char* pa = a.data();
    const char* pb = b.data();
    size_t n = a.size();
    for (; n >= 8; n -= 8, pa += 8, pb += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, pa, 8);
        std::memcpy(&y, pb, 8);
        if (x != y)
            return false;
    }
    for (; n > 0; --n)
        if (*pa++ != *pb++)
            return false;
    return true;
}

}  // namespace

ProgramWzoru Dekoduj(const std::string& wzor, int start, bool glowny)
{
    ProgramWzoru p;
    p.zrodlo = wzor;
    p.start = start;
    p.glowny = glowny;
    const std::string_view tagX = glowny ? znacznik::X : znacznik::XN;
    for (size_t i = 0; i < wzor.size(); i += DlugoscSegmentu(wzor, i)) {
        if (!JestTokenem(wzor, i))
            continue;
        const std::string_view tag = std::string_view(wzor).substr(i, 2);
        const auto komorka = static_cast<std::uint8_t>(wzor[i + 2]);
        if (tag == tagX)
            p.slotyX.push_back(komorka);
        else if (tag == znacznik::Y)
            p.slotyY.push_back(komorka);
    }
    // The steps of a reduction depend on the shape of the string alone, never
    // on the values: reduce the string once without values and keep the steps.
    std::string t = wzor;
    int licznik = start;
    Krok k;
    // An operator token of an unknown number is found again and again
    // without progress until the step limit.
    bool nieznane = false;
    for (int kroki = 0; ZnajdzKrok(t, k);) {
        if (Argumenty(k.dzialanie) == 0) {
            p.limit = true;
            nieznane = true;
            break;
        }
        const bool pelne = licznik >= 0 && licznik < kOstatniaKomorka;
        const auto rodzaj = static_cast<KrokProgramu::Rodzaj>((k.pelny ? 0 : 1) + (pelne ? 0 : 2));
        // Slot `licznik` is the previous step's result only when a step came
        // before; the first step's operands are all in the table.
        const bool poKroku = !p.kroki.empty();
        p.kroki.push_back({static_cast<std::uint8_t>(k.dzialanie), static_cast<std::uint8_t>(k.lewy),
                           static_cast<std::uint8_t>(k.prawy), static_cast<std::uint8_t>(pelne ? licznik + 1 : 0),
                           rodzaj, poKroku && k.pelny && static_cast<int>(k.lewy) == licznik,
                           poKroku && k.pelny && static_cast<int>(k.prawy) == licznik});
        if (!pelne)
            break;
        ++licznik;
        Przebuduj(t, k, licznik, glowny);
        if (++kroki >= kNajwiecejKrokow) {
            p.limit = true;
            break;
        }
    }
    if (nieznane) {
        p.ostatnie = k.dzialanie;
        p.flagi = true;
    } else if (!p.kroki.empty()) {
        p.flagi = true;
        const KrokProgramu& o = p.kroki.back();
        p.ostatnie = o.dzialanie;
        const bool pelny = o.rodzaj == KrokProgramu::Pelny;
        p.relacja = pelny && o.dzialanie >= dzialanie::WiekszeRowne && o.dzialanie <= dzialanie::Rozne;
        p.rownosc = pelny && o.dzialanie == dzialanie::Rowne;
        p.spojnik = pelny && o.dzialanie >= dzialanie::I && o.dzialanie <= dzialanie::Rownowaznosc;
    }
    return p;
}

const ProgramWzoru& Program(const std::string& wzor, int start, bool glowny)
{
    // The twin engine switches between the compiled formulas its callers
    // keep (one per piece of a piecewise formula), so it keeps a few.
    static ProgramWzoru ostatniGlowny;
    static std::array<ProgramWzoru, 8> ostatnieN = [] {
        std::array<ProgramWzoru, 8> a;
        for (auto& p : a)
            p.glowny = false;
        return a;
    }();
    static size_t nastepnyN = 0;
    if (glowny) {
        if (ostatniGlowny.start != start || !TenSamTekst(ostatniGlowny.zrodlo, wzor)) [[unlikely]]
            ostatniGlowny = Dekoduj(wzor, start, true);
        return ostatniGlowny;
    }
    for (const auto& p : ostatnieN)
        if (p.start == start && TenSamTekst(p.zrodlo, wzor))
            return p;
    auto& p = ostatnieN[nastepnyN];
    nastepnyN = (nastepnyN + 1) % ostatnieN.size();
    p = Dekoduj(wzor, start, false);
    return p;
}

namespace {

// Ends a run undefined at step k, as the reduction does.
template <bool Glowny>
[[gnu::noinline]] bool Nieokreslony(const ProgramWzoru& p, const KrokProgramu* k, double posredni, bool tylkoTekst)
{
    UstawFlagi(k->dzialanie, k->rodzaj == KrokProgramu::Pelny || k->rodzaj == KrokProgramu::Przepelnienie);
    WynikPosredni = posredni;
    LicznikKomorek = p.start + static_cast<int>(k - p.kroki.data());
    OpublikujNieokreslone(Glowny, tylkoTekst);
    return false;
}

// The run with the error mode and the engine fixed, so that the compiler
// drops their tests from every step. Most operands are the result of the
// step just before; they are taken from a register, not read back.
template <bool Glowny, bool Lagodny>
[[gnu::always_inline]] inline bool UruchomW(const ProgramWzoru& p, const Silnik& s)
{
    double* const w = s.wartosci;
    double* const c = s.cien;
    bool modul = false;
    double posredni = WynikPosredni;
    double poprzedni = 0;
    const KrokProgramu* k = p.kroki.data();
    const KrokProgramu* const koniec = k + p.kroki.size();
    for (; k != koniec; ++k) {
        double wynik = 0, cien = 0;
        bool zapiszCien = true;
        if (k->rodzaj == KrokProgramu::Pelny) [[likely]] {
            const double x = k->lewyPoprzedni ? poprzedni : w[k->lewy];
            const double y = k->prawyPoprzedni ? poprzedni : w[k->prawy];
            const Skutek skutek =
                Wykonaj(k->dzialanie, x, y, Glowny, Lagodny, modul, posredni, wynik, cien, zapiszCien);
            if (skutek != Skutek::Wartosc) [[unlikely]]
                return Nieokreslony<Glowny>(p, k, posredni, skutek == Skutek::NieokresloneRozmiar);
        } else {
            if (k->rodzaj == KrokProgramu::Przepelnienie) {
                const Skutek skutek = Wykonaj(k->dzialanie, w[k->lewy], w[k->prawy], Glowny, Lagodny, modul,
                                              posredni, wynik, cien, zapiszCien);
                return Nieokreslony<Glowny>(p, k, posredni, skutek == Skutek::NieokresloneRozmiar);
            }
            if (!Lagodny || k->rodzaj == KrokProgramu::BrakPrzepelnienie)
                return Nieokreslony<Glowny>(p, k, posredni, false);
        }
        w[k->cel] = wynik;
        poprzedni = wynik;
        if (zapiszCien)
            c[k->cel] = cien;
    }
    if (p.flagi) {
        WynikRelacja = p.relacja;
        WynikRownosc = p.rownosc;
        WynikSpojnik = p.spojnik;
    }
    LicznikKomorek = p.start + static_cast<int>(p.kroki.size());
    WynikPosredni = posredni;
    OpublikujWartosc(Glowny, w[LicznikKomorek], modul, p.ostatnie);
    return p.limit;
}

}  // namespace

namespace {

template <bool Glowny>
[[gnu::always_inline]] inline bool UruchomSilnik(const ProgramWzoru& p, const Silnik& s)
{
    return TrybLagodny(Glowny) ? UruchomW<Glowny, true>(p, s) : UruchomW<Glowny, false>(p, s);
}

}  // namespace

bool Uruchom(const ProgramWzoru& p, const Silnik& s)
{
    if (LicznikKomorek != p.start || p.start < 0 || p.start > kOstatniaKomorka)
        throw BladWykonania("LicznikKomorek is not where the program starts");
    return s.glowny ? UruchomSilnik<true>(p, s) : UruchomSilnik<false>(p, s);
}

bool ObliczProgramem(const SkompilowanyWzor& skompilowany, int zapis, bool glowny, bool zX, double x)
{
    if (zapis < 0 || zapis > kOstatniaKomorka)
        throw BladWykonania("saved slot count outside the slot table");
    const Silnik s = glowny ? SilnikGlowny() : SilnikN(NrWzoru);
    // The program last run by this engine is still the stored string's while
    // the version agrees; a program decoded anew starts with version 0.
    static const ProgramWzoru* ostatni[2] = {nullptr, nullptr};
    const ProgramWzoru*& biezacy = ostatni[glowny ? 1 : 0];
    if (!biezacy || biezacy->wersja != skompilowany.Wersja() || biezacy->start != zapis) [[unlikely]] {
        biezacy = &Program(skompilowany.str(), zapis, glowny);
        biezacy->wersja = skompilowany.Wersja();
    }
    const ProgramWzoru& p = *biezacy;
    LicznikKomorek = zapis;
    if (zX)
        for (const auto k : p.slotyX)
            s.wartosci[k] = s.cien[k] = x;
    if (glowny) {
        const auto y = static_cast<double>(WartoscY);
        for (const auto k : p.slotyY)
            s.wartosci[k] = s.cien[k] = y;
        return UruchomSilnik<true>(p, s);
    }
    return UruchomSilnik<false>(p, s);
}

}  // namespace narvoA::obliczanie
