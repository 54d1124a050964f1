// The mapping panel's sets without a widget: the animals, the bag draws, the
// starred lists, the arguments and values of each domain, the two-argument
// expressions and the key map.
#include <gtest/gtest.h>

#include <set>

#include "demos/odwzorowania_zbiory.h"
#include "engine/losowe.h"
#include "engine/znaki.h"
#include "nazwa_wiersza.h"

namespace narvoA::odwzorowania {
namespace {

// Checks the panel's data functions on plain strings and rows, without widgets. Animals and panel
// rows count from 1, so index 0 is passed over wherever rows are collected. Cases that draw at
// random set the seed first, which makes them repeatable, and they check properties such as range
// and distinctness instead of particular draws. Sets do most of that work: a set as large as the
// number of rows means that nothing was repeated.
TEST(Zwierzeta, NoTwoNamesAlikeInEitherLanguageAndTheOrcaIsAMammal)
{
    for (bool polski : {true, false}) {
        const TabelaZwierzat t = gromadka(polski);
        std::set<std::string> nazwy;
        for (int i = 1; i <= t.LiczbaZwierzat; ++i)
            nazwy.insert(t.Zwierzeta[i].Nazwa);
        EXPECT_EQ(nazwy.size(), 30u) << polski;
        EXPECT_EQ(t.Zwierzeta[5].Gromada, polski ? "ssak" : "mammal");
    }
    // The name is a single word with inner capitals; the exchange list marks the end of a name
    // with a space.
    EXPECT_EQ(gromadka(false).Zwierzeta[21].Nazwa, "fireBelliedToad");
}

TEST(Zwierzeta, TheClassOfANameIsFoundOnlyForTheWholeName)
{
    const TabelaZwierzat pl = gromadka(true), en = gromadka(false);
    EXPECT_EQ(GromadaZwierzecia(pl.GromadyZwierzat, "delfin"), "ssak");
    // Spaces around the name do not hinder the search.
    EXPECT_EQ(GromadaZwierzecia(en.GromadyZwierzat, " dolphin "), "mammal");
    EXPECT_EQ(GromadaZwierzecia(en.GromadyZwierzat, "toad"), "amphibian");
    // "cod" stands inside no other name's entry; "at" and "" are no names.
    EXPECT_EQ(GromadaZwierzecia(en.GromadyZwierzat, "cod"), "fish");
    EXPECT_EQ(GromadaZwierzecia(en.GromadyZwierzat, "at"), "");
    EXPECT_EQ(GromadaZwierzecia(en.GromadyZwierzat, ""), "");
    EXPECT_EQ(NumerZwierzecia(pl, "kulik"), 30);
    // Numbers start at 1, which leaves 0 free to mean that the name is not in the table.
    EXPECT_EQ(NumerZwierzecia(pl, "kot"), 0);
}

TEST(Zwierzeta, ANameLeavesTheExchangeListWhole)
{
    // Each name, the last one too, is followed by a space, and that space must go with the name.
    // The removals cover the end of the list, its start and a name that is absent.
    std::string nazwy = "bat cachalot cat ";
    UsunNazwe(nazwy, "cat");
    EXPECT_EQ(nazwy, "bat cachalot ");
    UsunNazwe(nazwy, "bat");
    EXPECT_EQ(nazwy, "cachalot ");
    UsunNazwe(nazwy, "dog");
    EXPECT_EQ(nazwy, "cachalot ");
}

TEST(Worek, EveryCharacterComesOutOnceAndDrawnAnimalsDiffer)
{
    UstawZiarnoLosowe(7);
    std::string worek = "0123456789", wyjete;
    // LosujZWorka takes the drawn character out of the bag it is given, and the loop ends only
    // because of that.
    while (!worek.empty())
        wyjete += LosujZWorka(worek);
    EXPECT_EQ(std::set<char>(wyjete.begin(), wyjete.end()).size(), 10u);
    const std::string k = LosujKolejnosc();
    // The order is a string of digits, and each of 1 to 8 has to occur in it.
    EXPECT_EQ(std::set<char>(k.begin(), k.end()), std::set<char>({'1', '2', '3', '4', '5', '6', '7', '8'}));
    const auto rzedy = LosujZwierzeta();
    EXPECT_EQ(std::set<int>(rzedy.begin() + 1, rzedy.end()).size(), 8u);
}

TEST(Listy, AddRemoveAndFindKeepTheStarredForm)
{
    std::string l;
    // The first entry brings both outer stars; a later one adds only its text and a closing star.
    DodajDoListy(l, "a");
    DodajDoListy(l, "bc");
    EXPECT_EQ(l, "*a*bc*");
    EXPECT_TRUE(NaLiscie(l, "bc"));
    // b is only part of the entry bc, so a search without the stars would wrongly find it.
    EXPECT_FALSE(NaLiscie(l, "b"));
    // The entry is passed with its stars, yet one star must remain for the neighbour: *a*bc*
    // becomes *bc*, not bc*.
    UsunZListy(l, "*a*");
    EXPECT_EQ(l, "*bc*");
    UsunZListy(l, "*x*");
    UsunZListy(l, "");
    EXPECT_EQ(l, "*bc*");
    // A list that lacks its opening star gets it back with the next addition.
    l = "b*";
    DodajDoListy(l, "c");
    EXPECT_EQ(l, "*b*c*");
    // Blank rows leave no entry, so two stars never stand side by side.
    EXPECT_EQ(ListaZWierszy({"", "a", "", "c"}), "*a*c*");
}

TEST(Listy, TheDuplicateTestLeavesOutTheBoxItself)
{
    const WierszePanelu w = {"", "1", "2", "3"};
    // Row 2 holds this very 2, so it is no duplicate of itself; asked for row 1, the same text is
    // one.
    EXPECT_FALSE(Powtorzony(w, 2, "2"));
    EXPECT_TRUE(Powtorzony(w, 1, "2"));
    // Rows left out of the initializer are empty, and blank rows do not count as repeats of each
    // other.
    EXPECT_FALSE(Powtorzony(w, 4, ""));
}

struct WierszDomyslnych {
    std::string nazwa;
    Dziedzina d;
    // Asks for pairs, which only N provides; the R row expects the same single numbers with it as
    // without it.
    bool dwuArg;
    WierszePanelu oczekiwane;
};
class ArgumentyDomyslneTest : public ::testing::TestWithParam<WierszDomyslnych> {};

TEST_P(ArgumentyDomyslneTest, TheResetFillsTheRows)
{
    EXPECT_EQ(ArgumentyDomyslne(GetParam().d, GetParam().dwuArg), GetParam().oczekiwane);
}

// In the N pairs row i holds i-1 and 8-i, so each pair adds up to 7: row 3 is 2;5.
INSTANTIATE_TEST_SUITE_P(
    Dziedziny, ArgumentyDomyslneTest,
    ::testing::Values(
        WierszDomyslnych{"R", Dziedzina::R, false, {"", "-3", "-2", "-1", "0", "1", "2", "3", "4"}},
        WierszDomyslnych{"RGetsNoPairs", Dziedzina::R, true, {"", "-3", "-2", "-1", "0", "1", "2", "3", "4"}},
        WierszDomyslnych{"N", Dziedzina::N, false, {"", "0", "1", "2", "3", "4", "5", "6", "7"}},
        WierszDomyslnych{"NPairs", Dziedzina::N, true, {"", "0;7", "1;6", "2;5", "3;4", "4;3", "5;2", "6;1", "7;0"}},
        WierszDomyslnych{"TRowFiveShowsE", Dziedzina::T, false, {"", "a", "b", "c", "d", "e", "f", "g", "i"}}),
    NazwaWiersza());

TEST(ArgumentyLosowe, EachDomainDrawsEightDistinctArgumentsOfItsRange)
{
    // Forty seeds give a wrong range or a rare repeat many chances to show itself.
    for (std::uint32_t ziarno = 1; ziarno <= 40; ++ziarno) {
        UstawZiarnoLosowe(ziarno);
        const WierszePanelu r = ArgumentyLosowe(Dziedzina::R, false, false);
        int pi = 0;
        for (int i = 1; i <= 8; ++i) {
            // Exactly one of the rows 1 to 7 holds pi. It is skipped here because std::stoi throws
            // on text that is not a number.
            if (r[i] == "pi") {
                ++pi;
                EXPECT_LE(i, 7);
                continue;
            }
            EXPECT_GE(std::stoi(r[i]), -5);
            EXPECT_LE(std::stoi(r[i]), 4);
        }
        EXPECT_EQ(pi, 1);
        for (const WierszePanelu& w :
             {r, ArgumentyLosowe(Dziedzina::N, false, false), ArgumentyLosowe(Dziedzina::T, false, false)})
            EXPECT_EQ(std::set<std::string>(w.begin() + 1, w.end()).size(), 8u) << ziarno;
        const WierszePanelu t = ArgumentyLosowe(Dziedzina::T, false, false);
        // Strings compare by character code, so for a single letter the two tests mean e to n.
        EXPECT_GE(t[5], "e");
        EXPECT_LE(t[5], "n");
        // The last argument set to true keeps pi out of the draw.
        const WierszePanelu bez = ArgumentyLosowe(Dziedzina::R, false, true);
        EXPECT_EQ(std::count(bez.begin(), bez.end(), "pi"), 0);
    }
}

TEST(ArgumentyLosowe, PairsGetASecondNumberAndOneRowOfR_IsNumberAndPi)
{
    UstawZiarnoLosowe(3);
    const WierszePanelu n = ArgumentyLosowe(Dziedzina::N, true, false);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(n[i].size(), 3u) << n[i];
    const WierszePanelu r = ArgumentyLosowe(Dziedzina::R, true, false);
    int zPi = 0;
    // In R the pair is made of the row's own number and pi, as in 4;pi for row 4, and just one row
    // gets it.
    for (int i = 1; i <= 8; ++i)
        if (r[i] == std::to_string(i) + ";pi") ++zPi;
    EXPECT_EQ(zPi, 1);
}

TEST(WartosciLosowe, SevenDigitsAndPiOutsideBoxEight)
{
    for (std::uint32_t ziarno = 1; ziarno <= 40; ++ziarno) {
        UstawZiarnoLosowe(ziarno);
        const WierszePanelu r = WartosciLosowe(Dziedzina::R);
        std::set<std::string> bezZnaku;
        for (int i = 1; i <= 8; ++i) {
            // The minus is cut off so that 3 and -3 count as the same digit.
            const std::string v = r[i][0] == '-' ? r[i].substr(1) : r[i];
            bezZnaku.insert(v);
            EXPECT_NE(r[i], "-0");
        }
        // Eight rows and eight expected texts: equal sets mean that each one is used exactly once.
        EXPECT_EQ(bezZnaku, std::set<std::string>({"0", "1", "2", "3", "4", "5", "6", "pi"}));
        EXPECT_NE(r[8], "pi");
        EXPECT_NE(r[8], "-pi");
        const WierszePanelu n = WartosciLosowe(Dziedzina::N);
        // The signs are not stripped here, so the comparison also shows that values in N carry no
        // minus.
        EXPECT_EQ(std::set<std::string>(n.begin() + 1, n.end()),
                  std::set<std::string>({"0", "1", "2", "3", "4", "5", "6", "pi"}));
        const WierszePanelu t = WartosciLosowe(Dziedzina::T);
        EXPECT_EQ(std::set<std::string>(t.begin() + 1, t.end()).size(), 8u);
    }
}

struct WierszDwuArg {
    std::string nazwa;
    // pole is the box text before the call and poleZmienione the text after it, as the call may
    // complete the argument.
    std::string wzor, pole, wyrazenie, poleZmienione;
};
class DwuArgTest : public ::testing::TestWithParam<WierszDwuArg> {};

TEST_P(DwuArgTest, AnArgumentBecomesTheExpressionOfTheFormula)
{
    const WierszDwuArg& w = GetParam();
    // A copy, because the parameter is const and the function writes the completed argument back.
    // The expression must be asked for before pole is checked.
    std::string pole = w.pole;
    EXPECT_EQ(WyrazenieDwuArg(RodzajDwuArg(w.wzor), pole), w.wyrazenie);
    EXPECT_EQ(pole, w.poleZmienione);
}

// A lone number gets the second one that changes nothing: 0 for a sum (5 becomes 5+0), 1 for a
// product (2 becomes 2*1). In a pair both parts get brackets, so a part that is itself an
// expression stays together. Blank text and formulas of no such kind pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Wzory, DwuArgTest,
                         ::testing::Values(WierszDwuArg{"SumOfPair", "suma", "3;4", "(3)+(4)", "3;4"},
                                           WierszDwuArg{"SumOfOne", "suma(x;y)", "5", "5+0", "5;0"},
                                           WierszDwuArg{"Difference", "r\xF3\xBFnica", "1;2", "(1)-(2)", "1;2"},
                                           WierszDwuArg{"ProductOfOne", "iloczyn", "2", "2*1", "2;1"},
                                           WierszDwuArg{"Quotient", "iloraz", "6;3", "(6)/(3)", "6;3"},
                                           WierszDwuArg{"EmptyStays", "suma", "", "", ""},
                                           WierszDwuArg{"NoKind", "2x+1", "3;4", "3;4", "3;4"}),
                         NazwaWiersza());

TEST(KlawiszPola, StarBecomesTheDotAndCapitalsGoLowerUnlessKept)
{
    // The star is replaced whatever the flag says; the flag governs only the lowering of capitals.
    EXPECT_EQ(KlawiszPola('*', true), Znak::Kropka);
    EXPECT_EQ(KlawiszPola('*', false), Znak::Kropka);
    EXPECT_EQ(KlawiszPola('K', true), 'k');
    EXPECT_EQ(KlawiszPola('K', false), 'K');
    // The ASCII step of 0x20 would give 0xC3 here, so letters outside ASCII need the code page's
    // own pairs.
    EXPECT_EQ(KlawiszPola(0xA3, true), 0xB3);  // Windows-1250 capital L with stroke
}

TEST(NastepnePole, EightWrapsToOneAndALoneBoxKeepsTheFocus)
{
    // The search starts at the following box and goes round past 8; the predicate says which boxes
    // may take the focus.
    EXPECT_EQ(NastepnePole(8, [](int) { return true; }), 1);
    // Boxes 4 and 5 are refused on the way to 6.
    EXPECT_EQ(NastepnePole(3, [](int j) { return j == 6; }), 6);
    EXPECT_EQ(NastepnePole(4, [](int j) { return j == 4; }), 4);
    // With no box willing, the search ends after one round and returns the starting box.
    EXPECT_EQ(NastepnePole(4, [](int) { return false; }), 4);
}

}  // namespace
}  // namespace narvoA::odwzorowania
