/*
 * Draws on a Plotno canvas and then reads the result back, as single pixels through Punkt, as
 * whole images, or as signals caught by a spy. The fixture gives its tests a 400x300 canvas with a
 * scale of -4 to 4 across and 3 to -3 down, so one unit is 50 pixels and y grows upward. Drawing
 * goes to the shown picture, and while auto-redraw is on it also lasts through a clear. The tests
 * without the fixture build their own canvas, because they depend on when it is shown, resized or
 * painted.
 */
#include "platform/plotno.h"

#include <QFile>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/maly_dysk.h"

using namespace narvoA;

namespace {

// Packed colours hold red in the lowest byte and blue in the highest, the reverse of the usual
// RRGGBB, so 0xFF0000 is blue here. KolorZWin and KolorDoWin convert between this order and
// QColor.
constexpr long kNiebieski = 0xFF0000;
constexpr long kCzerwony = 0x0000FF;
constexpr long kBialy = 0xFFFFFF;

class PlotnoTest : public ::testing::Test {
protected:
    // The kept picture is switched on before the clear, so a test that later switches it off has a
    // white picture to go back to. The size is set first and the scale last, which gives 400 / 8 =
    // 300 / 6 = 50 pixels for a unit.
    void SetUp() override
    {
        plotno.resize(400, 300);
        plotno.UstawAutoRedraw(true);
        plotno.Czysc();
        plotno.UstawSkale(-4, 3, 4, -3);
    }
    Plotno plotno;
};

TEST(KolorWin, BytesAreRedGreenBlueFromTheLowEnd)
{
    EXPECT_EQ(KolorZWin(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(KolorZWin(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(KolorDoWin(QColor(0, 128, 0)), 0x008000);
}

TEST_F(PlotnoTest, UserScaleHasYUpAndMapsTheCornersToTheEdges)
{
    EXPECT_EQ(plotno.NaPiksele(-4, 3), QPointF(0, 0));
    EXPECT_EQ(plotno.NaPiksele(4, -3), QPointF(400, 300));
    EXPECT_EQ(plotno.NaPiksele(0, 0), QPointF(200, 150));
    // The way back from pixels: x = -4 + 300 / 50 = 2 and y = 3 - 75 / 50 = 1.5.
    const QPointF u = plotno.NaJednostki(QPointF(300, 75));
    EXPECT_DOUBLE_EQ(u.x(), 2.0);
    EXPECT_DOUBLE_EQ(u.y(), 1.5);
}

TEST_F(PlotnoTest, APixelReadAfterABlueLineReadsBlue)
{
    plotno.UstawKolorPiora(kNiebieski);
    plotno.Linia(-3, 1, 3, 1);
    EXPECT_EQ(plotno.Punkt(0, 1), kNiebieski);
    EXPECT_EQ(plotno.Punkt(0, -1), kBialy);
    // The point (10, 10) lies outside the scale, so there is no pixel to read. The answer is -1,
    // which cannot be mistaken for a packed colour, since those run from 0 to 0xFFFFFF.
    EXPECT_EQ(plotno.Punkt(10, 10), -1);
}

TEST_F(PlotnoTest, ALineThatEndsWhereItStartsIsADotOfThePenWidth)
{
    plotno.UstawKolorPiora(kNiebieski);
    // A line of no length could easily draw nothing, so both a thin and a wide pen are tried. The
    // dot's centre is pixel (250, 100); a pen of 6 reaches 3 pixels from it and a pen of 1 does
    // not reach 2.
    for (int grubosc : {1, 6}) {
        plotno.Czysc();
        plotno.UstawGruboscPiora(grubosc);
        plotno.Linia(1, 1, 1, 1);
        const QPointF p = plotno.NaPiksele(1, 1);
        EXPECT_EQ(plotno.Punkt(1, 1), kNiebieski) << grubosc;
        // Two pixels off the centre is inside a wide dot only.
        const QPointF obok = plotno.NaJednostki(p + QPointF(2, 0));
        EXPECT_EQ(plotno.Punkt(obok.x(), obok.y()), grubosc > 1 ? kNiebieski : kBialy) << grubosc;
    }
}

TEST_F(PlotnoTest, AnInvertedRubberBandDrawnTwiceLeavesTheImageByteIdentical)
{
    plotno.UstawKolorPiora(kCzerwony);
    plotno.UstawGruboscPiora(2);
    plotno.Okrag(0, 0, 1.5);
    plotno.Linia(-4, -3, 4, 3);
    // The reference is a deep copy, because the drawing below changes the canvas's own image.
    const QImage przed = plotno.Obraz().copy();

    plotno.UstawTrybRysowania(TrybRysowania::Odwroc);
    plotno.UstawGruboscPiora(1);
    plotno.UstawStylLinii(StylLinii::Kropkowana);
    // Inverting is its own undo. Where the three shapes cross, a pixel is flipped more than once
    // in a pass, but two equal passes flip it an even number of times. A pattern that dotted the
    // line differently the second time would leave traces.
    for (int i = 0; i < 2; ++i) {
        plotno.Prostokat(-1, -1, 2.5, 2);
        plotno.Linia(-2, 2, 3, -1);
        plotno.Okrag(1, 1, 0.7);
    }
    EXPECT_EQ(plotno.Obraz(), przed);

    // One more single pass has to show, otherwise the equality above would also hold for a canvas
    // that draws nothing in this mode.
    plotno.Prostokat(-1, -1, 2.5, 2);
    EXPECT_NE(plotno.Obraz(), przed);
}

TEST_F(PlotnoTest, MaskNotPenClearsThePenBitsOnly)
{
    plotno.UstawTrybRysowania(TrybRysowania::MaskaNiePiora);
    plotno.UstawKolorPiora(kNiebieski);
    plotno.Linia(-3, 0, 3, 0);
    EXPECT_EQ(plotno.Punkt(0, 0), 0x00FFFF);  // white AND NOT blue: yellow
}

TEST_F(PlotnoTest, FilledCircleTakesTheFillColourInsideAndThePenOnTheRim)
{
    plotno.UstawStylWypelnienia(StylWypelnienia::Pelne);
    plotno.UstawKolorWypelnienia(kCzerwony);
    plotno.UstawKolorPiora(kNiebieski);
    // The radius is 50 pixels. The point (0.25, 0.25) is about 0.35 units from the centre, well
    // inside, and (1.5, 0) is half a unit beyond the rim.
    plotno.Okrag(0, 0, 1);
    EXPECT_EQ(plotno.Punkt(0, 0), kCzerwony);
    EXPECT_EQ(plotno.Punkt(0.25, 0.25), kCzerwony);
    EXPECT_EQ(plotno.Punkt(1.5, 0), kBialy);
}

TEST_F(PlotnoTest, AnArcRunsCounterClockwiseFromItsStartAngle)
{
    plotno.UstawKolorPiora(kNiebieski);
    plotno.UstawGruboscPiora(3);
    // With y up, the quarter from angle 0 to pi/2 passes through 2 * cos 45 = 1.4142 on both axes.
    // The pen of 3 leaves room for the rounding of that point to a pixel.
    plotno.Luk(0, 0, 2, 0, 3.14159265 / 2);
    EXPECT_EQ(plotno.Punkt(1.4142, 1.4142), kNiebieski);  // 45 degrees, in the first quadrant
    EXPECT_EQ(plotno.Punkt(-1.4142, -1.4142), kBialy);    // 225 degrees, not drawn
    EXPECT_EQ(plotno.Punkt(0, 0), kBialy);                // no radii for positive angles
    // A minus sign asks for a radius and the angle itself is the positive value, so this runs from
    // pi to 1.5 pi. The first radius goes from the centre to (-2, 0), and (-1, 0) is its middle.
    plotno.Luk(0, 0, 2, -3.14159265, -3.14159265 * 1.5);  // a pie in the third quadrant
    EXPECT_EQ(plotno.Punkt(-1, 0), kNiebieski);           // its first radius
}

TEST_F(PlotnoTest, TextIsDrawnUprightBelowTheDrawingPositionAndMovesIt)
{
    plotno.UstawKolorPiora(0);
    plotno.UstawCzcionke("DejaVu Sans");
    plotno.UstawRozmiarCzcionki(14);
    plotno.UstawBiezace(-2, 2);
    plotno.Pisz("Ag");
    const QImage& obraz = plotno.Obraz();
    const QPointF lewyGorny = plotno.NaPiksele(-2, 2);
    // Dark pixels are counted on each side of the starting height, pixel row 50. Text drawn upside
    // down or resting on the position as a baseline would put ink above it.
    int ciemneNad = 0, ciemnePod = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128) (y < lewyGorny.y() ? ciemneNad : ciemnePod)++;
    EXPECT_EQ(ciemneNad, 0);
    EXPECT_GT(ciemnePod, 20);
    EXPECT_DOUBLE_EQ(plotno.BiezaceX(), -4.0);  // the next line starts at the left edge
    EXPECT_LT(plotno.BiezaceY(), 2.0);
}

TEST_F(PlotnoTest, ClearWithoutTheKeptPictureGoesBackToIt)
{
    plotno.UstawKolorPiora(kNiebieski);
    plotno.Linia(-3, 1, 3, 1);
    // The blue line was drawn into the kept picture; the red one from here on is on the shown
    // picture alone, so the clear takes away the red and leaves the blue.
    plotno.UstawAutoRedraw(false);
    plotno.UstawKolorPiora(kCzerwony);
    plotno.Linia(-3, -1, 3, -1);
    EXPECT_EQ(plotno.Punkt(0, -1), kCzerwony);
    plotno.Czysc();
    EXPECT_EQ(plotno.Punkt(0, -1), kBialy);
    EXPECT_EQ(plotno.Punkt(0, 1), kNiebieski);
    EXPECT_EQ(plotno.ObrazTrwaly().pixelColor(200, 225), Qt::white);
}

// A box shown over the canvas switches the kept picture on for its time; the
// drawing made while it was off must survive the switch and the switch back.
TEST_F(PlotnoTest, SwitchingTheKeptPictureOnAndOffKeepsWhatIsShown)
{
    plotno.UstawAutoRedraw(false);
    plotno.UstawKolorPiora(kCzerwony);
    plotno.Linia(-3, -1, 3, -1);
    plotno.UstawAutoRedraw(true);
    EXPECT_EQ(plotno.Punkt(0, -1), kCzerwony);
    plotno.UstawAutoRedraw(false);
    EXPECT_EQ(plotno.Punkt(0, -1), kCzerwony);
}

// The box switches back with nothing drawn: a clear afterwards goes back to
// the kept picture of before, not to what the screen showed under the box.
// What is drawn while the kept picture is on stays through a clear.
TEST_F(PlotnoTest, ClearAfterASwitchOnAndBackGoesBackToTheKeptPictureOfBefore)
{
    plotno.UstawAutoRedraw(false);
    plotno.Linia(-3, -1, 3, -1, kCzerwony);
    plotno.UstawAutoRedraw(true);
    plotno.UstawAutoRedraw(false);
    plotno.Czysc();
    EXPECT_EQ(plotno.Punkt(0, -1), kBialy);

    plotno.Linia(-3, -1, 3, -1, kCzerwony);
    plotno.UstawAutoRedraw(true);
    plotno.Linia(-3, 1, 3, 1, kNiebieski);
    plotno.UstawAutoRedraw(false);
    plotno.Czysc();
    EXPECT_EQ(plotno.Punkt(0, 1), kNiebieski);
}

TEST_F(PlotnoTest, ResizeWithoutTheKeptPictureAsksForARedraw)
{
    plotno.show();
    plotno.UstawAutoRedraw(false);
    // The events of the first showing are handled before the spy is attached, so the one Paint
    // counted below comes from the resize.
    QCoreApplication::processEvents();
    QSignalSpy maluj(&plotno, &Plotno::Paint);
    plotno.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(maluj.count(), 1);
}

// A resize event may come after the images already have the new size (a
// hidden canvas gets it only when shown); the screen copy is replaced then.
TEST(PlotnoPokazanie, AResizeEventWhileDrawingKeepsTheImageSound)
{
    Plotno plotno;
    plotno.resize(300, 200);
    plotno.show();
    plotno.UstawSkale(-4, 3, 4, -3);
    plotno.Linia(-3, 1, 3, 1, kNiebieski);
    // The event is sent by hand with equal old and new sizes, which is how it looks when the
    // images have already been fitted. The line drawn after it shows that drawing still reaches
    // the replaced copy.
    QResizeEvent zdarzenie(plotno.size(), plotno.size());
    QCoreApplication::sendEvent(&plotno, &zdarzenie);
    plotno.Linia(-3, -1, 3, -1, kCzerwony);
    EXPECT_EQ(plotno.Punkt(0, -1), kCzerwony);
    EXPECT_EQ(plotno.grab().deviceIndependentSize().toSize(), QSize(300, 200));
}

TEST_F(PlotnoTest, SavedBitmapReloadsWithTheSamePixels)
{
    QTemporaryDir folder;
    plotno.UstawKolorPiora(kNiebieski);
    plotno.Linia(-3, 1, 3, 1);
    const QString sciezka = folder.filePath("r.bmp");
    ASSERT_TRUE(plotno.ZapiszBmp(sciezka));
    QImage wczytany(sciezka);
    ASSERT_EQ(wczytany.size(), plotno.ObrazTrwaly().size());
    // Comparing two QImages also compares their formats, and a loaded bitmap may have another one
    // than the canvas, so both are brought to RGB32 first.
    EXPECT_EQ(wczytany.convertToFormat(QImage::Format_RGB32),
              plotno.ObrazTrwaly().convertToFormat(QImage::Format_RGB32));
    // The folder "brak" was never made, so the file cannot be created and the save has to report
    // it.
    EXPECT_FALSE(plotno.ZapiszBmp(folder.filePath("brak/r.bmp")));
}

TEST_F(PlotnoTest, ABitmapThatDoesNotFitLeavesTheOldFile)
{
    QTemporaryDir folder;
    MalyDysk dysk(folder.path());
    if (!dysk.Blad().empty()) GTEST_SKIP() << dysk.Blad();
    const QString sciezka = folder.filePath("r.bmp");
    {
        QFile stary(sciezka);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("BM");
    }
    dysk.Zapelnij();
    plotno.resize(8, 8);  // a bitmap small enough to wait in the write buffer
    plotno.Linia(-3, 1, 3, 1, kNiebieski);
    // A picture of 64 pixels can be accepted by the buffer without an error, so the failure may
    // show only when the buffer is flushed. The save has to notice it then and leave the old
    // file's bytes alone.
    EXPECT_FALSE(plotno.ZapiszBmp(sciezka));
    QFile stary(sciezka);
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), QByteArray("BM"));
}

TEST_F(PlotnoTest, MouseEventsArriveInPlaneUnits)
{
    QSignalSpy wcisniecia(&plotno, &Plotno::MouseDown);
    QTest::mousePress(&plotno, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 75));
    ASSERT_EQ(wcisniecia.count(), 1);
    const auto argumenty = wcisniecia.takeFirst();
    EXPECT_EQ(argumenty[0].toInt(), kPrzyciskLewy);
    EXPECT_EQ(argumenty[1].toInt(), kShift);
    // One pixel is 0.02 units, so the tolerance allows a shift of one pixel and a half.
    EXPECT_NEAR(argumenty[2].toDouble(), 2.0, 0.03);
    EXPECT_NEAR(argumenty[3].toDouble(), 1.5, 0.03);
}

// Counts the paint events and passes each on to the canvas, so it still draws as usual.
class LiczacePlotno : public Plotno {
public:
    int malowania = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++malowania;
        Plotno::paintEvent(e);
    }
};

TEST(PlotnoOdswiezanie, AThousandLinesReachTheScreenInOnePaint)
{
    LiczacePlotno plotno;
    plotno.resize(300, 200);
    plotno.UstawAutoRedraw(true);
    plotno.show();
    QCoreApplication::processEvents();
    // Zeroed after the first showing, whose paints do not belong to the count. The lines below
    // only mark the widget for repainting, and Qt joins such requests into one paint; a line that
    // repainted at once would raise the count.
    plotno.malowania = 0;
    plotno.UstawSkale(-4, 3, 4, -3);
    for (int i = 0; i < 1000; ++i)
        plotno.Linia(-4, -3 + i * 0.006, 4, 3, kNiebieski);
    QCoreApplication::processEvents();
    EXPECT_EQ(plotno.malowania, 1);
}

TEST(PlotnoHiDpi, TheBackBufferFollowsThePixelRatio)
{
    Plotno plotno;
    plotno.resize(200, 100);
    const QImage& obraz = plotno.Obraz();
    // At a ratio of 1.5 the buffer would be 300x150 pixels, while the canvas keeps its size of
    // 200x100.
    EXPECT_EQ(obraz.size(), QSize(200, 100) * plotno.devicePixelRatioF());
    EXPECT_EQ(obraz.devicePixelRatio(), plotno.devicePixelRatioF());
}

}  // namespace
