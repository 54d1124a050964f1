#include "engine/program.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/dzialania.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"

namespace narvoA::obliczanie {

namespace {

// Compiled formulas are short: comparing them in words beats a library call.
bool TenSamTekst(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    const char* pa = a.data();
    const char* pb = b.data();
    size_t n = a.size();
    for (; n >= 8; n -= 8, pa += 8, pb += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, pa, 8);
        std::memcpy(&y, pb, 8);
        if (x != y) return false;
    }
    for (; n > 0; --n)
        if (*pa++ != *pb++) return false;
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
        if (!JestTokenem(wzor, i)) continue;
        const std::string_view tag = std::string_view(wzor).substr(i, 2);
        const auto komorka = static_cast<std::uint8_t>(wzor[i + 2]);
        if (tag == tagX)
            p.slotyX.push_back(komorka);
        else if (tag == znacznik::Y)
            p.slotyY.push_back(komorka);
    }
    // The slots that hold x when the run starts: the y slots are filled after
    // the x slots, and only by the main engine.
    std::array<bool, kOstatniaKomorka + 1> jestX{};
    for (const auto k : p.slotyX)
        jestX[k] = true;
    if (glowny)
        for (const auto k : p.slotyY)
            jestX[k] = false;
    for (const auto k : p.slotyX)
        if (jestX[k] && p.pierwszyX < 0) p.pierwszyX = k;
    // The steps of a reduction depend on the shape of the string alone, never
    // on the values: reduce the string once without values and keep the steps.
    std::string t = wzor;
    int licznik = start;
    Krok k;
    // An operator token of an unknown number is found again and again
    // without progress until the step limit.
    bool nieznane = false;
    int wykonane = 0, ostatni = 0;
    bool pelnyOstatni = false;
    for (int kroki = 0; ZnajdzKrok(t, k);) {
        if (Argumenty(k.dzialanie) == 0) {
            p.limit = true;
            nieznane = true;
            break;
        }
        const bool pelne = licznik >= 0 && licznik < kOstatniaKomorka;
        const auto lewy = static_cast<std::uint8_t>(k.lewy), prawy = static_cast<std::uint8_t>(k.prawy);
        ostatni = k.dzialanie;
        ++wykonane;
        if (!pelne) {
            p.kroki.push_back({KrokProgramu::kPrzepelnienie, lewy, prawy,
                               static_cast<std::uint8_t>(k.pelny ? k.dzialanie : 0)});
            pelnyOstatni = false;
            break;
        }
        // Slot `licznik` is the previous step's result only when a step came
        // before; before the first step the register holds x, so that the
        // first step reads x without loading it back from its slot.
        const bool poKroku = !p.kroki.empty();
        const auto zRejestru = [&](unsigned komorka) {
            return poKroku ? static_cast<int>(komorka) == licznik : jestX[komorka];
        };
        const auto kod = k.pelny ? KodKroku(k.dzialanie, zRejestru(k.lewy), zRejestru(k.prawy)) : std::uint8_t{0};
        p.kroki.push_back({kod, lewy, prawy, static_cast<std::uint8_t>(licznik + 1)});
        pelnyOstatni = k.pelny;
        ++licznik;
        Przebuduj(t, k, licznik, glowny);
        if (++kroki >= kNajwiecejKrokow) {
            p.limit = true;
            break;
        }
    }
    // An unknown operation ends at the step limit too, with flags of its own.
    if (!p.limit && !p.kroki.empty() && p.kroki.back().kod != 0 && p.kroki.back().kod != KrokProgramu::kPrzepelnienie)
        p.kroki.back().kod += KrokProgramu::kOstatni;
    p.kroki.push_back({KrokProgramu::kKoniec, 0, 0, static_cast<std::uint8_t>(licznik)});
    if (nieznane) {
        p.ostatnie = k.dzialanie;
        p.flagi = true;
    } else if (wykonane > 0) {
        p.flagi = true;
        p.ostatnie = ostatni;
        p.relacja = pelnyOstatni && ostatni >= dzialanie::WiekszeRowne && ostatni <= dzialanie::Rozne;
        p.rownosc = pelnyOstatni && ostatni == dzialanie::Rowne;
        p.spojnik = pelnyOstatni && ostatni >= dzialanie::I && ostatni <= dzialanie::Rownowaznosc;
    }
    // A power calls the library unless its exponent is a constant (2 and 3
    // multiply), which no step and no x or y slot holds.
    const auto zmienna = [&](std::uint8_t komorka) {
        return komorka > start || std::find(p.slotyX.begin(), p.slotyX.end(), komorka) != p.slotyX.end() ||
               std::find(p.slotyY.begin(), p.slotyY.end(), komorka) != p.slotyY.end();
    };
    p.szybki = std::none_of(p.kroki.begin(), p.kroki.end(), [&](const KrokProgramu& k) {
        if (k.kod == 0 || k.kod >= KrokProgramu::kPrzepelnienie) return false;
        const int n = k.kod % KrokProgramu::kOstatni / 4;
        return WywolujeBiblioteke(n) || (n == dzialanie::Potega && zmienna(k.prawy));
    });
    // The usual call's slots, as pairs.
    const auto para = [](const std::vector<std::uint8_t>& sloty) {
        return std::array<std::uint8_t, 2>{sloty.front(), sloty.back()};
    };
    const bool zY = glowny && !p.slotyY.empty();
    if (p.szybki && !p.limit && p.kroki.size() > 1 && !p.slotyX.empty() && p.slotyX.size() <= 2 &&
        (!glowny || p.slotyY.size() <= 2)) {
        p.zwykle = zY ? 2 : 1;
        p.paraX = para(p.slotyX);
        if (zY) p.paraY = para(p.slotyY);
    }
    PlanujSerie(p);
    return p;
}

namespace {

// Each engine keeps the programs of its last few compiled strings: the twin
// engine switches between the formulas its callers keep (one per piece of a
// piecewise formula, one per expression of a domain sweep), the main engine
// between a plotted formula and the helper formulas of the passes over it.
struct ProgramySilnika {
    std::array<ProgramWzoru, 8> programy;
    size_t nastepny = 0;
};
ProgramySilnika programyGlownego, programyN;

// The program each row of the twin engine found last, by the version of the
// stored string and the slot count it was found for, so that callers that
// take turns between rows find theirs without comparing texts. A program
// decoded anew over an old one drops the rows that point at it.
struct ProgramWiersza {
    std::uint64_t wersja = 0;  // no stored string has version 0
    int start = -1;
    const ProgramWzoru* program = nullptr;
};
std::array<ProgramWiersza, kWierszCieniaGlowny + 1> programyWierszy;

}  // namespace

const ProgramWzoru& Program(const std::string& wzor, int start, bool glowny)
{
    ProgramySilnika& z = glowny ? programyGlownego : programyN;
    for (const auto& p : z.programy)
        if (p.start == start && TenSamTekst(p.zrodlo, wzor)) return p;
    auto& p = z.programy[z.nastepny];
    z.nastepny = (z.nastepny + 1) % z.programy.size();
    for (auto& w : programyWierszy)
        if (w.program == &p) w = {};
    p = Dekoduj(wzor, start, glowny);
    return p;
}

namespace {

// Ends a run undefined at a step of operation n, with `licznik` slots given
// out, as the reduction does.
template <bool Glowny>
[[gnu::noinline]] bool Nieokreslony(int n, bool pelny, int licznik, double posredni, bool tylkoTekst)
{
    UstawFlagi(n, pelny);
    WynikPosredni = posredni;
    LicznikKomorek = licznik;
    OpublikujNieokreslone(Glowny, tylkoTekst);
    return false;
}

// The state of a run that the steps carry: kept in registers while the
// steps are inlined into the run.
struct Bieg {
    double* w;
    double* c;
    double poprzedni;  // the value of the last slot given out
    // The signed reading, published at the end: kept apart from WynikPosredni
    // so that the steps' stores to the slot tables need not be ordered with it.
    double posredni;
    bool modul;
    Skutek skutek;
};

// One step whose operands stand before it, with its operation, its operand
// sources, the error mode and the engine fixed, so that the compiler drops
// every test that does not concern it. The quick run leaves the cases that
// call the library to the ordinary one.
template <bool Glowny, bool Lagodny, bool Szybki, int Kod>
[[gnu::always_inline]] inline bool Wykonany(Bieg& b, const KrokProgramu& k)
{
    constexpr int n = Kod / 4;
    const double x = (Kod & 1) ? b.poprzedni : b.w[k.lewy];
    const double y = (Kod & 2) ? b.poprzedni : b.w[k.prawy];
    double wynik = 0, cien = 0;
    bool zapiszCien = true;
    b.skutek = Wykonaj(n, x, y, Glowny, Lagodny, b.modul, b.posredni, wynik, cien, zapiszCien,
                       Szybki ? Odkladanie::Wywolania : Odkladanie::Nic);
    if (b.skutek != Skutek::Wartosc) [[unlikely]]
        return false;
    b.w[k.cel] = wynik;
    b.poprzedni = wynik;
    if (zapiszCien) b.c[k.cel] = cien;
    return true;
}

// The step that needs a slot beyond the table: it still computes (rnd
// draws, the signed reading moves), then the run ends with the table full.
template <bool Glowny, bool Lagodny>
[[gnu::noinline]] bool Przepelniony(const KrokProgramu& k, Bieg b)
{
    if (k.cel == 0) return Nieokreslony<Glowny>(0, false, kOstatniaKomorka, b.posredni, false);
    double wynik = 0, cien = 0;
    bool zapiszCien = true;
    const Skutek skutek = Wykonaj(k.cel, b.w[k.lewy], b.w[k.prawy], Glowny, Lagodny, b.modul, b.posredni, wynik, cien,
                                  zapiszCien);
    return Nieokreslony<Glowny>(k.cel, true, kOstatniaKomorka, b.posredni, skutek == Skutek::NieokresloneRozmiar);
}

// The run from step k on, with the state of the run so far in registers:
// the ordinary run, or the quick one (Szybki), which calls nothing but the
// ways out, so that it needs no saved registers.
template <bool Glowny, bool Lagodny, bool Szybki>
[[gnu::noinline]] bool Przebieg(const ProgramWzoru& p, const KrokProgramu* k, double* w, double* c, double poprzedni,
                                double posredni, bool modul);

// A step of operation n that did not complete: the ordinary run takes over
// a step that the quick run left to it; any other ends the run undefined.
template <bool Glowny, bool Lagodny, bool Szybki>
[[gnu::always_inline]] inline bool Przerwany(const ProgramWzoru& p, const KrokProgramu* k, const Bieg& b, int n)
{
    if (Szybki && b.skutek == Skutek::Wolno)
        return Przebieg<Glowny, Lagodny, false>(p, k, b.w, b.c, b.poprzedni, b.posredni, b.modul);
    return Nieokreslony<Glowny>(n, true, k->cel - 1, b.posredni, b.skutek == Skutek::NieokresloneRozmiar);
}

// What a run that ends with a completed step of operation N leaves.
template <bool Glowny, int N>
[[gnu::always_inline]] inline bool Zakonczony(const Bieg& b, int licznik)
{
    UstawFlagi(N, true);
    LicznikKomorek = licznik;
    WynikPosredni = b.posredni;
    OpublikujWartosc(Glowny, b.poprzedni, b.modul, N);
    return false;
}

// The main engine's tables are at fixed places: its runs keep no register
// for them.
template <bool Glowny>
Bieg Stan(double* w, double* c, double poprzedni, double posredni, bool modul)
{
    if (Glowny) {
        const Silnik s = SilnikGlowny();
        w = s.wartosci;
        c = s.cien;
    }
    return {w, c, poprzedni, posredni, modul, Skutek::Wartosc};
}

// Every step ends in a jump of its own to the next one, so that the
// predictor tells the kinds of step apart and no step jumps back to a
// common dispatch.
#define NARVO_SKOK(krok) __extension__({ goto* skoki[(krok)->kod]; })
// The step of code 4 n + j, and the same step as the last one (kOstatni
// added), which publishes.
// clang-format off
#define NARVO_KROK(n, j)                                                     \
    krok##n##_##j:                                                           \
    if (!Wykonany<Glowny, Lagodny, Szybki, 4 * n + j>(b, *k)) [[unlikely]]   \
        return Przerwany<Glowny, Lagodny, Szybki>(p, k, b, n);               \
    NARVO_SKOK(++k);                                                         \
    ostatni##n##_##j:                                                        \
    if (!Wykonany<Glowny, Lagodny, Szybki, 4 * n + j>(b, *k)) [[unlikely]]   \
        return Przerwany<Glowny, Lagodny, Szybki>(p, k, b, n);               \
    return Zakonczony<Glowny, n>(b, k->cel);
#define NARVO_DZIALANIE(n) NARVO_KROK(n, 0) NARVO_KROK(n, 1) NARVO_KROK(n, 2) NARVO_KROK(n, 3)
#define NARVO_DZIALANIA(M)                                                   \
    M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13)     \
    M(14) M(15) M(16) M(17) M(18) M(19) M(20) M(21) M(22) M(23) M(24) M(25)
// clang-format on
#define NARVO_SKOKI(n) &&krok##n##_0, &&krok##n##_1, &&krok##n##_2, &&krok##n##_3,
#define NARVO_SKOKI_OSTATNICH(n) &&ostatni##n##_0, &&ostatni##n##_1, &&ostatni##n##_2, &&ostatni##n##_3,
#define NARVO_KONIEC4 &&koniec, &&koniec, &&koniec, &&koniec,
#define NARVO_KONIEC16 NARVO_KONIEC4 NARVO_KONIEC4 NARVO_KONIEC4 NARVO_KONIEC4

template <bool Glowny, bool Lagodny, bool Szybki>
bool Przebieg(const ProgramWzoru& p, const KrokProgramu* k, double* w, double* c, double poprzedni, double posredni,
              bool modul)
{
    Bieg b = Stan<Glowny>(w, c, poprzedni, posredni, modul);
    // By code: every code up to 255 has a label, so that the jump needs no
    // range test; the codes that no step has end the run.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
    // clang-format off
    static const void* const skoki[] = {
        &&brak, &&koniec, &&koniec, &&koniec,                      // 0..3
        NARVO_DZIALANIA(NARVO_SKOKI)                               // 4..103
        NARVO_KONIEC4                                              // 104..107
        NARVO_DZIALANIA(NARVO_SKOKI_OSTATNICH)                     // 108..207
        &&przepelnienie,                                           // 208
        NARVO_KONIEC16 NARVO_KONIEC16 NARVO_KONIEC4 NARVO_KONIEC4  // 209..
        NARVO_KONIEC4 &&koniec, &&koniec, &&koniec};               // ..255
    // clang-format on
#pragma GCC diagnostic pop
    static_assert(std::size(skoki) == 256 && KrokProgramu::kOstatni == 104 && KrokProgramu::kKoniec == 209);
    NARVO_SKOK(k);
brak:
    if (!Lagodny) return Nieokreslony<Glowny>(0, false, k->cel - 1, b.posredni, false);
    b.w[k->cel] = b.c[k->cel] = b.poprzedni = 0;
    NARVO_SKOK(++k);
    NARVO_DZIALANIA(NARVO_DZIALANIE)
przepelnienie:
    if (Szybki) return Przebieg<Glowny, Lagodny, false>(p, k, b.w, b.c, b.poprzedni, b.posredni, b.modul);
    // By value, so that the run keeps its state in registers.
    return Przepelniony<Glowny, Lagodny>(*k, b);
koniec:
    if (p.flagi) {
        WynikRelacja = p.relacja;
        WynikRownosc = p.rownosc;
        WynikSpojnik = p.spojnik;
    }
    LicznikKomorek = k->cel;
    WynikPosredni = b.posredni;
    OpublikujWartosc(Glowny, b.poprzedni, b.modul, p.ostatnie);
    return p.limit;
}
#undef NARVO_KONIEC16
#undef NARVO_KONIEC4
#undef NARVO_SKOKI_OSTATNICH
#undef NARVO_SKOKI
#undef NARVO_DZIALANIA
#undef NARVO_DZIALANIE
#undef NARVO_KROK
#undef NARVO_SKOK

// The quick run from the first step.
template <bool Glowny, bool Lagodny>
bool Szybko(const ProgramWzoru& p, double* w, double* c, double poprzedni)
{
    return Przebieg<Glowny, Lagodny, true>(p, p.kroki.data(), w, c, poprzedni, WynikPosredni, false);
}

// A program with a step that calls the library starts in the ordinary run.
template <bool Glowny, bool Lagodny>
[[gnu::always_inline]] inline bool Start(const ProgramWzoru& p, const Silnik& s, double poprzedni)
{
    if (p.szybki) return Szybko<Glowny, Lagodny>(p, s.wartosci, s.cien, poprzedni);
    return Przebieg<Glowny, Lagodny, false>(p, p.kroki.data(), s.wartosci, s.cien, poprzedni, WynikPosredni, false);
}

// A run from the first step with the slots filled; x0 is the value of the
// x slots. `poprzedni` starts as the value of a program without steps, or as
// x for the first step, so that it always holds the value of the last slot
// given out.
template <bool Glowny>
[[gnu::always_inline]] inline bool UruchomSilnik(const ProgramWzoru& p, const Silnik& s, double x0)
{
    const double poprzedni = p.kroki.front().kod != KrokProgramu::kKoniec ? x0 : s.wartosci[p.start];
    return TrybLagodny(Glowny) ? Start<Glowny, true>(p, s, poprzedni) : Start<Glowny, false>(p, s, poprzedni);
}

// The value the x slots hold when they are not filled by the call.
double XWTabeli(const ProgramWzoru& p, const Silnik& s)
{
    return p.pierwszyX >= 0 ? s.wartosci[p.pierwszyX] : 0.0;
}

}  // namespace

bool Uruchom(const ProgramWzoru& p, const Silnik& s)
{
    if (LicznikKomorek != p.start || p.start < 0 || p.start > kOstatniaKomorka)
        throw BladWykonania("LicznikKomorek is not where the program starts");
    const double x0 = XWTabeli(p, s);
    return s.glowny ? UruchomSilnik<true>(p, s, x0) : UruchomSilnik<false>(p, s, x0);
}

namespace {

// The program last run by each engine is still the stored string's while the
// version and the slot count agree (a program decoded anew has version 0, and
// the slot count of a program found here was checked when it was found).
// Before the first program they point at one of version 0, which no stored
// string has, so that the cached call tests no pointer.
const ProgramWzoru zaden;
const ProgramWzoru* ostatni[2] = {&zaden, &zaden};

[[gnu::noinline]] const ProgramWzoru* Znajdz(const SkompilowanyWzor& skompilowany, int zapis, bool glowny)
{
    if (zapis < 0 || zapis > kOstatniaKomorka) throw BladWykonania("saved slot count outside the slot table");
    const std::uint64_t v = skompilowany.Wersja();
    // A row outside the table has no memory: the run refuses it.
    ProgramWiersza* w = !glowny && NrWzoru >= 0 && NrWzoru <= kWierszCieniaGlowny
                            ? &programyWierszy[static_cast<size_t>(NrWzoru)]
                            : nullptr;
    const ProgramWzoru* p = nullptr;
    if (w && w->wersja == v && w->start == zapis) {
        p = w->program;
    } else {
        p = &Program(skompilowany.str(), zapis, glowny);
        if (w) *w = {v, zapis, p};
    }
    p->wersja = v;
    ostatni[glowny ? 1 : 0] = p;
    return p;
}

bool Aktualny(const ProgramWzoru* p, const SkompilowanyWzor& skompilowany, int zapis)
{
    return p->wersja == skompilowany.Wersja() && p->start == zapis;
}

template <bool Glowny>
[[gnu::always_inline]] inline const ProgramWzoru* Biezacy(const SkompilowanyWzor& skompilowany, int zapis)
{
    const ProgramWzoru* p = ostatni[Glowny ? 1 : 0];
    if (!Aktualny(p, skompilowany, zapis)) [[unlikely]]
        p = Znajdz(skompilowany, zapis, Glowny);
    return p;
}

// Runs p with x (when zX) in the x slots and their shadows and, for the main
// engine, y in the y slots.
template <bool Glowny>
[[gnu::always_inline]] inline bool UruchomDla(const ProgramWzoru& p, bool zX, double x)
{
    const Silnik s = Glowny ? SilnikGlowny() : SilnikN(NrWzoru);
    // LicznikKomorek is left to the run: it sets it on every way out.
    if (zX)
        for (const auto k : p.slotyX)
            s.wartosci[k] = s.cien[k] = x;
    if (Glowny && !p.slotyY.empty()) {
        const auto y = static_cast<double>(WartoscY);
        for (const auto k : p.slotyY)
            s.wartosci[k] = s.cien[k] = y;
    }
    return UruchomSilnik<Glowny>(p, s, zX ? x : XWTabeli(p, s));
}

template <bool Glowny>
[[gnu::always_inline]] inline bool ObliczW(const SkompilowanyWzor& skompilowany, int zapis, bool zX, double x)
{
    return UruchomDla<Glowny>(*Biezacy<Glowny>(skompilowany, zapis), zX, x);
}

}  // namespace

bool ObliczProgramem(const SkompilowanyWzor& skompilowany, int zapis, bool glowny, bool zX, double x)
{
    return glowny ? ObliczW<true>(skompilowany, zapis, zX, x) : ObliczW<false>(skompilowany, zapis, zX, x);
}

const ProgramWzoru& ProgramWywolania(const SkompilowanyWzor& skompilowany, int zapis, bool glowny)
{
    return glowny ? *Biezacy<true>(skompilowany, zapis) : *Biezacy<false>(skompilowany, zapis);
}

namespace {

// The cached call of an entry point. The rare ways, a program to find and
// one that ends at the step limit and makes the text "!", are a call of
// their own, so that the run is the last call of the quick way and the entry
// needs no saved register.
template <bool Glowny>
[[gnu::noinline]] void WywolanieRzadkie(std::string& wzor, const SkompilowanyWzor& skompilowany, int zapis, double x)
{
    if (ObliczW<Glowny>(skompilowany, zapis, true, x)) wzor = "!";
}

// A pair of slots and their shadows set to v.
inline void Wypelnij(const Silnik& s, const std::array<std::uint8_t, 2>& para, double v)
{
    // Both read before the stores, which the compiler cannot tell from the
    // program's own bytes.
    const std::uint8_t a = para[0], b = para[1];
    s.wartosci[a] = s.cien[a] = v;
    s.wartosci[b] = s.cien[b] = v;
}

template <bool Glowny>
[[gnu::always_inline]] inline void Wywolanie(std::string& wzor, const SkompilowanyWzor& skompilowany, int zapis,
                                             double x)
{
    const ProgramWzoru* p = ostatni[Glowny ? 1 : 0];
    if (!Aktualny(p, skompilowany, zapis)) [[unlikely]]
        return WywolanieRzadkie<Glowny>(wzor, skompilowany, zapis, x);
    if (p->zwykle == 0) {
        if (p->limit) return WywolanieRzadkie<Glowny>(wzor, skompilowany, zapis, x);
        UruchomDla<Glowny>(*p, true, x);
        return;
    }
    // What UruchomDla does for such a program, with its tests decided.
    const Silnik s = Glowny ? SilnikGlowny() : SilnikN(NrWzoru);
    Wypelnij(s, p->paraX, x);
    if (Glowny && p->zwykle == 2) Wypelnij(s, p->paraY, static_cast<double>(WartoscY));
    TrybLagodny(Glowny) ? Szybko<Glowny, true>(*p, s.wartosci, s.cien, x)
                        : Szybko<Glowny, false>(*p, s.wartosci, s.cien, x);
}

}  // namespace

void ObliczGlowny(std::string& wzor, double x)
{
    Wywolanie<true>(wzor, WzorSkompilowany, LicznikKomorekZapis, x);
}

void ObliczN(std::string& wzor, double x)
{
    Wywolanie<false>(wzor, WzorSkompilowanyN, LicznikKomorekZapisN, x);
}

}  // namespace narvoA::obliczanie
