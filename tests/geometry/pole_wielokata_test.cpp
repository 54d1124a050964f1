// The area key on the real window: a drawn figure is closed, hatched and
// stored, and every redraw hatches it with the same lines.
#include <QRadioButton>

#include "engine/komunikat.h"
#include "geometry/gesty.h"
#include "platform/klawisz_obrazkowy.h"

namespace narvoA {
namespace {

// Draws with real mouse strokes and presses the real key, then looks at both the stored polygons
// and the pixels on the canvas.
class PoleWielokata : public GestyPlotna {
protected:
    void SetUp() override
    {
        GestyPlotna::SetUp();
        WyjdzZEdycji();
    }
    void Wypel(int i) { okno->pasek.wypel[static_cast<std::size_t>(i)]->UstawWcisniety(true); }
    void Pole() { QTest::mouseClick(okno->pasek.row_pow, Qt::LeftButton); }
    // The pixels of the first polygon's hatch colour down the column at x
    // from y1 to y2.
    int Kreskowane(double x, double y1, double y2) const
    {
        // Polygons are stored from index 1, so this is the first one.
        const long kolor = static_cast<long>(obiekty().Wielokaty[1].kolor);
        int n = 0;
        // Pixel rows grow downwards while y grows upwards, so y1 has to be the higher coordinate.
        // With the two swapped the loop would not run and the count would be 0.
        for (int py = Piksel(x, y1).y(); py <= Piksel(x, y2).y(); ++py) {
            // Punkt takes drawing units, so the pixel is converted back before its colour is read.
            const QPointF q = okno->pic1->NaJednostki(QPointF(Piksel(x, y1).x(), py));
            n += okno->pic1->Punkt(q.x(), q.y()) == kolor;
        }
        return n;
    }
};

TEST_F(PoleWielokata, FourStrokesAreClosedHatchedAndHatchedAlikeAfterARedraw)
{
    Wypel(0);
    Kreska(-2, -2, 2, -2);
    Kreska(2, -2, 2, 2);
    Kreska(2, 2, -2, 2);
    // The last stroke stops 0.5 short of the starting corner. That gap is what the key has to
    // close with a fifth side.
    Kreska(-2, 2, -2, -1.5);
    ASSERT_EQ(obiekty().LiczbaBokow, 4);
    const int odcinkow = obiekty().LiczbaOdcinkow;
    Pole();
    EXPECT_EQ(obiekty().LiczbaBokow, 5) << "a closing side";
    EXPECT_EQ(obiekty().LiczbaOdcinkow, odcinkow + 1) << "only the closing side is a new segment";
    ASSERT_EQ(obiekty().LiczbaWielokatow, 1);
    // The column is 3 units high, which gives about 30 lines at 0.1 apart. The limit of 25 leaves
    // room for rounding to pixels.
    EXPECT_GE(Kreskowane(0.5, 1.5, -1.5), 25) << "horizontal hatch lines 0.1 apart inside";
    // Inside, away from the sides' dots and letters.
    const QRect wnetrze = QRect(Piksel(-1.5, 1.5), Piksel(1.5, -1.5));
    const QImage przed = okno->pic1->Obraz().copy(wnetrze);
    okno->plaszczyzna().odswiez();
    EXPECT_EQ(okno->pic1->Obraz().copy(wnetrze), przed) << "the redraw hatches with the same lines";
}

TEST_F(PoleWielokata, ATriangleIsHatchedParallelToEachSideInTurnAndStoredEachTime)
{
    Wypel(1);
    Kreska(-2, -2, 2, -2);
    Kreska(2, -2, 0, 2);
    Pole();
    EXPECT_EQ(obiekty().LiczbaBokow, 3);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 3) << "the two strokes and the closing side";
    Pole();
    Pole();
    EXPECT_EQ(obiekty().LiczbaWielokatow, 3);
    // The second polygon starts with the side that was second in the first one, so the list of
    // sides has turned by one place.
    EXPECT_EQ(obiekty().Wielokaty[2].boki[1].x1, obiekty().Wielokaty[1].boki[2].x1) << "the next side first";
}

TEST_F(PoleWielokata, NothingDrawnShowsTheHintAndStoresNothing)
{
    std::string tekst;
    const auto stare = UstawPokazywanieKomunikatu([&](const std::string& t, IkonaKomunikatu, const std::string&) {
        tekst = t;
    });
    Pole();
    // The handler holds a reference to the local text, so the old one must be back before this
    // test ends.
    UstawPokazywanieKomunikatu(stare);
    EXPECT_EQ(tekst.rfind("Narysuj najpierw wykres funkcji", 0), 0u) << tekst;
    EXPECT_EQ(obiekty().LiczbaWielokatow, 0);
}

TEST_F(PoleWielokata, TheStoreRefusesAPolygonBeyondItsCapacity)
{
    Wypel(0);
    Kreska(-2, -2, 2, -2);
    Kreska(2, -2, 0, 2);
    // The three extra presses must leave the count at the limit and write nothing past the end of
    // the store.
    for (int i = 0; i < kMaksWielokatow + 3; ++i)
        Pole();
    EXPECT_EQ(obiekty().LiczbaWielokatow, kMaksWielokatow);
}

}  // namespace
}  // namespace narvoA
