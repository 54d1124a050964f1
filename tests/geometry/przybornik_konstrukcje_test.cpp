// The construction buttons in the real window: a square flips sides until
// the canvas is pressed, the triangle likewise, parallel and perpendicular
// segments from the last press, the dropped perpendicular, the bisector of
// a chain and the perpendicular bisector kept as a dotted line.
#include <QAction>
#include <QCheckBox>
#include <QTest>

#include "geometry/gesty.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Clicks the toolbox's construction buttons in a real window and reads the result back from the
// shared store of segments and lines. A test first stores its base segments, then marks the one to
// build on, through the grabbed list or the selected index, and only then clicks. A repeated click
// on the square or triangle button replaces that button's last figure with its mirror image until
// a press on the canvas ends the flipping. The other buttons take their starting point or
// direction from fields that the tests set directly.
class KonstrukcjeTest : public GestyPlotna {
protected:
    int Odcinek(double x1, double y1, double x2, double y2) { return okno->geometria().NowyOdcinek(x1, y1, x2, y2); }
    // The grabbed list counts from 1: the pre-increment puts the first index in slot 1 and leaves
    // slot 0 alone. Chwyc({0, 1}) gives a count of 2 with slots 1 and 2 holding 0 and 1.
    void Chwyc(std::initializer_list<int> odcinki)
    {
        obiekty().LiczbaChwyconychOdc = 0;
        for (int i : odcinki)
            obiekty().OdcinkiChwycone[static_cast<std::size_t>(++obiekty().LiczbaChwyconychOdc)] = i;
    }
    void Kliknij(Przycisk* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void NacisnijPlotno(double x, double y)
    {
        Nacisnij(x, y);
        Pusc(x, y);
    }
    // The figure's letters in list order, each end once.
    std::string Litery() const
    {
        std::string s;
        for (int i = 0; i < obiekty().LiczbaOdcinkow; ++i)
            for (const std::string& l : {obiekty().Odcinki[i].litera1, obiekty().Odcinki[i].litera2})
                if (s.find(l) == std::string::npos) s += l;
        return s;
    }
    // Compares the ends in order, so a segment stored the other way round fails. The index isn't
    // checked here, which is why callers that add segments assert the count first.
    void OczekujOdcinka(int i, double x1, double y1, double x2, double y2)
    {
        const narvoA::Odcinek& d = obiekty().Odcinki[static_cast<std::size_t>(i)];
        EXPECT_NEAR(d.x1, x1, 1e-4) << i;
        EXPECT_NEAR(d.y1, y1, 1e-4) << i;
        EXPECT_NEAR(d.x2, x2, 1e-4) << i;
        EXPECT_NEAR(d.y2, y2, 1e-4) << i;
    }
};

TEST_F(KonstrukcjeTest, TheSquareFlipsSidesUntilTheCanvasIsPressed)
{
    Odcinek(1, 1, 4, 1);
    Chwyc({0});
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 4);
    // The base is 3 long at y = 1 and the first square hangs below it, so the far side lies at 1 -
    // 3 = -2.
    OczekujOdcinka(3, 4, -2, 1, -2);
    EXPECT_EQ(Litery(), "ABCD");
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 4);
    // The second click took the three new sides away and built them above the base, at 1 + 3 = 4;
    // the count stays at 4.
    OczekujOdcinka(3, 4, 4, 1, 4);
    EXPECT_EQ(Litery(), "ABCD") << "the flipped square's letters are the freed ones";
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    OczekujOdcinka(3, 4, -2, 1, -2);

    // A press on the canvas makes the present square permanent. The next click then adds three
    // sides to the four instead of replacing any, which gives 7.
    NacisnijPlotno(-3, 3);
    Chwyc({0});
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 7) << "a second square after the press";
}

TEST_F(KonstrukcjeTest, TheTriangleFlipsAndWithoutACurrentSegmentNothingIsBuilt)
{
    // With nothing grabbed neither button has a base, so both clicks must leave the list empty.
    Kliknij(okno->narzedzia.PrzybornikTrojkat);
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 0);
    Odcinek(0, 0, 2, 0);
    Chwyc({0});
    Kliknij(okno->narzedzia.PrzybornikTrojkat);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 3);
    // Segment 1 starts at the apex. With a side of 2 the height is the square root of 3, below the
    // base first and above it after the flip.
    EXPECT_NEAR(obiekty().Odcinki[1].y1, -1.7320508, 1e-5);
    Kliknij(okno->narzedzia.PrzybornikTrojkat);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 3);
    EXPECT_NEAR(obiekty().Odcinki[1].y1, 1.7320508, 1e-5);
    EXPECT_EQ(Litery(), "ABC");
}

TEST_F(KonstrukcjeTest, AFlipTakesTheLastSegmentsWhateverMadeThem)
{
    Odcinek(0, 0, 2, 0);
    Chwyc({0});
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    Kliknij(okno->narzedzia.PrzybornikTrojkat);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 6);
    // The store holds the base, three square sides (1 to 3) and two triangle sides (4 and 5). The
    // square button still remembers its own figure and removes three segments counted from the
    // end, so 3, 4 and 5 go while 1 and 2 of the first square stay: 6 - 3 + 3 = 6.
    Kliknij(okno->narzedzia.PrzybornikKwadrat);
    // Two triangle sides and the square's last side went; the left square came.
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 6);
    OczekujOdcinka(5, 2, 2, 0, 2);
}

TEST_F(KonstrukcjeTest, ParallelAndPerpendicularSegmentsStartAtTheLastPress)
{
    Odcinek(0, 0, 2, 1);
    obiekty().OdcinekWybrany = 0;
    obiekty().PoczatekX = obiekty().PoczatekY = 3;
    Kliknij(okno->narzedzia.Przybornik_rownolegle);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 2);
    // The direction (2, 1) of the selected segment is laid off from (3, 3), which gives (5, 4).
    OczekujOdcinka(1, 3, 3, 5, 4);
    // The new segment becomes the grabbed one, in slot 1.
    EXPECT_EQ(obiekty().OdcinkiChwycone[1], 1);
    Kliknij(okno->narzedzia.PrzybornikWystawProstop);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 3);
    // A quarter turn to the left makes (2, 1) into (-1, 2), so the end is (3 - 1, 3 + 2).
    OczekujOdcinka(2, 3, 3, 2, 5);
    EXPECT_EQ(obiekty().OdcinkiChwycone[1], 2);

    // An index of -1 means that no segment is selected, and the click adds nothing.
    obiekty().OdcinekWybrany = -1;
    Kliknij(okno->narzedzia.Przybornik_rownolegle);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 3);
}

TEST_F(KonstrukcjeTest, ThePerpendicularRunsFromTheFootToThePress)
{
    Odcinek(0, 0, 2, 2);
    obiekty().OdcinekWybrany = 0;
    obiekty().PunktNaciskuX = 2;
    obiekty().PunktNaciskuY = 0;
    Kliknij(okno->narzedzia.Przybornik_prostop);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 2);
    // The foot of (2, 0) on the line y = x is (1, 1). The segment starts at the foot and ends at
    // the press.
    OczekujOdcinka(1, 1, 1, 2, 0);
}

TEST_F(KonstrukcjeTest, TheBisectorOfAChainIsADashedSegmentInTheSecondColour)
{
    Odcinek(0, 0, 2, 0);
    Odcinek(2, 0, 2, 2);
    Chwyc({0, 1});
    Kliknij(okno->narzedzia.Przybornik_dwus);
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 3);
    // The corner is (2, 0). The arms lead from it by (-2, 0) and (0, 2), and their sum points to
    // (0, 2). The segment is stored with the corner as its second end.
    OczekujOdcinka(2, 0, 2, 2, 0);
    EXPECT_EQ(obiekty().Odcinki[2].styl, 1);
    EXPECT_EQ(obiekty().Odcinki[2].kolor, KolorDrugi);
    EXPECT_EQ(okno->pic1->Styl(), StylLinii::Ciagla) << "the pen is solid again";
}

TEST_F(KonstrukcjeTest, ThePerpendicularBisectorIsKeptAsADottedLineUnlessItIsTheSymmetryAxis)
{
    Odcinek(0, 0, 2, 2);
    Chwyc({0});
    Kliknij(okno->narzedzia.Przybornik_sym);
    ASSERT_EQ(obiekty().LiczbaProstych, 1);
    const Prosta& l = obiekty().Proste[0];
    EXPECT_FLOAT_EQ(l.a, -1);
    // Slope -1 through the midpoint (1, 1) means x + y = 2 all along the line, so the check
    // doesn't depend on which point the line is stored by.
    EXPECT_NEAR(l.x1 + l.y1, 2, 1e-4);
    EXPECT_EQ(l.styl, 2);
    EXPECT_EQ(obiekty().PunktBazowyX, 1);
    // While this key is down the button stores no line, so the count stays at 1.
    okno->boczny.przeksztalcenie[1]->UstawWcisniety(true);
    Kliknij(okno->narzedzia.Przybornik_sym);
    EXPECT_EQ(obiekty().LiczbaProstych, 1);
    okno->boczny.przeksztalcenie[1]->UstawWcisniety(false);
}

}  // namespace
}  // namespace narvoA
