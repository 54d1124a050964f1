// The factorisation window's arithmetic: the lines and columns it shows for
// one number, for a pair in gcd and lcm mode, and the lcm crossing-out.
#include "lessons/rozklad/rozklad_liczby.h"

#include <gtest/gtest.h>

#include "nazwa_wiersza.h"

namespace narvoA::czynniki {
namespace {

// The dot of the lines is a byte of the formula faces; the expectations
// write it as "*".
std::string Kropki(std::string s)
{
    for (char& c : s)
        if (c == '*') c = kKropka;
    return s;
}

// Joins the lines of an expected column, each closed by kNowaLinia. The flag drops the closing
// break of the last line, because the left column of a factorisation ends without one while the
// right column ends with one.
std::string Kolumna(std::initializer_list<const char*> linie, bool ostatniaBezPrzejscia = false)
{
    std::string t;
    for (const char* l : linie)
        t += std::string(l) + kNowaLinia;
    // Cuts two characters, the length of the line break, so the flag needs a list with at least
    // one line.
    if (ostatniaBezPrzejscia) t.resize(t.size() - 2);
    return t;
}

// One number with its expected line and columns. An empty prawa means that the columns are not
// compared for that row.
struct WierszRozkladu {
    const char* nazwa;
    Liczba n;
    const char* linia;
    std::string lewa, prawa;
};

class RozkladJednejLiczby : public ::testing::TestWithParam<WierszRozkladu> {};

// The line and both columns are made from one factor list, so a wrong list shows up in all of
// them.
TEST_P(RozkladJednejLiczby, LiniaIKolumny)
{
    const auto& w = GetParam();
    const Czynniki c = RozlozNaCzynniki(w.n);
    EXPECT_EQ(LiniaRozkladu(w.n, c), Kropki(w.linia));
    if (!w.prawa.empty()) {
        const Kolumny k = KolumnyRozkladu(c);
        EXPECT_EQ(k.lewa, w.lewa);
        EXPECT_EQ(k.prawa, w.prawa);
    }
}

// The left column holds the successive quotients down to 1, so it has one line more than the
// right: 84, 42, 21, 7, 1 against 2, 2, 3, 7. The square 49 checks that a divisor equal to the
// root is still tried. 1 and 0 have no prime factors and are shown as themselves. The largest row
// is 2 to the 7th times 5 to the 8th, 128 * 390625.
INSTANTIATE_TEST_SUITE_P(
    Rozklad, RozkladJednejLiczby,
    ::testing::Values(WierszRozkladu{"liczba_360", 360, " 360= 2* 2* 2* 3* 3* 5",
                                     Kolumna({"360", "180", "90", "45", "15", "5", "1"}, true),
                                     Kolumna({"2", "2", "2", "3", "3", "5"})},
                      WierszRozkladu{"liczba_84", 84, " 84= 2* 2* 3* 7", Kolumna({"84", "42", "21", "7", "1"}, true),
                                     Kolumna({"2", "2", "3", "7"})},
                      WierszRozkladu{"pierwsza_7", 7, " 7= 7", Kolumna({"7", "1"}, true), Kolumna({"7"})},
                      WierszRozkladu{"kwadrat_nieparzystej_49", 49, " 49= 7* 7", Kolumna({"49", "7", "1"}, true),
                                     Kolumna({"7", "7"})},
                      WierszRozkladu{"jeden", 1, " 1= 1", "", ""}, WierszRozkladu{"zero", 0, " 0= 0", "", ""},
                      WierszRozkladu{"najwieksza_50000000", 50000000,
                                     " 50000000= 2* 2* 2* 2* 2* 2* 2* 5* 5* 5* 5* 5* 5* 5* 5", "", ""}),
    NazwaWiersza{});

struct WierszPary {
    const char* nazwa;
    Liczba a, b;
    const char* nwd;
    const char* nww;
};

class LiniaPary : public ::testing::TestWithParam<WierszPary> {};

// Only the factors of the first number are passed in; those that the second number shares make up
// the gcd, from which the lcm line is built.
TEST_P(LiniaPary, NwdINww)
{
    const auto& w = GetParam();
    const LinieNwdNww l = LiniePary(w.a, w.b, RozlozNaCzynniki(w.a));
    EXPECT_EQ(l.nwd, Kropki(w.nwd));
    EXPECT_EQ(l.nww, Kropki(w.nww));
}

// The form of the lines depends on the pair. A gcd of one factor is written once, as in 4 and 6,
// while 2* 3 is followed by its value. The lcm divides the product by the gcd, as 12 * 18 / 6 =
// 36. Coprime numbers need no division, and when one number divides the other the larger is the
// answer at once. A zero gives the other number as gcd and 0 as lcm. The last pair needs a product
// wider than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Pary, LiniaPary,
    ::testing::Values(WierszPary{"od_12_18", 12, 18, "NWD(12 ; 18)= 2* 3= 6", "NWW(12 ; 18)=( 12* 18/ 6)= 36"},
                      WierszPary{"od_84_90", 84, 90, "NWD(84 ; 90)= 2* 3= 6", "NWW(84 ; 90)=( 84* 90/ 6)= 1260"},
                      WierszPary{"od_4_6", 4, 6, "NWD(4 ; 6)= 2", "NWW(4 ; 6)=( 4* 6/ 2)= 12"},
                      WierszPary{"wzglednie_pierwsze_4_9", 4, 9, "NWD(4 ; 9)= 1", "NWW(4 ; 9)= 4* 9= 36"},
                      WierszPary{"dzielnik_drugiej_6_12", 6, 12, "NWD(6 ; 12)= 6", "NWW(6 ; 12)= 12"},
                      WierszPary{"wielokrotnosc_drugiej_12_6", 12, 6, "NWD(12 ; 6)= 6", "NWW(12 ; 6)= 12"},
                      WierszPary{"dwa_razy_dwa_8_12", 8, 12, "NWD(8 ; 12)= 2* 2= 4", "NWW(8 ; 12)=( 8* 12/ 4)= 24"},
                      WierszPary{"koncowka_nie_powtorzona_22_33", 22, 33, "NWD(22 ; 33)= 11",
                                 "NWW(22 ; 33)=( 22* 33/ 11)= 66"},
                      WierszPary{"drugie_zero", 5, 0, "NWD(5 ; 0)= 5", "NWW(5 ; 0)= 0"},
                      WierszPary{"iloczyn_ponad_32_bity", 4999999, 5000000, "NWD(4999999 ; 5000000)= 1",
                                 "NWW(4999999 ; 5000000)= 4999999* 5000000= 24999995000000"}),
    NazwaWiersza{});

// Each common factor divides both numbers and opens a new row: 84 and 90 go by 2 to 42 and 45,
// then by 3 to 14 and 15. The right column is closed by 1, which is its only line for coprime
// numbers.
TEST(TabelaNwd, WierszeDoIlorazowPrzezNwd)
{
    const Kolumny t = TabelaNwd(12, 18, RozlozNaCzynniki(12));
    // The last row here has no padding and no closing break, while the last row for 84 and 90 has
    // both. The texts are compared exactly, so both forms are fixed.
    EXPECT_EQ(t.lewa, Kolumna({" 12 ;  18", " 6 ;  9", "2 ; 3"}, true));
    EXPECT_EQ(t.prawa, Kolumna({"2", "3", "1"}));

    const Kolumny t84 = TabelaNwd(84, 90, RozlozNaCzynniki(84));
    EXPECT_EQ(t84.lewa, Kolumna({" 84 ;  90", " 42 ;  45", " 14 ;  15"}));
    EXPECT_EQ(t84.prawa, Kolumna({"2", "3", "1"}));

    const Kolumny obce = TabelaNwd(4, 9, RozlozNaCzynniki(4));
    EXPECT_EQ(obce.lewa, Kolumna({" 4 ;  9"}));
    EXPECT_EQ(obce.prawa, Kolumna({"1"}));
}

// Factors are struck one for one from the second number's column. 12 has one 3 and 18 has two, so
// a single 3 is struck and the other stays, giving (2*2*3)*3 = 36.
TEST(SkreslenieNww, CzynnikiDrugiejKtoreMaPierwsza)
{
    const Kolumny a = KolumnyRozkladu(RozlozNaCzynniki(12));
    const Kolumny b = KolumnyRozkladu(RozlozNaCzynniki(18));
    EXPECT_EQ(b.lewa, Kolumna({"18", "9", "3", "1"}, true));
    const Skreslenie s = SkreslWspolne(a.czynniki, b.czynniki, b.prawa);
    EXPECT_EQ(s.kolumnaB, Kolumna({"#", "#", "3"}));
    EXPECT_EQ(s.iloczyn, Kropki("(2*2*3)*3"));

    const Kolumny szesc = KolumnyRozkladu(RozlozNaCzynniki(6));
    const Skreslenie calkiem = SkreslWspolne(a.czynniki, szesc.czynniki, szesc.prawa);
    // 12 contains every factor of 6, so the whole column is struck and the product is the first
    // number's factors alone, without brackets.
    EXPECT_EQ(calkiem.kolumnaB, Kolumna({"#", "#"}));
    EXPECT_EQ(calkiem.iloczyn, Kropki("2*2*3"));

    const Kolumny c90 = KolumnyRozkladu(RozlozNaCzynniki(90));
    const Skreslenie s84 = SkreslWspolne(KolumnyRozkladu(RozlozNaCzynniki(84)).czynniki, c90.czynniki, c90.prawa);
    EXPECT_EQ(s84.kolumnaB, Kolumna({"#", "#", "3", "5"}));
    EXPECT_EQ(s84.iloczyn, Kropki("(2*2*3*7)*(3*5)"));
}

// The third list holds the factors struck by the pupil, and what remains of the second list is
// multiplied on. Brackets go around a group of two or more factors; here they stay around the
// first group even when nothing remains, unlike in SkreslWspolne.
TEST(SkreslenieNww, IloczynUczniaWNawiasach)
{
    EXPECT_EQ(IloczynPoSkresleniu({2, 2, 3}, {2, 3}, {2, 3}), Kropki("(2*2*3)"));
    EXPECT_EQ(IloczynPoSkresleniu({2, 2, 3}, {2, 3}, {2}), Kropki("(2*2*3)*3"));
    EXPECT_EQ(IloczynPoSkresleniu({7}, {2, 5}, {}), Kropki("7*(2*5)"));
}

// The lcm line can hold two equal signs, so the result is read after the last one, 36, while the
// opening is cut at the first one and keeps the sign.
TEST(LiniaWyniku, LiczbaPoOstatnimRownasieIPoczatek)
{
    EXPECT_EQ(LiczbaPoOstatnimRownasie(Kropki("NWW(12 ; 18)=( 12* 18/ 6)= 36")), 36);
    EXPECT_EQ(LiczbaPoOstatnimRownasie("NWW(1 ; 1)= 1"), 1);
    EXPECT_EQ(DoPierwszegoRownasie(Kropki("NWW(12 ; 18)=( 12* 18/ 6)= 36")), "NWW(12 ; 18)=");
}

}  // namespace
}  // namespace narvoA::czynniki
