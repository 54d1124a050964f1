// Deleting a line, a segment, a circle or a labelled point: the list closes
// up, lookups and letters follow, and indices held elsewhere are renumbered.
#include <gtest/gtest.h>

#include "common/obiekty.h"
#include "geometry/litery.h"
#include "geometry/usuwanie.h"

namespace narvoA {
namespace {

// Deletes one object at a time from a small store and checks everything that referred to it. The
// delete functions take no index: the tests choose the victim beforehand through the grabbed or
// changed list or the selected index. After a deletion, later objects move down one place,
// references to them drop by one, and references to the deleted object become -1 or leave their
// list. The last test calls each function with nothing chosen and expects a refusal.
constexpr double kT = 0.03;

TEST(Usuwanie, ASegmentGoesWithTheLettersNoOtherSegmentNames)
{
    Obiekty o;
    NowyOdcinek(o, 0, 0, 1, 0, 0, 0, kT);
    NowyOdcinek(o, 1, 0, 1, 1, 0, 0, kT);
    ASSERT_EQ(o.Odcinki[1].litera1 + o.Odcinki[1].litera2, "BD");
    o.LiczbaChwyconychOdc = 1;
    // The segment to delete is named by slot 1 of the grabbed list, since that list counts from 1.
    o.OdcinkiChwycone[1] = 0;
    ASSERT_TRUE(UsunOdcinek(o));
    EXPECT_EQ(o.LiczbaOdcinkow, 1);
    EXPECT_EQ(o.Odcinki[0].litera1 + o.Odcinki[0].litera2, "BD");
    // Two letters and the index byte. The remaining segment moved from place 1 to 0, and that zero
    // byte is why the length of 3 is given.
    EXPECT_EQ(o.SpisOdcinkow, std::string("BD\0", 3));
    // Capitals are letters in use. A is free again, but B stays taken because the other segment
    // starts at the same point.
    EXPECT_EQ(o.PulaLiter.substr(0, 4), "aBcD");
    EXPECT_EQ(o.LiczbaChwyconychOdc, 0);
}

TEST(Usuwanie, IndicesIntoTheListAreRenumberedOrCleared)
{
    Obiekty o;
    // The segments lie at 0 to 1, 5 to 6 and 10 to 11, apart from each other, so the links below
    // are the ones the test sets by hand.
    for (int i = 0; i < 3; ++i)
        NowyOdcinek(o, static_cast<float>(5 * i), 0, static_cast<float>(5 * i + 1), 0, 0, 0, kT);
    // Segment 2 lies on segment 0 and on segment 1; a point on 1 and 2.
    o.Odcinki[2].przyw_odc[0] = 1;
    o.Odcinki[2].przyw_odc[1] = 0;
    o.Odcinki[2].przyw_polozenie[1] = 0.5f;
    // -1 ends the list of hosts.
    o.Odcinki[2].przyw_odc[2] = -1;
    o.LiczbaPunktow = 1;
    o.Punkty[0].odc1 = 1;
    o.Punkty[0].odc2 = 2;
    o.OdcinekWybrany = 2;
    o.LiczbaChwyconychOdc = 1;
    o.OdcinkiChwycone[1] = 1;
    ASSERT_TRUE(UsunOdcinek(o));
    const Odcinek& d = o.Odcinki[1];
    // Old segment 2 is now segment 1. Its link to the deleted host is gone, and the link to
    // segment 0 moved up a slot together with its place of 0.5.
    EXPECT_EQ(d.przyw_odc[0], 0);
    EXPECT_EQ(d.przyw_polozenie[0], 0.5f);
    EXPECT_EQ(d.przyw_odc[1], -1);
    // The point loses its link to the deleted segment, while its link to segment 2 now reads 1.
    EXPECT_EQ(o.Punkty[0].odc1, -1);
    EXPECT_EQ(o.Punkty[0].odc2, 1);
    EXPECT_EQ(o.OdcinekWybrany, 1);
}

TEST(Usuwanie, LaterCirclesTakeTheNamesOfTheirNewPlaces)
{
    Obiekty o;
    for (int i = 0; i < 3; ++i) {
        Okrag* c = o.NowyOkrag();
        c->sx = static_cast<float>(i);
        c->nazwa = "O" + std::to_string(i + 1);
        // The index byte counts from 1 here, so no zero byte occurs and the expected text needs no
        // length.
        o.SpisOkregow += std::string("r") + static_cast<char>(i + 1);
    }
    o.Odcinki[0].okrag1[0] = 2;
    o.Odcinki[0].okrag2[0] = 0;
    o.LiczbaOdcinkow = 1;
    o.LiczbaZmienianychOkr = 1;
    o.OkregiZmieniane[1] = 0;
    ASSERT_TRUE(UsunOkrag(o));
    EXPECT_EQ(o.LiczbaOkregow, 2);
    EXPECT_EQ(o.Okregi[0].nazwa, "O1");
    // The x of 1 shows that this is the former second circle, now named after its new place.
    EXPECT_EQ(o.Okregi[0].sx, 1);
    EXPECT_EQ(o.Okregi[1].nazwa, "O2");
    EXPECT_EQ(o.SpisOkregow, std::string("r\1r\2"));
    // Circle 2 is now circle 1; the link to the deleted circle 0 is cleared.
    EXPECT_EQ(o.Odcinki[0].okrag1[0], 1);
    EXPECT_EQ(o.Odcinki[0].okrag2[0], -1);
}

TEST(Usuwanie, APointFreesItsLetterAndTheLookupFollows)
{
    Obiekty o;
    for (int i = 0; i < 2; ++i) {
        Punkt* p = o.NowyPunkt();
        WstawLitere(o.PulaLiter, p->nazwa);
        o.SpisPunktow += p->nazwa + p->nazwa + static_cast<char>(i);
    }
    o.PunktWybrany = 0;
    ASSERT_TRUE(UsunPunkt(o));
    EXPECT_EQ(o.Punkty[0].nazwa, "B");
    EXPECT_EQ(o.SpisPunktow, std::string("BB\0", 3));
    EXPECT_EQ(o.PulaLiter.substr(0, 2), "aB");
    EXPECT_EQ(o.PunktWybrany, -1);
}

TEST(Usuwanie, ALineClosesUpAndTheEndsOnLaterLinesFollow)
{
    Obiekty o;
    for (int i = 0; i < 3; ++i)
        o.NowaProsta()->a = static_cast<float>(i);
    o.ProstaKonca[0][1] = 2;
    o.ProstaKonca[0][2] = 1;
    o.ProstaWybrana = 1;
    ASSERT_TRUE(UsunProsta(o));
    EXPECT_EQ(o.LiczbaProstych, 2);
    EXPECT_EQ(o.Proste[1].a, 2);
    EXPECT_EQ(o.ProstaKonca[0][1], 1);
    EXPECT_EQ(o.ProstaKonca[0][2], -1);
    EXPECT_EQ(o.ProstaWybrana, -1);
}

struct BezWyboru {
    const char* nazwa;
    bool (*usun)(Obiekty&);
};

class UsuwanieBezWyboru : public ::testing::TestWithParam<BezWyboru> {};

// The slots hold a valid index 0 but the counts are still zero, so the functions must go by the
// count. One object of each kind was stored, and all 4 must remain.
TEST_P(UsuwanieBezWyboru, ChangesNothing)
{
    Obiekty o;
    NowyOdcinek(o, 0, 0, 1, 0, 0, 0, kT);
    o.NowyOkrag();
    o.NowaProsta();
    o.NowyPunkt();
    o.OdcinkiChwycone[1] = 0;
    o.OkregiZmieniane[1] = 0;
    EXPECT_FALSE(GetParam().usun(o));
    EXPECT_EQ(o.LiczbaOdcinkow + o.LiczbaOkregow + o.LiczbaProstych + o.LiczbaPunktow, 4);
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, UsuwanieBezWyboru,
                         ::testing::Values(BezWyboru{"Prosta", UsunProsta}, BezWyboru{"Odcinek", UsunOdcinek},
                                           BezWyboru{"Okrag", UsunOkrag}, BezWyboru{"Punkt", UsunPunkt}),
                         [](const ::testing::TestParamInfo<BezWyboru>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace narvoA
