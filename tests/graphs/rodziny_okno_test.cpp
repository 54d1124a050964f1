// The family builder as the draw command runs it from the boxes, and the
// line through a point writing its coefficients back into the boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tekst.h"
#include "geometry/geometria.h"
#include "graphs/klawiatura_okno.h"
#include "graphs/prosta_przez_punkt.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {
namespace {

using RodzinyOknoTest = KlawiaturaTest;

// Each case presses a key, fills its boxes, draws from the last one and looks for the equation in
// TekstWzoru. The coefficients are worked into the equation: semi-axes 2 and 1 give x^2/4+y^2=1,
// and the parabola's 0,5 gives y^2=2*0,5*x, written y^2=x.
TEST_F(RodzinyOknoTest, ConicsAndTheGeneralLineGetTheirEquations)
{
    struct Przypadek {
        int klawisz;
        bool stozkowa;
        bool ctrl;
        // Pairs of box number and text. The circle takes its centre from boxes 0 and 1 and its
        // radius from box 4.
        std::vector<std::pair<int, const char*>> pola;
        const char* rownanie;
    };
    const std::vector<Przypadek> przypadki = {
        {0, true, false, {{0, "0"}, {1, "0"}, {4, "3"}}, "x^2+y^2=9"},
        {0, true, false, {{0, "1"}, {1, "-2"}, {4, "3"}}, "(x-1)^2+(y+2)^2=9"},
        {1, true, false, {{0, "2"}, {1, "1"}}, "x^2/4+y^2=1"},
        {2, true, false, {{0, "0,5"}}, "y^2=x"},
        {2, true, false, {{0, "0"}}, "y^2=0"},
        {3, true, false, {{0, "1"}, {1, "2"}}, "x^2-y^2/4=1"},
        {1, false, true, {}, "-x+y=0"},
    };
    for (const auto& p : przypadki) {
        // Emptied first, so that an equation left by the case before cannot satisfy the search.
        TekstWzoru.clear();
        p.stozkowa ? Stozkowa(p.klawisz) : Rodzina(p.klawisz, p.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        for (const auto& [pole, tekst] : p.pola)
            Ustaw(pole, tekst);
        // A conic is drawn from the box filled last. The general line has an empty list, on which
        // back() must not be called, so it starts from its own first box with the values already
        // there.
        QLineEdit* ostatnie = p.stozkowa ? Pole(p.pola.back().first) : okno->pasek.danie_rp[0];
        Rysuj(ostatnie);
        EXPECT_NE(InStr(TekstWzoru, p.rownanie), 0) << p.rownanie << " in " << TekstWzoru;
        // Release the key for the next case.
        p.stozkowa ? Stozkowa(p.klawisz) : Rodzina(p.klawisz);
    }
}

// The engine needs y as a function of x, so x^2+y^2=9 is solved for y and only the root with the
// plus sign is kept: sqr(9-x^2).
TEST_F(RodzinyOknoTest, CircleKeepsItsUpperHalfForTheEngine)
{
    Stozkowa(0);
    Ustaw(0, "0");
    Ustaw(1, "0");
    Wpisz(Pole(4), "3");
    Rysuj(Pole(4));
    EXPECT_EQ(WzorBiezacy, "sqr(9-x^2)");
}

TEST_F(RodzinyOknoTest, UnreadableCoefficientStopsTheDrawing)
{
    Rodzina(1);
    // The unreadable mark goes into both the stored coefficient text and the box, so the two agree
    // when the drawing starts.
    TekstyWspolczynnikow[1][0] = "#";
    UstawNapis(Pole(0), "#");
    Rysuj(Pole(1));
    ASSERT_FALSE(komunikaty.empty());
    // The literal is split because a hex escape takes in every hex digit after it: the "d" that
    // follows would become part of \xEA.
    EXPECT_EQ(komunikaty.back(),
              "B\xB3\xEA"
              "dna dana. Popraw.");
    EXPECT_EQ(LiczbaPunktowWykresu, 0);
}

// With A = 0 the general quadratic has no x^2 term to invert. The refusal shows a message, leaves
// the focus in the box the drawing was started from and produces no points.
TEST_F(RodzinyOknoTest, InverseOfAGeneralQuadraticWithoutXSquaredIsRefused)
{
    Rodzina(2, Qt::ControlModifier);
    okno->kolumnaPrawa.Check[1]->setChecked(true);
    Wpisz(okno->pasek.danie_rp[0], "0");
    Rysuj(okno->pasek.danie_rp[2]);
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_NE(komunikaty.back().find("Popraw"), std::string::npos);
    EXPECT_TRUE(okno->pasek.danie_rp[2]->hasFocus());
    EXPECT_EQ(LiczbaPunktowWykresu, 0);
}

TEST_F(RodzinyOknoTest, LineThroughAPointWritesSlopeAndInterceptBack)
{
    Rodzina(1);
    // Both lines are put in by hand as two points and a slope. The first passes through (0, 1) and
    // (1, 3), so its slope is 2 and its intercept 1. The second has x = 2 at both points, and
    // 9999999 stands in the slope's place for a vertical line.
    obiekty().LiczbaProstych = 2;
    obiekty().Proste[0] = {0, 1, 1, 3, 2, 0, 0};
    obiekty().Proste[1] = {2, 0, 2, 5, 9999999, 0, 0};
    RysujProstaPrzezPunkt(okno->wykresy().okno(), 0);
    EXPECT_EQ(Napis(Pole(0)), "2");
    EXPECT_EQ(Napis(Pole(1)), "1");
    EXPECT_TRUE(komunikaty.empty());

    // A vertical line has no slope to write back, so the box and the stored text both become "#"
    // and one message is shown.
    RysujProstaPrzezPunkt(okno->wykresy().okno(), 1);
    EXPECT_EQ(Napis(Pole(0)), "#");
    EXPECT_EQ(TekstyWspolczynnikow[1][0], "#");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Ta prosta nie jest wykresem funkcji.");

    // In the general form the vertical line is shown by A, B, C.
    Rodzina(1);
    Rodzina(1, Qt::ControlModifier);
    // With the direction (0, 1) the expected coefficients are A = -Vy = -1 and B = Vx = 0. C = 2
    // then puts the line through x = 2: -x+2=0. This form can hold a vertical line, so the count
    // of messages stays at 1.
    okno->stan.WektorVx = 0;
    okno->stan.WektorVy = 1;
    RysujProstaPrzezPunkt(okno->wykresy().okno(), 1);
    EXPECT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(Napis(okno->pasek.danie_rp[0]), "-1");
    EXPECT_EQ(Napis(okno->pasek.danie_rp[1]), "0");
    EXPECT_EQ(Napis(okno->pasek.danie_rp[2]), "2");
    // The count goes back to 0 so that nothing run later finds the two hand-made lines.
    obiekty().LiczbaProstych = 0;
}

TEST_F(RodzinyOknoTest, PointBoxesAreLabelledForVectorsInVectorMode)
{
    // The second press releases the key again, so no family is chosen when the boxes are labelled.
    Rodzina(3);
    Rodzina(3);
    okno->narzedzia.check_wektor->setChecked(true);
    OpiszPolaPunktu(okno->wykresy().okno());
    EXPECT_EQ(Napis(okno->pasek.t0_row[0]), "Vx=");
    EXPECT_EQ(Napis(okno->pasek.t0_row[1]), "Vy=");
}

// The colour at (x, y) or one pixel beside it.
bool Narysowane(const Plotno& c, double x, double y, long kolor)
{
    const QPointF p = c.NaPiksele(x, y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            // The canvas is read in graph units, so each of the nine pixels around the point is
            // converted back from pixels before its colour is compared.
            const QPointF q = c.NaJednostki(p + QPointF(dx, dy));
            if (c.Punkt(q.x(), q.y()) == kolor) return true;
        }
    return false;
}

// 2x+0y-4=0 cannot be solved for y. WzorBiezacy then holds the line's x, 4/2 = 2, and the pixels
// are read at three heights on x = 2, in either graph colour.
TEST_F(RodzinyOknoTest, VerticalGeneralLineIsDrawnOverTheWholeHeight)
{
    Rodzina(1, Qt::ControlModifier);
    Wpisz(okno->pasek.danie_rp[0], "2");
    Wpisz(okno->pasek.danie_rp[1], "0");
    Wpisz(okno->pasek.danie_rp[2], "-4");
    Rysuj(okno->pasek.danie_rp[2]);
    EXPECT_EQ(WzorBiezacy, "2");
    const Plotno& c = *okno->pic1;
    const long kolor = static_cast<long>(KolorWykresu1);
    const long drugi = static_cast<long>(KolorWykresu2);
    for (double y : {-2.5, 0.5, 2.5})
        EXPECT_TRUE(Narysowane(c, 2, y, kolor) || Narysowane(c, 2, y, drugi)) << y;
}

TEST_F(RodzinyOknoTest, HyperbolaHasDottedAsymptotesAndParabolaTwoTextsPerX)
{
    Stozkowa(3);
    Ustaw(0, "1");
    Wpisz(Pole(1), "1");
    Rysuj(Pole(1));
    const Plotno& c = *okno->pic1;
    bool asymptota = false;
    // With a = b = 1 one asymptote is y = x. It is dotted, so a single pixel could fall in a gap;
    // the walk in steps of 0.01 stops at the first dot found.
    for (double t = 1.5; t < 2.5 && !asymptota; t += 0.01)
        asymptota = Narysowane(c, t, t, static_cast<long>(KolorPolaczen));
    EXPECT_TRUE(asymptota);

    Stozkowa(2);
    Wpisz(Pole(0), "1");
    Rysuj(Pole(0));
    // The parabola gives two points for one x, stored next to each other: entries 2 and 3 share
    // the x text, and their y texts differ only by the minus. The assertion keeps the reads below
    // within the points drawn.
    ASSERT_GT(LiczbaPunktowWykresu, 4);
    EXPECT_EQ(wykres().PunktyWykresuTekst[2][0], wykres().PunktyWykresuTekst[3][0]);
    EXPECT_EQ("-" + wykres().PunktyWykresuTekst[2][1], wykres().PunktyWykresuTekst[3][1]);
}

TEST_F(RodzinyOknoTest, WholeNumberOptionSamplesAtWholeXOnlyAsDots)
{
    // click() is used because setChecked() would not emit clicked().
    okno->kolumnaPrawa.Check[4]->click();
    struct Przypadek {
        int klawisz;
        double (*f)(double);
        std::vector<double> kropki, miedzy;
    };
    const Przypadek przypadki[] = {
        {1, [](double x) { return x; }, {-1, 2}, {-0.5, 1.5}},
        {2, [](double x) { return x * x; }, {-1, 1}, {-0.5, 0.5}},
    };
    const Plotno& c = *okno->pic1;
    const long kolor = static_cast<long>(KolorWykresu2);
    for (const Przypadek& p : przypadki) {
        Rodzina(p.klawisz);
        Rysuj(Pole(0));
        // Samples start at -4 and go up by 1, so nine of them end at 4.
        EXPECT_EQ(LiczbaPunktowWykresu, 9);
        EXPECT_EQ(wykres().PunktyWykresuTekst[0][0], "-4");
        EXPECT_EQ(wykres().PunktyWykresuTekst[1][0], "-3");
        // A dot at each whole x, nothing between them.
        for (double x : p.kropki)
            EXPECT_TRUE(Narysowane(c, x, p.f(x), kolor)) << "key " << p.klawisz << " at " << x;
        for (double x : p.miedzy)
            EXPECT_FALSE(Narysowane(c, x, p.f(x), kolor)) << "key " << p.klawisz << " at " << x;
    }
}

TEST_F(RodzinyOknoTest, CircleRecordKeepsTheRadiusAndTheHatching)
{
    Stozkowa(0);
    // Pressing a key that is already down releases it, so all fill keys are raised first and the
    // press below surely leaves the first one down.
    for (KlawiszObrazkowy* k : okno->pasek.wypel)
        if (k->JestWcisniety()) Nacisnij(k);
    Nacisnij(okno->pasek.wypel[0]);
    okno->kolumnaPrawa.styl->setChecked(true);
    Ustaw(0, "1");
    Ustaw(1, "0");
    Wpisz(Pole(4), "-2");
    Rysuj(Pole(4));
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    // The radius typed as -2 is stored as 2. The fill is 4, the value StylWypelnieniaOkregu gives
    // for the first fill key with the dash option on. The list entry is the letter r followed by a
    // byte of value 1, not by the digit 1.
    EXPECT_FLOAT_EQ(obiekty().Okregi[0].r, 2);
    EXPECT_FLOAT_EQ(obiekty().Okregi[0].sx, 1);
    EXPECT_EQ(obiekty().Okregi[0].wypelnienie, 4);
    EXPECT_EQ(obiekty().SpisOkregow, std::string("r\x01"));
}

TEST_F(RodzinyOknoTest, EllipseIsDrawnAboutTheOrigin)
{
    Stozkowa(1);
    Ustaw(0, "1");
    Wpisz(Pole(1), "2");
    Rysuj(Pole(1));
    const Plotno& c = *okno->pic1;
    const long kolor = static_cast<long>(KolorWykresu2);
    // Semi-axes 1 and 2 put the ends at (1, 0) and (0, 2). A graph with the axes swapped would
    // reach (2, 0), which must stay empty.
    EXPECT_TRUE(Narysowane(c, 0, 2, kolor));
    EXPECT_TRUE(Narysowane(c, 1, 0, kolor));
    EXPECT_FALSE(Narysowane(c, 2, 0, kolor));
}

TEST_F(RodzinyOknoTest, TwoFamiliesAndAVerticalLineListTheirCommonPoints)
{
    okno->kolumnaPrawa.rib_pole[2]->UstawWcisniety(true);
    Rodzina(1);
    Ustaw(0, "1");
    Wpisz(Pole(1), "0");
    Rysuj(Pole(1));
    Ustaw(0, "-1");
    Wpisz(Pole(1), "2");
    Rysuj(Pole(1));
    // y = x and y = -x+2 meet at (1, 1).
    EXPECT_NE(InStr(TekstWzoru, "x1=1      y1=1"), 0) << TekstWzoru;

    Rodzina(1);
    Rodzina(1, Qt::ControlModifier);
    okno->kolumnaPrawa.rib_pole[2]->UstawWcisniety(true);
    Wpisz(okno->pasek.danie_rp[0], "1");
    Wpisz(okno->pasek.danie_rp[1], "0");
    Wpisz(okno->pasek.danie_rp[2], "-3");
    Rysuj(okno->pasek.danie_rp[2]);
    // The vertical line x = 3 crosses the two earlier ones at (3, 3) and (3, -1). Only "=3" and
    // the blanks after it are searched for, so the number given to the point does not matter.
    EXPECT_NE(InStr(TekstWzoru, "=3      "), 0) << TekstWzoru;
}

// A vector moves the family graph drawn last, not the one drawn before it.
TEST_F(RodzinyOknoTest, TheSecondFamilyGraphIsTheOneAVectorMoves)
{
    Rodzina(1);
    Ustaw(1, "0");
    for (const char* a : {"1", "2"}) {
        Wpisz(Pole(0), a);
        Rysuj(Pole(0));
    }
    okno->wykresy().Fun_dowolnaN_MouseDown(1);
    okno->narzedzia.check_wektor->setChecked(true);
    // setChecked() emits no clicked(), so the click handler is called directly.
    okno->geometria().check_wektor_Click();
    Wpisz(okno->pasek.t_row[0], "3");
    Wpisz(okno->pasek.t_row[1], "2");
    Rysuj(okno->pasek.t_row[1]);
    // Moving y = 2x by (3, 2) gives 2(x-3)+2. The factor 2 tells it from the first graph, y = x.
    EXPECT_EQ(Napis(okno->pasek.Text3), "2(x-3)+2");
}

TEST_F(RodzinyOknoTest, TypedFloorIsDrawnInStepsWithClosedEndsAndConnectors)
{
    okno->pasek.Text3->clear();
    okno->pasek.Text3->setFocus();
    QTest::keyClicks(okno->pasek.Text3, "int(x)");
    QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    const Plotno& c = *okno->pic1;
    bool lacznik = false;
    // At x = 1 the floor jumps from 0 to 1. The connector is looked for between the two steps,
    // away from their ends, and has a colour of its own.
    for (double y = 0.1; y < 0.9 && !lacznik; y += 0.01)
        lacznik = Narysowane(c, 1, y, static_cast<long>(KolorPolaczen));
    EXPECT_TRUE(lacznik);
    const long kolor = static_cast<long>(KolorWykresu2);
    EXPECT_TRUE(Narysowane(c, 1.5, 1, kolor));
    // At -0.5 the floor is -1; cutting off the fraction would give 0.
    EXPECT_TRUE(Narysowane(c, -0.5, -1, kolor));
    // No rising segment joins two steps.
    EXPECT_FALSE(Narysowane(c, 1.5, 1.5, kolor));
}

TEST_F(RodzinyOknoTest, CircleTakesTheStrokeJustDrawnAsItsRadius)
{
    Stozkowa(0);
    for (KlawiszObrazkowy* k : okno->pasek.wypel)
        if (k->JestWcisniety()) Nacisnij(k);
    // The stroke is painted straight onto the canvas, so the fields below are set by hand to
    // describe it as one segment ending at (2, 0). Its length, 2, equals the radius typed later.
    okno->pic1->Linia(0, 0, 2, 0, static_cast<long>(KolorRysowania));
    obiekty().RuchMyszy = 1;
    obiekty().LiczbaOdcinkow = obiekty().LiczbaBokow = 1;
    obiekty().OdcinekX2 = 2;
    obiekty().OdcinekY2 = 0;
    Ustaw(0, "0");
    Ustaw(1, "0");
    Wpisz(Pole(4), "2");
    Rysuj(Pole(4));
    EXPECT_EQ(obiekty().RuchMyszy, 0);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 0);
    EXPECT_EQ(obiekty().LiczbaBokow, 0);
    // (1.5, 0) lies on the stroke but inside the circle, away from its edge at x = 2, so this
    // pixel shows whether the stroke was wiped.
    EXPECT_FALSE(Narysowane(*okno->pic1, 1.5, 0, static_cast<long>(KolorRysowania)));
}

}  // namespace
}  // namespace narvoA
