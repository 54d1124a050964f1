// The modular-arithmetic window's arithmetic: the lines of (a·x + b) mod m,
// fractions as periodic decimals and the rounding exercise.
#include "lessons/modulo/modulo_liczby.h"

#include <gtest/gtest.h>

#include "engine/losowe.h"
#include "lessons/rozklad/rozklad_liczby.h"
#include "nazwa_wiersza.h"

namespace narvoA::reszty {
namespace {

TEST(LiniePseudolosowe, StoJednaLiniaOdX0)
{
    // The arguments are the first x, then m, a and b. For x = 0 the value is 247, and 247 - 4 * 59
    // = 11.
    const auto linie = LiniePseudolosowe(0, 59, 97, 247);
    ASSERT_TRUE(linie);
    const auto wiersze = czynniki::Linie(*linie);
    // Both ends are listed, from x0 to x0 + 100, hence 101 lines and not 100.
    ASSERT_EQ(wiersze.size(), 101u);
    EXPECT_EQ(wiersze[0], "x=0      y=97*0+247=247       247  mod   59   =   11");
    EXPECT_EQ(wiersze[100], "x=100      y=97*100+247=9947       9947  mod   59   =   35");

    const auto od5 = czynniki::Linie(*LiniePseudolosowe(5, 59, 97, 247));
    EXPECT_EQ(od5.front(), "x=5      y=97*5+247=732       732  mod   59   =   24");
    // The space after 105 belongs to the comparison; it shows that the number ends there.
    EXPECT_EQ(od5.back().substr(0, 6), "x=105 ");
}

TEST(LiniePseudolosowe, ModulJedenDajeZeraAZeroNic)
{
    // Any whole number leaves 0 when divided by 1, so the last character of each line, its
    // remainder, must be 0.
    for (const auto& w : czynniki::Linie(*LiniePseudolosowe(0, 1, 97, 247)))
        EXPECT_EQ(w.substr(w.size() - 1), "0");
    EXPECT_FALSE(LiniePseudolosowe(0, 0, 97, 247));
}

struct WierszUlamka {
    const char* nazwa;
    Liczba p, q;
    const char* wynik;
};

class UlamekDziesietny : public ::testing::TestWithParam<WierszUlamka> {};

TEST_P(UlamekDziesietny, JakWPoluWyniku)
{
    const auto& w = GetParam();
    // The expected text is wrapped in an optional, so a missing result fails the comparison
    // instead of being dereferenced.
    EXPECT_EQ(Rozwiniecie(w.p, w.q, ","), std::optional<std::string>(w.wynik));
}

// A period is put in brackets and then written out three times after the digits before it: 3/11
// gives 0,(27) and 0,272727... The 28 digits of 1/29 are still repeated, but the 46 digits of 1/47
// appear in brackets only. A finite fraction has neither form, and 14/24 gives the same text as
// 7/12.
INSTANTIATE_TEST_SUITE_P(
    Ulamki, UlamekDziesietny,
    ::testing::Values(
        WierszUlamka{"calkowity_4_2", 4, 2, "2"}, WierszUlamka{"skonczony_1_4", 1, 4, "0,25"},
        WierszUlamka{"licznik_zero", 0, 5, "0"}, WierszUlamka{"okres_od_razu_2_3", 2, 3, "0,(6)=0,666..."},
        WierszUlamka{"okres_po_cyfrze_1_6", 1, 6, "0,1(6)=0,1666..."},
        WierszUlamka{"okres_dwucyfrowy_3_11", 3, 11, "0,(27)=0,272727..."},
        WierszUlamka{"jedna_trzecia", 1, 3, "0,(3)=0,333..."},
        WierszUlamka{"siedem_dwunastych", 7, 12, "0,58(3)=0,58333..."},
        WierszUlamka{"nieskrocony_14_24", 14, 24, "0,58(3)=0,58333..."},
        WierszUlamka{"dlugo_przed_okresem_19_48", 19, 48, "0,3958(3)=0,3958333..."},
        WierszUlamka{"trzydziesci_znakow_1_29", 1, 29,
                     "0,(0344827586206896551724137931)=0,"
                     "034482758620689655172413793103448275862068965517241379310344827586206896551724137931"
                     "..."},
        WierszUlamka{"za_dlugi_by_wypisac_1_47", 1, 47, "0,(0212765957446808510638297872340425531914893617)"},
        WierszUlamka{"calosci_ponad_16_bitow", 100000, 3, "33333,(3)=33333,333..."},
        WierszUlamka{"ujemny", -1, 3, "-0,(3)=-0,333..."}),
    NazwaWiersza{});

TEST(UlamekDziesietny, PrzerwanyDzieleniemNieDajeWyniku)
{
    int cyfry = 0;
    // The callback is asked once a digit and refuses at the 1000th call. The count staying at 1000
    // shows that the division stops at the first refusal.
    EXPECT_FALSE(Rozwiniecie(1, 9999991, ",", [&] { return ++cyfry < 1000; }));
    EXPECT_EQ(cyfry, 1000);
}

TEST(UlamekCalkowity, LiczbyZUlamkiemDziesietnym)
{
    // Both numbers are multiplied by the same power of ten until they are whole, and the fraction
    // is not reduced: 1.5 and 2 become 15 and 20, and 0.25 and 0.5 become 25 and 50.
    EXPECT_EQ(UlamekCalkowity(1.5, 2), (std::pair<Liczba, Liczba>{15, 20}));
    EXPECT_EQ(UlamekCalkowity(7, 12), (std::pair<Liczba, Liczba>{7, 12}));
    EXPECT_EQ(UlamekCalkowity(0.25, 0.5), (std::pair<Liczba, Liczba>{25, 50}));
}

struct WierszZaokraglenia {
    const char* nazwa;
    const char* ulamek;
    const char* dokladnosc;
    const char* oczekiwana;
};

class Zaokraglenie : public ::testing::TestWithParam<WierszZaokraglenia> {};

TEST_P(Zaokraglenie, OczekiwanaOdpowiedz)
{
    const auto& w = GetParam();
    EXPECT_EQ(OczekiwanaOdpowiedz(w.ulamek, w.dokladnosc, ","), w.oczekiwana);
}

// The answer keeps as many decimals as the accuracy has, trailing zeros included: 3,7(89) is
// 3,78989..., which rounds to 3,790. In 9,(9) the carry runs through to the whole part and gives
// 10,0.
INSTANTIATE_TEST_SUITE_P(Cwiczenie, Zaokraglenie,
                         ::testing::Values(WierszZaokraglenia{"do_tysiecznych", "3,7(89)", "0,001", "3,790"},
                                           WierszZaokraglenia{"dziewiatki_przechodza_na_calosci", "9,(9)", "0,1",
                                                              "10,0"},
                                           WierszZaokraglenia{"poczatkowe_zadanie", "0,(27)", "0,01", "0,27"},
                                           WierszZaokraglenia{"w_gore", "2,(67)", "0,01", "2,68"}),
                         NazwaWiersza{});

TEST(Zaokraglenie, LosowaneZadaniaMajaSwojaDokladnosc)
{
    UstawZiarnoLosowe(3);
    int rodzaje[4] = {};
    for (int i = 0; i < 200; ++i) {
        const auto z = LosujZadanie(",");
        const auto nawias = z.ulamek.find('(');
        const auto przecinek = z.ulamek.find(',');
        ASSERT_NE(nawias, std::string::npos) << z.ulamek;
        // The 2 stands for the brackets. In "3,7(89)" the bracket is at 3 and the size is 7, so
        // the period has 2 digits; with the one digit before it the kind is 3.
        const auto okres = z.ulamek.size() - nawias - 2;
        const auto rodzaj = (nawias - przecinek - 1) + okres;
        // These limits must hold before the kind is used as an index into the four counters; slot
        // 0 stays unused.
        ASSERT_GE(rodzaj, 1u);
        ASSERT_LE(rodzaj, 3u);
        ++rodzaje[rodzaj];
        // The accuracy has one decimal for each digit written in the fraction, so kind 3 goes with
        // a text of five characters such as "0,001".
        EXPECT_EQ(z.dokladnosc.size(), rodzaj + 2) << z.ulamek;
        EXPECT_EQ(z.ulamek.find('0', przecinek), std::string::npos) << "digits are 1 to 9: " << z.ulamek;
    }
    EXPECT_GT(rodzaje[1], 0);
    EXPECT_GT(rodzaje[2], 0);
    EXPECT_GT(rodzaje[3], 0);
}

}  // namespace
}  // namespace narvoA::reszty
