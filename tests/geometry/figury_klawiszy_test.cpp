// Strokes with Alt, Shift and Ctrl on the real canvas: the rhombus, the
// parallelogram on two sides and the right triangle, with their segments.
#include <QRadioButton>
#include <cmath>

#include "geometry/gesty.h"

namespace narvoA {
namespace {

using FiguryKlawiszy = GestyPlotna;

TEST_F(FiguryKlawiszy, AltStrokeStoresTheRhombusWithItsDiagonals)
{
    Kreska(0, 0, 2, 0, Qt::AltModifier);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 6) << "the stroke, three sides, two diagonals";
    EXPECT_EQ(obiekty().LiczbaBokow, 2);
    const QPointF p = Jednostki(0, 0), r = Jednostki(2, 0);
    const double d = r.x() - p.x();
    EXPECT_NEAR(obiekty().PromienWielokata, d * std::sqrt(3.0) / 4, 1e-3);
    EXPECT_NEAR(obiekty().OkragX, p.x() + 0.75 * d, 1e-3);
    EXPECT_EQ(obiekty().Odcinki[5].styl, static_cast<int>(StylLinii::Kropkowana)) << "a diagonal is dotted";
}

TEST_F(FiguryKlawiszy, AnAltClickInPlaceStoresNoZeroLengthSides)
{
    Kreska(1, 1, 1, 1, Qt::AltModifier);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 0);
}

TEST_F(FiguryKlawiszy, ShiftSecondSideCompletesTheParallelogramChangingOnlyItsStrokes)
{
    WyjdzZEdycji();
    // The first side is the hypotenuse of a Ctrl stroke, whose legs are the
    // last segments before the second side.
    Kreska(0, 0, 2, 0, Qt::ControlModifier);
    ASSERT_EQ(obiekty().LiczbaBokow, 1);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 3);
    const Odcinek noga = obiekty().Odcinki[2];
    Kreska(2, 0, 3, 1, Qt::ShiftModifier);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 6) << "the stroke and the two completing sides";
    EXPECT_EQ(obiekty().Odcinki[2].x1, noga.x1) << "a leg keeps its ends";
    EXPECT_EQ(obiekty().Odcinki[2].x2, noga.x2);
    EXPECT_EQ(obiekty().KatDwaBoki, 0);
    // The fourth corner D = R + (start - end of side 1) becomes the marked point.
    const QPointF s = Jednostki(0, 0), e = Jednostki(2, 0), r = Jednostki(3, 1);
    EXPECT_NEAR(obiekty().ZaznaczonyX, r.x() + s.x() - e.x(), 1e-3);
    EXPECT_NEAR(obiekty().ZaznaczonyY, r.y() + s.y() - e.y(), 1e-3);
}

TEST_F(FiguryKlawiszy, AShiftStrokeThatIsNotASecondSideIsAPlainStroke)
{
    WyjdzZEdycji();
    Kreska(0, 0, 2, 0, Qt::ShiftModifier);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 1);
    EXPECT_EQ(obiekty().LiczbaBokow, 1);
}

TEST_F(FiguryKlawiszy, CtrlStrokeIsTheHypotenuseOfARightTriangle)
{
    Kreska(0, 0, 2, 0, Qt::ControlModifier);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 3);
    EXPECT_EQ(obiekty().LiczbaBokow, 1);
    const Odcinek& c = obiekty().BokiPitagorasa[0];
    const Odcinek& a = obiekty().BokiPitagorasa[1];
    const double ux = c.x2 - c.x1, uy = c.y2 - c.y1, vx = c.x2 - a.x2, vy = c.y2 - a.y2;
    const double wx = a.x2 - a.x1, wy = a.y2 - a.y1;
    EXPECT_NEAR(wx * vx + wy * vy, 0, 1e-4) << "a right angle at C";
    EXPECT_NEAR(std::atan2(wy, wx) - std::atan2(uy, ux), std::acos(-1.0) / 6, 1e-3) << "C at pi/3 about M";
}

}  // namespace
}  // namespace narvoA
