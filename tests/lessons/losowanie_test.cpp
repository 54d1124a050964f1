// The lotto window's lottery: the proposal, the wanted hits and the draws.
#include "lessons/totek/losowanie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/losowe.h"
#include "nazwa_wiersza.h"

namespace narvoA::lotto {
namespace {

using Stan = Propozycja::Stan;

// zlePole is the index of the box that cannot be read, or -1 when there is none.
struct WierszPropozycji {
    const char* nazwa;
    std::array<std::string, 6> pola;
    Stan stan;
    int zlePole;
};

class CzytaniePropozycji : public ::testing::TestWithParam<WierszPropozycji> {};

TEST_P(CzytaniePropozycji, Stan)
{
    const auto& w = GetParam();
    const Propozycja p = CzytajPropozycje(w.pola);
    EXPECT_EQ(p.stan, w.stan);
    EXPECT_EQ(p.zlePole, w.zlePole);
}

// A box is read by its leading number: " 45" is 45, while "a7" gives none and counts like an empty
// box. Numbers outside 1 to 49 and repeats also lead to a draw. Only text after a number, as in
// "7a", makes the proposal wrong, and then the box is named by its index, here 2.
INSTANTIATE_TEST_SUITE_P(
    Propozycje, CzytaniePropozycji,
    ::testing::Values(WierszPropozycji{"szesc_roznych", {"3", "12", "20", "34", " 45", "47"}, Stan::Poprawna, -1},
                      WierszPropozycji{"puste_pole", {"3", "12", "", "34", "45", "47"}, Stan::DoLosowania, -1},
                      WierszPropozycji{"zero", {"0", "12", "20", "34", "45", "47"}, Stan::DoLosowania, -1},
                      WierszPropozycji{"piecdziesiat", {"3", "12", "20", "34", "45", "50"}, Stan::DoLosowania, -1},
                      WierszPropozycji{"powtorzona", {"3", "12", "20", "12", "45", "47"}, Stan::DoLosowania, -1},
                      WierszPropozycji{"litera_po_liczbie", {"3", "12", "7a", "34", "45", "47"}, Stan::Zla, 2},
                      WierszPropozycji{
                          "litera_przed_liczba", {"3", "12", "a7", "34", "45", "47"}, Stan::DoLosowania, -1}),
    NazwaWiersza{});

TEST(CzytajTrafienia, OdJednegoDoSzesciu)
{
    // The wanted hits are held between 1 and 6: zero and unreadable text become 1, and 9 becomes
    // 6.
    EXPECT_EQ(CzytajTrafienia("0"), 1);
    EXPECT_EQ(CzytajTrafienia(""), 1);
    EXPECT_EQ(CzytajTrafienia("-"), 1);
    EXPECT_EQ(CzytajTrafienia("4"), 4);
    EXPECT_EQ(CzytajTrafienia("9"), 6);
}

TEST(LosujSzesc, SzescRoznychZZakresu)
{
    // A fixed seed makes the draws repeatable, so the check for all 49 numbers cannot fail by
    // chance.
    UstawZiarnoLosowe(5);
    std::set<int> widziane;
    for (int i = 0; i < 500; ++i) {
        const Szostka s = LosujSzesc();
        // A set drops repeats and is sorted, so its size proves six different numbers and its two
        // ends give the least and the greatest.
        const std::set<int> rozne(s.begin(), s.end());
        ASSERT_EQ(rozne.size(), 6u);
        ASSERT_GE(*rozne.begin(), 1);
        ASSERT_LE(*rozne.rbegin(), 49);
        widziane.insert(s.begin(), s.end());
    }
    EXPECT_EQ(widziane.size(), 49u);
}

TEST(Wynik, TrafieniaILinia)
{
    // The order does not matter: 6, 2 and 4 are in both sets, which makes three hits.
    EXPECT_EQ(Trafienia({1, 2, 3, 4, 5, 6}, {6, 10, 2, 30, 4, 49}), 3);
    EXPECT_EQ(LiniaWyniku(153, 4), "Liczba losowa\xF1 - 153      Trafiono -  4");
    // Two spaces stand before each number whatever its length; 49 is not drawn in to keep a
    // column.
    EXPECT_EQ(TekstLosowania({1, 2, 3, 4, 5, 49}), "  1  2  3  4  5  49");
}

}  // namespace
}  // namespace narvoA::lotto
