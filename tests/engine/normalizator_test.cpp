// The normaliser's contract, the stages that prepare the text, and set mode.
#include "normalizator_fixture.h"

namespace narvoA {
namespace {

TEST_F(NormalizatorTest, OneCharacterTextsAndRejectedEnds)
{
    // The next test expects FormatOgolny(StalaE) for the same "e", so {E} here stands for that
    // text and not for literal braces.
    const Przypadek tabela[] = {
        {"", ""},
        {"x", "x"},
        {"5", "5"},
        {"e", "{E}"},
        {"x>", "!"},
        {"x=", "!"},
        {"x<", "!"},
        {"=x", "!"},
        {"\xA8", "!"},
        {"-\xA8", "!"},
        // A first "<" is not rejected here: the relation gets an empty operand.
        {"<5", "(()<(5))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, OneCharacterPathClearsTheResultFlags)
{
    // Set to true beforehand, so the check for false fails if the one-character path returns
    // without clearing them.
    WynikRelacja = WynikRownosc = WynikSpojnik = true;
    EXPECT_EQ(N("e"), FormatOgolny(StalaE));
    EXPECT_EQ(WzorOpis, FormatOgolny(StalaE));
    EXPECT_FALSE(WynikRelacja || WynikRownosc || WynikSpojnik);
}

TEST_F(NormalizatorTest, KeywordsBlanksAndDecimalSeparator)
{
    // A product sign is put between a number and an x or constant after it, a bare RND gets the
    // argument 1, and .5 gains its zero.
    const Przypadek tabela[] = {
        {"SQR(x)", "sqr(x)"},
        {"RND", "rnd(1)"},
        {"2PI", "2*{P}"},
        {"2\x87", "2\x87"},
        {"2\x95x", "2*x"},
        {" 2 x + 1 ", "2*x+1"},
        {".5x", "0.5*x"},
        // Only the first "-0)" and the first "+0)" lose their zero.
        {"(x-0)+(x-0)", "(x)+(x-0)"},
        {"(x+0)*(x+0)", "(x)*(x+0)"},
        // Brackets are not counted here; the compiler rejects the rest.
        {"(x+1", "(x+1"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, LocaleSeparatorGivesTheSameFormula)
{
    // The result keeps the separator set here, also in the digits of Pi, so a canonical text is
    // tied to the setting it was made under.
    SeparatorDziesietny = ",";
    EXPECT_EQ(N(",5x"), "0,5*x");
    EXPECT_EQ(N("0,5x"), "0,5*x");
    EXPECT_EQ(N("2pi"), "2*" + FormatOgolny(Pi, ","));
}

TEST_F(NormalizatorTest, UnmatchedBracketOrBarIsRejectedThroughTheHandler)
{
    for (const char* wzor : {"[x", "|x", "sin|x", "int[x", "x+|x", "arcctg", "||x"}) {
        SCOPED_TRACE(wzor);
        // Both copies get a marker text, because finding them empty proves a clearing only if they
        // held something before.
        WzorBiezacy = "poprzedni";
        WzorOpis = "poprzedni";
        EXPECT_EQ(N(wzor), "!");
        EXPECT_EQ(WzorBiezacy, "");
        EXPECT_EQ(WzorOpis, "");
    }
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(NormalizatorTest, RejectedEndKeepsTheCopies)
{
    WzorBiezacy = "poprzedni";
    WzorOpis = "poprzedni";
    EXPECT_EQ(N("x>"), "!");
    EXPECT_EQ(WzorBiezacy, "poprzedni");
    EXPECT_EQ(WzorOpis, "poprzedni");
}

TEST_F(NormalizatorTest, NegationCodeIsABackslashWhileTheYBoxIsShown)
{
    // Negation is worked out at once while the box is shown: not x>1 becomes x<=1, coded @. With
    // the box hidden the code stays in front of the untouched relation.
    EXPECT_EQ(N("\x7E(x>1)"), "(((x)@(1)))");
    okno.Text3Widoczne = false;
    EXPECT_EQ(N("\x7E(x>1)"), "\x7E(((x)>(1)))");
}

TEST_F(NormalizatorTest, OneSymbolSets)
{
    const Przypadek tabela[] = {
        {"\xC2", "((x)=(x))"},
        {"Z", "((x)=(int(x)))"},
        {"N", "((x)=(int(x)))and((x)`(0))"},
        {"\xC1", "((x)~(x))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, SetModeIntervals)
{
    // A closed end gives >= or <=, a round one > or <, and an infinite end drops its half of the
    // relation. The literals are split because a hex escape would otherwise take the digit after
    // it as its own.
    const Przypadek tabela[] = {
        {"\xE1"
         "1;3\xA9",
         "(((x)`(1))and((x)@(3)))"},
        {"(1;3\xA9", "(((x)>(1))and((x)@(3)))"},
        {"(-\xA8;2)", "(((x)<(2)))"},
        {"\xE1"
         "2;\xA8)",
         "(((x)`(2)))"},
        {"(-\xA8;\xA8)", "((((x)=(x))))"},
        {"1;3;", "!"},
        {";", ";"},
        {"x;", "!"},
        // A semicolon without an opening end stays.
        {"1;3)+x", "1;3)+x"},
    };
    for (const auto& p : tabela) {
        SCOPED_TRACE(p.wejscie);
        // The fixture is rebuilt by hand so that a row does not start from the globals left by the
        // row before; set mode is switched on after that, on the new state.
        TearDown();
        SetUp();
        TrybZbiorowWPoluW();
        EXPECT_EQ(N(p.wejscie), Oczekiwany(p.wynik));
    }
}

TEST_F(NormalizatorTest, SetModeIntervalIsCopiedToTheCurrentFormula)
{
    TrybZbiorowWPoluW();
    EXPECT_EQ(N("\xE1"
                "1;3\xA9"),
              "(((x)`(1))and((x)@(3)))");
    EXPECT_EQ(WzorBiezacy, "(x>=1andx<=3)");
}

TEST_F(NormalizatorTest, SetModeOperations)
{
    // A difference is the first set and the complement of the second, and a complement turns both
    // ends over: outside (2;3) means x<=2 or x>=3.
    const Przypadek tabela[] = {
        // Intersection and union take the words of the main window.
        {"(1;3)\xC7(2;5)", "(((x)>(1))and((x)<(3)))and(((x)>(2))and((x)<(5)))"},
        {"(1;3)\xA7(2;5)", "(((x)>(1))and((x)<(3)))lub(((x)>(2))and((x)<(5)))"},
        // Complement first, difference elsewhere.
        {"\x7E(1;3)", "(((x)@(1))lub((x)`(3)))"},
        {"(1;5)\x7E(2;3)", "(((x)>(1))and((x)<(5)))and(((x)@(2))lub((x)`(3)))"},
        // A inclusion B is not-A or B.
        {"(1;2)\xCD(0;3)", "((((x)@(1))lub((x)`(2))))lub(((x)>(0))and((x)<(3)))"},
        {"Z\xC7N", "(((x)=(int(x))))and(((x)=(int(x)))and((x)`(0)))"},
        {"\xC2\x7E\xC1", "(((x)=(x)))and(((x)=(x)))"},
        // A difference written first loses its leading "and".
        {"\xC7(1;2)", "(((x)>(1))and((x)<(2)))"},
    };
    for (const auto& p : tabela) {
        SCOPED_TRACE(p.wejscie);
        TearDown();
        SetUp();
        TrybZbiorowWPoluW();
        EXPECT_EQ(N(p.wejscie), Oczekiwany(p.wynik));
    }
}

TEST_F(NormalizatorTest, SetModeTakesTheLeftSideOfTheShownBox)
{
    okno.Zbiory = true;
    okno.Text3Tekst = "x>1=abc";
    // The argument is ignored here: the text before "=" in the box is normalised, and the box is
    // cut to that part.
    EXPECT_EQ(N("cokolwiek"), "((x)>(1))");
    EXPECT_EQ(okno.Text3Tekst, "x>1");

    // With the y= box shown but holding no "=", the W= box is not consulted.
    okno.Text3Tekst = "x<2";
    okno.Text3_bisTekst = "x>5=1";
    okno.Text3_bisWidoczne = true;
    // Without "=" the box text x<2 is not used either, and the argument x<3 is what gets
    // normalised.
    EXPECT_EQ(N("x<3"), "((x)<(3))");
    EXPECT_EQ(okno.Text3_bisTekst, "x>5=1");

    okno.Text3Widoczne = false;
    EXPECT_EQ(N("x<3"), "((x)>(5))");
    EXPECT_EQ(okno.Text3_bisTekst, "x>5");
}

TEST_F(NormalizatorTest, SetModeWritesTheRelationSigns)
{
    TrybZbiorowWPoluW();
    EXPECT_EQ(N("x\x8A"
                "1"),
              "((x)@(1))");
    EXPECT_EQ(N("x\x80"
                "1"),
              "((x)~(1))");
    EXPECT_EQ(N("x>1\x99x>0"), "(IMP((((x)>(1)))(((x)>(0)))))");
    EXPECT_EQ(N("1forx>0"), N("1dlax>0"));
}

}  // namespace
}  // namespace narvoA
