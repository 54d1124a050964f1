/*
 * Checks the line drawing of prisms, pyramids, cylinders and cones without opening a window. A
 * StanBryly holds the tilt, turn, height and shift, and Rysuj turns it into the drawn lines and a
 * list of recorded edges. Przypnij ties a dragged segment to two of those edges by index and
 * fraction, and the next Rysuj places the segment on the turned solid. The key functions change
 * the same state and return whether to draw again.
 */
#include "lessons/bryly/bryla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "nazwa_wiersza.h"

namespace narvoA::bryly {
namespace {

// The size is fixed so that coordinates can be worked out: the apex of a pyramid lies at (300,
// 50).
constexpr double kW = 600, kH = 500;

RysunekBryly Narysuj(bool graniastoslup, int n, const StanBryly& s = {}, const std::vector<OdcinekNaBryle>& z = {})
{
    return Rysuj(s, graniastoslup, n, kW, kH, z);
}

int Ukryte(const RysunekBryly& r)
{
    int ile = 0;
    // A dotted line counts as hidden; the bool adds 1 or 0.
    for (const Kreska& k : r.kreski)
        ile += k.kropkowana;
    return ile;
}

struct WierszBryly {
    const char* nazwa;
    bool graniastoslup;
    int n;
    int krawedzi;  // lines recorded for the fastening of segments
};

class KrawedzieBryly : public ::testing::TestWithParam<WierszBryly> {};

// The recording order (per step: the lines of the step, then the outline)
// is what stored segments refer to, so the counts must not drift.
TEST_P(KrawedzieBryly, ZapisujeLinieKazdegoKrokuIZarys)
{
    const RysunekBryly r = Narysuj(GetParam().graniastoslup, GetParam().n);
    EXPECT_EQ(static_cast<int>(r.krawedzie.size()), GetParam().krawedzi);
    EXPECT_GT(Ukryte(r), 0) << "some edges are behind the solid";
    EXPECT_LT(Ukryte(r), static_cast<int>(r.kreski.size()));
}

INSTANTIATE_TEST_SUITE_P(Bryly, KrawedzieBryly,
                         ::testing::Values(WierszBryly{"graniastoslup_trojkatny", true, 3, 9},
                                           WierszBryly{"ostroslup_pieciokatny", false, 5, 10},
                                           WierszBryly{"walec", true, 0, 102}, WierszBryly{"stozek", false, 0, 52}),
                         NazwaWiersza{});

// From 3 to 15 vertices make a polygon, and anything else, NaN included, gives 0 for a round base.
// The floor comes before the absolute value, so -4.5 becomes -5 and then 5.
TEST(Bryla, LiczbaWierzcholkowPozaZakresemDajeOkraglaPodstawe)
{
    EXPECT_EQ(LiczbaWierzcholkowZ(2), 0);
    EXPECT_EQ(LiczbaWierzcholkowZ(16), 0);
    EXPECT_EQ(LiczbaWierzcholkowZ(0), 0);
    EXPECT_EQ(LiczbaWierzcholkowZ(NAN), 0);
    EXPECT_EQ(LiczbaWierzcholkowZ(15.9), 15);
    EXPECT_EQ(LiczbaWierzcholkowZ(-5), 5) << "|⌊v⌋|";
    EXPECT_EQ(LiczbaWierzcholkowZ(-4.5), 5);
}

TEST(Bryla, OstroslupMaJednaWspolnaPodstaweIWierzcholek)
{
    const RysunekBryly r = Narysuj(false, 5);
    // Lateral edges alternate with base edges; every lateral edge starts at
    // the apex and the base edges close the polygon.
    for (std::size_t i = 0; i < r.krawedzie.size(); i += 2) {
        EXPECT_FLOAT_EQ(r.krawedzie[i].x1, kW / 2);
        EXPECT_FLOAT_EQ(r.krawedzie[i].y1, kH / 10);
    }
    // The first base edge ends where the last one starts, so the base edges run from the newer
    // vertex back to the previous one.
    EXPECT_NEAR(r.krawedzie[1].x2, r.krawedzie[9].x1, 1e-3) << "the base is closed";
    EXPECT_NEAR(r.krawedzie[1].y2, r.krawedzie[9].y1, 1e-3);
}

// With no tilt the bases are seen edge-on. The step of three follows the recording order of a
// prism: upper edge, vertical edge, lower edge.
TEST(Bryla, ZerowePochylenieKladziePodstawyNaDwieLiniePoziome)
{
    StanBryly s;
    s.Nachylenie = 0;
    const RysunekBryly r = Narysuj(true, 4, s);
    for (std::size_t i = 0; i < r.krawedzie.size(); i += 3) {
        EXPECT_FLOAT_EQ(r.krawedzie[i].y1, r.krawedzie[i].y2) << "upper edge " << i;
        EXPECT_FLOAT_EQ(r.krawedzie[i + 2].y1, r.krawedzie[i + 2].y2) << "lower edge " << i;
        EXPECT_FLOAT_EQ(r.krawedzie[i + 1].x1, r.krawedzie[i + 1].x2) << "vertical edge " << i;
    }
}

TEST(Bryla, OdcinekPrzypietyDoKrawedziObracaSieZBryla)
{
    StanBryly s;
    s.Przesuniecie = 40;
    const RysunekBryly r = Narysuj(true, 4, s);
    // Recorded edges don't include the vertical shift, so the points of a drag on the screen get
    // it added here, and Przypnij receives it to take it off again.
    const auto srodek = [](const Odcinek& o, float przes) {
        return Punkt{(o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2 + przes};
    };
    // Dragged on the screen, where the shift moves every line down.
    const Odcinek przeciagniety = Od(srodek(r.krawedzie[0], 40), srodek(r.krawedzie[4], 40));
    const auto z = Przypnij(przeciagniety, s.Przesuniecie, r.krawedzie, kDeltaPrzeciagniecia, kTolPrzeciagniecia);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->KrawedzPoczatku, 0);
    EXPECT_EQ(z->KrawedzKonca, 4);
    EXPECT_NEAR(z->UlamekPoczatku, 0.5, 0.01);

    // The solid turns by 6 degrees. The segment must follow to the middles of the same two edges,
    // numbers 0 and 4, at their new places.
    s.KatBryly += std::numbers::pi / 30;
    const RysunekBryly obrocony = Narysuj(true, 4, s, {*z});
    // Segments are drawn after the solid, so the marked one is the last line.
    const Kreska& znaczona = obrocony.kreski.back();
    ASSERT_TRUE(znaczona.znaczona);
    EXPECT_NEAR(znaczona.o.x1, srodek(obrocony.krawedzie[0], 0).x, 0.3);
    EXPECT_NEAR(znaczona.o.y2, srodek(obrocony.krawedzie[4], 0).y, 0.3);
    EXPECT_EQ(obrocony.krawedzie.back(), znaczona.o) << "a marked segment carries further segments";
}

TEST(Bryla, OdcinekZJednymKoncemWPowietrzuNieJestPrzypiety)
{
    const RysunekBryly r = Narysuj(true, 4);
    // One end lies exactly on an edge and the other far from the solid. Both ends need an edge, so
    // nothing is fastened.
    const Odcinek o = Od(r.krawedzie[0].p1(), {1, 1});
    EXPECT_FALSE(Przypnij(o, 0, r.krawedzie, kDeltaPrzeciagniecia, kTolPrzeciagniecia));
}

TEST(Bryla, ListaLiniiOdmawiaPonadPojemnosc)
{
    const RysunekBryly r = Narysuj(true, 0);
    // The cylinder records 102 lines, so 150 more overrun the capacity. The edge list stops at its
    // limit while the drawn lines keep growing.
    std::vector<OdcinekNaBryle> z(150, OdcinekNaBryle{{}, 0, 1, 0.5f, 0.5f});
    const RysunekBryly pelny = Narysuj(true, 0, {}, z);
    EXPECT_EQ(static_cast<int>(pelny.krawedzie.size()), kPojemnoscKrawedzi);
    EXPECT_EQ(pelny.kreski.size(), r.kreski.size() + 150) << "every segment is still drawn";
    // A segment whose line is gone (a smaller solid now) is left out.
    const RysunekBryly maly = Narysuj(true, 3, {}, {OdcinekNaBryle{{}, 50, 1, 0, 0}});
    EXPECT_EQ(maly.krawedzie.size(), 9u);
}

// The number box lets the tilt rise to 4, the other boxes only to 3. Presses beyond a limit change
// nothing.
TEST(KlawiszeBryly, PochylenieMaGranicePolaIPolaLiczby)
{
    StanBryly s;
    for (int i = 0; i < 40; ++i)
        KlawiszLiczby(s, kPageUp, kH);
    EXPECT_DOUBLE_EQ(s.Nachylenie, 4);
    EXPECT_TRUE(KlawiszPola(s, kPageUp, kH));
    EXPECT_DOUBLE_EQ(s.Nachylenie, 3) << "one Page Up in a box brings a steeper tilt to 3";
    for (int i = 0; i < 40; ++i)
        KlawiszPola(s, kPageDown, kH);
    EXPECT_DOUBLE_EQ(s.Nachylenie, 0);
}

TEST(KlawiszeBryly, WysokoscIPrzesuniecieWGranicach)
{
    StanBryly s;
    for (int i = 0; i < 100; ++i) {
        KlawiszPola(s, kGora, kH);
        KlawiszPola(s, kHome, kH);
    }
    // The height grows by 10 while it is below 500 / 2.2, about 227.3, so the last step may pass
    // the bound by less than 10.
    EXPECT_GE(s.Skrocenie, kH / 2.2) << "a full 10 while still below the bound";
    EXPECT_LT(s.Skrocenie, kH / 2.2 + 10);
    // Home moves the solid up as far as -70, and End moves it down as far as 340.
    EXPECT_FLOAT_EQ(s.Przesuniecie, -70);
    for (int i = 0; i < 100; ++i)
        KlawiszPola(s, kEnd, kH);
    EXPECT_FLOAT_EQ(s.Przesuniecie, 340);
    const float h = s.Skrocenie;
    EXPECT_FALSE(KlawiszPola(s, kEnter, kH)) << "Enter lowers the base without drawing";
    EXPECT_FLOAT_EQ(s.Skrocenie, h - 10);
    // In the number box Enter resets the tilt to 1 and the shift to 0 and asks for a redraw,
    // unlike Enter in the other boxes.
    EXPECT_TRUE(KlawiszLiczby(s, kEnter, kH));
    EXPECT_DOUBLE_EQ(s.Nachylenie, 1);
    EXPECT_FLOAT_EQ(s.Przesuniecie, 0);
    EXPECT_FALSE(KlawiszPola(s, 65, kH)) << "a letter leaves the solid";
}

}  // namespace
}  // namespace narvoA::bryly
