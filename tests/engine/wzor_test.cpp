// The formula handle: values, undefined results and bad formulas of both
// engines, when it compiles, handles that take turns, and the formula the
// engine holds already.
#include "engine/wzor.h"

#include "engine/kompilator.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "silnik_pomoc.h"

namespace narvoA::test {
namespace {

// "!" for a bad formula, "#" for no value, else the value as text.
std::string Opis(const Wzor& w, const std::optional<double>& v)
{
    if (w.Zly()) return "!";
    return v ? FormatOgolny(*v, ".") : "#";
}

struct Przypadek {
    const char* nazwa;
    std::string wzor;
    double x;
    const char* oczekiwane;
};

class WzorWartosci : public SilnikTest, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(WzorWartosci, BothEnginesGiveTheValueOrTellNoValueFromABadFormula)
{
    const Przypadek& p = GetParam();
    for (const bool krokowo : {false, true}) {
        ObliczanieKrokowe = krokowo;
        Wzor glowny(p.wzor);
        Wzor blizniaczy = Wzor::N(p.wzor, 3);
        const auto v = glowny.Wartosc(p.x);
        EXPECT_EQ(Opis(glowny, v), p.oczekiwane) << "main engine, step by step: " << krokowo;
        const auto n = blizniaczy.Wartosc(p.x);
        EXPECT_EQ(Opis(blizniaczy, n), p.oczekiwane) << "twin engine, step by step: " << krokowo;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, WzorWartosci,
                         ::testing::Values(Przypadek{"Polynomial", "x^2-2*x", 3, "3"},
                                           Przypadek{"Relation", "x>1", 2, "1"},
                                           Przypadek{"QuotientAtItsPole", "1/x", 0, "#"},
                                           Przypadek{"RootOfANegativeNumber", "sqr(x)", -1, "#"},
                                           Przypadek{"LogarithmOutsideItsDomain", "log(x)", -1, "#"},
                                           Przypadek{"UnclosedBracket", "2*(x", 1, "!"},
                                           Przypadek{"EmptyBrackets", "x*()", 1, "!"},
                                           Przypadek{"TrailingOperator", "x+", 1, "!"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

using WzorTest = SilnikTest;

TEST_F(WzorTest, AnUndefinedValueLeavesTheEnginesMarksForTheReaders)
{
    Wzor glowny("1/x");
    EXPECT_FALSE(glowny.Wartosc(0.0));
    EXPECT_EQ(glowny.WynikTekst(), "#");
    EXPECT_EQ(glowny.Wynik(), kNieokresloneGlowny);
    EXPECT_TRUE(Nieokreslone);
    Wzor blizniaczy = Wzor::N("1/x", 2);
    EXPECT_FALSE(blizniaczy.Wartosc(0.0));
    EXPECT_EQ(blizniaczy.WynikTekst(), "#");
    EXPECT_EQ(blizniaczy.Wynik(), kNieokresloneN);
}

TEST_F(WzorTest, TheSignedReadingFollowsTheLastAbsoluteValue)
{
    Wzor w("abs(x-1)*2");
    EXPECT_EQ(w.Wartosc(0.0), 2);
    EXPECT_EQ(w.Posredni(), -1);
    EXPECT_EQ(w.Ostatni(), 2);
}

TEST_F(WzorTest, ItCompilesOnceAndRunsTheStoredFormulaAfterwards)
{
    Wzor w("x+1");
    EXPECT_EQ(w.Wartosc(1.0), 2);
    const auto wersja = WzorSkompilowany.Wersja();
    EXPECT_EQ(w.Wartosc(2.0), 3);
    EXPECT_EQ(w.Wartosc(3.0), 4);
    EXPECT_EQ(WzorSkompilowany.Wersja(), wersja);
}

TEST_F(WzorTest, ACallerThatClearsTheCacheMarkGetsAFreshCompile)
{
    Wzor w("x+1");
    ASSERT_EQ(w.Wartosc(1.0), 2);
    const auto wersja = WzorSkompilowany.Wersja();
    WzorGotowy = false;
    EXPECT_EQ(w.Wartosc(1.0), 2);
    EXPECT_NE(WzorSkompilowany.Wersja(), wersja);
}

TEST_F(WzorTest, TwoFormulasOfTheMainEngineTakeTurns)
{
    Wzor a("x+1"), b("x*10");
    for (const double x : {1.0, 2.0}) {
        EXPECT_EQ(a.Wartosc(x), x + 1);
        EXPECT_EQ(b.Wartosc(x), x * 10);
    }
}

TEST_F(WzorTest, TwinFormulasInRowsOfTheirOwnTakeTurnsWithoutCompilingAgain)
{
    Wzor a = Wzor::N("x+5", 1), b = Wzor::N("x<3", 2);
    ASSERT_EQ(a.Wartosc(1.0), 6);
    const auto wersjaA = WzorSkompilowanyN.Wersja();
    ASSERT_EQ(b.Wartosc(1.0), 1);
    const auto wersjaB = WzorSkompilowanyN.Wersja();
    EXPECT_EQ(a.Wartosc(2.0), 7);
    EXPECT_EQ(NrWzoru, 1);
    EXPECT_EQ(WzorSkompilowanyN.Wersja(), wersjaA);
    EXPECT_EQ(b.Wartosc(4.0), 0);
    EXPECT_EQ(NrWzoru, 2);
    EXPECT_EQ(WzorSkompilowanyN.Wersja(), wersjaB);
}

TEST_F(WzorTest, TwinFormulasSharingARowKeepTheirOwnConstants)
{
    // A step plot's continuous twin and its domain condition take turns in
    // one row: each compile writes its constants over the other's.
    Wzor a = Wzor::N("x+2", 0), b = Wzor::N("x*5-1", 0);
    ASSERT_EQ(a.Wartosc(1.0), 3);
    ASSERT_EQ(b.Wartosc(1.0), 4);
    EXPECT_EQ(a.Wartosc(1.0), 3);
    EXPECT_EQ(b.Wartosc(2.0), 9);
    // The signed reading of the shadow row is the formula's own as well.
    Wzor c = Wzor::N("abs(x-3)", 1);
    ASSERT_EQ(c.Wartosc(1.0), 2);
    ASSERT_EQ(b.Wartosc(1.0), 4);
    EXPECT_EQ(c.Wartosc(1.0), 2);
    EXPECT_EQ(Wzor::Posredni(), -2);
}

TEST_F(WzorTest, TheHeldFormulaIsTakenAsItIsAndCompiledOnlyWithTheMarkClear)
{
    std::string kopia = "x+1";
    WartoscFunkcji(kopia, 0.0);
    // The engine's formula, not the text, answers while it is held.
    Wzor trzymany = Wzor::Biezacy("x*10");
    EXPECT_EQ(trzymany.Wartosc(2.0), 3);
    WzorGotowy = false;
    EXPECT_EQ(trzymany.Wartosc(2.0), 20);
    EXPECT_EQ(Wzor::Biezacy("x-1").Wartosc(2.0), 20);
}

TEST_F(WzorTest, ABadFormulaShowsTheBoxOnceAndStaysBad)
{
    Wzor w("2*(x");
    EXPECT_FALSE(w.Wartosc(1.0));
    EXPECT_TRUE(w.Zly());
    EXPECT_EQ(WzorBiezacy, "!");
    ASSERT_EQ(pudelka.size(), 1u);
    EXPECT_EQ(pudelka[0].tekst,
              "Przekroczony zakres lub z\xB3y zapis wyra\xBF"
              "enia. Popraw.");
    const auto wersja = WzorSkompilowany.Wersja();
    EXPECT_FALSE(w.Wartosc(2.0));
    EXPECT_TRUE(w.Zly());
    EXPECT_EQ(WzorSkompilowany.Wersja(), wersja);
    Wzor poprawiony("2*(x)");
    EXPECT_EQ(poprawiony.Wartosc(2.0), 4);
    EXPECT_FALSE(poprawiony.Zly());
    EXPECT_EQ(pudelka.size(), 1u);
}

// What a first evaluation leaves in the engine besides the values.
struct Stan {
    std::string program, opis;
    std::vector<double> komorki, cien;
    bool zakodowane, rozwin;
    int funkcje;
    double wynik, posredni;
    bool operator==(const Stan&) const = default;
};

Stan StanPo(Wzor& w, double x, bool glowny, int wiersz)
{
    w.Wartosc(x);
    const int n = (glowny ? LicznikKomorekZapis : LicznikKomorekZapisN) + 1;
    const double* wartosci = glowny ? Komorki.data() : KomorkiN[static_cast<size_t>(wiersz)].data();
    const double* cien = KomorkiN[glowny ? kWierszCieniaGlowny : kWierszCieniaN].data();
    return {(glowny ? WzorSkompilowany : WzorSkompilowanyN).str(),
            WzorOpis,
            {wartosci, wartosci + n},
            {cien, cien + n},
            FunkcjeZakodowane,
            RozwinImplikacje,
            LiczbaFunkcji,
            w.Wynik(),
            Wzor::Posredni()};
}

TEST_F(WzorTest, ASecondHandleOfACompiledTextLeavesTheStateOfAFreshCompile)
{
    // Texts no other test compiles, so that the first handle compiles.
    for (const bool glowny : {true, false}) {
        const std::string tekst = glowny ? "abs(x-7)*3+sin(x)/2" : "abs(x-8)*3+cos(x)/2";
        auto nowy = [&] { return glowny ? Wzor(tekst) : Wzor::N(tekst, 4); };
        Wzor pierwszy = nowy();
        const Stan swiezy = StanPo(pierwszy, 2, glowny, 4);
        // Other formulas write their constants and marks over it.
        Wzor inny = glowny ? Wzor("4*x^2+9") : Wzor::N("4*x^2+9", 4);
        inny.Wartosc(1.0);
        WzorOpis = "?";
        Wzor drugi = nowy();
        EXPECT_EQ(StanPo(drugi, 2, glowny, 4), swiezy) << "main engine: " << glowny;
    }
}

// The memory and the handles restored from it share the slots: a handle
// still puts back its constants after the memory has let go of them.
TEST_F(WzorTest, AHandleKeepsItsSlotsAfterTheMemoryForgetsThem)
{
    Wzor pierwszy = Wzor::N("x*7+3", 6);
    ASSERT_EQ(pierwszy.Wartosc(1.0), 10);
    Wzor drugi = Wzor::N("x*7+3", 6);
    ASSERT_EQ(drugi.Wartosc(2.0), 17);
    for (int i = 0; i < 70; ++i)
        Wzor::N("x*" + std::to_string(i + 11) + "+1", 6).Wartosc(1.0);
    EXPECT_EQ(drugi.Wartosc(1.0), 10);
    EXPECT_EQ(pierwszy.Wartosc(3.0), 24);
}

TEST_F(WzorTest, AChangeOfWhatTheCompileReadsCompilesAgain)
{
    // The twin engine keeps the y the tokeniser gave its slot.
    const std::string tekst = "x*3+" + std::string(1, static_cast<char>(Znak::ZmiennaY));
    WartoscY = 2;
    EXPECT_EQ(Wzor::N(tekst, 5).Wartosc(1.0), 5);
    WartoscY = 10;
    EXPECT_EQ(Wzor::N(tekst, 5).Wartosc(1.0), 13);
}

TEST_F(WzorTest, AnXTextThatIsNoNumberTakesTheTokenisersXAtTheFirstCallOnly)
{
    WartoscX = 3;
    Wzor w("x*2");
    EXPECT_EQ(w.Wartosc(std::string_view{}), 6);
    EXPECT_EQ(w.Wartosc(std::string_view{"1.5"}), 3);
    EXPECT_THROW(w.Wartosc(std::string_view{}), BladWykonania);
}

// The formula memory keeps no text that draws random numbers: an m (the
// random coefficient) or rnd, in any case. Every byte is read as the
// engine's lower-casing reads it, alone and in each place of rnd.
TEST(ZLosowymiTest, ReadsEveryByteAsTheEnginesLowerCasing)
{
    const auto litera = [](int b, char c) { return MalaLitera(static_cast<unsigned char>(b)) == c; };
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool m = litera(b, 'm');
        EXPECT_EQ(ZLosowymi(std::string{'x', '+', c}), m) << "byte " << b;
        EXPECT_EQ(ZLosowymi(std::string{c, 'N', 'd', '(', '1', ')'}), m || litera(b, 'r')) << "byte " << b;
        EXPECT_EQ(ZLosowymi(std::string{'R', c, 'D', '(', '1', ')'}), m || litera(b, 'n')) << "byte " << b;
        EXPECT_EQ(ZLosowymi(std::string{'r', 'n', c}), m || litera(b, 'd')) << "byte " << b;
    }
    EXPECT_FALSE(ZLosowymi("sin(x)*x^2+3*x-1"));
    EXPECT_FALSE(ZLosowymi("x+rn"));
    EXPECT_TRUE(ZLosowymi("2*rnd(1)"));
}

}  // namespace
}  // namespace narvoA::test
