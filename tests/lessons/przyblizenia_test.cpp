// The rounding test: the answer expected for a number and an accuracy, the
// accuracy box as the check reads it, and the tasks drawn.
#include <gtest/gtest.h>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "lessons/przybl/przyblizenia.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// One row of the table. The result is compared as text, so the zeros written at its end matter.
struct WierszPrzyblizenia {
    const char* nazwa;
    const char* liczba;
    const char* dokladnosc;
    const char* wynik;
};

class OczekiwanyTest : public ::testing::TestWithParam<WierszPrzyblizenia> {};

// The number and the accuracy go in as text, and the separator is passed in, so no global setting
// is needed.
TEST_P(OczekiwanyTest, ExpectedAnswerRoundsTheDigitsAsWritten)
{
    const auto& w = GetParam();
    EXPECT_EQ(Oczekiwany(w.liczba, w.dokladnosc, ",").wynik, w.wynik);
}

// The double nearest to 2.675 lies slightly below it and would round to 2.67; working on the
// digits gives 2,68. For an accuracy that is no power of ten the result is the nearest multiple:
// 23 / 11 is about 2.09, so 2 * 11 = 22. In 9,96 the carry passes the separator and one decimal is
// still written, 10,0.
INSTANTIATE_TEST_SUITE_P(Przyblizenia, OczekiwanyTest,
                         ::testing::Values(WierszPrzyblizenia{"Hundredth", "17,536", "0,01", "17,54"},
                                           WierszPrzyblizenia{"Tenth", "17,536", "0,1", "17,5"},
                                           WierszPrzyblizenia{"Tens", "175,36", "10", "180"},
                                           WierszPrzyblizenia{"HalfGoesUp", "25", "10", "30"},
                                           WierszPrzyblizenia{"CarryKeepsTheDecimal", "9,96", "0,1", "10,0"},
                                           WierszPrzyblizenia{"HalfOfTheTextNotOfTheDouble", "2,675", "0,01", "2,68"},
                                           WierszPrzyblizenia{"TrailingZerosAreWritten", "17,5", "0,01", "17,50"},
                                           WierszPrzyblizenia{"Units", "3,5", "1", "4"},
                                           WierszPrzyblizenia{"HundredsBelowHalf", "1249", "100", "1200"},
                                           WierszPrzyblizenia{"NotAPowerOfTen", "23", "11", "22"},
                                           WierszPrzyblizenia{"LeadingLineBreakGoes", "\r\n1,25", "0,1", "1,3"}),
                         NazwaWiersza());

// An empty box, "0", "0," and "0,00" all end as a tenth. pierwszyMonit tells the half-typed "0,"
// from the complete "0,00", and calkowita is set for an accuracy of 10 but not for 0,001.
TEST(Przyblizenia, AccuracyBoxAsTheCheckReadsIt)
{
    const Oczekiwanie puste = Oczekiwany("1,23", "", ",");
    EXPECT_EQ(puste.dokladnosc, "0,1");
    EXPECT_EQ(puste.wynik, "1,2");
    const Oczekiwanie zero = Oczekiwany("1,23", "0", ",");
    EXPECT_EQ(zero.dokladnosc, "0,1");
    EXPECT_EQ(zero.liczbaMiejsc, 1);
    const Oczekiwanie przecinek = Oczekiwany("1,23", "0,", ",");
    EXPECT_EQ(przecinek.dokladnosc, "0,1");
    EXPECT_TRUE(przecinek.pierwszyMonit);
    const Oczekiwanie zera = Oczekiwany("1,23", "0,00", ",");
    EXPECT_EQ(zera.dokladnosc, "0,1") << "an accuracy of 0 is a tenth";
    EXPECT_FALSE(zera.pierwszyMonit);
    const Oczekiwanie tysieczna = Oczekiwany("1,2345", "0,001", ",");
    EXPECT_EQ(tysieczna.liczbaMiejsc, 3);
    EXPECT_FALSE(tysieczna.calkowita);
    EXPECT_TRUE(Oczekiwany("1,23", "10", ",").calkowita);
}

TEST(Przyblizenia, DrawnTasksKeepTheirForm)
{
    // A fixed seed makes the 200 draws the same in each run, so a failure can be repeated.
    UstawZiarnoLosowe(7);
    bool calkowite = false, ulamkowe = false;
    for (int i = 0; i < 200; ++i) {
        const ZadaniePrzyblizenia z = LosujZadanie(",");
        ASSERT_GE(z.liczbaMiejsc, 1);
        ASSERT_LE(z.liczbaMiejsc, 3);
        // Val reads a point as the decimal sign, so the comma is exchanged first.
        const double liczba = Val(Replace(z.liczba, ",", "."));
        // For whole accuracies the number is bounded by the accuracy itself: with 10 it lies from
        // 10 to below 300.
        if (z.trybCalkowity == 1) {
            calkowite = true;
            const double u = Val(z.dokladnosc);
            EXPECT_TRUE(u == 1 || u == 10 || u == 100) << z.dokladnosc;
            EXPECT_GE(liczba, u) << z.liczba;
            EXPECT_LT(liczba, 30 * u) << z.liczba;
        } else {
            ulamkowe = true;
            // The accuracy is "0," followed by its decimals, so 3 places make 5 characters, as in
            // 0,001.
            EXPECT_EQ(z.dokladnosc.size(), static_cast<size_t>(z.liczbaMiejsc + 2)) << z.dokladnosc;
            EXPECT_EQ(z.dokladnosc.back(), '1');
            EXPECT_GE(liczba, 1) << z.liczba;
            EXPECT_LT(liczba, 30) << z.liczba;
        }
    }
    // Both kinds must have been drawn, or the checks of one branch would have passed without
    // running.
    EXPECT_TRUE(calkowite && ulamkowe);
    // 17.536f is not exactly 17.536, and printed with the digits of a double it would show the
    // difference.
    EXPECT_EQ(FormatPojedynczy(17.536f, ","), "17,536");
}

}  // namespace
}  // namespace narvoA
