// The length box in the real window: a typed length or formula moves the
// current segment's end, a point's letter in the name box locks the box, and
// the angle of two grabbed segments follows the calculator's angle unit.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "common/tablice.h"
#include "engine/liczby.h"
#include "geometry/gesty.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// The expected texts below, such as "1,41", have a decimal comma, so the fixture sets the global
// separator to a comma for each test and puts the former one back afterwards.
class DlugoscOdcinkaTest : public GestyPlotna {
protected:
    void SetUp() override
    {
        GestyPlotna::SetUp();
        separator_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
    }
    void TearDown() override
    {
        SeparatorDziesietny = separator_;
        OknoRysowaniaTest::TearDown();
    }
    // Return ends the entry, as for a user at the keyboard. The box is cleared first, or the new
    // keys would join the text of the previous entry.
    void Wpisz(const QString& tekst)
    {
        QLineEdit* pole = okno->narzedzia.DlugoscOdcinka;
        pole->clear();
        pole->setFocus();
        QTest::keyClicks(pole, tekst);
        QTest::keyClick(pole, Qt::Key_Return);
    }
    Odcinek& Odc(int i) { return obiekty().Odcinki[static_cast<std::size_t>(i)]; }
    std::string separator_;
};

TEST_F(DlugoscOdcinkaTest, ATypedLengthMovesTheSecondEndAlongTheSegment)
{
    okno->geometria().NowyOdcinek(1, 1, 4, 1);
    // The list of grabbed segments is filled from index 1, while the values it holds are indices
    // into Odcinki that start at 0.
    obiekty().OdcinkiChwycone[1] = 0;
    obiekty().LiczbaChwyconychOdc = 1;
    Wpisz("5");
    // The segment runs right from (1, 1) with length 3, so length 5 puts its second end at x = 1 +
    // 5 = 6 and leaves y alone.
    EXPECT_FLOAT_EQ(Odc(0).x2, 6);
    EXPECT_FLOAT_EQ(Odc(0).y2, 1);
    Wpisz("sqr(2)");
    EXPECT_EQ(Napis(okno->narzedzia.DlugoscOdcinka), "1,41");
    EXPECT_NEAR(Odc(0).x2, 1 + std::sqrt(2.0), 1e-6) << "the unrounded value";
    Wpisz("abc");
    EXPECT_NEAR(Odc(0).x2, 1 + std::sqrt(2.0), 1e-6) << "no number, no change";
}

TEST_F(DlugoscOdcinkaTest, AnEndAttachedToTheSegmentFollowsIt)
{
    okno->geometria().NowyOdcinek(0, 0, 4, 0);
    // This segment starts at (2, 0), the middle of the first one, which is 4 long. At length 8 the
    // middle lies at x = 4, and the attached end must go there.
    okno->geometria().NowyOdcinek(2, 0, 2, 2);
    UstawNapis(okno->narzedzia.OdcinkiPunkty, "AB");
    obiekty().OdcinkiChwycone[1] = 0;
    obiekty().LiczbaChwyconychOdc = 1;
    Wpisz("8");
    EXPECT_FLOAT_EQ(Odc(0).x2, 8);
    EXPECT_NEAR(Odc(1).x1, 4, 1e-5) << "the end at the middle stays at the middle";
}

TEST_F(DlugoscOdcinkaTest, WithAPointsLetterInTheNameBoxEveryKeyIsDropped)
{
    okno->geometria().NowyOdcinek(1, 1, 4, 1);
    obiekty().OdcinkiChwycone[1] = 0;
    obiekty().LiczbaChwyconychOdc = 1;
    UstawNapis(okno->narzedzia.OdcinkiPunkty, "C");
    // Text set from code still gets in; only keys are dropped. Had the 7 been accepted, the text
    // would no longer be "3", and Return could have moved the end from x = 4.
    UstawNapis(okno->narzedzia.DlugoscOdcinka, "3");
    QLineEdit* pole = okno->narzedzia.DlugoscOdcinka;
    pole->setFocus();
    QTest::keyClicks(pole, "7");
    QTest::keyClick(pole, Qt::Key_Return);
    EXPECT_EQ(Napis(pole), "3");
    EXPECT_FLOAT_EQ(Odc(0).x2, 4);
}

TEST_F(DlugoscOdcinkaTest, TheAngleOfTwoGrabbedSegmentsFollowsTheAngleUnit)
{
    okno->geometria().NowyOdcinek(0, 0, 2, 0);
    okno->geometria().NowyOdcinek(2, 0, 2, 2);
    obiekty().OdcinkiChwycone[1] = 0;
    obiekty().OdcinkiChwycone[2] = 1;
    obiekty().LiczbaChwyconychOdc = 2;
    Odc(0).chwyt_poczatek = 0;   // its second end, B, was dragged
    Odc(1).chwyt_poczatek = -1;  // its first end, B too
    okno->geometria().MiaraKata();
    EXPECT_EQ(Napis(okno->narzedzia.DlugoscOdcinka), "90");
    // The click switches the unit from degrees to radians, so the same right angle reads pi/2,
    // shown as 1,57.
    QTest::mouseClick(okno->kalk.katyw, Qt::LeftButton);
    okno->geometria().MiaraKata();
    EXPECT_EQ(Napis(okno->narzedzia.DlugoscOdcinka), "1,57");
    // With a single grabbed segment there is no angle to show, and the box must be emptied instead
    // of keeping the last one.
    obiekty().LiczbaChwyconychOdc = 1;
    okno->geometria().MiaraKata();
    EXPECT_EQ(Napis(okno->narzedzia.DlugoscOdcinka), "");
}

}  // namespace
}  // namespace narvoA
