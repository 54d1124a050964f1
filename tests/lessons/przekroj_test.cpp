/*
 * Builds the outline of a cross-section from mouse presses and releases on an Obrys, then checks
 * the sides gathered in its p. Clicks lead to a triangle, drags to a chain of sides;
 * UporzadkujOdcinki turns one or two dragged segments into a closed figure. PrzyciskPrzekroju
 * works on the same p, returning the hatch lines, the contour and any closing side. It also
 * changes p, so a second call on one outline goes on from where the first left off.
 */
#include "lessons/bryly/przekroj.h"

#include <gtest/gtest.h>

#include <cmath>

namespace narvoA::bryly {
namespace {

void Klik(Obrys& o, Punkt p)
{
    o.WcisniecieLewe(p);
    o.Puszczenie(p);
}

// A drag differs from a click by its separate end point and by the Przeciagniecie that follows the
// release.
void Przeciagnij(Obrys& o, Punkt a, Punkt b)
{
    o.WcisniecieLewe(a);
    o.Puszczenie(b);
    o.Przeciagniecie(b);
}

// The cross product equals both lengths times the sine of the angle, so the bound allows about
// 0.001 radian whatever the lengths. Opposite directions count as parallel, and a segment of no
// length passes.
bool Rownolegle(const Odcinek& a, const Odcinek& b)
{
    const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    return std::fabs(ax * by - ay * bx) <= 1e-3 * std::hypot(ax, ay) * std::hypot(bx, by);
}

// Every hatch line ends within the box of the figure (a pixel to spare).
void WObrysie(const std::vector<Odcinek>& kreski, const std::vector<Odcinek>& boki)
{
    // The box starts inside out, so the first corner replaces all four limits. With no sides it
    // would stay so, and each hatch line would fail.
    float x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Odcinek& b : boki)
        for (Punkt p : {b.p1(), b.p2()}) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    for (const Odcinek& k : kreski)
        for (Punkt p : {k.p1(), k.p2()}) {
            EXPECT_GE(p.x, x0 - 1);
            EXPECT_LE(p.x, x1 + 1);
            EXPECT_GE(p.y, y0 - 1);
            EXPECT_LE(p.y, y1 + 1);
        }
}

// Two clicks leave the list of sides empty; the third fills in all three sides at once, the last
// leading back to the first corner.
TEST(Obrys, TrzyKlikniecaDajaZamknietyTrojkat)
{
    Obrys o;
    Klik(o, {10, 10});
    Klik(o, {100, 10});
    EXPECT_EQ(o.p.n(), 0);
    Klik(o, {50, 80});
    ASSERT_EQ(o.p.n(), 3);
    EXPECT_EQ(o.p.Boki[2], Od({50, 80}, {10, 10}));
}

TEST(Obrys, PoGotowymTrojkacieKolejnyKlikBudujeTrojkatZPierwszegoOstatniegoINowego)
{
    Obrys o;
    Klik(o, {10, 10});
    Klik(o, {100, 10});
    Klik(o, {50, 80});
    // Set by hand in place of the button, which sets it in PrzyciskPrzekroju. The next click then
    // drops the middle corner (100, 10) and keeps the first and the last.
    o.p.PrzekrojGotowy = true;
    Klik(o, {90, 90});
    ASSERT_EQ(o.p.n(), 3);
    EXPECT_EQ(o.p.Boki[0], Od({10, 10}, {50, 80}));
    EXPECT_EQ(o.p.Boki[1], Od({50, 80}, {90, 90}));
}

// The second drag starts at (70, 70), but its side is joined to (50, 20). DrugiOdcinek keeps the
// drag as it was made, which UporzadkujOdcinki needs to tell two separate segments from a chain.
TEST(Obrys, PrzeciagnieciaTworzaLancuchAKlikBezRuchuGoPorzuca)
{
    Obrys o;
    Klik(o, {5, 5});  // a click before the drags does not count
    Przeciagnij(o, {10, 10}, {50, 20});
    Przeciagnij(o, {70, 70}, {60, 90});
    ASSERT_EQ(o.p.n(), 2);
    EXPECT_EQ(o.p.Boki[1], Od({50, 20}, {60, 90})) << "chained from the end of the last side";
    EXPECT_EQ(o.p.DrugiOdcinek, Od({70, 70}, {60, 90}));
    Klik(o, {200, 200});
    EXPECT_EQ(o.p.n(), 0);
}

TEST(Obrys, PrawyPrzyciskPorzucaObrys)
{
    Obrys o;
    Przeciagnij(o, {10, 10}, {50, 20});
    o.WcisnieciePrawe();
    EXPECT_EQ(o.p.n(), 0);
}

// Drags beyond the capacity are dropped and the sides already there stay. Each drag moves by one
// pixel in x, so none of them is a click without movement.
TEST(Obrys, ListaBokowOdmawiaPonadPojemnosc)
{
    Obrys o;
    for (int i = 0; i < kPojemnoscBokow + 20; ++i)
        Przeciagnij(o, {float(i), 0}, {float(i + 1), float(i % 7)});
    EXPECT_EQ(o.p.n(), kPojemnoscBokow);
}

// The ends (100, 20) and (103, 24) are 5 pixels apart, near enough to be taken for one corner. The
// short side joining them goes, and the free ends are connected instead.
TEST(Uporzadkuj, DwaOdcinkiZeWspolnymKoncemDajaTrojkat)
{
    Przekroj p;
    p.Boki = {Od({10, 10}, {100, 20})};
    p.DrugiOdcinek = Od({80, 90}, {103, 24});  // dragged towards the shared corner
    p.Boki.push_back(Od({100, 20}, {103, 24}));
    UporzadkujOdcinki(p, {});
    ASSERT_EQ(p.n(), 3);
    EXPECT_FALSE(p.CzworokatZDwoch);
    EXPECT_EQ(p.Boki[1], Od({103, 24}, {80, 90}));
    EXPECT_EQ(p.Boki[2], Od({80, 90}, {10, 10}));
}

// The first drag ran from right to left and is turned round. Starting CD at the end nearer B keeps
// BC and DA from crossing; in the order drawn, those two sides would be the diagonals.
TEST(Uporzadkuj, DwaOsobneOdcinkiDajaCzworokatABCD)
{
    Przekroj p;
    p.Boki = {Od({100, 10}, {10, 10}), Od({10, 10}, {10, 90})};
    p.DrugiOdcinek = Od({10, 90}, {100, 90});
    UporzadkujOdcinki(p, {});
    ASSERT_EQ(p.n(), 4);
    EXPECT_TRUE(p.CzworokatZDwoch);
    EXPECT_EQ(p.Boki[0], Od({10, 10}, {100, 10})) << "AB runs left to right";
    EXPECT_EQ(p.Boki[2], Od({100, 90}, {10, 90})) << "CD starts at the end nearer B";
    EXPECT_EQ(p.Boki[1], Od({100, 10}, {100, 90}));
    EXPECT_EQ(p.Boki[3], Od({10, 90}, {10, 10}));
}

// A point with the same x as the segment's start adds no corner, so the lone segment stays; at x =
// 50 it becomes the third corner.
TEST(Uporzadkuj, OdcinekIKlikDajaTrojkatAleSamOdcinekZostaje)
{
    Przekroj p;
    p.Boki = {Od({10, 10}, {100, 20})};
    UporzadkujOdcinki(p, {10, 80});  // same x as the drag's start
    EXPECT_EQ(p.n(), 1);
    UporzadkujOdcinki(p, {50, 80});
    ASSERT_EQ(p.n(), 3);
    EXPECT_EQ(p.Boki[2], Od({50, 80}, {10, 10}));
}

TEST(PrzyciskPrzekroju, TrojkatKreskowanyRownolegleDoKolejnychBokow)
{
    Obrys o;
    Klik(o, {10, 100});
    Klik(o, {200, 120});
    Klik(o, {90, 10});
    // A copy, because the button may rearrange the sides in p. The first press hatches along side
    // 0 and the second along side 1, so the direction is remembered between the calls.
    const std::vector<Odcinek> boki = o.p.Boki;
    const Kreskowanie pierwsze = PrzyciskPrzekroju(o.p, o.PunktStartu, true, false, 10);
    ASSERT_GT(pierwsze.kreski.size(), 5u);
    for (const Odcinek& k : pierwsze.kreski)
        EXPECT_TRUE(Rownolegle(k, boki[0]));
    WObrysie(pierwsze.kreski, boki);
    EXPECT_EQ(pierwsze.kontur.size(), 3u);

    const Kreskowanie drugie = PrzyciskPrzekroju(o.p, o.PunktStartu, true, false, 10);
    ASSERT_FALSE(drugie.kreski.empty());
    for (const Odcinek& k : drugie.kreski)
        EXPECT_TRUE(Rownolegle(k, boki[1]));
    WObrysie(drugie.kreski, boki);
}

TEST(PrzyciskPrzekroju, BezKlawiszaKreskowaniaTylkoKontur)
{
    Obrys o;
    Klik(o, {10, 100});
    Klik(o, {200, 120});
    Klik(o, {90, 10});
    const Kreskowanie k = PrzyciskPrzekroju(o.p, o.PunktStartu, false, false, 10);
    EXPECT_TRUE(k.kreski.empty());
    EXPECT_EQ(k.kontur.size(), 3u);
    EXPECT_TRUE(o.p.PrzekrojGotowy);
    // With no outline drawn the button gives no contour, even with a hatching key held.
    Obrys pusty;
    EXPECT_TRUE(PrzyciskPrzekroju(pusty.p, {}, true, false, 10).kontur.empty());
}

TEST(PrzyciskPrzekroju, CzworokatZDwochOdcinkowKreskowanyOdADoB)
{
    Obrys o;
    Przeciagnij(o, {20, 20}, {150, 30});
    Przeciagnij(o, {30, 140}, {160, 150});
    const Kreskowanie k = PrzyciskPrzekroju(o.p, o.PunktStartu, false, true, 10);
    ASSERT_EQ(o.p.n(), 4);
    EXPECT_TRUE(o.p.CzworokatZDwoch);
    EXPECT_GT(k.kreski.size(), 8u);
    EXPECT_EQ(k.kontur.size(), 4u);
    WObrysie(k.kreski, o.p.Boki);
}

// Three drags leave the chain open; the button adds the side from the last end to the first start
// and also returns it in domkniecie. Screen y grows downwards, so the lowest side is the one with
// the largest y.
TEST(PrzyciskPrzekroju, LamanaDomknietaIKreskowanaPoziomoLubPionowo)
{
    for (const bool poziomo : {true, false}) {
        Obrys o;
        Przeciagnij(o, {20, 150}, {120, 160});
        Przeciagnij(o, {120, 160}, {140, 60});
        Przeciagnij(o, {140, 60}, {60, 30});
        const Kreskowanie k = PrzyciskPrzekroju(o.p, o.PunktStartu, poziomo, !poziomo, 10);
        SCOPED_TRACE(poziomo ? "horizontal" : "vertical");
        ASSERT_EQ(o.p.n(), 4);
        ASSERT_EQ(k.domkniecie.size(), 1u);
        EXPECT_EQ(k.domkniecie[0], Od({60, 30}, {20, 150}));
        EXPECT_EQ(o.p.Boki[0], o.p.BokNajnizszy) << "hatching starts at the lowest side";
        ASSERT_GT(k.kreski.size(), 5u);
        for (const Odcinek& kr : k.kreski)
            EXPECT_FLOAT_EQ(poziomo ? kr.y1 : kr.x1, poziomo ? kr.y2 : kr.x2);
        WObrysie(k.kreski, o.p.Boki);
    }
}

// Corners in one line or in one point give sides without a slope or a length, where a division
// could yield infinity or NaN. A spacing of 0 would not move the hatching on, so the triangle's
// count must stay bounded and the polyline gets no hatch lines.
TEST(PrzyciskPrzekroju, ZdegenerowaneFiguryIZerowyOdstepKonczaSie)
{
    // Three corners on one vertical line, and on one point.
    for (const auto& rogi : {std::array<Punkt, 3>{{{50, 10}, {50, 60}, {50, 120}}},
                             std::array<Punkt, 3>{{{50, 50}, {50, 50}, {50, 50}}}}) {
        Obrys o;
        for (Punkt p : rogi)
            Klik(o, p);
        const Kreskowanie k = PrzyciskPrzekroju(o.p, o.PunktStartu, true, false, 10);
        for (const Odcinek& kr : k.kreski)
            EXPECT_TRUE(std::isfinite(kr.x1) && std::isfinite(kr.y2));
    }
    Obrys o;
    Klik(o, {10, 100});
    Klik(o, {200, 120});
    Klik(o, {90, 10});
    EXPECT_LE(PrzyciskPrzekroju(o.p, o.PunktStartu, true, false, 0).kreski.size(), 10000u);
    Obrys lamana;
    Przeciagnij(lamana, {20, 150}, {120, 160});
    Przeciagnij(lamana, {120, 160}, {140, 60});
    Przeciagnij(lamana, {140, 60}, {60, 30});
    EXPECT_TRUE(PrzyciskPrzekroju(lamana.p, lamana.PunktStartu, true, false, 0).kreski.empty());
}

}  // namespace
}  // namespace narvoA::bryly
