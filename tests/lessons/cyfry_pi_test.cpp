// The digits of pi: the count typed, the digits with their margin, the stop.
#include <gtest/gtest.h>

#include "lessons/frmpi/cyfry_pi.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// The leading 3 counts as the first digit and there is no decimal sign, so this is 3 and 99
// decimals, the form CyfryPi returns.
const std::string kSto =
    "3141592653589793238462643383279502884197169399375105820974944592307816406286208998628034825342117067";

struct WierszLiczby {
    const char* nazwa;
    const char* tekst;
    int n;
};

class LiczbaCyfrTest : public ::testing::TestWithParam<WierszLiczby> {};

TEST_P(LiczbaCyfrTest, CountGoesToTheNearestTenWithinItsRange)
{
    EXPECT_EQ(LiczbaCyfrPi(GetParam().tekst), GetParam().n);
}

// Ten and above round to tens, so 14 gives 10 and 15 gives 20, while 5 stays as it is. The sign is
// dropped and the comma starts a fraction, so -99,7 becomes 100. 1E999 does not fit a double and
// must still end at the limit.
INSTANTIATE_TEST_SUITE_P(CyfryPi, LiczbaCyfrTest,
                         ::testing::Values(WierszLiczby{"Five", "5", 5}, WierszLiczby{"FourteenGoesDown", "14", 10},
                                           WierszLiczby{"FifteenGoesUp", "15", 20},
                                           WierszLiczby{"SignAndFractionGo", "-99,7", 100},
                                           WierszLiczby{"AboveTheLimit", "400000", kMaksCyfrPi},
                                           WierszLiczby{"HugeIsCheckedFirst", "1E99", kMaksCyfrPi},
                                           WierszLiczby{"BeyondDoubles", "1E999", kMaksCyfrPi},
                                           WierszLiczby{"EmptyIsOne", "", 1},
                                           WierszLiczby{"NotANumberIsOne", "abc", 1}),
                         NazwaWiersza());

TEST(CyfryPi, FirstHundredDigits)
{
    EXPECT_EQ(CyfryPi(100), kSto);
    EXPECT_EQ(TekstPi(*CyfryPi(30), ","), "3,14159265358979323846264338327");
    // The digits are cut, not rounded: the next one is 9, and rounding would give 3,1416.
    EXPECT_EQ(TekstPi(*CyfryPi(5), ","), "3,1415");
    EXPECT_EQ(TekstPi(*CyfryPi(10), ","), "3,141592653");
}

// Without a margin the last digits came out short: 2 for 3, 13 for 314 and
// ...750 for ...751.
TEST(CyfryPi, LastDigitsAreRight)
{
    EXPECT_EQ(TekstPi(*CyfryPi(1), ","), "3");
    EXPECT_EQ(CyfryPi(3), "314");
    EXPECT_EQ(CyfryPi(50), kSto.substr(0, 50));
    EXPECT_EQ(CyfryPi(60)->substr(50, 5), "05820") << "an element keeps its leading zero";
    // 1001 digits are the 3 and 1000 decimals, so an index in this string equals the number of the
    // decimal found there.
    const std::string tysiac = *CyfryPi(1001);
    EXPECT_EQ(tysiac.size(), 1001u);
    EXPECT_EQ(tysiac.substr(0, 100), kSto);
    EXPECT_EQ(tysiac.substr(761, 8), "49999998") << "the six nines from decimal 762 on";
    EXPECT_EQ(tysiac.substr(991), "2164201989") << "decimals 991 to 1000";
}

TEST(CyfryPi, StopRequestEndsWithNothing)
{
    int wyrazy = 0;
    // The callback answers true on its fifth call. The result is then empty, with no partial
    // digits, and the count of 5 shows that it is not asked again.
    EXPECT_FALSE(CyfryPi(1000, [&] { return ++wyrazy == 5; }));
    EXPECT_EQ(wyrazy, 5);
}

}  // namespace
}  // namespace narvoA
