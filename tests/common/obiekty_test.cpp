// The store of the geometric objects: each list takes records up to its
// capacity and refuses the next; the clear command and the plot-state reset.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "common/obiekty.h"

namespace narvoA {
namespace {

// One row per list of the store. nowy asks for a new record and reports whether it got one; liczba
// is a pointer to member, so a single test body can read and overwrite the count of whichever list
// the row names.
struct Lista {
    const char* nazwa;
    std::function<bool(Obiekty&)> nowy;
    int Obiekty::*liczba;
    int pojemnosc;
};

void PrintTo(const Lista& l, std::ostream* os)
{
    *os << l.nazwa;
}

class ObiektyTest : public ::testing::TestWithParam<Lista> {};

TEST_P(ObiektyTest, TakesRecordsUpToItsCapacityAndRefusesTheNext)
{
    const Lista& l = GetParam();
    Obiekty o;
    for (int i = 0; i < l.pojemnosc; ++i)
        ASSERT_TRUE(l.nowy(o)) << i;
    // The refused call must leave the count as it was, so the count is read again after it.
    EXPECT_EQ(o.*l.liczba, l.pojemnosc);
    EXPECT_FALSE(l.nowy(o));
    EXPECT_EQ(o.*l.liczba, l.pojemnosc);
    // The upper limit is not the only bound: a list whose count is negative must refuse a record
    // too.
    o.*l.liczba = -1;
    EXPECT_FALSE(l.nowy(o));
}

// Each list takes one record more than its kMaks constant, so counting from 0 the last record
// accepted has the number kMaks.
INSTANTIATE_TEST_SUITE_P(Listy, ObiektyTest,
                         ::testing::Values(Lista{"Okregi", [](Obiekty& o) { return o.NowyOkrag() != nullptr; },
                                                 &Obiekty::LiczbaOkregow, kMaksOkregow + 1},
                                           Lista{"Proste", [](Obiekty& o) { return o.NowaProsta() != nullptr; },
                                                 &Obiekty::LiczbaProstych, kMaksProstych + 1},
                                           Lista{"Kropki", [](Obiekty& o) { return o.NowaKropka() != nullptr; },
                                                 &Obiekty::LiczbaKropek, kMaksPunktow + 1},
                                           Lista{"PunktyPomocnicze",
                                                 [](Obiekty& o) { return o.NowyPunktPomocniczy() != nullptr; },
                                                 &Obiekty::LiczbaPunktowPomocniczych, kMaksPunktowPomocniczych + 1}),
                         [](const ::testing::TestParamInfo<Lista>& i) { return std::string(i.param.nazwa); });

TEST(ObiektyZerowanie, ClearBringsTheLettersBackAndTheResetTheConstruction)
{
    Obiekty o;
    // Each field is moved off its cleared value first, or the checks after Zeruj would pass
    // without it doing anything.
    o.PulaLiter = "xyz";
    o.SpisOkregow = "r\x01";
    o.NowyOkrag();
    o.Punkty[3].nazwa = "A";
    o.Zeruj();
    EXPECT_EQ(o.PulaLiter, kWszystkieLitery);
    EXPECT_TRUE(o.SpisOkregow.empty());
    EXPECT_EQ(o.LiczbaOkregow, 0);
    EXPECT_TRUE(o.Punkty[3].nazwa.empty());

    o.NowaProsta();
    o.TrybRownoleglosci = 0;
    o.WybranePrzek = 2;
    // The end of the segment is set to (3, -1) and its start is left alone, so finding 3 and -1 in
    // the start fields below proves that ZerujKonstrukcje copied them over.
    o.OdcinekX2 = 3;
    o.OdcinekY2 = -1;
    o.ZerujKonstrukcje();
    EXPECT_EQ(o.LiczbaProstych, 0);
    EXPECT_EQ(o.TrybRownoleglosci, 1);
    EXPECT_EQ(o.WybranePrzek, -1);
    EXPECT_EQ(o.ZmianaObiektow, -1);
    // The next segment starts where the last one ended.
    EXPECT_EQ(o.OdcinekX1, 3);
    EXPECT_EQ(o.OdcinekY1, -1);
}

TEST(ObiektyZerowanie, AFreshPlaneForgetsTheFigureOnlyWithItsAxes)
{
    Obiekty o;
    o.NowaKropka();
    o.LiczbaPunktowTrojkata = 2;
    o.PunktyTrojkata[1][0] = 5;
    // With false the dots go but the two triangle points stay; with true the point count and the
    // stored coordinates are zeroed as well.
    o.ZapomnijPomocnicze(false);
    EXPECT_EQ(o.LiczbaKropek, 0);
    EXPECT_EQ(o.LiczbaPunktowTrojkata, 2);
    o.ZapomnijPomocnicze(true);
    EXPECT_EQ(o.LiczbaPunktowTrojkata, 0);
    EXPECT_EQ(o.PunktyTrojkata[1][0], 0);
}

}  // namespace
}  // namespace narvoA
