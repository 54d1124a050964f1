// Relations with their operands in brackets, and the one-character codes.
#include "normalizator_fixture.h"

namespace narvoA {
namespace {

TEST_F(NormalizatorTest, RelationBrackets)
{
    // The two-character signs shrink to one code: >= to a backquote, <= to @, <> to ~. An operand
    // gains its own brackets even when it already has some, so (x+1)>(x-1) ends with double ones
    // on both sides.
    const Przypadek tabela[] = {
        {"x^2+1>2x", "((x^2+1)>(2*x))"},
        {"x>1andx<3", "((x)>(1))and((x)<(3))"},
        {"(x-1)*(x+2)>=0", "(((x-1)*(x+2))`(0))"},
        {"x>(x)+(1)", "((x)>((x)+(1)))"},
        {"(x>1)", "(((x)>(1)))"},
        {"x<=1", "((x)@(1))"},
        {"x<>1", "((x)~(1))"},
        {"x=1", "((x)=(1))"},
        {"x<1", "((x)<(1))"},
        {"\xE0>x^2", "((\xE0)>(x^2))"},
        {"(x+1)>(x-1)", "(((x+1))>((x-1)))"},
    };
    SprawdzTabele(tabela);
}

TEST_F(NormalizatorTest, NoRelationLeavesTheTextAndItsMask)
{
    EXPECT_EQ(N("x^2"), "x^2");
    EXPECT_EQ(WzorMaska, "x^2");
}

}  // namespace
}  // namespace narvoA
