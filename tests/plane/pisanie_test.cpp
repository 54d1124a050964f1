// Typing onto the canvas of the real window: the keys land at the press
// point, Backspace erases, and every redraw of the plane prints the texts
// again at their places.
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include "common/stan_rysunku.h"
#include "plane/plaszczyzna_okno.h"
#include "platform/klawisz_obrazkowy.h"

namespace narvoA {
namespace {

// Typing needs Check[3] ticked, so the fixture ticks it for the tests. They press with Kliknij to
// choose the place, type with real key events, and then compare the stored characters with the
// marks that Zapisane counts in the kept picture.
class PisanieTest : public PlaszczyznaOknoTest {
protected:
    void SetUp() override
    {
        PlaszczyznaOknoTest::SetUp();
        okno.kolumnaPrawa.Check[3]->setChecked(true);
    }

    // Pixels not of the background in the box right and below a plane point.
    int Zapisane(double x, double y, int szerokosc = 14, int wysokosc = 22) const
    {
        // The point comes in widget pixels while the kept picture is stored in device pixels,
        // hence the ratio. At a ratio of 2, an offset of 3 widget pixels reads 6 device pixels
        // further on, so the box covers the same part of the screen.
        const QPointF p = okno.pic1->NaPiksele(x, y);
        const QImage& obraz = okno.pic1->ObrazTrwaly();
        const double r = obraz.devicePixelRatio();
        int n = 0;
        for (int i = 0; i < szerokosc; ++i)
            for (int j = 0; j < wysokosc; ++j) {
                const QPoint q(static_cast<int>((p.x() + i) * r), static_cast<int>((p.y() + j) * r));
                // The box may reach past the edge of the picture, where no pixel can be read.
                if (obraz.rect().contains(q) && KolorDoWin(obraz.pixelColor(q)) != static_cast<long>(KolorTla)) ++n;
            }
        return n;
    }
    void Kliknij(QPoint p) { QTest::mouseClick(okno.pic1, Qt::LeftButton, {}, p); }
};

TEST_F(PisanieTest, TypedLettersStandAtThePressPointAndBackspaceErasesTheLast)
{
    // Axis pixels inside the box would be counted as writing and spoil the zero expected after
    // Backspace.
    Kliknij({600, 100});  // away from the axes
    QTest::keyClicks(okno.pic1, "ABC");
    ASSERT_EQ(pl.napisy.NrNapisu(), 1);
    const NapisPlotna& n = pl.napisy.Napisy()[0];
    ASSERT_EQ(n.znaki.size(), 3u);
    EXPECT_EQ(n.znaki[0].znak, 'A');
    EXPECT_LT(n.znaki[0].x, n.znaki[1].x);
    // A copy, because Backspace removes this element from the list while its place is still needed
    // for the checks after it.
    const ZnakNapisu c = n.znaki[2];
    const int zapisaneC = Zapisane(c.x, c.y, 10);
    EXPECT_GT(zapisaneC, 10);

    QTest::keyClick(okno.pic1, Qt::Key_Backspace);
    EXPECT_EQ(pl.napisy.Napisy()[0].znaki.size(), 2u);
    EXPECT_EQ(Zapisane(c.x, c.y, 10), 0);
    QTest::keyClicks(okno.pic1, "D");
    // The new letter takes the exact x of the erased one, so correcting a letter doesn't shift the
    // text.
    EXPECT_EQ(pl.napisy.Napisy()[0].znaki[2].x, c.x);
}

TEST_F(PisanieTest, WithoutTheDrawingOptionNothingIsTypedAndANewPressStartsANewText)
{
    okno.kolumnaPrawa.Check[3]->setChecked(false);
    Kliknij({600, 100});
    QTest::keyClicks(okno.pic1, "ab");
    EXPECT_EQ(pl.napisy.NrNapisu(), 0);
    okno.kolumnaPrawa.Check[3]->setChecked(true);
    // These keys open the first text at the earlier press, although the option was off when that
    // press was made.
    QTest::keyClicks(okno.pic1, "ab");
    Kliknij({600, 300});
    QTest::keyClick(okno.pic1, Qt::Key_Backspace);  // the first key of a text prints nothing
    QTest::keyClicks(okno.pic1, "c");
    ASSERT_EQ(pl.napisy.NrNapisu(), 2);
    // Plane y grows upwards while pixel rows grow downwards, so the press at row 300 has the
    // smaller y.
    EXPECT_LT(pl.napisy.Napisy()[1].znaki[0].y, pl.napisy.Napisy()[0].znaki[0].y);
}

TEST_F(PisanieTest, AZoomPrintsTheTextsAgainAtTheirPlacesOnThePlane)
{
    Kliknij({600, 100});
    QTest::keyClicks(okno.pic1, "ABC");
    // The stored place is in plane units. A zoom moves its pixel, and Zapisane converts the same x
    // and y again under the new view.
    const ZnakNapisu a = pl.napisy.Napisy()[0].znaki[0];
    pl.cmdzoom_out_Click();
    EXPECT_GT(Zapisane(a.x, a.y, 10), 10);
    pl.cmdZoom_in_Click();
    EXPECT_GT(Zapisane(a.x, a.y, 10), 10);
    JestWykres = true;  // a graph drawn: the zoom resets the plot state
    pl.cmdzoom_out_Click();
    EXPECT_EQ(pl.napisy.NrNapisu(), 1);
    EXPECT_GT(Zapisane(a.x, a.y, 10), 10);
    // Unlike a zoom, the clear command empties the store of texts.
    pl.cmdstart_Click();
    EXPECT_EQ(pl.napisy.NrNapisu(), 0);
}

TEST_F(PisanieTest, AltXSwitchesToTheGothicSetForTheNextKeys)
{
    Kliknij({600, 100});
    QTest::keyClicks(okno.pic1, "a");
    QTest::keyClick(okno.pic1, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(okno.kolumnaPrawa.litery->JestWcisniety());
    QTest::keyClicks(okno.pic1, "n*");
    // The set is remembered with each character, so switching it leaves the letter typed before as
    // it was. 'n' is stored already mapped to 'N'.
    const auto& z = pl.napisy.Napisy()[0].znaki;
    ASSERT_EQ(z.size(), 3u);
    EXPECT_TRUE(z[0].lacinski);
    EXPECT_FALSE(z[1].lacinski);
    EXPECT_EQ(z[1].znak, 'N');
    QTest::keyClick(okno.pic1, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(okno.kolumnaPrawa.litery->JestWcisniety());
}

}  // namespace
}  // namespace narvoA
