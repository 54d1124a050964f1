// The stages one by one: the tokens and slots of the tokeniser, the postfix
// order and the refusals of the compiler, the bracket matcher, and the
// reduction of the evaluators on canonical texts and on token strings.
#include "engine/tekst.h"
#include "etapy_pomoc.h"
#include "silnik_pomoc.h"

namespace narvoA::test {
namespace {

using Tokenizator = SilnikTest;

TEST_F(Tokenizator, NumbersAndVariablesBecomeSlotTokens)
{
    // Lower-case ff marks a number and upper-case FF a variable, and the digits after them are the
    // slot. Slots need not follow the reading order: in "2*x+1" the numbers take 1 and 2 and x
    // takes 3. A leading minus becomes a factor of its own, so "-3^2" raises 3 before the sign
    // applies, while the bracketed "(-3)" stays one number.
    WartoscX = 7;
    const struct {
        const char* wzor;
        const char* tokeny;
    } tabela[] = {
        {"2*x+1", "ff1 * FF3 + ff2"},
        {"x-3", "FF1 + ff2"},
        {"-x^2", "ff1 * FF2 ^ ff3"},
        {"10-x*2", "ff1 + ff3 * FF4 * ff2"},
        {"x>-1", "FF1 > ff2"},
        {"-3^2", "ff1 * ff2 ^ ff3"},
        {"(-3)^2", "( ff1 ) ^ ff2"},
        {"2-(x)", "ff1 + ff2 * ( FF3 )"},
        {"0", "ff1"},
        {"x+0.0", "FF1 + ff2"},
        {"sin(-x)", "s i n ( ff1 * FF2 )"},
    };
    for (const auto& w : tabela)
        EXPECT_EQ(Czytelnie(Tokeny(w.wzor)), w.tokeny) << w.wzor;
}

TEST_F(Tokenizator, SlotsHoldTheValuesInBothTablesOfTheEngine)
{
    WartoscX = 7;
    WartoscY = 5;
    EXPECT_EQ(Czytelnie(Tokeny("10-x*2+\xE0")), "ff1 + ff3 * FF4 * ff2 + HH5");
    EXPECT_EQ(LicznikKomorek, 5);
    // Slots count from 1, so the first element is only padding that lines up index k with slot k.
    // The minus before x gives the extra -1 in slot 3; x is 7 in slot 4 and the HH token carries
    // WartoscY, 5.
    const double oczekiwane[] = {0, 10, 2, -1, 7, 5};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Komorki[k], oczekiwane[k]) << k;
        EXPECT_EQ(KomorkiN[kWierszCieniaGlowny][k], oczekiwane[k]) << k;
    }
    // The twin engine keeps its numbers in the row chosen by NrWzoru, here -3 in row 3. The value
    // of x is read back from the separate shadow row. Tokeny clears the slot counter first, which
    // is why numbering starts again at 1.
    NrWzoru = 3;
    EXPECT_EQ(Czytelnie(Tokeny("x-3", false)), "GG1 + gg2");
    EXPECT_EQ(KomorkiN[3][2], -3);
    EXPECT_EQ(KomorkiN[kWierszCieniaN][1], 7);
}

TEST_F(Tokenizator, LiteralsReadTheSameInAllTheirForms)
{
    for (const char* w : {"0.5", ".5", "0.50", "00.5"}) {
        EXPECT_EQ(Czytelnie(Tokeny(w)), "ff1") << w;
        EXPECT_EQ(Komorki[1], 0.5) << w;
    }
    Tokeny("2.");
    EXPECT_EQ(Komorki[1], 2);
    // Only the main engine reads the printed exponent form.
    Tokeny("1E+20");
    EXPECT_EQ(Komorki[1], 1E20);
    // The twin splits the same text into the number 1, a loose letter E, a plus and the number 20.
    EXPECT_EQ(Czytelnie(Tokeny("1E+20", false)), "gg1 E + gg2");
}

TEST_F(Tokenizator, MoreThan255SlotsMakeABadFormula)
{
    // The slot number is a single byte in the token, so 255 is the highest. This text has 256 ones
    // and is refused.
    std::string w = "1";
    for (int i = 0; i < 255; ++i)
        w += "+1";
    EXPECT_EQ(Tokeny(w), "!");
    // Cut to 509 characters, the text has 255 ones and still fits: 255 tokens of 3 bytes and 254
    // plus signs make 1019 bytes, which is 255 * 4 - 1.
    EXPECT_EQ(Tokeny(w.substr(0, 255 * 2 - 1)).size(), 255u * 4 - 1);
}

using Kompilator = SilnikTest;

TEST_F(Kompilator, PostfixOrderFollowsThePrecedenceOfTheSigns)
{
    // In the postfix column DD is an operation and its number tells which: 1 is the power, 2
    // division, 3 multiplication, 4 addition. Division and multiplication group from the left,
    // while a chain of sums is pushed whole and added from the right. The power chain "2^3^4"
    // groups from the right when it stands alone and from the left when "+5" follows. "and" (22)
    // comes before "lub" (23) wherever it is written.
    const struct {
        const char* wzor;
        const char* postfiks;
    } tabela[] = {
        {"2+3*4", "ff1 ff2 ff3 DD3 DD4"},
        {"2/3/4", "ff1 ff2 DD2 ff3 DD2"},
        {"2/3*4", "ff1 ff2 DD2 ff3 DD3"},
        {"2+3+4", "ff1 ff2 ff3 DD4 DD4"},
        {"2^3^4", "ff1 ff2 ff3 DD1 DD1"},
        {"2^3^4+5", "ff1 ff2 DD1 ff3 DD1 ff4 DD4"},
        {"2*3^4", "ff1 ff2 ff3 DD1 DD3"},
        {"2^3*4", "ff1 ff2 DD1 ff3 DD3"},
        {"(2+3)*4", "ff1 ff2 DD4 ff3 DD3"},
        {"sin(2)^3", "ff1 DD11 ff2 DD1"},
        {"sin(cos(x))", "FF1 DD12 DD11"},
        {"(1>2)and(3>4)lub(5>6)", "ff1 ff2 DD9 ff3 ff4 DD9 DD22 ff5 ff6 DD9 DD23"},
        {"(1>2)lub(3>4)and(5>6)", "ff1 ff2 DD9 ff3 ff4 DD9 ff5 ff6 DD9 DD22 DD23"},
        {"2+3=4*5", "ff1 ff2 DD4 ff3 ff4 DD3 DD8"},
        {"IMP((1)(0))", "ff1 ff2 DD24"},
        {"x", "FF1"},
    };
    for (const auto& w : tabela)
        EXPECT_EQ(Czytelnie(Skompiluj(w.wzor)), w.postfiks) << w.wzor;
}

TEST_F(Kompilator, TwoRelationsInOneGroupOrUnmatchedBracketsAreRefused)
{
    for (const char* w : {"(x<1=1)", "x<1>0", "x=1=2", "x`1`2", "x@1@2", "x<2<3", ")(", "(()", "())", "x)"})
        EXPECT_EQ(Skompiluj(w), "!") << w;
    // A not-equal sign may stand beside another relation; it is left as it is.
    EXPECT_NE(Skompiluj("x<1~2"), "!");
}

TEST_F(Kompilator, SlotCharactersThatLookLikeSignsAreData)
{
    // Slots 40 and 41 carry the codes of "(" and ")", 43 that of "+".
    std::string w = "(";
    for (int i = 1; i <= 45; ++i)
        w += (i > 1 ? "+" : "") + std::to_string(i);
    w += ")";
    // The sum is 45 * 46 / 2 = 1035. It comes out only if the search for brackets and signs steps
    // over whole tokens and never reads a slot byte as a character of the formula.
    EXPECT_EQ(Wartosc(w, 0), "1035");
}

TEST_F(Kompilator, TablicaNawiasowFindsTheGroups)
{
    std::string w = "(a)+((b))";
    TablicaNawiasow(w);
    EXPECT_EQ(w, "(a)+((b))");
    ASSERT_EQ(LiczbaNawiasow, 3);
    // Positions count from 1 and groups are numbered by their opening bracket. Group 2 opens at 5
    // and closes at 9, outside group 3, which runs from 6 to 8.
    EXPECT_EQ((std::array{NawiasOtw[1], NawiasOtw[2], NawiasOtw[3]}), (std::array{1, 5, 6}));
    EXPECT_EQ((std::array{NawiasZam[1], NawiasZam[2], NawiasZam[3]}), (std::array{3, 9, 8}));
    EXPECT_EQ(GrupyNawiasow[1], "a");
    EXPECT_EQ(GrupyNawiasow[2], "(b)");
    EXPECT_EQ(GrupyNawiasow[3], "b");

    // A text without brackets still yields one group holding the whole text.
    w = "a+b";
    TablicaNawiasow(w);
    EXPECT_EQ(LiczbaNawiasow, 1);
    EXPECT_EQ(GrupyNawiasow[1], "a+b");
    // The loop variable is a copy because the matcher overwrites its argument with "!" on a bad
    // pairing.
    for (std::string zly : {")(", "(()", "())", "a)"}) {
        TablicaNawiasow(zly);
        EXPECT_EQ(zly, "!");
    }
    // Too many groups is a different failure from a bad pairing: it throws instead of returning
    // "!". The limit lies between 300, accepted below, and 301.
    std::string duzo(301, '(');
    duzo += std::string(301, ')');
    EXPECT_THROW(TablicaNawiasow(duzo), BladWykonania);
    std::string w300 = std::string(300, '(') + std::string(300, ')');
    TablicaNawiasow(w300);
    EXPECT_EQ(LiczbaNawiasow, 300);
}

using Obliczanie = SilnikTest;

TEST_F(Obliczanie, ReducesTheLeftmostOperationIntoANewSlot)
{
    WartoscX = 3;
    std::string t = Skompiluj("2*x+1");
    EXPECT_EQ(Czytelnie(t), "ff1 FF3 DD3 ff2 DD4");
    ASSERT_EQ(LicznikKomorek, 3);
    ObliczWzor(t);
    // Each step writes to a fresh slot and leaves its operands alone: 2*3 = 6 goes to slot 4, then
    // 6+1 = 7 to slot 5, the only token left in the text.
    EXPECT_EQ(Czytelnie(t), "ff5");
    EXPECT_EQ(LicznikKomorek, 5);
    EXPECT_EQ(Komorki[4], 6);
    EXPECT_EQ(Komorki[5], 7);
    EXPECT_EQ(Wynik, 7);
    EXPECT_EQ(WynikOstatni, 7);
}

TEST_F(Obliczanie, RelationsConnectivesAndFunctionsBelowTheNormaliser)
{
    // The last two columns are the main and the twin engine, which differ on purpose in two rows:
    // 1.0004 equals 1.0001 only for the twin, and 1/x at 1E-15 is undefined only for the main one.
    // "and" works on the bits of whole numbers, so 2 and 3 give 2, and 2.5 counts as 2. "2x" gives
    // 3, not 6, because no multiplication sign is put in at this level.
    const struct {
        const char* wzor;
        double x;
        const char* glowny;
        const char* blizniaczy;
    } tabela[] = {
        {"x>1", 2, "1", "1"},
        {"x>1", 0, "0", "0"},
        {"x~2", 3, "1", "1"},
        {"x~2", 2, "0", "0"},
        {"(x>1)and(x<3)", 2, "1", "1"},
        {"(x>1)and(x<3)", 4, "0", "0"},
        {"(x<0)lub(x>3)and(x<1)", 4, "0", "0"},
        {"IMP((1)(0))", 0, "0", "0"},
        {"IMP((0)(1))", 0, "1", "1"},
        {"EQV((1)(1))", 0, "1", "1"},
        {"EQV((0)(1))", 0, "0", "0"},
        {"(2)and(3)", 0, "2", "2"},
        {"(2.5)and(3)", 0, "2", "2"},
        {"(x=1.0001)", 1.0004, "0", "1"},
        {"2x", 3, "3", "3"},
        {"1/x", 1E-15, "#", "1E+15"},
        {"(3000000000)and(1)", 0, "#", "#"},
    };
    for (const auto& w : tabela) {
        EXPECT_EQ(Wartosc(w.wzor, w.x), w.glowny) << w.wzor;
        EXPECT_EQ(Wartosc(w.wzor, w.x, false), w.blizniaczy) << w.wzor;
    }
}

TEST_F(Obliczanie, AMissingOperandIsUndefinedInTheStrictMode)
{
    for (const char* w : {"x*-3", "2^-x", "2*x*", "x/*2"})
        EXPECT_EQ(Wartosc(w, 2), "#") << w;
    // Lenient: the failing step counts as 0 and the run goes on.
    WzorZdanie = WzorRelacja = true;
    EXPECT_EQ(Wartosc("2*x*", 2), "0");
    // The operation token for multiplication is written straight into the text. With x as the only
    // value it lacks an operand, and the lenient run ends in 0.
    EXPECT_EQ(Wartosc("x+DD\x03", 2), "0");
}

TEST_F(Obliczanie, AnUnknownOperationRunsIntoTheStepLimit)
{
    std::string t = Tokeny("5") + "DD\x7F";
    ObliczWzor(t);
    EXPECT_EQ(t, "!");
    // Wynik still holds 5 after the failure, so a caller has to look at the text for "!" and not
    // at the number.
    EXPECT_EQ(Wynik, 5);
}

TEST_F(Obliczanie, AnOperationBeyondTheLastSlotIsUndefined)
{
    // 200 numbers and 199 sums need 399 slots.
    std::string w = "1";
    for (int i = 1; i < 200; ++i)
        w += "+1";
    EXPECT_EQ(Wartosc(w, 0), "#");
    // After the 200 numbers only 55 slots remain for sums, so the next sum finds none and the
    // counter stops at 255.
    EXPECT_EQ(LicznikKomorek, 255);
    // 128 ones and their 127 sums use exactly 255 slots, the longest such sum that still has a
    // value.
    EXPECT_EQ(Wartosc(w.substr(0, 2 * 128 - 1), 0), "128");
}

TEST_F(Obliczanie, RandomNumbersFollowTheirArgument)
{
    // The order of the calls matters: -1 restarts the sequence, 0 repeats the latest number, -1
    // again returns to the first one, and 1 moves on to a new number. An undefined result, "#",
    // would make stod throw.
    const double a = std::stod(Wartosc("rnd(-1)", 0));
    const double b = std::stod(Wartosc("rnd(0)", 0));
    const double c = std::stod(Wartosc("rnd(-1)", 0));
    const double d = std::stod(Wartosc("rnd(1)", 0));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_NE(c, d);
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 1);
}

}  // namespace
}  // namespace narvoA::test
