// The function keys on the real window, pressed on the canvas: polygons in
// and around a circle, the circles of a triangle, pens, the grid style and
// the Pythagorean triples.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <cmath>

#include "common/tablice.h"
#include "engine/zmienne.h"
#include "graphs/klawiatura_okno.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Presses function keys on the canvas of a real main window and checks what they leave in the
// shared figure, the coefficient texts and the side panels. The fixture prepares what a key starts
// from, either a circle drawn through the conic keypad or a triangle written straight into the
// figure's list of sides. The order counts: the reference goes in first and the key follows, and
// within one test the segments of a second key are added after those of the first.
class KlawiszeFunkcyjne : public KlawiaturaTest {
protected:
    // The focus is put on the canvas because earlier steps may have left it in a text box.
    // keyClick sends both the press and the release.
    void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        okno->pic1->setFocus();
        QTest::keyClick(okno->pic1, k, m);
    }
    // The unit circle from its equation on the conic keypad.
    void OkragZRownania()
    {
        // Boxes 0 and 1 take the centre and box 4 the radius, so the circle is the one of radius 1
        // about (0, 0).
        Stozkowa(0);
        Ustaw(0, "0");
        Ustaw(1, "0");
        Wpisz(Pole(4), "1");
        Rysuj(Pole(4));
        // When this assertion fails it ends only the helper, and the test that called it goes on.
        ASSERT_EQ(obiekty().OkragWielokata, -1);
    }
    // Gives the largest distance from (OkragX, OkragY) to the first end of the n sides that start
    // at index od. In a closed polygon each vertex is the first end of one side, so looking at
    // first ends alone still reaches them all.
    double PromienWierzcholkow(int od, int n) const
    {
        double r = 0;
        for (int i = od; i < od + n; ++i) {
            const Odcinek& d = obiekty().Odcinki[static_cast<std::size_t>(i)];
            r = std::max<double>(r, std::hypot(d.x1 - obiekty().OkragX, d.y1 - obiekty().OkragY));
        }
        return r;
    }
    // Fills places 1 to 3 of BokiFigury and leaves place 0 alone, without drawing a segment. The
    // point a stands at both ends of w to close the figure: side 3 runs from w[2], which is c,
    // back to w[3], which is a.
    void Trojkat(Pkt a, Pkt b, Pkt c)
    {
        Obiekty& f = obiekty();
        const Pkt w[] = {a, b, c, a};
        for (int i = 1; i <= 3; ++i) {
            Odcinek& s = f.BokiFigury[static_cast<std::size_t>(i)];
            s.x1 = static_cast<float>(w[i - 1].x);
            s.y1 = static_cast<float>(w[i - 1].y);
            s.x2 = static_cast<float>(w[i].x);
            s.y2 = static_cast<float>(w[i].y);
        }
        f.LiczbaBokow = 3;
    }
};

TEST_F(KlawiszeFunkcyjne, F6InscribesAHexagonInTheCircleAndShiftF6CircumscribesIt)
{
    OkragZRownania();
    Klawisz(Qt::Key_F6);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 6);
    EXPECT_NEAR(PromienWierzcholkow(0, 6), 1, 1e-5);
    EXPECT_EQ(obiekty().LiczbaBokow, 6);
    EXPECT_EQ(obiekty().WielokatForemny, -1);
    EXPECT_EQ(obiekty().Odcinki[0].litera2, obiekty().Odcinki[1].litera1) << "neighbouring sides share a vertex";
    Klawisz(Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 12);
    // The second hexagon has indices 6 to 11. Its sides touch the unit circle, which puts its
    // vertices farther out, at 1 / cos 30° = 1.1547.
    EXPECT_NEAR(PromienWierzcholkow(6, 6), 1 / std::cos(std::acos(-1.0) / 6), 1e-5);
    EXPECT_EQ(obiekty().PromienWielokata, 1) << "the next key draws in the circle again";
}

TEST_F(KlawiszeFunkcyjne, F4WithoutAReferenceCircleDrawsASquareOfSideFourAroundThePressPoint)
{
    // With no circle to refer to, the press point serves as the centre, which is why OkragX is
    // expected to be 1 at the end.
    obiekty().PoczatekX = 1;
    obiekty().PoczatekY = -1;
    Klawisz(Qt::Key_F4);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 4);
    const Odcinek& d = obiekty().Odcinki[0];
    EXPECT_NEAR(std::hypot(d.x2 - d.x1, d.y2 - d.y1), 4, 1e-5);
    EXPECT_NEAR(d.y1, d.y2, 1e-5) << "a horizontal side";
    EXPECT_EQ(okno->stan.OdstepKreskowania, 0.5);
    EXPECT_EQ(obiekty().OkragX, 1);
}

TEST_F(KlawiszeFunkcyjne, ShiftF6StoresTheCircleInsideTheHexagonWithThePressedFill)
{
    // The reference is set by hand and no circle is stored for it, so the one circle counted below
    // comes from the key.
    obiekty().OkragWielokata = 2;
    obiekty().PromienWielokata = 2;
    // Key 0 is raised before key 1 goes down, so that a single one of the two gives the fill.
    okno->pasek.wypel[0]->UstawWcisniety(false);
    okno->pasek.wypel[1]->UstawWcisniety(true);
    Klawisz(Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    const Okrag& c = obiekty().Okregi[0];
    // A hexagon with its vertices 2 from the centre has its sides at 2 * cos 30° = 1.7321, and
    // that is the radius of the circle inside it.
    EXPECT_NEAR(c.r, 2 * std::cos(std::acos(-1.0) / 6), 1e-5);
    EXPECT_EQ(c.wypelnienie, static_cast<int>(StylWypelnienia::Pionowe));
    EXPECT_EQ(c.nazwa, "O1");
    // Without at least one dot the index below, the count less one, would fall before the start of
    // the list.
    ASSERT_GE(obiekty().LiczbaKropek, 1);
    const Punkt& srodek = obiekty().Kropki[static_cast<std::size_t>(obiekty().LiczbaKropek - 1)];
    EXPECT_EQ(srodek.x, c.sx) << "a dot at its centre";
    EXPECT_EQ(srodek.y, c.sy);
}

TEST_F(KlawiszeFunkcyjne, F2GivesTheCircleThroughTheTriangleAndShiftF2TheOneInside)
{
    okno->kalk.Frame2->show();
    // The sides are 3, 4 and 5 with the right angle at (0, 0). The circle through the corners is
    // centred halfway along the longest side, at (2, 1.5), with radius 5 / 2 = 2.5.
    Trojkat({0, 0}, {4, 0}, {0, 3});
    Klawisz(Qt::Key_F2);
    EXPECT_EQ(TekstyWspolczynnikow[11][0], "2");
    EXPECT_EQ(TekstyWspolczynnikow[11][4], FormatOgolny(2.5));
    EXPECT_EQ(okno->kalk.info_tekst2[0]->text(), QStringLiteral("r1 = 2,5"));
    // The sides are written again so that this key starts from the same triangle, whatever the
    // first one left. The inner radius is (3 + 4 - 5) / 2 = 1, and the centre lies 1 from both
    // axes.
    Trojkat({0, 0}, {4, 0}, {0, 3});
    Klawisz(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(TekstyWspolczynnikow[11][0], "1");
    EXPECT_EQ(TekstyWspolczynnikow[11][1], "1");
    EXPECT_EQ(TekstyWspolczynnikow[11][4], "1");
}

// The lines F2 writes for the circle compute as the same lines typed: the
// radius defines r1, and the perimeter and the area follow from it.
TEST_F(KlawiszeFunkcyjne, TheCircleLinesOfF2ComputeAsTyped)
{
    okno->kalk.Frame2->show();
    Trojkat({0, 0}, {4, 0}, {0, 3});
    Klawisz(Qt::Key_F2);
    QTest::mouseClick(okno->kalk.cmd_oblicz, Qt::LeftButton);
    const auto linia = [this](int i) { return Napis(okno->kalk.info_tekst2[static_cast<std::size_t>(i)]); };
    EXPECT_EQ(linia(0), "r1 = 2,5");
    EXPECT_TRUE(linia(8).ends_with(" 15,71")) << linia(8);
    EXPECT_TRUE(linia(9).ends_with(" 19,63")) << linia(9);
}

// A triangle on one line has no circle: the key draws the circle its texts
// hold, and the calculator shows that circle.
TEST_F(KlawiszeFunkcyjne, F2OnATriangleOnOneLineDrawsTheCircleOfTheTexts)
{
    okno->kalk.Frame2->show();
    // This leftover must be gone after the key, which shows that the circle's lines replace the
    // old ones even when the triangle gives no circle.
    okno->kalk.info_tekst2[3]->setText(QStringLiteral("2+2"));
    TekstyWspolczynnikow[11][0] = "0";
    TekstyWspolczynnikow[11][1] = "0";
    TekstyWspolczynnikow[11][4] = "1,5";
    Trojkat({0, 0}, {1, 1}, {2, 2});
    Klawisz(Qt::Key_F2);
    EXPECT_EQ(TekstyWspolczynnikow[11][4], "1,5");
    EXPECT_EQ(okno->kalk.info_tekst2[3]->text(), QString());
    EXPECT_EQ(okno->kalk.info_tekst2[0]->text(), QStringLiteral("r1 = 1,5"));
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    EXPECT_FLOAT_EQ(obiekty().Okregi[0].r, 1.5);
}

TEST_F(KlawiszeFunkcyjne, CtrlF1AndCtrlF5SetThePenWidth)
{
    // The thick pen comes first, so that the second key has a width of 5 to bring down to 1.
    Klawisz(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(okno->geometria().gest.SzerokoscLinii, 5);
    EXPECT_TRUE(okno->kolumnaPrawa.check_gruba->isChecked());
    EXPECT_FALSE(okno->kolumnaPrawa.styl->isChecked());
    Klawisz(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(okno->geometria().gest.SzerokoscLinii, 1);
    EXPECT_EQ(okno->stan.GruboscLinii, 2);
    EXPECT_TRUE(okno->kolumnaPrawa.check_cienka->isChecked());
}

TEST_F(KlawiszeFunkcyjne, F11TogglesTheGridStyle)
{
    // The style is compared with its value at the start and not with a fixed one. The second press
    // also puts the shared setting back.
    const bool przed = SiatkaLiniami;
    Klawisz(Qt::Key_F11);
    EXPECT_NE(SiatkaLiniami, przed);
    EXPECT_TRUE(okno->kolumnaPrawa.Check[4]->isChecked());
    Klawisz(Qt::Key_F11);
    EXPECT_EQ(SiatkaLiniami, przed);
}

TEST_F(KlawiszeFunkcyjne, F12SwapsTheFormulaBoxesOnlyInFreeFormulaMode)
{
    ASSERT_TRUE(okno->pasek.fun_dowolna->JestWcisniety()) << "free-formula mode from the start";
    ASSERT_FALSE(okno->pasek.Text3->isHidden());
    Klawisz(Qt::Key_F12);
    EXPECT_TRUE(okno->pasek.Text3->isHidden());
    EXPECT_FALSE(okno->pasek.Text3_bis->isHidden());
    EXPECT_TRUE(TrybZbiorow);
    Klawisz(Qt::Key_F12);
    EXPECT_FALSE(okno->pasek.Text3->isHidden());
    EXPECT_TRUE(okno->pasek.Text3_bis->isHidden());
    EXPECT_FALSE(TrybZbiorow);
    // The boxes are back in their first state here, so a swap made with the key up would show as a
    // hidden Text3.
    okno->pasek.fun_dowolna->UstawWcisniety(false);
    Klawisz(Qt::Key_F12);
    EXPECT_FALSE(okno->pasek.Text3->isHidden()) << "the free-formula key is up";
}

}  // namespace
}  // namespace narvoA
