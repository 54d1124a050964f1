// The texts of the demonstrations: built with the current names, keywords
// and separator, and exact where a character is easy to get wrong.
#include "demos/pokazy_teksty.h"

#include <gtest/gtest.h>

#include "common/tablice.h"
#include "engine/liczby.h"

namespace narvoA {
namespace {

using namespace pokazy;

// Fixes the globals the text builders read, so the expected strings do not depend on what an
// earlier test left in them.
class PokazyTekstyTest : public ::testing::Test {
protected:
    // The comma chosen here appears inside expected texts, as in "0,5x" and "g=9,81", and SlowoDla
    // is the "for" in the formula of number 18.
    void SetUp() override
    {
        Zmienna = "x";
        ZmiennaY = "y";
        SeparatorDziesietny = ",";
        SlowoDla = "for";
        SlowoI = "and";
        SlowoLub = "or";
        SlowoJesli = "if";
        SlowoTo = "then";
        SlowoPrawda = "true(1)";
        SlowoFalsz = "false(0)";
    }
    // Only the y name and the separator are put back. Zmienna and the keywords keep their last
    // values, and SetUp assigns them again before the next test of this fixture.
    void TearDown() override
    {
        ZmiennaY = "y";
        SeparatorDziesietny = ".";
    }
};

// One row of the table: nazwa only labels a failure, tekst is the built text and oczekiwany the
// exact bytes it must equal.
struct Przyklad {
    const char* nazwa;
    std::string tekst, oczekiwany;
};

TEST_F(PokazyTekstyTest, TextsReadAsTheirTemplates)
{
    // The table must be local: its builders run while it is initialised, so they see the globals
    // set by SetUp. Some expected literals are split in two because a hex escape takes in every
    // hex digit after it; without the split, "\xC7" followed by B would read as one longer escape.
    const Przyklad przyklady[] = {
        {"function18Box", WzorDemo(18), " = ax for x > -2 and x <= 2"},
        {"half", WzorDemo(25), "0,5x+|sinx|/sinx"},
        {"setOfPointsBlankAfterOr", WzorDemo(57), "{(x;y):~((|y|>|x| and x^2+y^2>=4) or ( |y|<1 and |x|<1))}"},
        {"literalXAfterIntegerPart", WzorDemo(47), "[x/2]<>x/2 and [x]=x"},
        {"setLineA", LiniaZbioru('A', "x<2"), "A = { x : x<2 }"},
        {"dLine34", LiniaD(34, "|x|<2"), "D = { x : x < 2 and x >- 2 }= { x : |x|<2 }"},
        {"dLine35NoBlankAfterColon", LiniaD(35, "|x|>2"), "D ={ x : x < -2 or x > 2 }= { x :|x|>2 }"},
        {"dLine39", LiniaD(39, "x<=2 or x>-1"), "D = R"},
        {"intervalsOf38", Zbiory(38, true).przedzialy[2],
         "A\xC7"
         "B=(-\xA8;2\xA9\xC7(-1;\xA8)=(-1;2\xA9"},
        {"gothicLessOrEqual", Zbiory(38, true).A, "x\x8A 2"},
        {"plainLessOrEqual", Zbiory(38, false).A, "x<= 2"},
        {"answer34", Zbiory(34, false).TekstW, "(-2;2)"},
        {"falseSentence", Rownowaznosc(1).linia, "p =: 1>2" + std::string(29, ' ') + "(false)"},
        {"equivalenceTrue", Rownowaznosc(3).linia, "p \xAE q" + std::string(29, ' ') + "(true)"},
        {"implicationPolish", Implikacja(1, true).linie[1],
         "Dla ka\xBF"
         "dego x : x > 2 to x^2>4"},
        {"implicationEnglish", Implikacja(1, false).linie[1], "For every x : x > 2 then x^2>4"},
        {"converseEnglish", Implikacja(2, false).linie[2], "Such x exists : x^2>4 then x>2"},
        {"converseFormula", Implikacja(2, true).wzor, "if x^2>4 then x>2"},
        {"limit44LeftBlank", LinieGranicy(44, 2, false)[0], "Left-sided border of function "},
        {"limit43Left", LinieGranicy(43, 2, false)[0], "Left-sided border of function"},
        {"limitTwoBlanks", LinieGranicy(43, 1, false)[2], "for x=1 value of function  equals 2."},
        {"dogs", LinieDefinicji(50, false)[1], "q=:John has a dog." + std::string(8, ' ') + "(false)"},
        {"throwGravity", LinieRzutu(true, false)[2], "g=9,81 [przysp. ziemskie w m/sek^2]"},
        {"throwAngleSign", LinieRzutu(false, true)[1], "alfa = 60(\x87 /180)     [angle in radians]"},
        {"caption49", NapisPozycji(49, false), "x=t       y=3rnd"},
    };
    for (const Przyklad& p : przyklady)
        EXPECT_EQ(p.tekst, p.oczekiwany) << p.nazwa;
}

TEST_F(PokazyTekstyTest, ARenamedVariableAndKeywordShowInTheFormulas)
{
    // Both changes come after SetUp and before the calls, which shows that the builders read the
    // globals at each call. The y name occurs three times in formula 19, and every occurrence must
    // become "pole".
    ZmiennaY = "pole";
    SlowoDla = "dla";
    EXPECT_EQ(WzorDemo(19), "pole=x dla |x|>1 or pole=[x] dla |x|<1 or pole=2 dla |x|=1");
    // In the explanations x and y are letters, only the keyword changes.
    EXPECT_NE(Wyjasnienie(19).find("y=[x] dla |x|<1\r\n"), std::string::npos);
}

TEST_F(PokazyTekstyTest, ExplanationsEndAsTheirLinesSay)
{
    const std::string e19 = Wyjasnienie(19);
    // The tail of 36 characters is 34 underscores and the two characters of the line break.
    EXPECT_EQ(e19.substr(e19.size() - 36), std::string(34, '_') + "\r\n");
    const std::string e20 = Wyjasnienie(20);
    EXPECT_EQ(e20.substr(0, 4), "\r\n\r\n");
    // The last 27 characters are the sentence itself, so this explanation ends without a line
    // break, unlike number 19.
    EXPECT_EQ(e20.substr(e20.size() - 27), "Narysuj wykres tej funkcji.");
    const std::string e23 = Wyjasnienie(23);
    EXPECT_NE(e23.find("0,5 for |x|=1 or y= 1 for (|x|<1 or y=0 for |x|>1\r\n"), std::string::npos);
    // The long first line of the throw is one line.
    const std::string e56 = Wyjasnienie(56);
    // The word with its full stop is 11 bytes, the accented letter being a single byte, so the
    // first line break must come directly after it. A missing line break fails too, since the two
    // sides then differ.
    EXPECT_EQ(e56.find("\r\n"), e56.find("parametr\xF3w.") + 11);
}

// A circle drawn twice is stored once, by its second drawing.
TEST_F(PokazyTekstyTest, LegendCirclesStoredOnceEach)
{
    struct Wiersz {
        const char* nazwa;
        int numer;
        int zapisane;
    };
    for (const Wiersz& w : {Wiersz{"34", 34, 2}, Wiersz{"35", 35, 2}, Wiersz{"36", 36, 3}, Wiersz{"37", 37, 0},
                            Wiersz{"39", 39, 2}, Wiersz{"40", 40, 3}}) {
        int n = 0;
        // Adding the flag counts only the circles marked as stored; a circle that is drawn but not
        // marked adds nothing. Number 37 must therefore give 0 whatever its list holds.
        for (const KolkoLegendy& k : Zbiory(w.numer, true).kolka)
            n += k.zapisany;
        EXPECT_EQ(n, w.zapisane) << w.nazwa;
    }
}

}  // namespace
}  // namespace narvoA
