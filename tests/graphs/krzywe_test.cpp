// Parametric and polar curves: the walk's pure steps, then the two keys and
// their plots on the real main window, the canvas read back.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/zmienne.h"
#include "analysis/analiza.h"
#include "graphs/panele_krzywych.h"
#include "graphs/parametr.h"
#include "graphs/stan_wykresu.h"
#include "okno_rysowania.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

// A p stands for pi in a range box, and a digit before it gets an explicit multiplication sign.
// Text without a p passes unchanged.
TEST(Parametr, ZakresZPJakoPi)
{
    EXPECT_EQ(TekstZakresu("2p"), "2*pi");
    EXPECT_EQ(TekstZakresu("p"), "pi");
    EXPECT_EQ(TekstZakresu("-p/2"), "-pi/2");
    EXPECT_EQ(TekstZakresu("3"), "3");
}

// The count is the whole number of steps from start to end: 2*Pi over Pi/70 is 140, and 3 over
// Pi/70 is 66.8, so 66. A step pointing away from the end gives -1, and a huge count is held at
// the limit.
TEST(Parametr, KrokiDochodzaDoKonca)
{
    EXPECT_EQ(KrokiParametru(0, 2 * Pi, Pi / 70), 140);
    EXPECT_EQ(KrokiParametru(3, 0, -Pi / 70), 66);
    EXPECT_EQ(KrokiParametru(0, 1, -0.1), -1);
    EXPECT_EQ(KrokiParametru(0, 1e7, Pi / 70), kMaksKrokowParametru);
    // The quotient, 1e600, is beyond a double and becomes infinite, so it has to be limited before
    // it is turned into an integer.
    EXPECT_EQ(KrokiParametru(0, 1e300, 1e-300), kMaksKrokowParametru) << "no overflow of the count";
}

// Decides whether two neighbouring samples are joined. Points close together are; a pair leaping
// across the view is not, since the line between them would show a stroke that isn't part of the
// curve.
TEST(Parametr, SkokiGalezi)
{
    const ZakresWidoku v{-4, 4, -3, 3};
    EXPECT_FALSE(SkokParametryczny(1, 0.1, 1.1, -0.1, v));
    // From y = 5, above the view, to y = -5, below it: joined, they would draw a near vertical
    // line through the whole picture, as at a pole.
    EXPECT_TRUE(SkokParametryczny(1, 5, 1.1, -5, v));
    EXPECT_TRUE(SkokParametryczny(-5, 0, 4, 0, v));
    EXPECT_FALSE(SkokBiegunowy(2, 0, 1.99, 0.1, v));
    EXPECT_TRUE(SkokBiegunowy(0, 4, 0, -4, v));
    EXPECT_TRUE(SkokBiegunowy(-100000, -100000, 1, 1, v));
}

// Works the curve keys and boxes as a user would, except that Wpisz sets the text directly, so a
// box's filter of typed keys doesn't see it. Tests of that filter send key clicks instead.
class KrzyweTest : public OknoRysowaniaTest {
protected:
    void Klawisz(KlawiszObrazkowy* k)
    {
        // A key has two faces, and the click has to reach the one that is showing. The cast gives
        // both branches of the conditional the type QWidget*.
        QTest::mouseClick(k->JestWcisniety() ? static_cast<QWidget*>(k->Wcisniety()) : k->Podniesiony(),
                          Qt::LeftButton);
    }
    void Wpisz(QLineEdit* p, const char* t) { p->setText(QString::fromLatin1(t)); }
    void RysujKlawiszem() { QTest::mouseClick(okno->kolumnaPrawa.cmdrysujf, Qt::LeftButton); }
};

// Draws the unit circle over the range the key offers and checks the canvas all the way round,
// then the stored samples. The points inside must stay bare, so no stray line may cut across.
TEST_F(KrzyweTest, OkragParametrycznyZamkniety)
{
    Klawisz(okno->pasek.row_param);
    EXPECT_EQ(okno->stan.RodzajWykresu, 26);
    EXPECT_FALSE(okno->pasek.td_rowd[0]->isHidden());
    EXPECT_FALSE(okno->pasek.t_row[1]->isHidden());
    EXPECT_TRUE(okno->pasek.Text3->isHidden());
    EXPECT_NE(Napis(okno->oknoTekstu.Text1).find("parabola Neila"), std::string::npos);
    Wpisz(okno->pasek.t_row[0], "cos(t)");
    Wpisz(okno->pasek.t_row[1], "sin(t)");
    RysujKlawiszem();
    const long kolor = KolorWykresu();
    for (double k = 0; k < 2 * Pi; k += Pi / 9)
        EXPECT_TRUE(Blisko(std::cos(k), std::sin(k), kolor)) << k;
    EXPECT_FALSE(Blisko(0, 0, kolor));
    EXPECT_FALSE(Blisko(0.5, 0, kolor));
    // 140 steps of Pi/70 make the full turn, and the starting point is one more.
    EXPECT_EQ(LiczbaPunktowKrzywej, 141);
    // Sample 35 is at t = 35*Pi/70 = Pi/2, where the cosine is 0 and the sine 1. So for a
    // parametric curve the Y table holds x(t) and the X table y(t).
    EXPECT_NEAR(PunktyWykresuY[35][0], 0, 1e-9);
    EXPECT_NEAR(PunktyWykresuX[35][0], 1, 1e-9);
    EXPECT_TRUE(ParametrycznaNarysowana);
}

// Walking along the curve writes a readout beginning with "(t)=" into a panel text. The next draw
// must not take that for input: it keeps the formulas, shows no message and gives all the samples
// again.
TEST_F(KrzyweTest, AWalksReadoutIsNoParameterOfTheNextDraw)
{
    Klawisz(okno->pasek.row_param);
    Wpisz(okno->pasek.t_row[0], "cos(t)");
    Wpisz(okno->pasek.t_row[1], "sin(t)");
    okno->panelDefinicji.Frame6->show();
    for (int i = 0; i < 3; ++i)
        okno->panelDefinicji.info_tekst[static_cast<std::size_t>(i)]->show();
    RysujKlawiszem();
    okno->analiza().RuchStrzalkami(37, kCtrl | kAlt);
    // rfind with start 0 can only match at the beginning, so this tests for a prefix.
    ASSERT_EQ(Napis(okno->panelDefinicji.info_tekst[2]).rfind("(t)=", 0), 0u);
    // Cleared so that the 141 below has to come from the second draw.
    LiczbaPunktowKrzywej = 0;
    RysujKlawiszem();
    EXPECT_EQ(LiczbaPunktowKrzywej, 141);
    EXPECT_EQ(Napis(okno->pasek.t_row[0]), "cos(t)");
    EXPECT_TRUE(komunikaty.empty());
}

// Checks formulas with a missing multiplication sign and arguments without brackets: 2cos t+1
// means 2*cos(t)+1. At t = Pi/2 that gives (1, 1), and at t = Pi it gives (-1, 0).
TEST_F(KrzyweTest, ElipsaZPrzykladuZOdstepami)
{
    Klawisz(okno->pasek.row_param);
    Wpisz(okno->pasek.t_row[0], "2cos t+1");
    Wpisz(okno->pasek.t_row[1], "sin t");
    RysujKlawiszem();
    const long kolor = KolorWykresu();
    EXPECT_TRUE(Blisko(1, 1, kolor));
    EXPECT_TRUE(Blisko(-1, 0, kolor));
    EXPECT_TRUE(Blisko(1 + 2 * std::cos(1.0), std::sin(1.0), kolor));
}

// The range runs from 3 down to -1, so the walk needs a negative step, and Enter in the range box
// starts the draw.
TEST_F(KrzyweTest, ZakresMalejacyIEnterWPoluZakresu)
{
    Klawisz(okno->pasek.row_param);
    Wpisz(okno->pasek.t_row[0], "t");
    Wpisz(okno->pasek.t_row[1], "t/2");
    Wpisz(okno->pasek.td_rowd[0], "3");
    Wpisz(okno->pasek.td_rowd[1], "");
    okno->pasek.td_rowd[1]->setFocus();
    // Sent as key presses because the box refuses the x as it is typed, which setText wouldn't
    // show.
    QTest::keyClicks(okno->pasek.td_rowd[1], "-1x");
    EXPECT_EQ(Napis(okno->pasek.td_rowd[1]), "-1");
    QTest::keyClick(okno->pasek.td_rowd[1], Qt::Key_Return);
    EXPECT_EQ(Napis(okno->pasek.td_rowdd), std::string(1, '\xB3') + "T" + std::string(1, '\xB3'));
    const long kolor = KolorWykresu();
    EXPECT_TRUE(Blisko(2, 1, kolor));
    EXPECT_TRUE(Blisko(-0.5, -0.25, kolor));
    // t = 3.6 would give this point, but it lies beyond the start of the range at 3.
    EXPECT_FALSE(Blisko(3.6, 1.8, kolor));
}

// When x(t) is just t, the curve is drawn as a function, with t replaced by x in the formula.
// Nothing may be drawn at the origin, where a line joining the two branches of 1/x would pass.
TEST_F(KrzyweTest, XRowneTRysujeFunkcjeZAsymptotami)
{
    Klawisz(okno->pasek.row_param);
    Wpisz(okno->pasek.t_row[0], "t");
    Wpisz(okno->pasek.t_row[1], "1/t");
    Wpisz(okno->pasek.td_rowd[0], "-2");
    Wpisz(okno->pasek.td_rowd[1], "2");
    RysujKlawiszem();
    const long kolor = KolorWykresu();
    EXPECT_TRUE(Blisko(1, 1, kolor));
    EXPECT_TRUE(Blisko(-0.5, -2, kolor));
    EXPECT_FALSE(Blisko(0, 0, kolor));
    EXPECT_EQ(WzorBiezacy, "1/x");
    // The undefined sample at the pole and the one after it start a new branch.
    EXPECT_EQ(LiczbaPunktowKrzywej, 99);
    // The left edge is -4, not the -2 typed as the range, so the range doesn't stay behind as the
    // drawing domain.
    EXPECT_EQ(DziedzinaRysowania.Lewy, -4);
}

// A bound that can't be evaluated is replaced by # in its own box and the draw stops; (1, 0),
// where the circle would pass at t = 0, stays bare.
TEST_F(KrzyweTest, ZakresNieokreslonyPiszeKrzyzyk)
{
    Klawisz(okno->pasek.row_param);
    Wpisz(okno->pasek.t_row[0], "cos(t)");
    Wpisz(okno->pasek.t_row[1], "sin(t)");
    Wpisz(okno->pasek.td_rowd[1], "1/0");
    RysujKlawiszem();
    EXPECT_EQ(Napis(okno->pasek.td_rowd[1]), "#");
    EXPECT_FALSE(Blisko(1, 0, KolorWykresu()));
}

// A constant radius gives a circle, and 1+cos(t) a cardioid that reaches (2, 0) at t = 0 and (0,
// 1) at t = Pi/2. The two bare points lie inside it.
TEST_F(KrzyweTest, BiegunoweOkragIKardioida)
{
    Klawisz(okno->pasek.row_biegun);
    EXPECT_EQ(okno->stan.RodzajWykresu, 27);
    EXPECT_FALSE(okno->pasek.t_row[2]->isHidden());
    EXPECT_TRUE(okno->pasek.t_row[0]->isHidden());
    EXPECT_NE(Napis(okno->oknoTekstu.Text1).find("kardioida"), std::string::npos);
    Wpisz(okno->pasek.t_row[2], "2");
    RysujKlawiszem();
    const long kolor = KolorWykresu();
    for (double k = 0; k < 2 * Pi; k += Pi / 7)
        EXPECT_TRUE(Blisko(2 * std::cos(k), 2 * std::sin(k), kolor)) << k;
    EXPECT_EQ(WzorXodT, "2");

    // The circle of radius 2 also passes through (2, 0), so without clearing the plane it would
    // satisfy the check meant for the cardioid.
    okno->plaszczyzna().cmdstart_Click();
    Wpisz(okno->pasek.t_row[2], "1+cos(t)");
    RysujKlawiszem();
    EXPECT_TRUE(Blisko(2, 0, kolor));
    EXPECT_TRUE(Blisko(0, 1, kolor));
    EXPECT_FALSE(Blisko(1, 0, kolor));
    EXPECT_FALSE(Blisko(0.5, 0, kolor));
}

// The two curve keys exclude each other, and changing from one to the other wipes the old plot. A
// second press of the polar key leaves the curve mode: the range boxes go and the first point box
// returns.
TEST_F(KrzyweTest, BiegunowyZParametrycznegoCzysciIWraca)
{
    Klawisz(okno->pasek.row_param);
    Wpisz(okno->pasek.t_row[0], "cos(t)");
    Wpisz(okno->pasek.t_row[1], "sin(t)");
    RysujKlawiszem();
    Klawisz(okno->pasek.row_biegun);
    EXPECT_FALSE(okno->pasek.row_param->JestWcisniety());
    EXPECT_FALSE(Blisko(0, 1, KolorWykresu()));
    Klawisz(okno->pasek.row_biegun);
    EXPECT_FALSE(okno->pasek.row_biegun->JestWcisniety());
    EXPECT_TRUE(okno->pasek.td_rowd[0]->isHidden());
    EXPECT_FALSE(okno->pasek.t_row[0]->isHidden());
}

// The formula key leads straight out of the curve mode: it raises the polar key and brings back
// the y= box that Rysuj types into. The plot of x^2 at 1.5 shows that it is drawn as a formula
// again.
TEST_F(KrzyweTest, KlawiszWzoruZTrybuKrzywejRysujeWzor)
{
    Klawisz(okno->pasek.row_biegun);
    Klawisz(okno->pasek.fun_dowolna);
    EXPECT_FALSE(okno->pasek.row_biegun->JestWcisniety());
    EXPECT_TRUE(okno->pasek.t_row[0]->isHidden());
    EXPECT_FALSE(okno->pasek.Text3->isHidden());
    Rysuj("x^2");
    EXPECT_TRUE(Blisko(1.5, 2.25, KolorWykresu()));
}

}  // namespace
}  // namespace narvoA
