// The compiled program against the step-by-step reduction: on the test
// formulas and on many generated ones, sound and malformed, in both engines
// and all error modes, every result variable, every slot and the "!" of the
// text must come out the same.
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/dzialania.h"
#include "engine/losowe.h"
#include "engine/program.h"
#include "etapy_pomoc.h"
#include "silnik_pomoc.h"

namespace narvoA::test {
namespace {

// Compares the bytes, so two NaNs with the same bits count as equal and 0.0 differs from -0.0, the
// reverse of what == gives.
bool TeSameBity(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Everything an evaluation may write.
struct Stan {
    // The main engine's slots, the twin's row for the current NrWzoru and the shadow rows of both
    // engines; the other rows of the twin are not recorded.
    std::array<double, kOstatniaKomorka + 1> komorki{}, wiersz{}, cienN{}, cienGlowny{};
    int licznik = 0, zapis = 0, zapisN = 0, nrWzoru = 0;
    double wynik = 0, wynikN = 0, ostatni = 0, posredni = 0;
    std::string tekst, tekstN, skompilowany, skompilowanyN, biezacy, uzyteLosowe;
    bool nieokreslone = false, nieokresloneN = false, relacja = false, rownosc = false, spojnik = false;
    bool gotowy = false, gotowyN = false, bladPokazany = false;
    float losowa = 0;

    static Stan Teraz()
    {
        Stan s;
        s.nrWzoru = NrWzoru;
        s.komorki = Komorki;
        s.wiersz = KomorkiN[static_cast<size_t>(NrWzoru)];
        s.cienN = KomorkiN[kWierszCieniaN];
        s.cienGlowny = KomorkiN[kWierszCieniaGlowny];
        s.licznik = LicznikKomorek;
        s.zapis = LicznikKomorekZapis;
        s.zapisN = LicznikKomorekZapisN;
        s.wynik = Wynik;
        s.wynikN = WynikN;
        s.ostatni = WynikOstatni;
        s.posredni = WynikPosredni;
        s.tekst = WynikTekst.str();
        s.tekstN = WynikTekstN.str();
        s.skompilowany = WzorSkompilowany;
        s.skompilowanyN = WzorSkompilowanyN;
        s.biezacy = WzorBiezacy;
        s.uzyteLosowe = UzyteLosowe;
        s.nieokreslone = Nieokreslone;
        s.nieokresloneN = NieokresloneN;
        s.relacja = WynikRelacja;
        s.rownosc = WynikRownosc;
        s.spojnik = WynikSpojnik;
        s.gotowy = WzorGotowy;
        s.gotowyN = WzorGotowyN;
        s.bladPokazany = BladPokazany;
        s.losowa = OstatniaLosowa;
        return s;
    }

    // NrWzoru has to go back first, since it selects the row of KomorkiN that receives the saved
    // one.
    void Przywroc() const
    {
        NrWzoru = nrWzoru;
        Komorki = komorki;
        KomorkiN[static_cast<size_t>(NrWzoru)] = wiersz;
        KomorkiN[kWierszCieniaN] = cienN;
        KomorkiN[kWierszCieniaGlowny] = cienGlowny;
        LicznikKomorek = licznik;
        LicznikKomorekZapis = zapis;
        LicznikKomorekZapisN = zapisN;
        Wynik = wynik;
        WynikN = wynikN;
        WynikOstatni = ostatni;
        WynikPosredni = posredni;
        WynikTekst = tekst;
        WynikTekstN = tekstN;
        WzorSkompilowany = skompilowany;
        WzorSkompilowanyN = skompilowanyN;
        WzorBiezacy = biezacy;
        UzyteLosowe = uzyteLosowe;
        Nieokreslone = nieokreslone;
        NieokresloneN = nieokresloneN;
        WynikRelacja = relacja;
        WynikRownosc = rownosc;
        WynikSpojnik = spojnik;
        WzorGotowy = gotowy;
        WzorGotowyN = gotowyN;
        BladPokazany = bladPokazany;
        OstatniaLosowa = losowa;
    }

    friend bool operator==(const Stan& a, const Stan& b)
    {
        // sizeof covers the numbers themselves because std::array keeps them inside the object;
        // for a container that points to its data this would compare the wrong bytes.
        const auto tablica = [](const auto& x, const auto& y) {
            return std::memcmp(x.data(), y.data(), sizeof x) == 0;
        };
        return tablica(a.komorki, b.komorki) && tablica(a.wiersz, b.wiersz) && tablica(a.cienN, b.cienN) &&
               tablica(a.cienGlowny, b.cienGlowny) && a.licznik == b.licznik && a.zapis == b.zapis &&
               a.zapisN == b.zapisN && TeSameBity(a.wynik, b.wynik) && TeSameBity(a.wynikN, b.wynikN) &&
               TeSameBity(a.ostatni, b.ostatni) && TeSameBity(a.posredni, b.posredni) && a.tekst == b.tekst &&
               a.tekstN == b.tekstN && a.skompilowany == b.skompilowany && a.skompilowanyN == b.skompilowanyN &&
               a.biezacy == b.biezacy && a.uzyteLosowe == b.uzyteLosowe && a.nieokreslone == b.nieokreslone &&
               a.nieokresloneN == b.nieokresloneN && a.relacja == b.relacja && a.rownosc == b.rownosc &&
               a.spojnik == b.spojnik && a.gotowy == b.gotowy && a.gotowyN == b.gotowyN &&
               a.bladPokazany == b.bladPokazany && a.losowa == b.losowa;
    }
};

// Formulas in the canonical notation, some of them damaged on purpose.
class Generator {
public:
    // A fixed seed repeats the same formulas in one build, but the compiler chooses the order in
    // which the operands of + draw from g_, so another build may get different ones.
    explicit Generator(unsigned ziarno) : g_(ziarno) {}

    std::string Wzor()
    {
        // Of the 20 possible draws, 0 gives raw bytes, 1 to 6 a damaged formula and 7 to 19 an
        // intact one.
        const unsigned r = g_() % 20;
        if (r == 0) return Bajty();
        std::string w = Wyrazenie(static_cast<int>(g_() % 5));
        if (r < 7) Uszkodz(w);
        return w;
    }

private:
    // The list must not be empty, as the remainder is taken by its length.
    std::string Z(std::initializer_list<const char*> lista) { return *(lista.begin() + g_() % lista.size()); }
    std::string Liczba()
    {
        return Z({"0", "1", "2", "3", "0.5", "10", "1.0001", "0.1", "100", "1E+20", "7.25", "0.0"});
    }
    std::string Relacja() { return Z({"<", ">", "=", "`", "@", "~"}); }
    std::string Porownanie(int d) { return Wyrazenie(d) + Relacja() + Wyrazenie(d); }

    std::string Wyrazenie(int d)
    {
        // At depth 0 only the three leaves can be drawn, and the deeper cases pass d - 1 down, so
        // the recursion ends. Two labels for the binary operators double their share to 2 in 13.
        switch (g_() % (d > 0 ? 13 : 3)) {
        case 0: return Liczba();
        case 1: return "x";
        case 2: return "\xE0";
        case 3:
        case 4: return Wyrazenie(d - 1) + Z({"+", "-", "*", "/", "^"}) + Wyrazenie(d - 1);
        case 5: return "(" + Wyrazenie(d - 1) + ")";
        case 6:
            return Z({"sin", "cos", "tan", "ctg", "log", "abs", "int", "{_}", "sqr", "atn", "rnd"}) + "(" +
                   Wyrazenie(d - 1) + ")";
        case 7: return "(-" + Wyrazenie(d - 1) + ")";
        case 8: return "(" + Porownanie(d - 1) + ")";
        case 9: return "(" + Porownanie(d - 1) + ")" + Z({"and", "lub"}) + "(" + Porownanie(d - 1) + ")";
        case 10: return Z({"IMP((", "EQV(("}) + Porownanie(d - 1) + ")(" + Porownanie(d - 1) + "))";
        case 11: return "-" + Wyrazenie(d - 1);
        default: return Wyrazenie(d - 1) + Z({"*", "^", "/", "+"}) + "-" + Liczba();
        }
    }

    // Makes one to three changes: drops a character, inserts one, or repeats up to five characters
    // in place. At p equal to the length the first and last change nothing and an insertion
    // appends.
    void Uszkodz(std::string& w)
    {
        // Besides operators the alphabet has D and f, letters of the slot marks in compiled text,
        // so damage can yield something close to such a mark.
        static const std::string znaki = "+-*/^()x0123.<=>`@~andlubDDff\x01\x7F\xE0";
        for (unsigned n = 1 + g_() % 3; n > 0 && !w.empty(); --n) {
            const size_t p = g_() % (w.size() + 1);
            switch (g_() % 3) {
            case 0:
                if (p < w.size()) w.erase(p, 1);
                break;
            case 1: w.insert(p, 1, znaki[g_() % znaki.size()]); break;
            default: w.insert(p, w.substr(p, g_() % 6)); break;
            }
        }
    }

    std::string Bajty()
    {
        std::string w(1 + g_() % 30, ' ');
        // Byte values run from 1 to 255, so a zero byte does not occur here; the first test adds
        // one by hand.
        for (auto& c : w)
            c = static_cast<char>(1 + g_() % 255);
        return w;
    }

    std::mt19937 g_;
};

constexpr double kIksy[] = {0, 1, -2, 0.5, 1E-15, 3.5};

enum class Tryb { Scisly, LagodnyCzesci, LagodnyZdanie };

// Each call writes all four globals, so nothing of the previous mode stays.
void UstawTryb(Tryb t)
{
    LiczbaCzesci = t == Tryb::LagodnyCzesci ? 2 : 0;
    RysowanieWykresu = t == Tryb::LagodnyCzesci;
    WzorZdanie = WzorRelacja = t == Tryb::LagodnyZdanie;
}

// Runs `wywolanie` once by each path from the same state; the two states after
// must agree. Leaves the state the compiled program produced.
template <typename F>
::testing::AssertionResult ObieDrogi(F wywolanie)
{
    const Stan przed = Stan::Teraz();
    Stan po[2];
    bool wykrzyknik[2];
    // The step-by-step run goes first, under index 1, and the compiled one second, under index 0,
    // which is why the compiled one's state is left behind.
    for (int krokowo = 1; krokowo >= 0; --krokowo) {
        przed.Przywroc();
        // Stan holds the last number drawn but not the generator itself, so both runs are seeded
        // alike; otherwise rnd would give them different values.
        UstawZiarnoLosowe(2024);
        wykrzyknik[krokowo] = wywolanie(krokowo == 1);
        po[krokowo] = Stan::Teraz();
    }
    if (!(po[0] == po[1]) || wykrzyknik[0] != wykrzyknik[1])
        return ::testing::AssertionFailure() << "step-by-step: " << po[1].tekst << " / " << po[1].tekstN
                                             << ", compiled: " << po[0].tekst << " / " << po[0].tekstN;
    return ::testing::AssertionSuccess();
}

using Roznicowy = SilnikTest;

TEST_F(Roznicowy, TheCompiledProgramReducesAsTheTokenStringDoes)
{
    Generator gen(7);
    // A zero byte ends a C string, hence the explicit length of 4 for the second text.
    std::vector<std::string> wzory = {
        "5DD\x7F", std::string("5DD\0", 4), "x+DD\x03", "DD\x10", "x*", "2*x*", "2*abs(x-1)", "abs(x)/x",
        "1/x",     "(x>1)and(x<3)",         "rnd(x)"};
    // Long enough that the last steps find the slot table full.
    for (const char* wyraz : {"x+", "abs(x)/", "rnd(x)*", "x/0+"}) {
        std::string dlugi;
        for (int i = 0; i < 140; ++i)
            dlugi += wyraz;
        wzory.push_back(dlugi + "1");
    }
    for (int i = 0; i < 4000; ++i)
        wzory.push_back(gen.Wzor());
    int porownane = 0;
    for (size_t i = 0; i < wzory.size(); ++i) {
        const std::string& wzor = wzory[i];
        for (const bool glowny : {true, false}) {
            // Moves through the twin's rows 0 to 3, so a program that used a fixed row would show
            // a difference.
            NrWzoru = i % 4;
            const std::string skompilowany = Skompiluj(wzor, glowny);
            // A text that does not compile has nothing to compare; the count at the end guards
            // against skipping too many.
            if (skompilowany == "!") continue;
            // Both paths begin from the slot counter that compiling left, and the program is built
            // for that same start.
            const int start = LicznikKomorek;
            for (const Tryb tryb : {Tryb::Scisly, Tryb::LagodnyCzesci, Tryb::LagodnyZdanie}) {
                UstawTryb(tryb);
                for (const double x : kIksy) {
                    WartoscY = static_cast<float>(x - 1);
                    const auto krok = [&](bool krokowo) {
                        // The evaluation before may have moved the counter on, and ObieDrogi
                        // restores that moved value, so it is put back for each run.
                        LicznikKomorek = start;
                        const auto s = glowny ? obliczanie::SilnikGlowny() : obliczanie::SilnikN(NrWzoru);
                        const auto& p = obliczanie::Program(skompilowany, start, glowny);
                        // This test goes round the entry points, so x and y are loaded by hand,
                        // into the values and into the shadow, before either path runs.
                        for (const auto k : p.slotyX)
                            s.wartosci[k] = s.cien[k] = x;
                        for (const auto k : p.slotyY)
                            s.wartosci[k] = s.cien[k] = WartoscY;
                        // True means failure, to match the text "!" that the reduction leaves.
                        if (!krokowo) return obliczanie::Uruchom(p, s);
                        // The reduction rewrites its text in place, so it works on a copy.
                        std::string t = skompilowany;
                        glowny ? ObliczWzor(t) : ObliczWzorN(t, NrWzoru);
                        return t == "!";
                    };
                    ASSERT_TRUE(ObieDrogi(krok)) << Czytelnie(skompilowany) << " from " << wzor << " at " << x;
                    ++porownane;
                }
            }
        }
    }
    EXPECT_GT(porownane, 10000);
}

TEST_F(Roznicowy, TheEntryPointsGiveTheSameByEitherPath)
{
    Generator gen(11);
    std::vector<std::string> wzory = {"2^3^2", "x--3", "0^0",  "1/x",  "2*abs(x-1)", "((x)>(1))", "sin(x)*x^2+3*x-1",
                                      "x+",    "()",   "2*x*", "x*-3", "rnd(1)+x",   "m*x"};
    for (int i = 0; i < 1500; ++i)
        wzory.push_back(gen.Wzor());
    for (const auto& wzor : wzory) {
        for (const bool glowny : {true, false}) {
            for (const Tryb tryb : {Tryb::Scisly, Tryb::LagodnyCzesci, Tryb::LagodnyZdanie}) {
                UstawTryb(tryb);
                // The flags are lowered once per mode: the first x compiles and, if that succeeds,
                // the later ones go on with the formula already compiled.
                BladPokazany = false;
                (glowny ? WzorGotowy : WzorGotowyN) = false;
                for (const double x : kIksy) {
                    const auto krok = [&](bool krokowo) {
                        // Selects the path for this call. The switch is not part of Stan, so it
                        // has to be turned off again here.
                        ObliczanieKrokowe = krokowo;
                        std::string w = wzor;
                        glowny ? WartoscFunkcji(w, x) : WartoscFunkcjiN(w, x);
                        ObliczanieKrokowe = false;
                        return w == "!";
                    };
                    ASSERT_TRUE(ObieDrogi(krok)) << wzor << " at " << x;
                }
            }
        }
    }
}

// The x of a run of samples: a sweep with the points where formulas fail
// (0, +-1, poles, overflow) among them, failing samples side by side and
// across the engine's blocks, and ending on a failing sample.
std::vector<double> IksySerii()
{
    constexpr double szczegolne[] = {0, 1, -1, 2, -2, 1E300, -1E300, 0.5, 1E-15, 3.5, 0, 0, 1E300, -0.0};
    std::vector<double> x;
    // Every fifth sample is a special value, taken in turn from the list of 14, and the rest climb
    // by 0.04 a step from -3.96 to 7.96.
    for (int i = 0; i < 300; ++i)
        x.push_back(i % 5 == 0 ? szczegolne[(i / 5) % std::size(szczegolne)] : -4 + 0.04 * i);
    // Two zeros in a row, meeting at a multiple of 128.
    x[127] = x[128] = 0;
    x.push_back(0);
    return x;
}

struct WynikiSerii {
    std::vector<double> wartosc, posredni;
    // std::vector<bool> packs its values into bits and cannot be viewed as a run of bool, which
    // the samples need.
    std::unique_ptr<bool[]> okreslona;
    size_t ile = 0;
    float losowa = 0;  // the generator's next number, which shows its state

    explicit WynikiSerii(size_t n) : wartosc(n), posredni(n), okreslona(new bool[n]()) {}
    bool operator==(const WynikiSerii& b) const
    {
        // The counts are compared first, so the loop stays within the samples that both runs
        // filled; what lies beyond ile is not looked at.
        if (ile != b.ile || losowa != b.losowa) return false;
        for (size_t i = 0; i < ile; ++i)
            if (!TeSameBity(wartosc[i], b.wartosc[i]) || !TeSameBity(posredni[i], b.posredni[i]) ||
                okreslona[i] != b.okreslona[i])
                return false;
        return true;
    }
};

// The samples at once and the calls in turn, from the same state, with a
// fresh copy of `wzor` for each call: the results of every sample and the
// state afterwards must agree.
::testing::AssertionResult JakWywolaniaWTurach(const std::string& wzor, bool glowny, const std::vector<double>& iksy)
{
    // A compiling call draws the random coefficients anew.
    const std::string uzyte = UzyteLosowe;
    // Index 1 holds the calls in turn and index 0 the samples at once, as ObieDrogi orders its
    // runs.
    WynikiSerii po[2] = {WynikiSerii(iksy.size()), WynikiSerii(iksy.size())};
    const auto seria = [&](bool wTurach) {
        UzyteLosowe = uzyte;
        WynikiSerii& r = po[wTurach ? 1 : 0];
        std::string w = wzor;
        if (wTurach) {
            for (const double x : iksy) {
                w = wzor;
                glowny ? WartoscFunkcji(w, x) : WartoscFunkcjiN(w, x);
                r.wartosc[r.ile] = glowny ? Wynik : WynikN;
                r.posredni[r.ile] = WynikPosredni;
                // The result text "#" marks a sample without a defined value.
                r.okreslona[r.ile++] = !((glowny ? WynikTekst : WynikTekstN) == "#");
                // The failing sample is already counted when the loop stops, so the run at once
                // has to report the same count, that sample included.
                if (w == "!") break;
            }
        } else {
            // Only views are passed: the engine writes values, intermediate results and flags
            // straight into r and returns how many samples it did.
            const Probki probki{iksy, r.wartosc, r.posredni, {r.okreslona.get(), iksy.size()}};
            r.ile = glowny ? WartosciFunkcji(w, probki) : WartosciFunkcjiN(w, probki);
        }
        // Drawing one more number shows where the generator stands, but the draw may change
        // recorded state, so the state is taken before it and put back after.
        const Stan stan = Stan::Teraz();
        r.losowa = LiczbaLosowa();
        stan.Przywroc();
        return w == "!";
    };
    // ObieDrogi compares the states after; the results of the samples are outside Stan and are
    // compared next.
    if (auto wynik = ObieDrogi(seria); !wynik) return wynik;
    if (!(po[0] == po[1]))
        return ::testing::AssertionFailure() << po[0].ile << " samples at once, " << po[1].ile << " in turns";
    return ::testing::AssertionSuccess();
}

TEST_F(Roznicowy, ManyXAtOnceLeaveWhatTheCallsInTurnLeave)
{
    Generator gen(13);
    std::vector<std::string> wzory = {"1/x",
                                      "1/(x-1)",
                                      "(x+1)/(x-2)",
                                      "log(x)",
                                      "sqr(x)",
                                      "0^x",
                                      "x^x",
                                      "2^(x/2)",
                                      "10^(100*x)",
                                      "x/0.5+x/3",
                                      "abs(x)/x",
                                      "2*abs(x-1)",
                                      "abs(x)*abs(x+1)/(x-1)",
                                      "tan(x)",
                                      "ctg(x)",
                                      "x*1E+20/x",
                                      "((x)>(1))and((x)<(3))",
                                      "x",
                                      "5",
                                      Y,
                                      "rnd(x)+x",
                                      "x+",
                                      "{_}(x)",
                                      "((x^2+" + Y + "^2)<(4))",
                                      "2^3^2",
                                      "x-x",
                                      "m*x",
                                      "x+DD\x03"};
    for (int i = 0; i < 1500; ++i)
        wzory.push_back(gen.Wzor());
    const std::vector<double> iksy = IksySerii();
    for (size_t i = 0; i < wzory.size(); ++i) {
        const std::string& wzor = wzory[i];
        for (const bool glowny : {true, false}) {
            NrWzoru = static_cast<int>(i % 4);
            for (const Tryb tryb : {Tryb::Scisly, Tryb::LagodnyCzesci, Tryb::LagodnyZdanie}) {
                UstawTryb(tryb);
                WartoscY = 0.5f;
                BladPokazany = false;
                (glowny ? WzorGotowy : WzorGotowyN) = false;
                // Half of the runs begin with the compiling call.
                if (i % 2 == 0) {
                    // If the text compiles, the samples then start with the ready flag up; for odd
                    // i their first sample has to do the compiling.
                    std::string w = wzor;
                    glowny ? WartoscFunkcji(w, 0.25) : WartoscFunkcjiN(w, 0.25);
                }
                ASSERT_TRUE(JakWywolaniaWTurach(wzor, glowny, iksy)) << wzor << (glowny ? " (main)" : " (twin)");
            }
        }
    }
}

// A restored compiled formula whose first step reads a slot that its last
// step fills: each call starts from what the call before left.
TEST_F(Roznicowy, ManyXAtOnceKeepACallOnTheLastCallsSlots)
{
    // The literal is in pieces because a hex escape takes in the hex digits after it: \x01
    // followed directly by ff would be one escape.
    WzorSkompilowany = std::string(
        "FF\x01"
        "ff\x03"
        "DD\x04"
        "ff\x01"
        "DD\x04");
    LicznikKomorekZapis = 1;
    // With the flag up the calls evaluate WzorSkompilowany instead of compiling the text passed to
    // them.
    WzorGotowy = true;
    Komorki[3] = 0.5;
    EXPECT_TRUE(JakWywolaniaWTurach("", true, IksySerii()));
}

// A sum, a product, a square or a cube that overflows at +-1E300, read by a
// step that may give a finite value of it (a divisor, abs, a comparison, a
// function, a power) or by another such step that carries the overflow on.
TEST_F(Roznicowy, ManyXAtOnceFailWhereAStepInsideTheFormulaOverflows)
{
    // The square of 1E300 is beyond the largest double, about 1.8E308. In 1/(x*x) the infinity
    // would give 0, a plausible value, so the overflow has to be noticed at the inner step.
    const char* wzory[] = {"1/(x*x)",     "abs(x*x)",        "((x*x)>(1))",     "sin(x^3)",
                           "0.5^(x*x)",   "(x*x+1)^(-1)",    "int(x*x*x)",      "x*x*x+x*x-1",
                           "(x*1E+20)*0", "x*1E+20-x*1E+20", "(x^2+x)/(x^2+x)", "atn(x^2*x)"};
    for (const char* wzor : wzory)
        for (const bool glowny : {true, false}) {
            (glowny ? WzorGotowy : WzorGotowyN) = false;
            ASSERT_TRUE(JakWywolaniaWTurach(wzor, glowny, IksySerii())) << wzor << (glowny ? " (main)" : " (twin)");
        }
}

TEST(ZaokraglonePorownanie, AgreesWithComparingTheRoundedValues)
{
    std::mt19937_64 g(3);
    std::uniform_real_distribution<double> mantysa(-10, 10);
    std::uniform_int_distribution<int> rzad(-20, 20), przesuniecie(-40, 40);
    for (int i = 0; i < 200000; ++i) {
        const double x = mantysa(g) * std::pow(10.0, rzad(g));
        double y = x;
        // Three kinds of near pairs: neighbouring doubles, shifts of at most 4E-16, and relative
        // shifts of at most 4E-14. A shift of 0 gives y equal to x.
        switch (i % 3) {
        case 0: y = std::nextafter(x, x + przesuniecie(g)); break;
        case 1: y = x + przesuniecie(g) * 1E-17; break;
        default: y = x * (1 + przesuniecie(g) * 1E-15); break;
        }
        // At 3 digits a close pair usually rounds to one value, so the result 0 is met often; at
        // 15 digits a small difference can survive the rounding.
        for (const int cyfry : {15, 3}) {
            const double a = ZaokraglijParzyscie(x, cyfry), b = ZaokraglijParzyscie(y, cyfry);
            const int oczekiwane = a < b ? -1 : (a > b ? 1 : 0);
            ASSERT_EQ(obliczanie::PorownajZaokraglone(x, y, cyfry), oczekiwane) << x << " " << y << " " << cyfry;
        }
    }
}

}  // namespace
}  // namespace narvoA::test
