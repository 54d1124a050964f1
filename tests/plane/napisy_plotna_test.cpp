// The store of canvas texts and the key map of canvas typing.
#include <gtest/gtest.h>

#include "engine/znaki.h"
#include "plane/napisy_plotna.h"
#include "plane/opis_wektora.h"

namespace narvoA {
namespace {

// Only the character and its x vary between the tests. The cast keeps a char above 127 from
// turning negative where char is signed.
ZnakNapisu Znak_(char c, double x = 0)
{
    return {static_cast<unsigned char>(c), x, 1, true};
}

TEST(NapisyPlotnaTest, ASixtySecondCharacterAndASixtyFirstTextAreRefused)
{
    NapisyPlotna n;
    EXPECT_FALSE(n.Dopisz(Znak_('a')));  // no text started
    ASSERT_TRUE(n.Rozpocznij(0.5, 7));
    // The bound is inclusive: with a limit of 60 the loop adds characters 0 to 60, which makes the
    // 61 that NrZnaku reports. A refused character leaves the last one in place.
    for (int i = 0; i <= kMaksZnakowNapisu; ++i)
        ASSERT_TRUE(n.Dopisz(Znak_('a', i)));
    EXPECT_FALSE(n.Dopisz(Znak_('b')));
    EXPECT_EQ(n.NrZnaku(), 61);
    EXPECT_EQ(n.Napisy().back().znaki.back().znak, 'a');
    // Counting starts at 2 because one text is already open, so the loop ends with 60 texts.
    for (int i = 2; i <= kMaksNapisow; ++i)
        ASSERT_TRUE(n.Rozpocznij(0, 0));
    EXPECT_FALSE(n.Rozpocznij(0, 0));
    EXPECT_EQ(n.NrNapisu(), 60);
    n.Zeruj();
    EXPECT_EQ(n.NrNapisu(), 0);
}

// Cofnij hands back the erased character, and Cofniety keeps it until the next Dopisz. That lets
// the caller put 'c' at the x of 'b', here 2, without measuring again.
TEST(NapisyPlotnaTest, BackspaceGivesTheCharacterBackAndTheNextTakesItsPlace)
{
    NapisyPlotna n;
    n.Rozpocznij(0, 0);
    EXPECT_FALSE(n.Cofnij());  // nothing to erase at the start
    n.Dopisz(Znak_('a', 1));
    n.Dopisz(Znak_('b', 2));
    const auto b = n.Cofnij();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->znak, 'b');
    EXPECT_EQ(b->x, 2);
    EXPECT_EQ(n.NrZnaku(), 1);
    ASSERT_TRUE(n.Cofniety());
    n.Dopisz(Znak_('c', n.Cofniety()->x));
    EXPECT_FALSE(n.Cofniety());
    EXPECT_EQ(n.Napisy()[0].znaki[1].x, 2);
}

// Only a text without characters is dropped: two were started, and the one holding 'a' is left.
TEST(NapisyPlotnaTest, AnEmptyTextIsGivenUpAndAFullOneKept)
{
    NapisyPlotna n;
    n.Rozpocznij(0, 0);
    n.Dopisz(Znak_('a'));
    EXPECT_FALSE(n.PorzucPusty());
    n.Rozpocznij(0, 0);
    EXPECT_TRUE(n.PorzucPusty());
    EXPECT_EQ(n.NrNapisu(), 1);
}

// The two flags decide some keys. '@' becomes Zlozenie with lacinskie set and stays '@' without
// it; '#' becomes MniejszeRowne with gotyckie set and stays '#' without it.
TEST(NapisyPlotnaTest, KeyMapOfTyping)
{
    struct {
        char klawisz;
        bool lacinskie, gotyckie;
        int znak;
    } const wiersze[] = {
        {'*', true, false, Znak::Kropka},
        {'\\', true, false, Znak::Negacja},
        {'`', false, false, Znak::Rownowaznosc},
        {'@', true, false, Znak::Zlozenie},
        {'@', false, false, '@'},
        {'#', true, true, Znak::MniejszeRowne},
        {'$', true, true, Znak::WiekszeRowne},
        {'\'', true, true, Znak::Pi},
        {'&', true, true, Znak::Rozne},
        {'!', true, true, Znak::Implikacja},
        {'_', true, true, Znak::OkoloRowne},
        {'#', true, false, '#'},
        {'a', true, true, 'a'},
    };
    for (const auto& w : wiersze)
        EXPECT_EQ(ZnakKlawiszaNapisu(w.klawisz, w.lacinskie, w.gotyckie), w.znak) << w.klawisz;
}

TEST(NapisyPlotnaTest, GothicSetPrintsItsLettersInCapitalsAndKeepsPi)
{
    EXPECT_EQ(ZnakGotycki('n'), 'N');
    EXPECT_EQ(ZnakGotycki('a'), 'a');  // not one of the mapped keys
    EXPECT_EQ(ZnakGotycki('p'), 'p');  // pi in the symbol face stays small
}

// From (-1,2) to (2,-2) the terms are 2-(-1)=3 and -2-2=-4, and 9+16=25. The length is passed in
// as the last argument. In linia1 a positive second term gets a space where a minus would stand.
TEST(OpisWektoraTest, NegativeTermsStandInParentheses)
{
    const OpisWektora o = OpiszWektor(-1, 2, 2, -2, 5);
    EXPECT_EQ(o.tytul, "V=(3 ; -4)  |V|=5");
    EXPECT_EQ(o.linia1, "V=[2-(-1);-2-2]=[3;-4]");
    EXPECT_EQ(o.linia2, "|V|=sqr(3^2+(-4)^2)=sqr(25)=5");
    EXPECT_EQ(OpiszWektor(0, 0, 1, 1, 1.5).linia1, "V=[1-0;1-0]=[1; 1]");
}

}  // namespace
}  // namespace narvoA
