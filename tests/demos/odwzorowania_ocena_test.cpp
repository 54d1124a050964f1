// The verdicts of the arrow diagram and the texts of its pairs.
#include <gtest/gtest.h>

#include "demos/odwzorowania_ocena.h"
#include "engine/liczby.h"
#include "nazwa_wiersza.h"

namespace narvoA::odwzorowania {
namespace {

// One diagram with the conditions it is judged under. The one-to-one flag is expected separately
// from the verdict, because a constant function with a single arrow is one-to-one as well.
struct WierszOceny {
    std::string nazwa;
    // Value rows of arguments 1..8 (0 no arrow); -1 an empty argument box.
    std::array<int, 8> strzalki;
    WarunkiGrafu warunki;
    Werdykt werdykt;
    bool roznowartosciowa;
};
class OcenaTest : public ::testing::TestWithParam<WierszOceny> {};

TEST_P(OcenaTest, TheDiagramGetsItsVerdict)
{
    const WierszOceny& w = GetParam();
    std::array<WierszGrafu, kWiersze + 1> wiersze;
    // Rows count from 1, the array in the case from 0. An entry of -1 gives a row without an
    // argument and arrow 0, an entry of 0 an argument without an arrow, and 3 an argument joined
    // to row 3.
    for (int i = 1; i <= kWiersze; ++i)
        wiersze[i] = {w.strzalki[i - 1] >= 0, std::max(0, w.strzalki[i - 1])};
    const OcenaGrafu o = OcenGraf(wiersze, w.warunki);
    EXPECT_EQ(o.werdykt, w.werdykt);
    EXPECT_EQ(o.roznowartosciowa, w.roznowartosciowa);
}

// A short name for an empty argument box, so that each row below reads like the diagram.
constexpr int _ = -1;
const WarunkiGrafu kWolny{};
// By position the conditions are formula mode, computer mode, exercises, and the number of right
// arrows drawn by the pupil. With a formula, 7 of 8 arrows still mean no function and 8 allow the
// real verdict; in computer mode that number does not matter. In exercises a missing arrow is
// passed over, so {1, 0} is judged by its one arrow. Constant wins over one-to-one when both hold.
INSTANTIATE_TEST_SUITE_P(
    Grafy, OcenaTest,
    ::testing::Values(
        WierszOceny{"EmptyPanelIsConstantAndOneToOne", {_, _, _, _, _, _, _, _}, kWolny, Werdykt::Stala, true},
        WierszOceny{"OneArrowIsConstant", {3, _, _, _, _, _, _, _}, kWolny, Werdykt::Stala, true},
        WierszOceny{"TwoToOneValueIsConstant", {3, 3, _, _, _, _, _, _}, kWolny, Werdykt::Stala, false},
        WierszOceny{"DifferentValuesOneToOne", {1, 2, 5, _, _, _, _, _}, kWolny, Werdykt::Roznowartosciowa, true},
        WierszOceny{"TwoToOneAndOneElsewherePlain", {1, 1, 2, _, _, _, _, _}, kWolny, Werdykt::Funkcja, false},
        WierszOceny{"ArgumentWithoutArrowIsNoFunction", {1, 0, _, _, _, _, _, _}, kWolny, Werdykt::NieFunkcja, false},
        WierszOceny{
            "ExercisesAlwaysAFunction", {1, 0, _, _, _, _, _, _}, {false, false, true, 0}, Werdykt::Stala, true},
        WierszOceny{
            "PupilNotDoneWithFormula", {1, 2, 3, 4, 5, 6, 7, 8}, {true, false, false, 7}, Werdykt::NieFunkcja, false},
        WierszOceny{
            "PupilDoneWithFormula", {1, 2, 3, 4, 5, 6, 7, 8}, {true, false, false, 8}, Werdykt::Roznowartosciowa, true},
        WierszOceny{"ComputerNeedsNoPupil", {2, 2, 2, 2, 2, 2, 2, 1}, {true, true, false, 0}, Werdykt::Funkcja, false}),
    NazwaWiersza());

// The flag picks Polish when true and English when false. A graph that is no function gets no kind
// added, and a plain function gets the bare sentence.
TEST(TekstWerdyktu, BothLanguagesAddTheKindToThePlainVerdict)
{
    EXPECT_EQ(TekstWerdyktu(Werdykt::NieFunkcja, true), "Graf nie przedstawia funkcji.");
    EXPECT_EQ(TekstWerdyktu(Werdykt::Stala, true),
              "Graf przedstawia funkcj\xEA. (Funkcja sta\xB3"
              "a.)");
    EXPECT_EQ(TekstWerdyktu(Werdykt::Roznowartosciowa, true),
              "Graf przedstawia funkcj\xEA. (Funkcja r\xF3\xBFnowarto\x9C"
              "ciowa.)");
    EXPECT_EQ(TekstWerdyktu(Werdykt::Funkcja, false), "Graph represents the function.");
    EXPECT_EQ(TekstWerdyktu(Werdykt::Stala, false), "Graph represents the function. (Function fixed.)");
    EXPECT_EQ(TekstWerdyktu(Werdykt::Roznowartosciowa, false),
              "Graph represents the function. (Multivariate function.)");
}

TEST(TekstyPar, TableValuesKeepTwoDecimalsAndWordsStay)
{
    // The separator is a global shared with other tests, so it is saved here and put back at the
    // end.
    const std::string sep = SeparatorDziesietny;
    SeparatorDziesietny = ",";
    EXPECT_EQ(TekstTabeli("2,346"), "2,35");
    // An exact half goes down to the even digit here: 2,125 becomes 2,12, not 2,13.
    EXPECT_EQ(TekstTabeli("2,125"), "2,12");
    EXPECT_EQ(TekstTabeli("8"), "8");
    EXPECT_EQ(TekstTabeli("ssak"), "ssak");
    EXPECT_EQ(TrzyMiejsca(3.14159), "3,142");
    // A negative number that rounds to zero must lose its minus sign.
    EXPECT_EQ(TrzyMiejsca(-0.0001), "0");
    EXPECT_EQ(LiczbaZwykla("2,5"), 2.5);
    // Only the current separator makes a plain number, so with a comma set the point is refused,
    // as are names of constants and empty text.
    EXPECT_FALSE(LiczbaZwykla("2.5"));
    EXPECT_FALSE(LiczbaZwykla("pi"));
    EXPECT_FALSE(LiczbaZwykla(""));
    SeparatorDziesietny = sep;
}

// An answer, the rounded value shown to the pupil, and the number of decimals at which the two are
// compared.
struct WierszZgodnosci {
    std::string nazwa;
    double odpowiedz, pokazana;
    int cyfry;
    bool zgodna;
};
class ZgodnoscTest : public ::testing::TestWithParam<WierszZgodnosci> {};

TEST_P(ZgodnoscTest, TheAnswerMeetsTheShownValue)
{
    const WierszZgodnosci& w = GetParam();
    EXPECT_EQ(ZgodnaWartosc(w.odpowiedz, w.pokazana, w.cyfry), w.zgodna);
}

// Values normally agree when they round alike: 3.12 and 3.14 both give 3.1. A shown value ending
// in a half is the special case: 400/127 is about 3.1496 and rounds to 3.1, yet it must match the
// shown 3.15. The margin is narrow: 0.0004 from the half passes, while 3.1494, 0.0006 away, does
// not.
INSTANTIATE_TEST_SUITE_P(Wartosci, ZgodnoscTest,
                         ::testing::Values(WierszZgodnosci{"ShownHalfRoundsUpAnswerDown", 400.0 / 127, 3.15, 1, true},
                                           WierszZgodnosci{"NegativeShownHalf", -400.0 / 127, -3.15, 1, true},
                                           WierszZgodnosci{"ShownHalfToWholeNumbers", 2.5004, 2.5, 0, true},
                                           WierszZgodnosci{"SameTenthsOnly", 3.12, 3.14, 1, true},
                                           WierszZgodnosci{"OtherTenths", 3.26, 3.15, 1, false},
                                           WierszZgodnosci{"NearTheShownHalfYetOtherTenths", 3.1494, 3.15, 1, false}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA::odwzorowania
