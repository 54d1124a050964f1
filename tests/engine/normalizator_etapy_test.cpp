// The intermediate forms single stages hand to the next ones.
#include "engine/normalizator_etapy.h"
#include "normalizator_fixture.h"

namespace narvoA {
namespace {

using namespace normalizator;

// The stages edit their text in place, so Po works on its own copy and returns it, which lets a
// check fit on one line. This overload drops the bool the stage returns.
std::string Po(bool (*etap)(std::string&), std::string wzor)
{
    etap(wzor);
    return wzor;
}

// The same for stages that return nothing; the stage's type picks the overload.
std::string Po(void (*etap)(std::string&), std::string wzor)
{
    etap(wzor);
    return wzor;
}

TEST_F(NormalizatorTest, StagesOfConnectives)
{
    // The O between the operands is a separator that EtapUsunSeparatory takes out later, as the
    // last check shows.
    EXPECT_EQ(Po(EtapImplikacja, "x>1impx<3"), "(IMP((x>1)O(x<3)))");
    EXPECT_EQ(Po(EtapRownowaznosc, "x>1eqvx<3"), "(EQV((x>1)O(x<3)))");
    EXPECT_EQ(Po(EtapRownowaznosc, "(x>1)eqv(x<3)"), "EQV(((x>1))O((x<3)))");
    // From here the same stages write the connectives out: an implication becomes "not the first,
    // or the second". The negation stage then takes that very text and turns not(x>1) into x<=1.
    RozwinImplikacje = true;
    EXPECT_EQ(Po(EtapImplikacja, "x>1impx<3"), "(not(x>1)lub(x<3))");
    EXPECT_EQ(Po(EtapRownowaznosc, "x>1eqvx<3"), "((x>1andx<3)lub(not(x>1)andnot(x<3)))");
    EXPECT_EQ(Po(EtapNegacja, "(not(x>1)lub(x<3))"), "((x<=1)lub(x<3))");
    EXPECT_EQ(Po(EtapNegacja, "not(x=1)"), "(x<>1)");
    EXPECT_EQ(Po(EtapNegacja, "not(x<1andx>2)"), "(x>=1lubx<=2)");
    EXPECT_EQ(Po(EtapNegacja, "not(x>=1andx<3)"), "(x<1lubx>=3)");
    EXPECT_EQ(Po(EtapNegacja, "not(not(x>1))"), "((x>1))");
    EXPECT_EQ(Po(EtapNegacja, "andnot(x>1)"), "(x<=1)");
    EXPECT_EQ(Po(EtapLubI, "x>1ix<3"), "x>1andx<3");
    EXPECT_EQ(Po(EtapLubI, "x>1orx<0"), "x>1lubx<0");
    EXPECT_EQ(Po(EtapLubI, "sinx>piandint(x)<1"), "sinx>piandint(x)<1");
    EXPECT_EQ(Po(EtapLubI, "ix"), "ix");
    EXPECT_EQ(Po(EtapUsunSeparatory, "(IMP((x)O(1)))"), "(IMP((x)(1)))");
}

TEST_F(NormalizatorTest, StagesOfFunctionsAndRelations)
{
    // The name is replaced by six marks, one for each of its letters.
    EXPECT_EQ(Po(EtapOznaczArcctg, "arcctgx"), "``````(x)");
    EXPECT_EQ(Po(EtapKreskiWNawiasach, "(|x|)"), "(abs(x))");
    EXPECT_EQ(Po(EtapNazwaPrzedKreska, "sin|x|"), "sin(|x|)");
    EXPECT_EQ(Po(EtapNazwaPrzedKreska, "int[x]"), "int([x])");
    // Each operand gets its own brackets and each relation an outer pair. The two characters >=
    // become one mark, and a missing left operand leaves empty brackets.
    EXPECT_EQ(Po(EtapRelacje, "x^2+1>2x"), "((x^2+1)>(2x))");
    EXPECT_EQ(Po(EtapRelacje, "x>1andx<3"), "((x)>(1))and((x)<(3))");
    EXPECT_EQ(Po(EtapRelacje, "(x-1)*(x+2)>=0"), "(((x-1)*(x+2))`(0))");
    EXPECT_EQ(Po(EtapRelacje, "x>(a)+(b)"), "((x)>((a)+(b)))");
    EXPECT_EQ(Po(EtapRelacje, "(x>1)"), "(((x)>(1)))");
    EXPECT_EQ(Po(EtapRelacje, "<5"), "(()<(5))");
}

}  // namespace
}  // namespace narvoA
