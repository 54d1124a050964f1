// Implication, equivalence, "or", "i" and negation.
#include "normalizator_fixture.h"

namespace narvoA {
namespace {

const char kKomunikatNegacji[] =
    "Wyra\xBF"
    "enie do kt\xF3rego odnosi si\xEA operator negacji musi by\xE6 w nawiasie.Popraw.";

TEST_F(NormalizatorTest, ImplicationAndEquivalence)
{
    const Przypadek tabela[] = {
        {"x>1impx<3", "(IMP((((x)>(1)))(((x)<(3)))))"},
        {"x>1IMPx<3", "(IMP((((x)>(1)))(((x)<(3)))))"},
        {"x>1tox<3", "(IMP((((x)>(1)))(((x)<(3)))))"},
        {"x>1TOx<3", "(IMP((((x)>(1)))(((x)<(3)))))"},
        {"x>1eqvx<3", "(EQV((((x)>(1)))(((x)<(3)))))"},
        {"x>1\xAEx<3", "(EQV((((x)>(1)))(((x)<(3)))))"},
        // The second implication takes the first as its antecedent.
        {"x>1impx<2impx<3", "(IMP(((IMP((((x)>(1)))(((x)<(2))))))(((x)<(3)))))"},
        // Inside a bracket the bracket bounds both operands.
        {"(x>1impx<3)", "((IMP((((x)>(1)))(((x)<(3))))))"},
        {"(x>1)eqv(x<3)", "EQV(((((x)>(1))))((((x)<(3)))))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, ImplicationWithNegationIsExpanded)
{
    RozwinImplikacje = true;
    EXPECT_EQ(N("x>1impx<3"), "((((x)@(1)))lub(((x)<(3))))");
    // A negation anywhere in the text also selects the expanded form.
    RozwinImplikacje = false;
    EXPECT_EQ(N("not(x>1)impx<3"), "(((((x)>(1))))lub(((x)<(3))))");
    EXPECT_TRUE(RozwinImplikacje);
}

TEST_F(NormalizatorTest, MoreThan255ImplicationsAreRefused)
{
    const auto lancuch = [](std::string_view spojnik, int ile) {
        std::string wzor = "x";
        for (int i = 0; i < ile; ++i)
            (wzor += spojnik) += "x";
        return wzor;
    };
    EXPECT_NE(N(lancuch("imp", 255)), "!");
    EXPECT_NE(N(lancuch("eqv", 255)), "!");
    WzorOpis = "poprzedni";
    EXPECT_EQ(N(lancuch("imp", 256)), "!");
    EXPECT_EQ(N(lancuch("eqv", 256)), "!");
    EXPECT_EQ(WzorOpis, "poprzedni");
}

TEST_F(NormalizatorTest, ImplicationInsideMoreThanFiftyOneBracketsIsRefused)
{
    const auto zagniezdzony = [](int glebokosc) {
        return std::string(static_cast<size_t>(glebokosc), '(') + "x>1impx<3" +
               std::string(static_cast<size_t>(glebokosc), ')');
    };
    EXPECT_NE(N(zagniezdzony(51)), "!");
    WzorOpis = "poprzedni";
    EXPECT_EQ(N(zagniezdzony(52)), "!");
    EXPECT_EQ(WzorOpis, "");
}

// Found by fuzzing: each expanded equivalence holds its operands twice, so a
// chain of them doubled the text with every pass.
TEST_F(NormalizatorTest, ExpandedEquivalenceChainIsRefusedBeforeItOutgrowsTheEngine)
{
    RozwinImplikacje = true;
    EXPECT_EQ(N(std::string("\xFFi\0ny", 5) + std::string(12, '\xAE')), "!");
    EXPECT_EQ(WzorOpis, "");
    RozwinImplikacje = true;
    EXPECT_NE(N("x>1eqvx<2eqvx>0"), "!");
}

TEST_F(NormalizatorTest, OrAndPolishAnd)
{
    const Przypadek tabela[] = {
        {"x>1orx<0", "((x)>(1))lub((x)<(0))"},
        {"x>1lubx<0", "((x)>(1))lub((x)<(0))"},
        {"x>1ix<3", "((x)>(1))and((x)<(3))"},
        {"x>1andx<3", "((x)>(1))and((x)<(3))"},
        // The i of sin, pi and int stays, and so does a first i.
        {"sinx>pi", "((sin(x))>({P}))"},
        {"int(x)=1", "((int(x))=(1))"},
        // Doubled connectives are cleaned up.
        {"x>1lublubx<3", "((x)>(1))lub((x)<(3))"},
        {"x>1andandx<3", "((x)>(1))and((x)<(3))"},
        {"x>1lubandx<3", "((x)>(1))lub((x)<(3))"},
        {"(andx>1)", "(((x)>(1)))"},
        {"(lubx>1)", "(((x)>(1)))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, NegationFlipsTheRelationsOfItsBracket)
{
    const Przypadek tabela[] = {
        {"not(x=1)", "(((x)~(1)))"},
        {"not(x<1andx>2)", "(((x)`(1))lub((x)@(2)))"},
        {"not(x>=1andx<3)", "(((x)<(1))lub((x)`(3)))"},
        {"not(x<>1lubx<=2)", "(((x)=(1))and((x)>(2)))"},
        {"not(not(x>1))", "((((x)>(1))))"},
        {"nie(x=1)", "(((x)~(1)))"},
        {"nieprawda(x=1)", "(((x)~(1)))"},
        {"\\(x=1)", "(((x)~(1)))"},
        // Only the negated bracket changes.
        {"not(x>1)andx>0", "(((x)@(1)))and((x)>(0))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, BareNegationShowsItsMessageOncePerRequest)
{
    EXPECT_EQ(N("notx>1"), "!");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], kKomunikatNegacji);
    EXPECT_TRUE(BladPokazany);
    EXPECT_EQ(N("notx>1"), "!");
    EXPECT_EQ(komunikaty.size(), 1u);

    // The same Polish text in English.
    BladPokazany = false;
    Jezyk = 2;
    EXPECT_EQ(N("not(x>1)notx"), "!");
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1], kKomunikatNegacji);
}

TEST_F(NormalizatorTest, BareNegationInSetModeOnlySetsTheMark)
{
    TrybZbiorowWPoluW();
    EXPECT_EQ(N("notx>1"), "!");
    EXPECT_TRUE(BladPokazany);
    EXPECT_TRUE(komunikaty.empty());
}

}  // namespace
}  // namespace narvoA
