// Completing and hatching polygons without a window.
#include "geometry/wielokaty.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/stan_rysunku.h"

namespace narvoA {
namespace {

// Builds figures by hand and checks how DomknijWielokat completes a partly drawn polygon, and how
// Kreskowanie and KreskowanieWykresu turn polygons and sampled graphs into hatch lines. Side slots
// are filled from 1, with the count of sides kept in a separate field that the caller must set.
// Completion cases go through an Obiekty filled by hand and are read back with Wierzcholki, while
// polygon hatching cases start from a Wielokat made by Figura. The tests work on local values, so
// their order does not matter.
void Bok(Obiekty& o, int i, float x1, float y1, float x2, float y2)
{
    Odcinek& s = o.BokiFigury[static_cast<std::size_t>(i)];
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
}

// Two drawn sides: the figure and the second side as it was stroked.
Obiekty DwaBoki(float x1, float y1, float x2, float y2, float u1, float v1, float u2, float v2)
{
    Obiekty o;
    Bok(o, 1, x1, y1, x2, y2);
    Bok(o, 2, x2, y2, u2, v2);
    // Side 2 above is stored as already joined to the end of side 1, so a gap between the two
    // strokes survives only here. For strokes (0, 0)-(2, 0) and (3, 2)-(1, 2), slot 2 holds (2,
    // 0)-(1, 2) and DrugiBok keeps the start (3, 2).
    o.DrugiBok[1] = u1;
    o.DrugiBok[2] = v1;
    o.DrugiBok[3] = u2;
    o.DrugiBok[4] = v2;
    o.LiczbaBokow = 2;
    return o;
}

// Each expected point must be both the start of its side and the end of the side before it, so the
// check passes only for a closed chain in the given order.
void Wierzcholki(const Obiekty& o, std::initializer_list<Pkt> oczekiwane)
{
    // A failed ASSERT leaves this helper, not the test that called it; here it keeps the loop from
    // reading slots past the sides counted.
    ASSERT_EQ(o.LiczbaBokow, static_cast<int>(oczekiwane.size()));
    int i = 1;
    for (Pkt p : oczekiwane) {
        const Odcinek& s = o.BokiFigury[static_cast<std::size_t>(i)];
        EXPECT_NEAR(s.x1, p.x, 1e-5) << "side " << i;
        EXPECT_NEAR(s.y1, p.y, 1e-5) << "side " << i;
        // Side 1 follows the last side: with three sides the one before 1 is 3, the one before 2
        // is 1.
        const Odcinek& poprzedni = o.BokiFigury[static_cast<std::size_t>(i == 1 ? o.LiczbaBokow : i - 1)];
        EXPECT_NEAR(poprzedni.x2, p.x, 1e-5) << "side " << i << " starts where the one before ends";
        EXPECT_NEAR(poprzedni.y2, p.y, 1e-5) << "side " << i << " starts where the one before ends";
        ++i;
    }
}

TEST(DomknijWielokat, TwoJoinedSidesCloseATriangle)
{
    Obiekty o = DwaBoki(0, 0, 2, 1, 2, 1, 1, 3);
    DomknijWielokat(o);
    Wierzcholki(o, {{0, 0}, {2, 1}, {1, 3}});
    EXPECT_FALSE(o.CzworokatDomkniety);
}

TEST(DomknijWielokat, TwoApartSidesCompleteAQuadrilateralWithTheSecondOpposite)
{
    // The same segment at y = 2 is stroked in both directions and must give the same corners. Side
    // 1 ends at (2, 0), which has to join (3, 2) and not (1, 2), or the sides would cross.
    for (const auto& [nazwa, u1, u2] : {std::tuple{"drawn back", 3.f, 1.f}, std::tuple{"drawn forward", 1.f, 3.f}}) {
        SCOPED_TRACE(nazwa);
        Obiekty o = DwaBoki(0, 0, 2, 0, u1, 2, u2, 2);
        DomknijWielokat(o);
        Wierzcholki(o, {{0, 0}, {2, 0}, {3, 2}, {1, 2}});
        EXPECT_TRUE(o.CzworokatDomkniety);
    }
}

TEST(DomknijWielokat, OneSideAndAPressPointMakeATriangleWithTheBisector)
{
    Obiekty o;
    Bok(o, 1, 0, 0, 2, 0);
    o.LiczbaBokow = 1;
    o.PoczatekX = 1;
    o.PoczatekY = 2;
    DomknijWielokat(o);
    Wierzcholki(o, {{0, 0}, {2, 0}, {1, 2}});
    EXPECT_EQ(o.FiguraDomknieta, -1);
    EXPECT_EQ(o.TrojkatOdc[2], 2);
    // From (2, 0) to (1, 2) the direction is (-1, 2) with length sqrt(5). Scaled to 2, the length
    // of side 1, it gives about (-0.894, 1.789).
    EXPECT_NEAR(o.Dwusieczna.x2, -2 / std::sqrt(5.0), 1e-5);
    EXPECT_NEAR(o.Dwusieczna.y2, 4 / std::sqrt(5.0), 1e-5);
    // A press at the side's own start closes nothing.
    Obiekty p;
    Bok(p, 1, 0, 0, 2, 0);
    p.LiczbaBokow = 1;
    DomknijWielokat(p);
    EXPECT_EQ(p.LiczbaBokow, 1);
}

// The arguments say which key is pressed while the fields say which is raised, hence the
// negations. The points are corners in order, without repeating the first at the end.
Wielokat Figura(std::initializer_list<Pkt> w, bool wypel0, bool wypel1)
{
    Wielokat f;
    f.wypel0Podniesiony = !wypel0;
    f.wypel1Podniesiony = !wypel1;
    const std::vector<Pkt> v(w);
    f.liczbaBokow = static_cast<int>(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The remainder closes the figure: with four points, i = 3 takes v[0] as its end.
        const Pkt a = v[i], b = v[(i + 1) % v.size()];
        f.boki[i + 1] = {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                         static_cast<float>(b.y)};
    }
    return f;
}

TEST(Kreskowanie, ARectangleOfTwoSidesIsHatchedByTheKeyPressed)
{
    Wielokat poziome = Figura({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, true, false);
    // The square in the next test has right angles too, but without this flag its first line is
    // expected at 0.9 and not on an edge.
    poziome.prostokat = true;
    const auto l = Kreskowanie(poziome, 0.1);
    ASSERT_EQ(l.size(), 11u) << "y = 0, 0.1, ..., 1";
    EXPECT_NEAR(l.back().y1, 1, 1e-9);
    EXPECT_EQ(l[3].x1, 0);
    EXPECT_EQ(l[3].x2, 2);
    // Same rectangle with the keys exchanged: the lines now step across the width, 2 / 0.1 + 1 =
    // 21 of them.
    Wielokat pionowe = poziome;
    pionowe.wypel0Podniesiony = true;
    pionowe.wypel1Podniesiony = false;
    EXPECT_EQ(Kreskowanie(pionowe, 0.1).size(), 21u) << "x = 0, 0.1, ..., 2";
}

TEST(Kreskowanie, AScanPolygonFollowsTheOneKeyPressed)
{
    const auto kwadrat = [](bool w0, bool w1) { return Figura({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, w0, w1); };
    const auto poziome = Kreskowanie(kwadrat(true, false), 0.1);
    ASSERT_FALSE(poziome.empty());
    EXPECT_EQ(poziome[0].y1, poziome[0].y2);
    EXPECT_NEAR(poziome[0].y1, 0.9, 1e-6) << "from the top down, the top side itself not doubled";
    EXPECT_NEAR(poziome[1].y1, 0.8, 1e-6);
    const auto pionowe = Kreskowanie(kwadrat(false, true), 0.1);
    ASSERT_FALSE(pionowe.empty());
    EXPECT_EQ(pionowe[0].x1, pionowe[0].x2);
    EXPECT_NEAR(pionowe[0].x1, 0, 1e-6) << "from the left side rightwards";
    EXPECT_TRUE(Kreskowanie(kwadrat(true, true), 0.1).empty()) << "both keys";
    EXPECT_TRUE(Kreskowanie(kwadrat(false, false), 0.1).empty()) << "neither key";
    // A step of 0 would never move the scan line on, so the result has to be empty.
    EXPECT_TRUE(Kreskowanie(kwadrat(true, false), 0).empty()) << "no step";
}

TEST(Kreskowanie, APolygonThatIsNotConvexIsHatchedOnlyInside)
{
    // A U: the notch between x = 1 and x = 2 reaches down to y = 1.
    const Wielokat u = Figura({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, false);
    for (const LiniaKreskowania& l : Kreskowanie(u, 0.1)) {
        // At or below y = 1 a line may run the full width from 0 to 3. Above it, a line has to
        // stay in the left arm, up to x = 1, or in the right one, from x = 2.
        if (l.y1 <= 1) continue;
        EXPECT_TRUE(l.x2 <= 1 + 1e-6 || l.x1 >= 2 - 1e-6) << "a line at y = " << l.y1 << " crosses the notch";
    }
}

// The angle depends on the order of the ends: a horizontal line gives 0 from left to right and pi
// the other way, so the check against 0 also fixes which end comes first.
double Kierunek(const LiniaKreskowania& l)
{
    return std::atan2(l.y2 - l.y1, l.x2 - l.x1);
}

TEST(Kreskowanie, TrianglesAndCompletedQuadrilateralsAreHatchedParallelToSideOne)
{
    struct Wiersz {
        const char* nazwa;
        Wielokat w;
        std::size_t linii;
    };
    Wielokat czworokat = Figura({{0, 0}, {2, 0}, {3, 2}, {1, 2}}, true, false);
    czworokat.czworokat = true;
    // The triangle has the second key pressed and the quadrilateral the first, yet both expect
    // lines parallel to side 1: here the key does not choose the direction.
    for (const Wiersz& r : {Wiersz{"triangle", Figura({{0, 0}, {2, 0}, {1, 2}}, false, true), 21},
                            Wiersz{"quadrilateral", czworokat, 21}}) {
        SCOPED_TRACE(r.nazwa);
        const auto l = Kreskowanie(r.w, 0.1);
        ASSERT_EQ(l.size(), r.linii) << "a line every 0.1 of the height 2, both ends included";
        for (std::size_t i = 1; i < l.size(); ++i)
            EXPECT_NEAR(std::fabs(l[i].y2 - l[i].y1), 0, 1e-5) << "line " << i << " parallel to side 1";
        EXPECT_NEAR(Kierunek(l.back()), 0, 1e-6);
        Wielokat bez = r.w;
        bez.wypel0Podniesiony = bez.wypel1Podniesiony = true;
        EXPECT_TRUE(Kreskowanie(bez, 0.1).empty()) << "neither key";
    }
}

// A parabola y = x^2 sampled every 0.04 from -2 to 2 in slot 0, and y = 1 in slot 1.
struct Probki {
    double X[kMaksPunktowWykresu + 1][2] = {};
    double Y[kMaksPunktowWykresu + 1][2] = {};
    int n = 0;
    Probki()
    {
        for (int i = 1; i <= 101; ++i) {
            // Sample 1 is x = -2, sample 51 is x = 0 and sample 101 is x = 2; slot 0 stays unused.
            const double x = -2 + (i - 1) * 0.04;
            X[i][0] = X[i][1] = x;
            Y[i][0] = x * x;
            Y[i][1] = 1;
        }
        n = 101;
    }
};

ObszarWykresu Obszar(const Probki& p, double x1, double x2)
{
    ObszarWykresu o;
    o.x1 = x1;
    o.x2 = x2;
    o.h = 0.1;
    o.krokX = 0.04;
    o.lewo = -4;
    o.gora = 4;
    o.prawo = 4;
    o.dol = -4;
    o.liczba = p.n;
    return o;
}

TEST(KreskowanieWykresu, TheRegionUnderAGraphOverAnIntervalEverySecondSample)
{
    const Probki p;
    const auto k = KreskowanieWykresu(Obszar(p, -1, 1), p.X, p.Y);
    ASSERT_FALSE(k.linie.empty());
    EXPECT_NEAR(k.linie.front().x1, -1, 1e-9);
    // The wanted spacing 0.1 over the sample step 0.04 is 2.5, taken as 2 samples, so the lines
    // stand 2 * 0.04 = 0.08 apart.
    EXPECT_NEAR(k.linie[1].x1 - k.linie[0].x1, 0.08, 1e-9) << "every second sample";
    EXPECT_LE(k.linie.back().x1, 1 + 1e-9);
    EXPECT_EQ(k.linie[0].y1, 0) << "from the x axis";
    EXPECT_NEAR(k.linie[0].y2, 1, 1e-9) << "to the graph";
    ObszarWykresu calkowite = Obszar(p, -1, 1);
    // Now 0.1 / 1 rounds to 0 samples, which would never advance. The samples themselves are still
    // 0.04 apart, hence the expected distance.
    calkowite.krokX = 1;
    const auto c = KreskowanieWykresu(calkowite, p.X, p.Y);
    EXPECT_NEAR(c.linie[1].x1 - c.linie[0].x1, 0.04, 1e-9) << "a step rounded to 0 uses every sample";
    ObszarWykresu dol = Obszar(p, -1, 1);
    dol.doDolu = true;
    EXPECT_EQ(KreskowanieWykresu(dol, p.X, p.Y).linie[0].y1, -4) << "from the bottom edge";
}

TEST(KreskowanieWykresu, BetweenTwoGraphsOnlyWhereTheSecondIsBelowWithItsSolutionDots)
{
    const Probki p;
    ObszarWykresu o = Obszar(p, -2, 2);
    o.drugi = true;
    o.ponizej = true;
    o.kropkiRozwiazan = true;
    const auto k = KreskowanieWykresu(o, p.X, p.Y);
    ASSERT_FALSE(k.linie.empty());
    for (const LiniaKreskowania& l : k.linie)
        EXPECT_GT(std::fabs(l.x1), 1 - 1e-9) << "y = 1 lies below x^2 only outside -1..1";
    ASSERT_EQ(k.kropki.size(), k.linie.size());
    EXPECT_NEAR(k.kropki[0].y, 0.1, 1e-9);
    // With the second graph still switched on, clearing the comparison must give nothing rather
    // than fall back to the region under the first graph.
    o.ponizej = false;
    EXPECT_TRUE(KreskowanieWykresu(o, p.X, p.Y).linie.empty()) << "no comparison key";
}

}  // namespace
}  // namespace narvoA
