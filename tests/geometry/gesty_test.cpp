// The canvas gestures driven by real mouse events on the real canvas: a
// stroke makes a segment, a stroke from its end is named from it, ends on a
// rim follow the circle, a point on two circles stays at their crossing, and
// rubber bands leave no trail.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/obliczanie.h"
#include "engine/zmienne.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "geometry/gesty.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

class GestyTest : public GestyPlotna {
protected:
    void Narzedzie(KlawiszObrazkowy* k) { QTest::mouseClick(k->Podniesiony(), Qt::LeftButton); }
    std::string Nazwa(int i) const
    {
        const Odcinek& d = obiekty().Odcinki[static_cast<std::size_t>(i)];
        return d.litera1 + d.litera2;
    }
};

TEST_F(GestyTest, AStrokeIsSegmentABAndAStrokeFromBIsNamedFromB)
{
    // Out of editing (a right press), strokes from an end start new segments.
    WyjdzZEdycji();
    Kreska(0, 0, 2, 0);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 1);
    EXPECT_EQ(Nazwa(0), "AB");
    Kreska(2, 0, 2, 2);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 2);
    EXPECT_EQ(Nazwa(1), "BD");
    EXPECT_EQ(Napis(okno->narzedzia.OdcinkiPunkty), "BD");
    EXPECT_EQ(obiekty().Odcinki[1].x1, obiekty().Odcinki[0].x2);
    EXPECT_EQ(obiekty().LiczbaBokow, 2);
    EXPECT_EQ(okno->pic1->cursor().shape(), Qt::BitmapCursor) << "the canvas's own pointer picture";
}

TEST_F(GestyTest, ASlipOfTheHandMakesNoSegmentAndNoCircle)
{
    Kreska(1, 1, 1.01, 1);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 0);
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(1, 1, 1.01, 1);
    EXPECT_EQ(obiekty().LiczbaOkregow, 0);
}

// A stroke that rounds to a tenth is long: it is a segment and a side; one
// that rounds to nothing is neither.
TEST_F(GestyTest, AStrokeFromFiveHundredthsOfAUnitIsASegmentAndASide)
{
    Kreska(1, 1, 1.04, 1);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 0);
    EXPECT_EQ(obiekty().LiczbaBokow, 0);
    Kreska(1, 1, 1.06, 1);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 1);
    EXPECT_EQ(obiekty().LiczbaBokow, 1);
}

// A vector drawn from the table leaves its head as the engine's last point
// (WartoscX, Wynik); an end pressed there and dragged along its circle
// still lands where it was dragged.
TEST_F(GestyTest, AnEndAtTheEnginesLastPointIsDraggedAlongItsCircle)
{
    okno->menus.funkcje_rysowania->trigger();
    okno->wykresy().Fun_dowolnaN_MouseDown(1);
    okno->narzedzia.check_wektor->setChecked(true);
    WektorZTabeli("1", "0");
    ASSERT_EQ(WartoscX.Wartosc(), 1);
    ASSERT_EQ(Wynik, 0);
    okno->statystyka().rezerwaclick();
    okno->menus.funkcje_rysowania->trigger();

    okno->kolumnaPrawa.Check[4]->setChecked(true);
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(0, 0, 1, 0);
    Narzedzie(okno->narzedzia.PrzybornikOdc);
    Kreska(-2, 2, 1, 0);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 1);
    Kreska(1, 0, 0, 2);
    EXPECT_NEAR(obiekty().Odcinki[0].x2, 0, 0.02);
    EXPECT_NEAR(obiekty().Odcinki[0].y2, 1, 0.02);
}

// Delete takes away the current object and types nothing: no text is
// started at the click and no box of an unknown character is printed there.
TEST_F(GestyTest, DeleteAfterAClickTypesNothingOnTheCanvas)
{
    Kreska(1, -1, 2, -1);
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, Piksel(-3, 0.5));
    const QImage przed = okno->pic1->grab().toImage();
    // The key as the X server gives it, with the DEL character as its text.
    QKeyEvent nacisk(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(okno->pic1, &nacisk);
    QKeyEvent puszczenie(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(okno->pic1, &puszczenie);
    EXPECT_TRUE(okno->plaszczyzna().napisy.Napisy().empty());
    const QImage po = okno->pic1->grab().toImage();
    const QPoint p = Piksel(-3, 0.5);
    int zmienione = 0;
    for (int dx = -10; dx <= 30; ++dx)
        for (int dy = -30; dy <= 10; ++dy)
            zmienione += przed.pixel(p + QPoint(dx, dy)) != po.pixel(p + QPoint(dx, dy));
    EXPECT_EQ(zmienione, 0);
}

TEST_F(GestyTest, TheCircleToolDrawsOneNamedCircleFromTheCentre)
{
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(1, 1, 2, 1);
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    const Okrag& c = obiekty().Okregi[0];
    EXPECT_NEAR(c.sx, 1, 0.02);
    EXPECT_NEAR(c.r, 1, 0.03);
    EXPECT_EQ(c.nazwa, "O1");
    EXPECT_EQ(obiekty().SpisOkregow, "r\x01");
}

TEST_F(GestyTest, AnEndDroppedOnARimFollowsTheCircleWhenItMoves)
{
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(0, 0, 1, 0);
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    Okrag& c = obiekty().Okregi[0];
    c.sx = c.sy = 0;
    c.r = 1;
    Narzedzie(okno->narzedzia.PrzybornikOdc);
    Kreska(-2, 2, 0, 1);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 1);
    // The circle's centre dragged by the circle tool.
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    const Odcinek& d = obiekty().Odcinki[0];
    const double dx = d.x2 - c.sx, dy = d.y2 - c.sy;
    Kreska(0, 0, 1.5, -0.5);
    EXPECT_NEAR(c.sx, 1.5, 0.02);
    EXPECT_NEAR(d.x2 - c.sx, dx, 0.02);
    EXPECT_NEAR(d.y2 - c.sy, dy, 0.02);
    EXPECT_NEAR(std::hypot(d.x2 - c.sx, d.y2 - c.sy), c.r, 0.05);
}

TEST_F(GestyTest, APointOnTwoCirclesStaysAtTheirCrossingAndWhereItWasWhenTheyPart)
{
    for (const auto& [x, y, r] : {std::tuple{0.f, 0.f, 2.f}, std::tuple{2.f, 0.f, 2.f}}) {
        Okrag* c = obiekty().NowyOkrag();
        *c = Okrag{x, y, r, 1, 1, 0, KolorRysowania, "O"};
    }
    Narzedzie(okno->narzedzia.PrzybornikPkt);
    const double h = std::sqrt(3.0);
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, Piksel(1, h));
    ASSERT_EQ(obiekty().LiczbaPunktow, 1);
    Punkt& p = obiekty().Punkty[0];
    ASSERT_EQ(p.okrag2, 1);
    // The second circle's rim dragged outwards: radius 2 becomes about 2.5.
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(2, 2, 2, 2.5);
    const Okrag &a = obiekty().Okregi[0], &b = obiekty().Okregi[1];
    EXPECT_NEAR(std::hypot(p.x - a.sx, p.y - a.sy), a.r, 1e-3);
    EXPECT_NEAR(std::hypot(p.x - b.sx, p.y - b.sy), b.r, 1e-3);
    const float x = p.x, y = p.y;
    // Dragged far apart: the point stays, and never becomes NaN.
    Kreska(2, 2.5, 2, 9);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

TEST_F(GestyTest, ARubberBandDrawnAgainLeavesTheCanvasAsItWas)
{
    Nacisnij(-1, -1);
    Przesun(1, 0.5);
    const QImage pierwszy = okno->pic1->Obraz().copy();
    Przesun(2, 2);
    Przesun(1, 0.5);
    EXPECT_TRUE(okno->pic1->Obraz() == pierwszy);
    // The first band is gone from where it was while the second is shown.
    Przesun(2, 2);
    EXPECT_EQ(okno->pic1->Punkt(-0.5, -0.625), static_cast<long>(KolorTla));
    Pusc(2, 2);
}

TEST_F(GestyTest, ADraggedEndMovesAndTheSegmentFromItFollows)
{
    WyjdzZEdycji();
    Kreska(0, 0, 2, 0);
    Kreska(2, 0, 2, 2);
    WyjdzZEdycji();
    ASSERT_TRUE(obiekty().NarzedzieOdcinek);
    Kreska(2, 0, 3, 1);
    const Odcinek &ab = obiekty().Odcinki[0], &bd = obiekty().Odcinki[1];
    EXPECT_NEAR(ab.x2, 3, 0.02);
    EXPECT_NEAR(ab.y2, 1, 0.02);
    EXPECT_NEAR(bd.x1, 3, 0.02);
    EXPECT_NEAR(bd.y1, 1, 0.02);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 2);
}

TEST_F(GestyTest, AClickOnASegmentMakesItCurrentThenSelectsItThenLetsItGo)
{
    Kreska(0, 0, 2, 0);
    Kreska(0, 1, 2, 1);
    const auto klik = [&] {
        Nacisnij(1, 0);
        Pusc(1, 0);
    };
    klik();
    EXPECT_EQ(obiekty().OdcinkiChwycone[1], 0);
    EXPECT_EQ(obiekty().OdcinekWybrany, -1);
    klik();
    EXPECT_EQ(obiekty().OdcinekWybrany, 0);
    klik();
    EXPECT_EQ(obiekty().OdcinekWybrany, -1);
}

TEST_F(GestyTest, TheLineToolStoresALineThroughPressAndRelease)
{
    Narzedzie(okno->narzedzia.przybornikProsta);
    Kreska(-1, -1, 1, 1);
    ASSERT_EQ(obiekty().LiczbaProstych, 1);
    EXPECT_NEAR(obiekty().Proste[0].a, 1, 0.03);
    EXPECT_EQ(obiekty().ProstaWybrana, 0);
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST_F(GestyTest, ThirtyEndsAtOnePointAreGrabbedAndTheThirtyFirstIsNot)
{
    for (int i = 0; i <= kMaksChwyconych; ++i)
        okno->geometria().NowyOdcinek(1, 1, 1 + std::cos(0.1 * i), 1 + std::sin(0.1 * i));
    Nacisnij(1, 1);
    EXPECT_EQ(obiekty().LiczbaChwyconychOdc, kMaksChwyconych);
    Pusc(1, 1);
}

TEST_F(GestyTest, ConcentricCirclesGrowInProportionWithTheOneDragged)
{
    for (const float r : {1.f, 2.f}) {
        Okrag* c = obiekty().NowyOkrag();
        *c = Okrag{0, 0, r, 1, 1, 0, KolorRysowania, "O"};
    }
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(1, 0, 1.5, 0);
    EXPECT_NEAR(obiekty().Okregi[0].r, 1.5, 0.02);
    EXPECT_NEAR(obiekty().Okregi[1].r, 3, 0.04);
}

// The circle family of the conic keypad follows the canvas: the circle drawn
// or resized last is its current curve, and its boxes show the radius while
// its key is pressed.
class OkragRodzinyTest : public GestyTest {
protected:
    void SetUp() override
    {
        GestyTest::SetUp();
        Narzedzie(okno->narzedzia.PrzybornikOkregi);
        okno->pasek.row_klawisz[0]->UstawWcisniety(true);
    }
    void OczekujRodziny(double a, double b, double c) const
    {
        const StanWykresu& w = okno->wykresy().wykres;
        EXPECT_NEAR(w.ParA, a, 0.03);
        EXPECT_NEAR(w.ParB, b, 0.03);
        EXPECT_NEAR(w.ParC, c, 0.03);
        EXPECT_NEAR(obiekty().OkragX, a, 0.03);
        EXPECT_NEAR(obiekty().OkragY, b, 0.03);
        EXPECT_NEAR(obiekty().OkragR, c, 0.03);
        EXPECT_NEAR(Val(TekstyWspolczynnikow[11][4]), c, 0.03);
    }
};

TEST_F(OkragRodzinyTest, ANewCircleIsTheFamilysCurveAndItsRadiusFollowsTheHand)
{
    Nacisnij(1, -1);
    Przesun(2.5, -1);
    EXPECT_EQ(Napis(okno->pasek.danie[4]), "1.5");
    Przesun(3, -1);
    Pusc(3, -1);
    OczekujRodziny(1, -1, 2);
    EXPECT_NEAR(Val(TekstyWspolczynnikow[11][0]), 1, 0.03);
    EXPECT_NEAR(Val(TekstyWspolczynnikow[11][1]), -1, 0.03);
    EXPECT_NEAR(obiekty().PromienWielokata, 2, 0.03);
}

TEST_F(OkragRodzinyTest, AResizedCircleTakesTheFamilyWithItsOwnCentre)
{
    Kreska(-3, 2, -2, 2);
    Okrag* c = obiekty().NowyOkrag();
    *c = Okrag{1, 0, 1, 1, 1, 0, KolorRysowania, "O2"};
    // The rim dragged from (2, 0) out to (3, 0): the last circle is this one,
    // not the one drawn before it.
    Kreska(2, 0, 3, 0);
    OczekujRodziny(1, 0, 2);
    EXPECT_EQ(Napis(okno->pasek.danie[4]), "2");
}

TEST_F(OkragRodzinyTest, AMovedCircleIsTheLastCircleAndItsCentreBoxesFollow)
{
    Okrag* c = obiekty().NowyOkrag();
    *c = Okrag{0, 0, 1.5, 1, 1, 0, KolorRysowania, "O1"};
    Nacisnij(0, 0);
    Przesun(2, 1);
    EXPECT_EQ(Napis(okno->pasek.danie[0]), "2");
    EXPECT_EQ(Napis(okno->pasek.danie[1]), "1");
    Pusc(2, 1);
    EXPECT_NEAR(obiekty().OkragX, 2, 0.03);
    EXPECT_NEAR(obiekty().OkragY, 1, 0.03);
    EXPECT_NEAR(obiekty().OkragR, 1.5, 0.001);
}

TEST_F(GestyTest, AStrokeEndsTheTracingOfAPointAlongAGraph)
{
    okno->plaszczyzna().rysunek.PunktNaKrzywej = 1;
    Kreska(0, 0, 2, 1);
    EXPECT_EQ(okno->plaszczyzna().rysunek.PunktNaKrzywej, 0);
    EXPECT_NEAR(Val(TekstyWspolczynnikow[11][4]), std::hypot(2, 1), 0.03);
}

TEST_F(GestyTest, TwoVectorStrokesAreSummedFromTheFirstTailInTheOtherColour)
{
    WyjdzZEdycji();
    okno->narzedzia.check_wektor->setChecked(true);
    Kreska(0, 0, 2, 0);
    Kreska(2, 0, 2, 2);
    ASSERT_EQ(obiekty().LiczbaWektorow, 2);
    emit okno->narzedzia.suma_wek->Click();
    ASSERT_EQ(obiekty().LiczbaWektorow, 4);
    const Wektor& suma = obiekty().Wektory[3];
    EXPECT_NEAR(suma.x1, 0, 0.03);
    EXPECT_NEAR(suma.x2, 2, 0.03);
    EXPECT_NEAR(suma.y2, 2, 0.03);
    const long kolorSumy = static_cast<long>(okno->kolumnaPrawa.param[3]->isChecked() ? KolorWykresu2 : KolorWykresu1);
    EXPECT_EQ(static_cast<long>(suma.kolor), kolorSumy);
    EXPECT_TRUE(Blisko(1, 1, kolorSumy));
    EXPECT_NEAR(Val(TekstyXY[1][0]), 2, 0.03);
    EXPECT_NEAR(Val(TekstyXY[1][1]), 2, 0.03);
    EXPECT_EQ(obiekty().LiczbaBokow, 0);
}

TEST_F(GestyTest, TheTopPointDraggedToHalfTheRadiusHalvesTheAspect)
{
    Okrag* c = obiekty().NowyOkrag();
    *c = Okrag{0, 0, 2, 1, 1, 0, KolorRysowania, "O"};
    Narzedzie(okno->narzedzia.PrzybornikOkregi);
    Kreska(0, 2, 0, 1);
    EXPECT_NEAR(obiekty().Okregi[0].aspekt, 0.5, 0.02);
}

TEST_F(GestyTest, AStrokeWithAnEmptyIntervalAndTheHelpPointKeyStartsTheGame)
{
    okno->kolumnaPrawa.rib_pole[0]->UstawWcisniety(true);
    const Przedzial przedtem = DziedzinaRysowania;
    DziedzinaRysowania = {0, 0};
    WyjdzZEdycji();
    Kreska(-1, -1, 1, -1);
    EXPECT_EQ(okno->windowTitle(), QString("A teraz gramy w szewca!!!"));
    EXPECT_TRUE(okno->kolumnaPrawa.Check[4]->isChecked());
    DziedzinaRysowania = przedtem;
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST_F(GestyTest, WithTheOptionCAStrokeRunsBetweenHalves)
{
    okno->kolumnaPrawa.Check[4]->setChecked(true);
    WyjdzZEdycji();
    Kreska(1.2, 1.8, 2.8, 0.2);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 1);
    const Odcinek& d = obiekty().Odcinki[0];
    EXPECT_EQ(d.x1, 1);
    EXPECT_EQ(d.y1, 2);
    EXPECT_EQ(d.x2, 3);
    EXPECT_EQ(d.y2, 0);
}

}  // namespace
}  // namespace narvoA
