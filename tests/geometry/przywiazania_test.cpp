// Incidences kept while a construction is edited: ends on segments follow
// their host, ends on circles keep their place on the rim, labelled points
// stay at crossings, and nothing moves when the objects no longer meet.
#include <gtest/gtest.h>

#include <cmath>

#include "common/obiekty.h"
#include "geometry/litery.h"
#include "geometry/przywiazania.h"

namespace narvoA {
namespace {

// Checks how touching objects stay together when one of them is edited. Each test builds a small
// figure in its own store, has the contacts recorded, changes coordinates directly and then calls
// the function that moves whatever was attached. The contacts must be recorded before the edit,
// since the follow-up works from the stored links and places. A changed figure has to be recorded
// again before its next edit.
constexpr double kS = 1;

int Odc(Obiekty& o, float x1, float y1, float x2, float y2)
{
    return NowyOdcinek(o, x1, y1, x2, y2, 0, 0, 0.03);
}

int Okr(Obiekty& o, float x, float y, float r, float aspekt = 1)
{
    Okrag* c = o.NowyOkrag();
    *c = Okrag{};
    c->sx = x;
    c->sy = y;
    c->r = r;
    c->aspekt = aspekt;
    return o.LiczbaOkregow - 1;
}

// The point's contacts are recorded at once, so the segments it should lie on must be stored
// before this call.
int Pkt(Obiekty& o, float x, float y)
{
    Punkt* p = o.NowyPunkt();
    *p = Punkt{};
    p->x = x;
    p->y = y;
    SprPrzywiazaniePKT(o, o.LiczbaPunktow - 1, kS);
    return o.LiczbaPunktow - 1;
}

TEST(Przywiazania, AChainFollowsItsMovedEndAndAHorizontalMoveStopsThere)
{
    Obiekty o;
    Odc(o, 0, 0, 2, 0);
    Odc(o, 2, 0, 2, 2);
    Odc(o, 2, 2, 0, 2);
    SprCzyOdcPrzywiaz(o, kS);
    o.Odcinki[0].x2 = 3;
    o.Odcinki[0].y2 = 1;
    RysPrzywiazaneOdc(o, 0);
    EXPECT_EQ(o.Odcinki[1].x1, 3);
    EXPECT_EQ(o.Odcinki[1].y1, 1);

    // Only along x: the end of BC follows, CD does not hear of it.
    SprCzyOdcPrzywiaz(o, kS);
    o.OdcinkiPoprawione.fill(0);
    // A copy, not a reference: the stored segment may change in the call below, and the old start
    // is needed for comparison.
    const Odcinek cd = o.Odcinki[2];
    o.Odcinki[0].x2 = 4;
    RysPrzywiazaneOdc(o, 0);
    EXPECT_EQ(o.Odcinki[1].x1, 4);
    EXPECT_EQ(o.Odcinki[2].x1, cd.x1);
}

TEST(Przywiazania, TheEleventhEndOnASegmentIsNotRecorded)
{
    Obiekty o;
    Odc(o, 0, 0, 12, 0);
    for (int i = 1; i <= 11; ++i)
        Odc(o, static_cast<float>(i), 0, static_cast<float>(i), 3);
    SprCzyOdcPrzywiaz(o, kS);
    // There are ten slots, 0 to 9. The uprights at x = 1 to 10 are segments 1 to 10 and fill them;
    // the eleventh finds no room.
    EXPECT_EQ(o.Odcinki[0].przyw_odc[9], 10);
    o.Odcinki[0].y1 = o.Odcinki[0].y2 = -1;
    RysPrzywiazaneOdc(o, 0);
    EXPECT_EQ(o.Odcinki[10].y1, -1);
    // When the host sinks to y = -1 the tenth upright follows, while the unrecorded eleventh keeps
    // its old end.
    EXPECT_EQ(o.Odcinki[11].y1, 0);
}

TEST(Przywiazania, AnEndAtTheTopOfTheRimStaysThereWhenTheCircleGrows)
{
    Obiekty o;
    const int c = Okr(o, 1, 1, 1);
    Odc(o, 5, 5, 1, 2);
    SprNaOkreguSaOdc(o, kS);
    EXPECT_EQ(o.Odcinki[0].okrag1[1], c);
    // Index 1 is the segment's second end. (1, 2) is straight above the centre (1, 1), so the sine
    // is 1; with radius 2 the end moves to 1 + 2 * 1 = 3.
    EXPECT_EQ(o.Odcinki[0].okrag_sin[1], 1);
    o.Okregi[0].r = 2;
    RysOdcPrzywiazOkregow(o, c);
    EXPECT_FLOAT_EQ(o.Odcinki[0].x2, 1);
    EXPECT_FLOAT_EQ(o.Odcinki[0].y2, 3);
}

TEST(Przywiazania, AnEndOnAnEllipseKeepsItsPlaceOnTheRim)
{
    Obiekty o;
    Okr(o, 0, 0, 2, 0.5f);
    Odc(o, 5, 5, 2, 0);
    SprNaOkreguSaOdc(o, kS);
    o.Okregi[0].sx = 1;
    RysOdcPrzywiazOkregow(o, 0);
    // (2, 0) is the right tip of the ellipse. Moving the centre to x = 1 carries it to 1 + 2 = 3.
    EXPECT_FLOAT_EQ(o.Odcinki[0].x2, 3);
    EXPECT_FLOAT_EQ(o.Odcinki[0].y2, 0);
}

TEST(Przywiazania, AnEndOnTwoCirclesFollowsTheirCrossingAndStaysWhenTheyPart)
{
    Obiekty o;
    Okr(o, 0, 0, 5);
    Okr(o, 8, 0, 5);
    Odc(o, -5, -5, 4, -3);
    SprNaOkreguSaOdc(o, kS);
    ASSERT_EQ(o.Odcinki[0].okrag2[1], 1);
    // Circles of radius 5 with centres 8 apart cross at (4, 3) and (4, -3). The -1 records that
    // the end sits on the lower crossing.
    EXPECT_EQ(o.Odcinki[0].pkt_wspolny1[1], -1);
    o.Okregi[1].sx = 6;
    RysOdcPrzywiazOkregow(o, 1);
    // With the centres 6 apart the crossings are (3, 4) and (3, -4), and the end must stay on the
    // lower one.
    EXPECT_NEAR(o.Odcinki[0].x2, 3, 1e-5);
    EXPECT_NEAR(o.Odcinki[0].y2, -4, 1e-5);
    // At a distance of 20 the circles no longer meet: 25 - 100 is negative, and its root would be
    // NaN. The end keeps its last place instead.
    o.Okregi[1].sx = 20;
    RysOdcPrzywiazOkregow(o, 1);
    EXPECT_NEAR(o.Odcinki[0].x2, 3, 1e-5);
    EXPECT_FALSE(std::isnan(o.Odcinki[0].y2));
}

TEST(Przywiazania, APointAtACrossingOfSegmentsFollowsItAndStaysWhenTheyAreParallel)
{
    Obiekty o;
    Odc(o, 0, 0, 2, 2);
    Odc(o, 0, 2, 2, 0);
    const int p = Pkt(o, 1, 1);
    ASSERT_EQ(o.Punkty[0].odc1, 0);
    ASSERT_EQ(o.Punkty[0].odc2, 1);
    o.Odcinki[1].y1 = 4;
    o.Odcinki[1].x2 = 4;
    UstawPKTIfPrzywiaz(o, p);
    // The second segment now runs along x + y = 4, which meets y = x at (2, 2).
    EXPECT_FLOAT_EQ(o.Punkty[0].x, 2);
    EXPECT_FLOAT_EQ(o.Punkty[0].y, 2);
    // A copy of the first segment raised by 1 is parallel to it, so there is no crossing and the
    // point stays.
    o.Odcinki[1] = o.Odcinki[0];
    o.Odcinki[1].y1 += 1;
    o.Odcinki[1].y2 += 1;
    UstawPKTIfPrzywiaz(o, p);
    EXPECT_FLOAT_EQ(o.Punkty[0].x, 2);
}

TEST(Przywiazania, APointOnASegmentKeepsItsPlaceAlongIt)
{
    Obiekty o;
    Odc(o, 0, 0, 4, 0);
    const int p = Pkt(o, 1, 0);
    o.Odcinki[0].x2 = 8;
    o.Odcinki[0].y2 = 4;
    UstawPKTIfPrzywiaz(o, p);
    // The point was a quarter of the way along, and a quarter of (8, 4) is (2, 1).
    EXPECT_FLOAT_EQ(o.Punkty[0].x, 2);
    EXPECT_FLOAT_EQ(o.Punkty[0].y, 1);
}

TEST(Przywiazania, TheFirstLineThroughAnEndIsItsLine)
{
    Obiekty o;
    Odc(o, 0, 0, 4, 1);
    for (const Prosta& l : {Prosta{0, 5, 1, 5, 0, 0, 0}, Prosta{-1, -1, 1, 1, 1, 0, 0}, Prosta{0, -2, 0, 2, 0, 0, 0}})
        *o.NowaProsta() = l;
    SprNalezyProsta(o, 0, kS);
    EXPECT_EQ(o.ProstaKonca[0][1], 1);
    EXPECT_EQ(o.ProstaKonca[0][2], -1);
    EXPECT_EQ(SprNalezyOkrag(o, 0, 0, kS), -1);
}

}  // namespace
}  // namespace narvoA
