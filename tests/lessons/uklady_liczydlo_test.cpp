// The abacus of the numeral-systems lesson: what a typed numeral shows in
// beads and notations, the limits of each base and mode, the arrows, the
// headers and the key rules of the number boxes. A comma locale throughout.
#include <gtest/gtest.h>

#include "engine/liczby.h"
#include "lessons/uklady/liczydlo.h"
#include "nazwa_wiersza.h"

namespace narvoA::uklady_liczenia {
namespace {

// "•" of the expanded forms written as "*" so that rows read easily.
std::string Kropki(std::string s)
{
    for (char& c : s)
        if (c == kKropka) c = '*';
    return s;
}

// Numerals are read and written with the global separator, so the comma is set before each test
// and the old value put back after it.
class ZPrzecinkiem : public ::testing::Test {
protected:
    void SetUp() override
    {
        zapamietany_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
    }
    void TearDown() override { SeparatorDziesietny = zapamietany_; }

    // The window's base choice and fractions switch, as far as the model goes.
    static Liczydlo W(int podstawa, int cyfrPoPrzecinku = 0)
    {
        // UstawGranice comes last, after the fields that decide the limits. The same call is
        // needed again whenever a test changes the base of an existing abacus.
        Liczydlo l;
        l.PodstawaUkladu = podstawa;
        l.CyfrPoPrzecinku = cyfrPoPrzecinku;
        // The scale is a power of ten in every base: two fraction digits give 100 for base 2 as
        // well.
        l.SkalaUlamka = Potega(10, cyfrPoPrzecinku);
        l.UstawGranice();
        return l;
    }

private:
    std::string zapamietany_;
};

// One typed numeral and everything the abacus must show for it. Column 0 is the lowest place, so
// with two fraction digits "12,34" has the beads 4, 3, 2, 1 from column 0 upwards.
struct Wpis {
    const char* nazwa;
    int podstawa;
    int cyfrPoPrzecinku;
    const char* pole0;  // typed into box 0, then Enter
    double liczba;
    const char* cyfrowy;  // boxes 0 and 2
    const char* potegowy;
    const char* wartosci;
    std::array<int, kKolumny> koraliki;  // column 0 first
};

class Wpisywanie : public ZPrzecinkiem, public ::testing::WithParamInterface<Wpis> {};

// Only box 0 is filled, so the value must come from the numeral. Boxes 0 and 2 then repeat it in
// the chosen base, box 1 gives it in decimal ("101101" becomes "45") and box 3 holds the sum of
// digits times place values.
TEST_P(Wpisywanie, ShowsTheTypedNumeralInBeadsAndNotations)
{
    const Wpis& w = GetParam();
    Liczydlo l = W(w.podstawa, w.cyfrPoPrzecinku);
    const PolaLiczby pola = l.Zatwierdz(0, w.pole0, "");
    EXPECT_DOUBLE_EQ(l.Liczba, w.liczba);
    EXPECT_EQ(pola.pole[0], w.cyfrowy);
    EXPECT_EQ(pola.pole[2], w.cyfrowy);
    EXPECT_EQ(pola.pole[1], TekstLiczby(w.liczba));
    EXPECT_EQ(Kropki(l.ZapisPotegowy), w.potegowy);
    EXPECT_EQ(Kropki(l.ZapisWartosci), w.wartosci);
    EXPECT_EQ(pola.pole[3], l.ZapisWartosci);
    EXPECT_EQ(l.Koraliki, w.koraliki);
}

// The three tie rows use 0.125, 0.375 and 0.625, which are exact in binary, so they are real
// halves at the second decimal. They go to the even digit: 0,12, 0,38 and 0,62. Numbers below one
// keep their units place, as in "0*10^0+5*10^(-1)".
INSTANTIATE_TEST_SUITE_P(
    Liczydlo, Wpisywanie,
    ::testing::Values(
        Wpis{"Zero", 10, 0, "0", 0, "0", "0*10^0", "0*1", {0, 0, 0, 0, 0, 0, 0}},
        Wpis{"Binary101101",
             2,
             0,
             "101101",
             45,
             "101101",
             "1*2^5+0*2^4+1*2^3+1*2^2+0*2^1+1*2^0",
             "1*32+0*16+1*8+1*4+0*2+1*1",
             {1, 0, 1, 1, 0, 1, 0}},
        Wpis{"BinaryFull",
             2,
             0,
             "1111111",
             127,
             "1111111",
             "1*2^6+1*2^5+1*2^4+1*2^3+1*2^2+1*2^1+1*2^0",
             "1*64+1*32+1*16+1*8+1*4+1*2+1*1",
             {1, 1, 1, 1, 1, 1, 1}},
        Wpis{"Hex255", 16, 0, "FF", 255, "FF", "15*16^1+15*16^0", "15*16+15*1", {15, 15, 0, 0, 0, 0, 0}},
        Wpis{"Hex1F", 16, 0, "1F", 31, "1F", "1*16^1+15*16^0", "1*16+15*1", {15, 1, 0, 0, 0, 0, 0}},
        Wpis{"HexMaximum",
             16,
             0,
             "FFFFFFF",
             268435455,
             "FFFFFFF",
             "15*16^6+15*16^5+15*16^4+15*16^3+15*16^2+15*16^1+15*16^0",
             "15*16777216+15*1048576+15*65536+15*4096+15*256+15*16+15*1",
             {15, 15, 15, 15, 15, 15, 15}},
        Wpis{"DecimalTwoDigits",
             10,
             2,
             "12,34",
             12.34,
             "12,34",
             "1*10^1+2*10^0+3*10^(-1)+4*10^(-2)",
             "1*10+2*1+3*0,1+4*0,01",
             {4, 3, 2, 1, 0, 0, 0}},
        Wpis{"DecimalHalf", 10, 2, "0,5", 0.5, "0,5", "0*10^0+5*10^(-1)", "0*1+5*0,1", {0, 5, 0, 0, 0, 0, 0}},
        Wpis{"DecimalTieGoesToEvenDown",
             10,
             2,
             "0,125",
             0.12,
             "0,12",
             "0*10^0+1*10^(-1)+2*10^(-2)",
             "0*1+1*0,1+2*0,01",
             {2, 1, 0, 0, 0, 0, 0}},
        Wpis{"DecimalTieGoesToEvenUp",
             10,
             2,
             "0,375",
             0.38,
             "0,38",
             "0*10^0+3*10^(-1)+8*10^(-2)",
             "0*1+3*0,1+8*0,01",
             {8, 3, 0, 0, 0, 0, 0}},
        Wpis{"DecimalTieOf0625",
             10,
             2,
             "0,625",
             0.62,
             "0,62",
             "0*10^0+6*10^(-1)+2*10^(-2)",
             "0*1+6*0,1+2*0,01",
             {2, 6, 0, 0, 0, 0, 0}},
        Wpis{"BinaryFraction",
             2,
             2,
             "1,01",
             1.25,
             "1,01",
             "1*2^0+0*2^(-1)+1*2^(-2)",
             "1*1+0*0,5+1*0,25",
             {1, 0, 1, 0, 0, 0, 0}},
        Wpis{"BinaryFractionBelowOne",
             2,
             2,
             "0,11",
             0.75,
             "0,11",
             "0*2^0+1*2^(-1)+1*2^(-2)",
             "0*1+1*0,5+1*0,25",
             {1, 1, 0, 0, 0, 0, 0}}),
    NazwaWiersza{});

TEST_F(ZPrzecinkiem, AValueAboveTheMaximumBecomesTheMaximum)
{
    Liczydlo l = W(10);
    l.Zatwierdz(1, "", "1000");
    EXPECT_EQ(l.Liczba, 1000);
    l.PodstawaUkladu = 2;
    // Limits first, clamping second: ObetnijDoMaksimum must meet the maximum of the new base.
    // Seven binary digits hold at most 2^7 - 1 = 127, so 1000 is cut to that.
    l.UstawGranice();
    l.ObetnijDoMaksimum();
    EXPECT_EQ(l.Liczba, 127);
    EXPECT_EQ(l.pokaz_liczbe(l.Liczba, false).pole[0], "1111111");

    // Box 1 accepts more than the abacus holds.
    Liczydlo d = W(10, 2);
    d.Zatwierdz(1, "", "123456789");
    EXPECT_DOUBLE_EQ(d.Liczba, 99999.99);
}

// Seven columns give base^7 - 1 steps of the lowest place: 127 for base 2 and 268435455 for base
// 16. Each fraction digit takes one column from the whole part, so 127 becomes 127 / 2 = 63.5 and
// the highest power falls from 6 to 4 with two digits.
TEST_F(ZPrzecinkiem, LimitsOfEachBaseAndMode)
{
    EXPECT_EQ(W(2).Maksimum, 127);
    EXPECT_EQ(W(10).Maksimum, 9999999);
    EXPECT_EQ(W(16).Maksimum, 268435455);
    EXPECT_DOUBLE_EQ(W(10, 2).Maksimum, 99999.99);
    EXPECT_EQ(W(2, 1).Maksimum, 63.5);
    EXPECT_EQ(W(10, 2).NajwyzszaPotega, 4);
    EXPECT_EQ(W(10, 2).Krok(), 0.01);
}

TEST_F(ZPrzecinkiem, ArrowsStopAtZeroAndAtTheMaximum)
{
    // Strzalka gets raw key codes, 38 for Up and 40 for Down. It returns true for a vertical arrow
    // even when the number cannot move, and false for another key such as 37.
    constexpr int kGora = 38, kDol = 40;
    Liczydlo l = W(2);
    l.Zatwierdz(0, "1111111", "");
    ASSERT_TRUE(l.Strzalka(kGora, "127"));
    EXPECT_EQ(l.Liczba, 127);

    l.Liczba = 0;
    ASSERT_TRUE(l.Strzalka(kDol, "0"));
    EXPECT_EQ(l.Liczba, 0);
    EXPECT_FALSE(l.Strzalka(37, "0"));

    // Box 1's own value counts first; above the maximum Down gives the maximum.
    ASSERT_TRUE(l.Strzalka(kDol, "500"));
    EXPECT_EQ(l.Liczba, 127);

    Liczydlo d = W(10, 2);
    d.Liczba = 0;
    // One press moves the number by the lowest place shown, here 0.01. At 99999.99 a further press
    // changes nothing.
    d.Strzalka(kGora, "0");
    EXPECT_EQ(d.pokaz_liczbe(d.Liczba, false).pole[1], "0,01");
    d.Zatwierdz(0, "99999,99", "");
    d.Strzalka(kGora, "99999,99");
    EXPECT_EQ(d.pokaz_liczbe(d.Liczba, false).pole[1], "99999,99");

    Liczydlo b = W(2, 2);
    b.Zatwierdz(0, "1,01", "");
    // In base 2 the step is a binary place: 1.25 + 0.25 = 1.5. The numeral is shown as "1,1",
    // without the closing zero.
    b.Strzalka(kGora, "1,25");
    EXPECT_EQ(b.pokaz_liczbe(b.Liczba, false).pole[0], "1,1");
    EXPECT_EQ(b.Liczba, 1.5);
}

// Headers come from column 0 upwards, so with two fraction digits they begin at 0,01. With
// PostacWartosci off, each column shows the base with its own exponent instead of the finished
// value.
TEST_F(ZPrzecinkiem, HeadersShowPlaceValuesOrPowers)
{
    Liczydlo l = W(10, 2);
    std::vector<std::string> wartosci, wykladniki;
    for (const Naglowek& n : l.Naglowki()) {
        wartosci.push_back(n.podstawa);
        EXPECT_FALSE(n.wykladnikWidoczny);
    }
    EXPECT_EQ(wartosci, (std::vector<std::string>{"0,01", "0,1", "1", "10", "100", "1000", "10000"}));

    Liczydlo p = W(2);
    p.PostacWartosci = false;
    for (const Naglowek& n : p.Naglowki()) {
        EXPECT_EQ(n.podstawa, "2");
        EXPECT_TRUE(n.wykladnikWidoczny);
        wykladniki.push_back(n.wykladnik);
    }
    EXPECT_EQ(wykladniki, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
}

// With the second argument true no box gets a text, so the answer is not given away. ZapisCyfrowy
// still holds the digits down to the lowest place, without a separator: 12.5 with two fraction
// digits is "1250".
TEST_F(ZPrzecinkiem, ExerciseModeLeavesTheBoxesAndKeepsTheDigits)
{
    Liczydlo l = W(10, 2);
    l.Liczba = 12.5;
    const PolaLiczby pola = l.pokaz_liczbe(l.Liczba, true);
    for (const auto& p : pola.pole)
        EXPECT_FALSE(p.has_value());
    EXPECT_EQ(l.ZapisCyfrowy, "1250");
}

// The conversions are checked in both directions. 11 in base 3 is 1*9 + 0*3 + 2, hence "102", and
// "7777" in base 8 is 8^4 - 1 = 4095.
TEST(ZmianaUkladu, WholeValuesInEachBase)
{
    EXPECT_EQ(zmiana_ukladu(0, 2), "0");
    EXPECT_EQ(zmiana_ukladu(5, 2), "101");
    EXPECT_EQ(zmiana_ukladu(11, 3), "102");
    EXPECT_EQ(zmiana_ukladu(255, 16), "FF");
    EXPECT_EQ(zmiana_ukladu(4095, 8), "7777");
    EXPECT_EQ(WartoscZapisu("7777", 8), 4095);
    EXPECT_EQ(WartoscZapisu("A0", 16), 160);
}

// przyjety is the code that reaches the box. It may differ from the key pressed, and 0 means that
// the key is refused.
struct Klawisz {
    const char* nazwa;
    int pole, klawisz, podstawa;
    bool ulamki;
    int przyjety;
};

class KlawiszePol : public ZPrzecinkiem, public ::testing::WithParamInterface<Klawisz> {};

TEST_P(KlawiszePol, FilterOfTheNumberBoxes)
{
    const Klawisz& k = GetParam();
    EXPECT_EQ(FiltrPolaLiczby(k.pole, k.klawisz, k.podstawa, k.ulamki), k.przyjety);
}

// Box 1 is decimal whatever the base, so it takes 7 in base 2 and refuses the separator even with
// fractions on. Boxes 0 and 2 follow the base. Box 3 has its own set, in which "*" turns into the
// dot byte 0x95 and "^" is allowed.
INSTANTIATE_TEST_SUITE_P(Liczydlo, KlawiszePol,
                         ::testing::Values(Klawisz{"DecimalBoxTakesDigits", 1, '7', 2, false, '7'},
                                           Klawisz{"DecimalBoxRefusesSeparator", 1, ',', 10, true, 0},
                                           Klawisz{"BinaryRefuses2", 0, '2', 2, false, 0},
                                           Klawisz{"OctalTakes7", 2, '7', 8, false, '7'},
                                           Klawisz{"HexUpperCasesLetters", 0, 'f', 16, false, 'F'},
                                           Klawisz{"HexRefusesG", 0, 'g', 16, false, 0},
                                           Klawisz{"SeparatorOnlyWithFractions", 0, ',', 10, false, 0},
                                           Klawisz{"SeparatorWithFractions", 0, ',', 2, true, ','},
                                           Klawisz{"BackspaceEverywhere", 3, 8, 10, false, 8},
                                           Klawisz{"StarBecomesTheDot", 3, '*', 10, false, 0x95},
                                           Klawisz{"FormTakesPlusAndPower", 3, '^', 10, false, '^'},
                                           Klawisz{"FormRefusesLetters", 3, 'x', 10, false, 0}),
                         NazwaWiersza{});

}  // namespace
}  // namespace narvoA::uklady_liczenia
