// The arithmetic of the transformations panel: the six maps, circles and
// ellipses under them, the rotation angle, the texts of the parameter boxes
// and of the angle switch, the presets of a composed pair, the vertex table.
#include "geometry/przeksztalcenia.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/liczby.h"

namespace narvoA {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A map is built when the table is set up and called in the test, so a row pairs one point with
// the image worked out by hand.
struct PrzypadekMapy {
    const char* nazwa;
    Mapa mapa;
    Pkt punkt, obraz;
};

class MapaTest : public testing::TestWithParam<PrzypadekMapy> {};

// The tolerance is needed for the rotations, where the sine of a rounded pi is not exactly zero.
TEST_P(MapaTest, MapsThePointWhereTheTransformationTakesIt)
{
    const PrzypadekMapy& c = GetParam();
    const Pkt w = c.mapa(c.punkt.x, c.punkt.y);
    EXPECT_NEAR(w.x, c.obraz.x, 1e-9);
    EXPECT_NEAR(w.y, c.obraz.y, 1e-9);
}

// An axis is given as a, b, c of the line ax + by = c, so (1, 0, 2) is x = 2 and takes 0 to 4.
// Positive angles turn anticlockwise: about (1, 1) the offset (1, 0) becomes (0, 1), giving (1,
// 2). The affinity multiplies y alone, so 1.5 becomes -3.
INSTANTIATE_TEST_SUITE_P(
    Przeksztalcenia, MapaTest,
    testing::Values(PrzypadekMapy{"TranslationByOneZero", MapaPrzesuniecia(1, 0), {2, 3}, {3, 3}},
                    PrzypadekMapy{"ReflectionInTheYAxis", MapaSymetriiOsiowej(1, 0, 0), {2, 3}, {-2, 3}},
                    PrzypadekMapy{"ReflectionInXEqualsTwo", MapaSymetriiOsiowej(1, 0, 2), {0, 1}, {4, 1}},
                    PrzypadekMapy{"ReflectionInYEqualsOne", MapaSymetriiOsiowej(0, 1, 1), {3, 0}, {3, 2}},
                    PrzypadekMapy{"ReflectionInYEqualsX", MapaSymetriiOsiowej(1, -1, 0), {2, 5}, {5, 2}},
                    PrzypadekMapy{"ReflectionInASlantLineOffTheOrigin", MapaSymetriiOsiowej(1, 1, 2), {0, 0}, {2, 2}},
                    PrzypadekMapy{"HalfTurnAboutOneZero", MapaObrotu(1, 0, kPi), {0, 0}, {2, 0}},
                    PrzypadekMapy{"QuarterTurnAboutOneOne", MapaObrotu(1, 1, kPi / 2), {2, 1}, {1, 2}},
                    PrzypadekMapy{"HomothetyMinusTwoAboutTheOrigin", MapaJednokladnosci(0, 0, -2), {1, 1}, {-2, -2}},
                    PrzypadekMapy{"HomothetyTwoAboutOneOne", MapaJednokladnosci(1, 1, 2), {2, 0}, {3, -1}},
                    PrzypadekMapy{"AffinityMinusTwo", MapaPowinowactwa(-2), {3, 1.5}, {3, -3}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

struct PrzypadekOkregu {
    const char* nazwa;
    int t;
    double k;
    float r, aspekt;
    float rObrazu, aspektObrazu;
};

class ObrazOkreguTest : public testing::TestWithParam<PrzypadekOkregu> {};

TEST_P(ObrazOkreguTest, TheLongerHalfAxisStaysTheRadius)
{
    const PrzypadekOkregu& c = GetParam();
    Okrag o;
    // The centre is off the origin, so a centre left unmapped would show in the check of sy.
    o.sx = 1;
    o.sy = 1;
    o.r = c.r;
    o.aspekt = c.aspekt;
    o.nazwa = "o";
    // The translation row also gets a homothety, but with scale 1, which moves nothing. That row
    // therefore tests only that the shape is kept for that kind of transformation.
    const Mapa m = c.t == przek::Powinowactwo ? MapaPowinowactwa(c.k) : MapaJednokladnosci(0, 0, c.k);
    // The scale is passed beside the map, since the new half-axes depend on it and a map only
    // answers for single points.
    const Okrag w = ObrazOkregu(c.t, o, m, c.k);
    EXPECT_FLOAT_EQ(w.r, c.rObrazu);
    EXPECT_FLOAT_EQ(w.aspekt, c.aspektObrazu);
    EXPECT_FLOAT_EQ(w.sy, static_cast<float>(m(1, 1).y));
    EXPECT_EQ(w.nazwa, "o");
}

// An affinity scales the height alone, and the longer half-axis is then chosen again. Radius 2,
// aspect 2 is 1 by 2; scale 0.25 makes it 1 by 0.5, so the radius drops to 1 and the aspect to
// 0.5. Radius 2, aspect 0.5 under scale 4 becomes 2 by 4, so the radius is 4 and the aspect 2.
INSTANTIATE_TEST_SUITE_P(
    Przeksztalcenia, ObrazOkreguTest,
    testing::Values(PrzypadekOkregu{"HomothetyScalesTheRadiusByAbsK", przek::Jednokladnosc, -2, 1, 0.5f, 2, 0.5f},
                    PrzypadekOkregu{"AffinityMakesAUnitCircleTallEllipse", przek::Powinowactwo, -2, 1, 1, 2, 2},
                    PrzypadekOkregu{"AffinityTurnsATallEllipseFlat", przek::Powinowactwo, 0.25, 2, 2, 1, 0.5f},
                    PrzypadekOkregu{"AffinityTurnsAFlatEllipseTall", przek::Powinowactwo, 4, 2, 0.5f, 4, 2},
                    PrzypadekOkregu{"AffinityKeepsTheWidthOfAFlatterEllipse", przek::Powinowactwo, 0.5, 3, 1, 3, 0.5f},
                    PrzypadekOkregu{"TranslationKeepsTheShape", przek::Przesuniecie, 1, 2, 0.5f, 2, 0.5f}),
    [](const auto& i) { return std::string(i.param.nazwa); });

struct PrzypadekLacznikow {
    const char* nazwa;
    int t;
    double k;
    // True makes both ends of the figure and of its image coincide, which is how a single point is
    // held as a segment.
    bool punkt;
    // The connectors as their ends' names: F1, F2, G1, G2, C (centre), and
    // the feet on the x axis X(F1)...
    std::vector<std::string> linie;
};

class LacznikiTest : public testing::TestWithParam<PrzypadekLacznikow> {};

TEST_P(LacznikiTest, TheConnectorsJoinTheEndsTheScaleChooses)
{
    const PrzypadekLacznikow& c = GetParam();
    Odcinek f, g;
    // The four ends and the centre have different x values when the segments are not points. A
    // foot on the x axis can then be traced to its end by x alone.
    f.x1 = 1, f.y1 = 2, f.x2 = c.punkt ? 1 : 3, f.y2 = c.punkt ? 2 : 4;
    g.x1 = 5, g.y1 = 6, g.x2 = c.punkt ? 5 : 7, g.y2 = c.punkt ? 6 : 8;
    // Turns a coordinate pair back into a name. Exact matches are tried first; the feet come
    // second and need y = 0, which no named point has. For a point figure the second end gets the
    // first end's name, because the search stops at the first match.
    const auto nazwa = [&](Pkt p) -> std::string {
        const std::pair<const char*, Pkt> znane[] = {
            {"F1", {f.x1, f.y1}}, {"F2", {f.x2, f.y2}}, {"G1", {g.x1, g.y1}}, {"G2", {g.x2, g.y2}}, {"C", {9, 9}}};
        for (const auto& [n, q] : znane)
            if (q.x == p.x && q.y == p.y) return n;
        for (const auto& [n, q] : znane)
            if (p.y == 0 && q.x == p.x) return std::string("X(") + n + ")";
        // A connector to an unexpected place shows up as a question mark in the failed comparison.
        return "?";
    };
    std::vector<std::string> linie;
    for (const OdcinekFigury& l : LacznikiObrazu(c.t, f, g, {9, 9}, c.k))
        linie.push_back(nazwa(l.a) + "-" + nazwa(l.b));
    // The order of the lines and the direction of each are compared too, so G1-F1 and F1-G1 count
    // as different.
    EXPECT_EQ(linie, c.linie);
}

// Homothety connectors start from whichever is farther from the centre: the figure at scale 0.5,
// the image at 2. At -1 the centre lies between them and the lines join figure to image. The
// affinity rows expect three lines, the last from the image's second end, even when that repeats a
// line already listed.
INSTANTIATE_TEST_SUITE_P(
    Przeksztalcenia, LacznikiTest,
    testing::Values(
        PrzypadekLacznikow{"TranslationJoinsMatchingEnds", przek::Przesuniecie, 1, false, {"F1-G1", "F2-G2"}},
        PrzypadekLacznikow{"HomothetyHalfFromTheFigure", przek::Jednokladnosc, 0.5, false, {"F1-C", "F2-C"}},
        PrzypadekLacznikow{"HomothetyTwoFromTheImage", przek::Jednokladnosc, 2, false, {"G1-C", "G2-C"}},
        PrzypadekLacznikow{"HomothetyMinusOneThroughTheCentre", przek::Jednokladnosc, -1, false, {"G1-F1", "F2-G2"}},
        PrzypadekLacznikow{"RotationOfAPointJoinsTheFirstEndsOnly", przek::Obrot, 1, true, {"F1-C", "G1-C"}},
        PrzypadekLacznikow{
            "AffinityThreeDropsTheImage", przek::Powinowactwo, 3, false, {"G1-X(G1)", "G2-X(G2)", "G2-X(G2)"}},
        PrzypadekLacznikow{"AffinityHalfDropsTheFigureAndTheImagesSecondEnd",
                           przek::Powinowactwo,
                           0.5,
                           false,
                           {"F1-X(F1)", "F2-X(F2)", "G2-X(G2)"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The flag says whether the angle is already in radians. Whole turns are removed without changing
// the sign: 450 degrees leaves 90, and -5 pi leaves -pi, not pi.
TEST(KatObrotuTest, AnAngleIsBroughtBelowAFullTurnWithItsSign)
{
    EXPECT_NEAR(KatObrotu(450, false), kPi / 2, 1e-12);
    EXPECT_NEAR(KatObrotu(-450, false), -kPi / 2, 1e-12);
    EXPECT_NEAR(KatObrotu(kPi / 4, true), kPi / 4, 1e-12);
    EXPECT_NEAR(KatObrotu(-5 * kPi, true), -kPi, 1e-12);
    EXPECT_EQ(KatObrotu(0, false), 0);
}

class TekstyTest : public testing::Test {
protected:
    // The separator is a global, so it is set before each test here; otherwise the expected commas
    // would depend on what ran earlier.
    void SetUp() override { SeparatorDziesietny = ","; }
};

// The count is of decimal places in the stored text. Five places are cut to two for display, while
// seven are shown in full. A text such as pi/4 is not a plain number and stays as typed.
TEST_F(TekstyTest, ABoxShowsTwoPlacesUnlessTheStoredNumberHasMoreThanSix)
{
    EXPECT_EQ(TekstPola("1,23456"), "1,23");
    EXPECT_EQ(TekstPola("1.23456"), "1,23") << "a point typed by the user reads too";
    EXPECT_EQ(TekstPola("-1"), "-1");
    EXPECT_EQ(TekstPola("0,1234567"), "0,1234567");
    EXPECT_EQ(TekstPola("pi/4"), "pi/4");
}

// The divisor is 180 over the angle: 2 for 90 degrees and 1.5 for 120, written with the current
// separator. Zero needs its own answer, since it would be divided by.
TEST_F(TekstyTest, DegreesToRadiansWritePiFractions)
{
    EXPECT_EQ(KatNaRadiany(90).pole, "pi/2");
    EXPECT_EQ(KatNaRadiany(90).zapisany, "pi/2");
    EXPECT_EQ(KatNaRadiany(120).pole, "pi/1,5");
    EXPECT_EQ(KatNaRadiany(-45).pole, "-pi/4");
    EXPECT_EQ(KatNaRadiany(0).pole, "0");
    EXPECT_EQ(KatNaRadiany(0).zapisany, "0");
}

// One radian is 57.2957795 degrees. Six places give 57.295780 and two give 57.30, and the trailing
// zeros are dropped in both texts.
TEST_F(TekstyTest, RadiansToDegreesStoreSixPlacesAndShowTwo)
{
    EXPECT_EQ(KatNaStopnie(kPi / 2).zapisany, "90");
    EXPECT_EQ(KatNaStopnie(1).zapisany, "57,29578");
    EXPECT_EQ(KatNaStopnie(1).pole, "57,3");
}

struct PrzypadekOsi {
    const char* nazwa;
    Os os0, os1;
    bool przecinaja;
    Pkt srodek;
    const char* kat;
};

class ZlozOsieTest : public testing::TestWithParam<PrzypadekOsi> {};

// The rotation is by twice the angle between the axes. Axes at 90 degrees give a half turn,
// written as pi, while axes at 45 degrees give a quarter turn, written as the number 1,570796.
TEST_P(ZlozOsieTest, TwoReflectionsAreOneRotationAboutTheCommonPoint)
{
    SeparatorDziesietny = ",";
    const PrzypadekOsi& c = GetParam();
    const ZlozenieOsi z = ZlozOsie(c.os0, c.os1);
    // Fatal, so that the centre below is read only when there is one. Parallel axes have none, and
    // their angle text is "0".
    ASSERT_EQ(z.srodek.has_value(), c.przecinaja);
    if (c.przecinaja) {
        EXPECT_DOUBLE_EQ(z.srodek->x, c.srodek.x);
        EXPECT_DOUBLE_EQ(z.srodek->y, c.srodek.y);
    }
    EXPECT_EQ(z.kat, c.kat);
}

INSTANTIATE_TEST_SUITE_P(
    Przeksztalcenia, ZlozOsieTest,
    testing::Values(PrzypadekOsi{"PerpendicularAxesMakeAHalfTurn", {1, 0, 0}, {0, 1, 0}, true, {0, 0}, "pi"},
                    PrzypadekOsi{"YAxisThenYEqualsXMakeAQuarterTurn", {1, 0, 0}, {1, -1, 0}, true, {0, 0}, "1,570796"},
                    PrzypadekOsi{"AxesMeetingOffTheOrigin", {1, 0, 1}, {0, 1, 2}, true, {1, 2}, "pi"},
                    PrzypadekOsi{"ParallelAxesHaveNoCentre", {1, 0, 0}, {1, 0, 2}, false, {}, "0"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// In single precision 0.1 - 4.1 is slightly off -4. Rounding to six places removes the error, so
// the box gets "-4" and not a long fraction.
TEST(WektorPowrotuTest, TheVectorBackIsRoundedToSixPlaces)
{
    SeparatorDziesietny = ",";
    const TekstyWektora w = WektorPowrotu(0.1f, 0, 4.1f, 1);
    EXPECT_EQ(w.x, "-4");
    EXPECT_EQ(w.y, "-1");
}

// A figure of `n` segments joined end to end, the image moved by [1, 0].
Obiekty Figura(std::initializer_list<Pkt> wierzcholki, bool zamknieta)
{
    Obiekty o;
    std::vector<Pkt> w(wierzcholki);
    // Repeating the first vertex at the end adds the closing segment. The vertex list must not be
    // empty.
    if (zamknieta) w.push_back(w.front());
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        Odcinek& f = o.Odcinki[i];
        f.x1 = static_cast<float>(w[i].x);
        f.y1 = static_cast<float>(w[i].y);
        f.x2 = static_cast<float>(w[i + 1].x);
        f.y2 = static_cast<float>(w[i + 1].y);
        o.OdcinkiObrazu[i] = f;
        // Both ends move by 1 in x and y stays, so the expected image is easy to tell from its
        // vertex.
        o.OdcinkiObrazu[i].x1 += 1;
        o.OdcinkiObrazu[i].x2 += 1;
    }
    o.LiczbaOdcinkow = static_cast<int>(w.size()) - 1;
    return o;
}

// A vertex takes three columns: itself, its image and an empty one. The square's four segments
// have eight ends, but shared corners are listed once, so there are 4 x 3 = 12 columns.
TEST(KolumnyWierzcholkowTest, AClosedSquareListsFourVerticesEachWithItsImageAndAGap)
{
    const auto k = KolumnyWierzcholkow(Figura({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true));
    ASSERT_EQ(k.size(), 12u);
    const Pkt oczekiwane[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    for (int v = 0; v < 4; ++v) {
        ASSERT_TRUE(k[v * 3] && k[v * 3 + 1]) << v;
        EXPECT_EQ(k[v * 3]->x, oczekiwane[v].x);
        EXPECT_EQ(k[v * 3]->y, oczekiwane[v].y);
        EXPECT_EQ(k[v * 3 + 1]->x, oczekiwane[v].x + 1);
        EXPECT_FALSE(k[v * 3 + 2]);
    }
}

TEST(KolumnyWierzcholkowTest, SeparateSegmentsListBothEndsAndAPointSegmentOneVertex)
{
    Obiekty o = Figura({{0, 0}, {1, 0}}, false);
    // The second segment is separate from the first and has zero length at (3, 0), so it counts as
    // one vertex. With the two ends of the first that makes 3 vertices and 9 columns.
    o.Odcinki[1] = Odcinek{};
    o.Odcinki[1].x1 = o.Odcinki[1].x2 = 3;
    o.LiczbaOdcinkow = 2;
    EXPECT_EQ(KolumnyWierzcholkow(o).size(), 9u);
}

}  // namespace
}  // namespace narvoA
