// The neighbourhood tool on the main window: the first press of its key
// opens the panel, the second draws the strip and the band and states the
// limit; pressed twice again it takes the drawing away and draws it anew.
#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>

#include "engine/znaki.h"
#include "analysis/okno_przecinka.h"

namespace narvoA {
namespace {

// Drives the neighbourhood panel through its key and boxes, then reads the outcome from the
// labels, the drawing state and the canvas pixels. One key both opens the panel and draws, so each
// test depends on the number of presses so far: Otocz takes two, and after it the next press opens
// the panel again. Canvas checks compare with a copy taken before the drawing.
class OtoczenieOknaTest : public OknoPrzecinkaTest {
protected:
    void Nacisnij()
    {
        // The key is made of two widgets, one for each state, and the press has to go to the one
        // for the current state. The cast gives both branches one pointer type.
        KlawiszObrazkowy* k = okno->pasek.otoczenie;
        QTest::mousePress(k->JestWcisniety() ? static_cast<QWidget*>(k->Wcisniety()) : k->Podniesiony(),
                          Qt::LeftButton);
    }
    // Open the panel, fill it, draw.
    void Otocz(const char* x0, const char* eps = "0,2")
    {
        Nacisnij();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(okno->boczny.panel_otocz->isVisibleTo(okno.get()));
        okno->boczny.otoczenie_text->setText(x0);
        okno->boczny.epsilon->setText(eps);
        Nacisnij();
    }
    // The label text is turned back into the bytes of the Symbolb font so that it can be compared
    // with the Znak codes.
    std::string Y() const { return ZUnicode(okno->pasek.t_ot[3]->text(), Kroj::Symbolb); }
    // Pixels changed in a 12 x 12 square about (x, y): the strip is hatched.
    int Zmienione(const QImage& przed, double x, double y) const
    {
        const QImage& po = okno->pic1->Obraz();
        const QPoint s = okno->pic1->NaPiksele(x, y).toPoint();
        // Counts over 144 pixels, because one pixel could fall in a gap of the hatching. The point
        // must lie at least six pixels inside the image.
        int n = 0;
        for (int dx = -6; dx < 6; ++dx)
            for (int dy = -6; dy < 6; ++dy)
                n += po.pixel(s + QPoint(dx, dy)) != przed.pixel(s + QPoint(dx, dy));
        return n;
    }
    static std::string Z(unsigned char c) { return std::string(1, static_cast<char>(c)); }
};

TEST_F(OtoczenieOknaTest, OneOverXTendsToPlusInfinityRightOfZero)
{
    Rysuj("1/x");
    const QImage przed = okno->pic1->Obraz().copy();
    Otocz("0");
    EXPECT_TRUE(okno->plaszczyzna().rysunek.DazyDoPlusNiesk);
    EXPECT_EQ(Y(), " " + Z(Znak::Rownowaznosc) + " +" + Z(Znak::Nieskonczonosc));
    EXPECT_EQ(okno->pasek.t_ot[1]->text(), QString::fromUtf8(" →0  ⋅"));
    EXPECT_GT(Zmienione(przed, -0.3, 1.5), 0) << "the strip runs from the axis up";
    EXPECT_EQ(Zmienione(przed, -0.3, -1.5), 0);
}

TEST_F(OtoczenieOknaTest, OneOverXTendsToZeroAtPlusInfinity)
{
    Rysuj("1/x");
    Nacisnij();
    QTest::mouseClick(okno->boczny.granica_plus, Qt::LeftButton);
    // At infinity there is no point to show and no radius to set, so both controls are off.
    EXPECT_FALSE(okno->boczny.otocz_pokaz->isEnabled());
    EXPECT_FALSE(okno->boczny.promien->isEnabled());
    Nacisnij();
    // The limit 0 plus the panel's own epsilon of 0.2, which this test leaves untouched.
    EXPECT_FLOAT_EQ(okno->plaszczyzna().rysunek.PasGora, 0.2f);
    EXPECT_EQ(Y(), " " + Z(Znak::Rownowaznosc) + " 0");
}

TEST_F(OtoczenieOknaTest, TheBandOfTheSquareAtOneAndItsErasure)
{
    Rysuj("x^2");
    const QImage przed = okno->pic1->Obraz().copy();
    Otocz("1", "-0,1");
    EXPECT_EQ(okno->boczny.epsilon->text(), "0,1") << "a negative epsilon is written back positive";
    // The top of the band is the limit 1 plus epsilon 0.1.
    EXPECT_NEAR(okno->plaszczyzna().rysunek.PasGora, 1.1, 1e-3);
    EXPECT_NE(okno->pic1->Obraz(), przed);
    EXPECT_EQ(TekstyXY[1][0], "1");
    Nacisnij();
    EXPECT_EQ(okno->pic1->Obraz(), przed) << "opening the panel again takes the drawing away";
    okno->boczny.epsilon->setText("0");
    Nacisnij();
    // A zero epsilon would give a band of no height; it is replaced by 0,02 and the drawing still
    // goes ahead.
    EXPECT_EQ(okno->boczny.epsilon->text(), "0,02");
    EXPECT_NE(okno->pic1->Obraz(), przed);
}

// A typed epsilon reads the same with either decimal sign, whatever the
// locale's.
TEST_F(OtoczenieOknaTest, TheEpsilonTakesEitherDecimalSign)
{
    Rysuj("x^2");
    for (const char* separator : {".", ","})
        for (const char* eps : {"0,1", "0.1"}) {
            // Overrides the comma from SetUp; TearDown restores the separator saved before both.
            SeparatorDziesietny = separator;
            Otocz("1", eps);
            EXPECT_NEAR(okno->plaszczyzna().rysunek.PasGora, 1.1, 1e-3) << separator << " " << eps;
        }
}

TEST_F(OtoczenieOknaTest, AStepAtOneHasTheLeftLimitOfItsLeftPiece)
{
    Rysuj("-1 for x<1 or y=1 for x>1 or y=2 for x=1");
    Nacisnij();
    QTest::mouseClick(okno->boczny.granica_l, Qt::LeftButton);
    okno->boczny.otoczenie_text->setText("1");
    Nacisnij();
    // The left piece is -1, so the band runs from -1.2 to -0.8. The right piece would give 0.8 to
    // 1.2, and the value at the point itself 1.8 to 2.2.
    EXPECT_NEAR(okno->plaszczyzna().rysunek.PasGora, -0.8, 1e-6);
    EXPECT_NEAR(okno->plaszczyzna().rysunek.PasDol, -1.2, 1e-6);
    EXPECT_EQ(TekstyXY[1][0], "-1");
}

TEST_F(OtoczenieOknaTest, OpeningThePanelLeavesTheCanvasAsItWas)
{
    Rysuj("1/x");
    const QImage przed = okno->pic1->Obraz().copy();
    Nacisnij();
    EXPECT_EQ(okno->pic1->Obraz(), przed);
    // The line style must also stay solid, or later drawing on this canvas would take on another
    // style.
    EXPECT_EQ(okno->pic1->Styl(), StylLinii::Ciagla);
}

TEST_F(OtoczenieOknaTest, ABadRadiusDrawsNothingAndABadPointIsOne)
{
    Rysuj("x^2");
    const QImage przed = okno->pic1->Obraz().copy();
    Nacisnij();
    okno->boczny.otoczenie_text->setText("sqr(-1)");
    okno->boczny.promien->setText("1/0");
    Nacisnij();
    // The two boxes are handled differently: a point without a value becomes 1, while a radius
    // without one is marked # and stops the drawing.
    EXPECT_EQ(okno->boczny.otoczenie_text->text(), "1");
    EXPECT_EQ(okno->boczny.promien->text(), "#");
    EXPECT_EQ(okno->pic1->Obraz(), przed);
    EXPECT_FALSE(okno->plaszczyzna().rysunek.OtoczenieAktywne);
}

}  // namespace
}  // namespace narvoA
