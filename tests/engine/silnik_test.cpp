// The entry points: results, undefined values, bad formulas and their box,
// the cache, and the twin engine's rows.
#include <cmath>

#include "engine/tekst.h"
#include "silnik_pomoc.h"

namespace narvoA::test {
namespace {

// Builds (1+2+...+40), a bracketed chain of 39 additions. The table expects 40*41/2 = 820, so a
// single lost term would show.
std::string Suma1Do40()
{
    std::string s = "(";
    for (int i = 1; i <= 40; ++i)
        s += (i > 1 ? "+" : "") + std::to_string(i);
    return s + ")";
}

// The entry point comes as a function pointer, and default arguments do not carry over to one, so
// x and y are passed for each row. EXPECT_EQ lets the loop go on after a failure, and the message
// names the row.
void SprawdzTabele(const std::vector<Wiersz>& tabela, std::string (*policz)(const std::string&, double, double))
{
    for (const auto& w : tabela)
        EXPECT_EQ(policz(w.wzor, w.x, w.y), w.oczekiwane) << w.wzor << " at x = " << w.x << ", y = " << w.y;
}

using Wartosci = SilnikTest;

// Some rows show that the neighbours of an operator matter. 2^3^2 alone is 2^9 = 512, but with +1
// behind it the result is 8^2+1 = 65. A leading minus applies after the power, so -3^2 is -9 and
// (-3)^2 is 9. 2**x counts as 2*x, and 3,5 reads as 3.5 although the separator is a point.
TEST_F(Wartosci, ArithmeticGroupsAsTheSchoolNotationDoes)
{
    SprawdzTabele(
        {
            {"2^3^2", 0, 0, "512"},     {"2^3^2+1", 0, 0, "65"}, {"8/2*2", 0, 0, "8"},   {"3/2/2", 0, 0, "0.75"},
            {"1/2^2", 0, 0, "0.25"},    {"2*3^2", 0, 0, "18"},   {"2+3*4", 0, 0, "14"},  {"(2+3)*4", 0, 0, "20"},
            {"-3^2", 0, 0, "-9"},       {"(-3)^2", 0, 0, "9"},   {"x-3^2", 1, 0, "-8"},  {"x--3", 1, 0, "4"},
            {"x+-3", 1, 0, "-2"},       {"2**x", 3, 0, "6"},     {"3,5*2", 0, 0, "7"},   {"x-3", 1, 0, "-2"},
            {"10-x*2", 1, 0, "8"},      {"-x^2", 3, 0, "-9"},    {"-(x+1)", 2, 0, "-3"}, {"x*(-3)", 2, 0, "-6"},
            {"2^(-x)", 1, 0, "0.5"},    {"0.5+x", 0, 0, "0.5"},  {".5+x", 0, 0, "0.5"},  {"0.50+x", 0, 0, "0.5"},
            {"2.+x", 0, 0, "2"},        {"0", 0, 0, "0"},        {"x*0", 5, 0, "0"},     {"25", 0, 0, "25"},
            {"(25)", 0, 0, "25"},       {"x", -1.5, 0, "-1.5"},  {"x+" + Y, 2, 3, "5"},  {"-" + Y + "*x", 2, 3, "-6"},
            {Suma1Do40(), 0, 0, "820"},
        },
        Glowny);
}

// int rounds down, so -1.5 gives -2 and not -1. Rows such as sin(x)^2+cos(x)^2 may miss the round
// value in the last bit of the double; they match because the formatted text is compared.
TEST_F(Wartosci, FunctionsAndTheirNesting)
{
    SprawdzTabele(
        {
            {"sin(x)", 0, 0, "0"},
            {"cos(x)", 0, 0, "1"},
            {"sin(cos(x))*0+1", 0, 0, "1"},
            {"sqr(x)", 16, 0, "4"},
            {"abs(x-5)", 2, 0, "3"},
            {"int(x)", -1.5, 0, "-2"},
            {"log({_}(x))", 2, 0, "2"},
            {"atn(x)*4", 1, 0, "3.14159265358979"},
            {"sin(x)^2+cos(x)^2", 0.3, 0, "1"},
            {"sqr(abs(x))", -9, 0, "3"},
            {"2*sin(x)+1", 0, 0, "1"},
            {"ctg(x)", std::atan(1.0), 0, "1"},
        },
        Glowny);
}

// Equality in the main engine has a tolerance: 0.1000000000000001 counts as equal to 0.1, while
// 1.0004 and 1.0001, which are 0.0003 apart, do not.
TEST_F(Wartosci, RelationsGiveOneOrZero)
{
    SprawdzTabele(
        {
            {"((x)>(1))", 2, 0, "1"},
            {"((x)>(1))", 0, 0, "0"},
            {"((x)>(-1))", 0, 0, "1"},
            {"((x)`(2))", 2, 0, "1"},
            {"((x)@(2))", 3, 0, "0"},
            {"((x+1)=(3))", 2, 0, "1"},
            {"((x)=(0.1))", 0.1000000000000001, 0, "1"},
            {"((x)=(1.0001))", 1.0004, 0, "0"},
            {"((x)<(" + Y + "))", 1, 2, "1"},
        },
        Glowny);
}

// A minus straight after * or ^ gives no value: x*-3 is "#", while x*(-3) in the arithmetic table
// is -6. A trailing * is not refused as a bad formula: x* yields x, yet 2*x* yields "#".
TEST_F(Wartosci, UndefinedValuesAreHashesNotErrors)
{
    SprawdzTabele(
        {
            {"0^0", 0, 0, "#"},
            {"0^(-1)", 0, 0, "#"},
            {"0^2", 0, 0, "0"},
            {"(-8)^(1/3)", 0, 0, "#"},
            {"1/x", 0, 0, "#"},
            {"sqr(x)", -1, 0, "#"},
            {"log(x)", 0, 0, "#"},
            {"ctg(x)", 0, 0, "#"},
            {"{_}(x)", 1000, 0, "#"},
            {"tan(x)", std::atan(1.0) * 2, 0, "#"},
            {"x*-3", 2, 0, "#"},
            {"2^-x", 1, 0, "#"},
            {"2*x*", 1, 0, "#"},
            {"x*", 2, 0, "2"},
        },
        Glowny);
    // The returned text cannot tell whether a box was shown on the way, so the recorded boxes are
    // checked as well.
    EXPECT_TRUE(pudelka.empty());
}

// The engines mark a missing value with different numbers, 1E10 and 99999999, so code that reads
// Wynik or WynikN directly has to compare with the mark of the engine it called.
TEST_F(Wartosci, AnUndefinedResultSetsTheEngineValueAndTheFlag)
{
    EXPECT_EQ(Glowny("0^0"), "#");
    EXPECT_EQ(Wynik, 1E10);
    EXPECT_EQ(WynikOstatni, 1E10);
    EXPECT_TRUE(Nieokreslone);
    EXPECT_EQ(Blizniaczy("0^0"), "#");
    EXPECT_EQ(WynikN, 99999999);
    EXPECT_TRUE(NieokresloneN);

    // A too large quotient leaves the main engine's value as it was.
    EXPECT_EQ(Glowny("x+1", 2), "3");
    EXPECT_EQ(Glowny("1/x", 1E-15), "#");
    // Wynik is still 3 from x+1 at x = 2, so the order of the calls matters here. A reader that
    // tests Wynik for 1E10 would miss this kind of "#".
    EXPECT_EQ(Wynik, 3);
    // The twin engine accepts the quotient 1E+15 and the huge tangent next to pi/2, both of which
    // the main engine turns into "#".
    EXPECT_EQ(Blizniaczy("1/x", 1E-15), "1E+15");
    EXPECT_EQ(Blizniaczy("tan(x)", std::atan(1.0) * 2), "1.63312393531954E+16");
}

// 1.0004 and 1.0001 are both 1.000 at three decimals, so in the twin engine = holds and > fails.
TEST_F(Wartosci, TheTwinEngineComparesToThreeDecimals)
{
    EXPECT_EQ(Blizniaczy("((x)=(1.0001))", 1.0004), "1");
    EXPECT_EQ(Glowny("((x)=(1.0001))", 1.0004), "0");
    EXPECT_EQ(Blizniaczy("((x)>(1.0001))", 1.0004), "0");
}

// With LiczbaCzesci at 2, RysowanieWykresu turns the substitutes of the main engine on and off:
// 1/0 becomes 1E13 and log(0) becomes 1E+100. The tangent has no substitute and stays "#".
TEST_F(Wartosci, LenientModeGoesOnWithItsSubstitutes)
{
    LiczbaCzesci = 2;
    RysowanieWykresu = true;
    EXPECT_EQ(Glowny("1/x", 0), "10000000000000");
    EXPECT_EQ(Glowny("log(x)", 0), "1E+100");
    EXPECT_EQ(Glowny("tan(x)", std::atan(1.0) * 2), "#");
    RysowanieWykresu = false;
    EXPECT_EQ(Glowny("1/x", 0), "#");

    // A drawn relation makes both engines lenient; the twin engine has no
    // substitutes, so the failing step counts as 0.
    WzorZdanie = WzorRelacja = true;
    // The main engine's substitute for the root of -4 is above 1, so the relation holds. For the
    // twin engine the two opposite relations confirm the 0: 0>1 gives 0 and 0<1 gives 1.
    EXPECT_EQ(Glowny("((sqr(x))>(1))", -4), "1");
    EXPECT_EQ(Blizniaczy("((sqr(x))>(1))", -4), "0");
    EXPECT_EQ(Blizniaczy("((sqr(x))<(1))", -4), "1");
}

// The separator is a global, and TearDown puts the old one back, so the comma does not reach later
// tests.
TEST_F(Wartosci, TheResultTextUsesTheDecimalSeparator)
{
    SeparatorDziesietny = ",";
    EXPECT_EQ(Glowny("3/4"), "0,75");
    EXPECT_EQ(Glowny("-1/4"), "-0,25");
}

using Flagi = SilnikTest;

// SetUp does not reset these three flags. The plain sum comes last so that it has to clear what
// the relations before it left set.
TEST_F(Flagi, TheKindOfTheLastOperationIsRecorded)
{
    Glowny("((x)>(0))", 1);
    EXPECT_TRUE(WynikRelacja);
    EXPECT_FALSE(WynikRownosc);
    Glowny("((x)=(1))", 1);
    EXPECT_TRUE(WynikRelacja && WynikRownosc);
    Glowny("x+1", 1);
    EXPECT_FALSE(WynikRelacja || WynikRownosc || WynikSpojnik);
}

// The flags are set by hand to stand for an earlier formula. After a bare 25 a reader still sees
// that formula's flags, while (25) goes through a path that clears them.
TEST_F(Flagi, ABareNumberTouchesNoFlagButABracketedOneClearsThem)
{
    WynikRelacja = WynikSpojnik = true;
    EXPECT_EQ(Glowny("25"), "25");
    EXPECT_TRUE(WynikRelacja && WynikSpojnik);
    EXPECT_EQ(Glowny("(25)"), "25");
    EXPECT_FALSE(WynikRelacja || WynikSpojnik);
}

// At x = 0 the argument of abs is 0-1 = -1. Multiplying or dividing keeps this -1 in
// WynikPosredni, while a final +1 replaces it with the result, 2*1+1 = 3. Without abs it equals
// the result too.
TEST_F(Flagi, TheSignedReadingFollowsTheLastAbsoluteValue)
{
    Glowny("2*abs(x-1)", 0);
    EXPECT_EQ(Wynik, 2);
    EXPECT_EQ(WynikPosredni, -1);
    Glowny("abs(x-1)/2", 0);
    EXPECT_EQ(WynikPosredni, -1);
    Glowny("2*abs(x-1)+1", 0);
    EXPECT_EQ(WynikPosredni, Wynik);
    Glowny("2*x", 3);
    EXPECT_EQ(WynikPosredni, 6);
}

TEST_F(Flagi, TheValidationRunOfACompileLeavesNoUndefinedMark)
{
    // Compiled where 1/x is undefined, evaluated where it is not.
    WartoscX = 0;
    EXPECT_EQ(Glowny("1/x", 2), "0.5");
    // If the mark from the trial at x = 0 stayed, a caller testing Nieokreslone would discard the
    // valid 0.5.
    EXPECT_FALSE(Nieokreslone);
}

using BledneWzory = SilnikTest;

// Both engines share BladPokazany: after the first bad formula has shown the box, later ones
// return "!" silently until the flag is cleared.
TEST_F(BledneWzory, ABadFormulaShowsTheBoxOncePerRequest)
{
    EXPECT_EQ(Glowny("x+"), "!");
    // This is an ASSERT because the next checks index pudelka[0], which must exist.
    ASSERT_EQ(pudelka.size(), 1u);
    // The literal is split after \xBF because a hex escape takes in each hex digit that follows,
    // and the e of the next part is one.
    EXPECT_EQ(pudelka[0].tekst,
              "Przekroczony zakres lub z\xB3y zapis wyra\xBF"
              "enia. Popraw.");
    EXPECT_EQ(pudelka[0].ikona, IkonaKomunikatu::Informacja);
    EXPECT_EQ(WzorBiezacy, "!");
    EXPECT_TRUE(BladPokazany);

    EXPECT_EQ(Glowny("x-"), "!");
    EXPECT_EQ(Blizniaczy("x+"), "!");
    EXPECT_EQ(pudelka.size(), 1u);

    BladPokazany = false;
    Jezyk = 2;
    EXPECT_EQ(Blizniaczy("x^"), "!");
    ASSERT_EQ(pudelka.size(), 2u);
    EXPECT_EQ(pudelka[1].tekst, "Range exceeded or bad record. Correct.");
}

TEST_F(BledneWzory, TheChecksBeforeCompilingAndTheCompilerRefuse)
{
    const char* zle[] = {"x+", "x-", "x/", "x^", "()", "sin()+1", "(()", "())", "((x+1)", ")(", "x)", "(x"};
    // The flag is cleared for each row, or rows after the first would open no box, and the list is
    // emptied, or its size would grow beyond 1.
    for (const char* w : zle) {
        BladPokazany = false;
        pudelka.clear();
        EXPECT_EQ(Glowny(w), "!") << w;
        EXPECT_EQ(pudelka.size(), 1u) << w;
        BladPokazany = false;
        EXPECT_EQ(Blizniaczy(w), "!") << w;
    }
}

// Glowny clears WzorGotowy before it calls the engine, so the mark seen afterwards comes from that
// call. x+ is refused before compiling, while ((x+1) gets as far as the compiler.
TEST_F(BledneWzory, APreCheckFailureLeavesTheCacheMarkClearButACompileFailureSetsIt)
{
    Glowny("x+");
    EXPECT_FALSE(WzorGotowy);
    Glowny("((x+1)");
    EXPECT_TRUE(WzorGotowy);
}

using Pamiec = SilnikTest;

// With the mark set, the stored formula answers: 5+1 = 6 and not 500. A caller that changes the
// text has to clear the mark of the engine it uses, WzorGotowy or WzorGotowyN.
TEST_F(Pamiec, ACachedCallIgnoresTheTextPassedIn)
{
    EXPECT_EQ(Glowny("x+1", 1), "2");
    std::string inny = "x*100";
    WartoscFunkcji(inny, 5);
    EXPECT_EQ(WynikTekst, "6");
    std::string n = "x*x";
    WzorGotowyN = false;
    WartoscFunkcjiN(n, 3);
    n = "garbage";
    WartoscFunkcjiN(n, 4);
    EXPECT_EQ(WynikTekstN, "16");
}

// Empty text stands for WartoscX only in the call that compiles, giving 2.5*2 = 5. Once the
// formula is cached the same call throws, so later calls must pass a number.
TEST_F(Pamiec, AnEmptyXOnAFirstCallMeansWartoscX)
{
    WartoscX = 2.5;
    WzorGotowy = false;
    std::string w = "x*2";
    WartoscFunkcji(w, "");
    EXPECT_EQ(WynikTekst, "5");
    w = "x*2";
    EXPECT_THROW(WartoscFunkcji(w, ""), BladWykonania);
    WartoscFunkcji(w, "1.5");
    EXPECT_EQ(WynikTekst, "3");
}

// The twin engine needs WzorGotowyN cleared before a new y counts. The main engine needs no new
// compile: 1+20 = 21.
TEST_F(Pamiec, TheTwinEngineKeepsTheYOfItsCompileTime)
{
    WartoscY = 2;
    std::string w = "x+" + Y;
    WzorGotowyN = false;
    WartoscFunkcjiN(w, 1);
    EXPECT_EQ(WynikTekstN, "3");
    WartoscY = 10;
    WartoscFunkcjiN(w, 1);
    EXPECT_EQ(WynikTekstN, "3");
    // The main engine takes the new y at every call.
    w = "x+" + Y;
    WzorGotowy = false;
    WartoscFunkcji(w, 1);
    WartoscY = 20;
    WartoscFunkcji(w, 1);
    EXPECT_EQ(WynikTekst, "21");
}

// A switch has to restore the row, the compiled string and the cell counter together. Each formula
// gets its own row, because a compile writes its constants into the current one.
TEST_F(Pamiec, SavedTwinFormulasCanBeSwitchedWithoutCompiling)
{
    for (const bool krokowo : {false, true}) {
        ObliczanieKrokowe = krokowo;
        NrWzoru = 1;
        EXPECT_EQ(Blizniaczy("x*2+1", 1), "3");
        const std::string pierwszy = WzorSkompilowanyN;
        const int licznikPierwszego = LicznikKomorekZapisN;
        NrWzoru = 2;
        EXPECT_EQ(Blizniaczy("x^2-5", 1), "-4");
        const std::string drugi = WzorSkompilowanyN;
        const int licznikDrugiego = LicznikKomorekZapisN;

        // It stays empty because a cached call ignores it. At x = 10 the formulas give 21 and 95,
        // so a switch that did not happen would show.
        std::string w;
        for (int i = 0; i < 3; ++i) {
            NrWzoru = 1;
            WzorSkompilowanyN = pierwszy;
            LicznikKomorekZapisN = licznikPierwszego;
            WartoscFunkcjiN(w, 10);
            EXPECT_EQ(WynikTekstN, "21");
            NrWzoru = 2;
            WzorSkompilowanyN = drugi;
            LicznikKomorekZapisN = licznikDrugiego;
            WartoscFunkcjiN(w, 10);
            EXPECT_EQ(WynikTekstN, "95");
        }
    }
}

// Copies of one stored string keep its version: the engine finds the program
// of a row again by it, and must not after that program made way for others.
TEST_F(Pamiec, ARestoredTwinFormulaRunsItsOwnProgramAfterManyOthers)
{
    NrWzoru = 1;
    EXPECT_EQ(Blizniaczy("x*2+1", 1), "3");
    // The type matters: a plain std::string would keep the characters but not the version.
    const SkompilowanyWzor zapisany = WzorSkompilowanyN;
    const int licznik = LicznikKomorekZapisN;
    const auto przywroc = [&] {
        NrWzoru = 1;
        WzorSkompilowanyN = zapisany;
        LicznikKomorekZapisN = licznik;
        WzorGotowyN = true;
        std::string w;
        WartoscFunkcjiN(w, 10);
        return WynikTekstN.str();
    };
    // Sums of 1..12 terms: each compiles to a string of its own.
    std::string inny = "x";
    // The saved formula is restored before each compile, so it is tried after 0 to 11 other
    // formulas and, below the loop, after 12. At x = 1 the sum is 1 plus wyrazy ones.
    for (int wyrazy = 1; wyrazy <= 12; ++wyrazy) {
        EXPECT_EQ(przywroc(), "21") << "after " << wyrazy - 1 << " other formulas";
        inny += "+1";
        NrWzoru = 2;
        EXPECT_EQ(Blizniaczy(inny, 1), std::to_string(wyrazy + 1));
    }
    EXPECT_EQ(przywroc(), "21");
}

// The two rows lie just outside either end of the table. A refused call must leave the stored
// formula usable, so row 1 still gives 21 afterwards.
TEST_F(Pamiec, ACachedTwinCallOnARowOutsideTheTableIsRefused)
{
    NrWzoru = 1;
    EXPECT_EQ(Blizniaczy("x*2+1", 1), "3");
    std::string w;
    for (const int wiersz : {-1, kWierszCieniaGlowny + 1}) {
        NrWzoru = wiersz;
        EXPECT_THROW(WartoscFunkcjiN(w, 10), BladWykonania) << wiersz;
    }
    NrWzoru = 1;
    WartoscFunkcjiN(w, 10);
    EXPECT_EQ(WynikTekstN, "21");
}

// The first pass compiles both formulas and the other three run from the caches. 3*x and x-1
// differ for each x used, so a mix-up would show.
TEST_F(Pamiec, EnginesAlternateWithoutDisturbingEachOther)
{
    std::string a = "x*3", b = "x-1";
    WzorGotowy = WzorGotowyN = false;
    for (int x = 0; x < 4; ++x) {
        WartoscFunkcji(a, x);
        WartoscFunkcjiN(b, x);
        EXPECT_EQ(Wynik, 3 * x);
        EXPECT_EQ(WynikN, x - 1);
    }
}

// UsunZnaki takes the count before the position: 2, 3 removes two characters from the third on, c
// and d.
TEST(Napisy, UsunZnakiAndWstawZnakiWorkInPlace)
{
    std::string t = "abcdef";
    UsunZnaki(t, 2, 3);
    EXPECT_EQ(t, "abef");
    t = "abcdef";
    UsunZnaki(t, 1, 7);
    EXPECT_EQ(t, "abcdef");
    t = "abc";
    WstawZnaki(t, "xy", 4);
    EXPECT_EQ(t, "abcxy");
    WstawZnaki(t, "<", 1);
    EXPECT_EQ(t, "<abcxy");
}

}  // namespace
}  // namespace narvoA::test
