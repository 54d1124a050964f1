// The redraw of the stored objects: each kind is drawn over the kinds before
// it, and the rules of the redraw for fills, rims, centres and vectors.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "geometry/rysuj_obiekty.h"
#include "platform/plotno.h"

namespace narvoA {
namespace {

// One colour per kind, in the order of the redraw.
enum Rodzaj { Proste, Okregi, Odcinki, Wektory, Skladowe, Kropki, Punkty, kRodzaje };
// Indexed by Rodzaj, so the order must match the enum. The colours all differ, which lets a single
// pixel at the origin tell which kind was drawn last.
constexpr Kolor kKolory[kRodzaje] = {RGB(200, 0, 0),   RGB(0, 200, 0),   RGB(0, 0, 200), RGB(200, 200, 0),
                                     RGB(0, 200, 200), RGB(200, 0, 200), RGB(90, 90, 90)};

class RysujObiektyTest : public ::testing::Test {
protected:
    // The canvas shows -4 to 4 on 200 pixels, 25 to a unit, with y growing upwards. Its drawing is
    // kept, so pixels can be read back. The pen width is a global: the old value is saved here and
    // restored in TearDown, and 7 makes each stroke wide enough to cover the origin surely.
    void SetUp() override
    {
        plotno.resize(200, 200);
        plotno.UstawAutoRedraw(true);
        plotno.UstawSkale(-4, 4, 4, -4);
        plotno.Czysc();
        gruboscPrzed = GruboscPiora;
        GruboscPiora = 7;
    }
    void TearDown() override { GruboscPiora = gruboscPrzed; }

    // Every kind up to `do_` through the origin, each in its own colour.
    void Wypelnij(int do_)
    {
        const auto kolor = [](int r) { return kKolory[r]; };
        if (do_ >= Proste) *o.NowaProsta() = Prosta{-1, 0, 1, 0, 0, 0, kolor(Proste)};
        if (do_ >= Okregi) {
            Okrag* c = o.NowyOkrag();
            // With the centre at (-1, 0) and radius 1 the rim passes through the origin, where the
            // colour is read.
            c->sx = -1;
            c->r = 1;
            c->kolor = kolor(Okregi);
        }
        if (do_ >= Odcinki) {
            o.Odcinki[0] = Odcinek{};
            o.Odcinki[0].x1 = -1;
            o.Odcinki[0].x2 = 1;
            o.Odcinki[0].kolor = kolor(Odcinki);
            o.LiczbaOdcinkow = 1;
        }
        if (do_ >= Wektory) *o.NowyWektor() = Wektor{0, -1, 0, 1, kolor(Wektory), 0};
        if (do_ >= Skladowe) {
            o.WektorySkladowe[0] = Wektor{-1, 0, 1, 0, kolor(Skladowe), 0};
            o.LiczbaWektorowSkladowych = 1;
        }
        // Dots and labelled points are both Punkt records and differ only in the list they go to,
        // so one loop fills either through a pointer to the adding method. Their size of 9 exceeds
        // the pen width of 7, so they cover the strokes beneath.
        for (const auto& [r, lista] : {std::pair{Kropki, &Obiekty::NowaKropka}, std::pair{Punkty, &Obiekty::NowyPunkt}})
            if (do_ >= r) {
                Punkt* k = (o.*lista)();
                k->grubosc = 9;
                k->kolor = kolor(r);
            }
    }
    long Srodek() const { return plotno.Punkt(0, 0); }

    Plotno plotno;
    Obiekty o;
    OpcjeRysowania opcje;
    float gruboscPrzed = 1;
};

struct Warstwa {
    const char* nazwa;
    int gorna;
};

class KolejnoscRysowania : public RysujObiektyTest, public ::testing::WithParamInterface<Warstwa> {};

// Each run stores the kinds up to one and expects that one's colour at the origin. A kind drawn
// too early would be hidden by an earlier one in the list, so the seven runs together fix the
// whole order.
TEST_P(KolejnoscRysowania, TheKindDrawnLastLiesOnTop)
{
    Wypelnij(GetParam().gorna);
    RysujObiekty(plotno, o, opcje, {});
    EXPECT_EQ(Srodek(), static_cast<long>(kKolory[GetParam().gorna]));
}

INSTANTIATE_TEST_SUITE_P(Kroki, KolejnoscRysowania,
                         ::testing::Values(Warstwa{"Lines", Proste}, Warstwa{"CirclesOverLines", Okregi},
                                           Warstwa{"SegmentsOverCircles", Odcinki},
                                           Warstwa{"VectorsOverSegments", Wektory},
                                           Warstwa{"ComponentsOverVectors", Skladowe},
                                           Warstwa{"DotsOverComponents", Kropki}, Warstwa{"PointsOverDots", Punkty}),
                         [](const ::testing::TestParamInfo<Warstwa>& i) { return std::string(i.param.nazwa); });

TEST_F(RysujObiektyTest, ComponentsWaitWhileTheToolboxIsOn)
{
    Wypelnij(Skladowe);
    // Components are stored but skipped while the toolbox is on, so the vector beneath them shows
    // at the origin.
    opcje.przybornik = true;
    RysujObiekty(plotno, o, opcje, {});
    EXPECT_EQ(Srodek(), static_cast<long>(kKolory[Wektory]));
}

TEST_F(RysujObiektyTest, ADiagonalFillIsNotDrawnAgainAndAWhiteRimTakesThePen)
{
    Okrag* c = o.NowyOkrag();
    c->r = 2;
    c->wypelnienie = 4;
    // The rim gets the same white as the background. Drawn as stored it couldn't be seen, so the
    // redraw has to use the pen colour for it.
    c->kolor = KolorTla = 0xFFFFFF;
    KolorRysowania = RGB(0, 0, 250);
    RysujObiekty(plotno, o, opcje, {});
    // Inside the disk only the background; the rim in the pen colour.
    EXPECT_EQ(plotno.Punkt(0.7, 0.7), static_cast<long>(KolorTla));
    EXPECT_EQ(plotno.Punkt(2, 0), static_cast<long>(KolorRysowania));
}

TEST_F(RysujObiektyTest, CentresAreMarkedWhileTheToolboxIsOnWithoutTheCircleTool)
{
    Okrag* c = o.NowyOkrag();
    c->r = 2;
    c->kolor = RGB(0, 200, 0);
    opcje.rozmiarKropki = 6;
    plotno.UstawKolorPiora(0x000000);
    // Each triple holds the toolbox state, the circle tool state and whether a centre mark is
    // expected. Only the toolbox on with the circle tool off gives one.
    for (const auto& [przybornik, okrag, srodek] :
         {std::tuple{false, false, false}, std::tuple{true, true, false}, std::tuple{true, false, true}}) {
        // The same canvas serves all three rounds, so it is cleared first; an earlier mark would
        // otherwise count for the next round.
        plotno.Czysc();
        opcje.przybornik = przybornik;
        opcje.narzedzieOkrag = okrag;
        RysujObiekty(plotno, o, opcje, {});
        EXPECT_EQ(Srodek() == 0x000000, srodek) << przybornik << okrag;
    }
}

TEST_F(RysujObiektyTest, ADashedVectorThinsThePenForGoodAndEachHeadTakesItsColour)
{
    *o.NowyWektor() = Wektor{0, 0, 1, 1, RGB(1, 2, 3), 1};
    *o.NowyWektor() = Wektor{0, 0, -1, 1, RGB(4, 5, 6), 0};
    const Kolor pioro = KolorRysowania;
    std::vector<Kolor> groty;
    // The callback stands in for drawing the head and notes the pen colour at each call. This
    // shows that the pen is set to the vector's colour before its head is asked for, and in list
    // order.
    RysujObiekty(plotno, o, opcje, [&](double, double, double, double) { groty.push_back(KolorRysowania); });
    EXPECT_EQ(groty, (std::vector<Kolor>{RGB(1, 2, 3), RGB(4, 5, 6)}));
    // The pen colour comes back after the redraw, but the width does not: the dashed vector took
    // it from 7 to 1 and it stays there.
    EXPECT_EQ(KolorRysowania, pioro);
    EXPECT_EQ(GruboscPiora, 1);
}

TEST_F(RysujObiektyTest, HelpPointsOnlyWithTheirKeyRaisedAndRecordsWithoutWidthNever)
{
    *o.NowyPunktPomocniczy() = PunktPomocniczy{2, 2};
    Punkt* k = o.NowaKropka();
    k->x = -2;
    k->y = -2;
    // A dot of width 0 remains in the list but must not be drawn, whatever the options.
    k->grubosc = 0;
    k->kolor = RGB(9, 9, 9);
    // Counts samples in the second colour on the line from the help point (2, 2) down to the x
    // axis. The steps of 0.05 are close to one pixel (0.04), and both ends are left out, so only
    // the projection itself counts.
    const auto rzut = [&] {
        int n = 0;
        for (double y = 0.05; y < 2; y += 0.05)
            n += plotno.Punkt(2, y) == static_cast<long>(KolorDrugi);
        return n;
    };
    opcje.pomocniczePunkty = false;
    RysujObiekty(plotno, o, opcje, {});
    EXPECT_EQ(rzut(), 0);
    opcje.pomocniczePunkty = true;
    RysujObiekty(plotno, o, opcje, {});
    // The exact number depends on how the line is broken up, so at least one hit is all that is
    // asked.
    EXPECT_GT(rzut(), 0);
    EXPECT_NE(plotno.Punkt(-2, -2), static_cast<long>(RGB(9, 9, 9)));
}

}  // namespace
}  // namespace narvoA
