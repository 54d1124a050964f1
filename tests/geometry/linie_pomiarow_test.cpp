// The calculator's measurement lines: lengths between lettered points,
// angles at a middle letter, radii of circles 1 to 9, the mentions of a
// measured name elsewhere in the panel, and the lines left as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "common/obiekty.h"
#include "engine/liczby.h"
#include "geometry/linie_pomiarow.h"
#include "geometry/litery.h"
#include "geometry/gesty.h"
#include "mainwindow/kalkulator_panel.h"
#include "nazwa_wiersza.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

using Linie = std::array<std::string, 10>;

// Runs the measurement lines on a small figure built without a window, then, in a second fixture
// further down, through the calculator panel of the real one. SetUp puts the lettered points and
// circles in place, Zmierz passes ten lines through LiniePomiarow, and the tests read the shown
// lines from its result and the saved ones from zapisane. The decimal separator is a global, so it
// is set to a comma for the expected texts and put back afterwards.
class LiniePomiarowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        separator_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
        // AB from (0,0) to (3,4); BD from B to (3,0); point E at (1,0);
        // circle 2 of radius 1,5.
        NowyOdcinek(o, 0, 0, 3, 4, 0, 0, 0.03);
        NowyOdcinek(o, 3, 4, 3, 0, 0, 0, 0.03);
        Punkt& p = *o.NowyPunkt();
        p.x = 1;
        p.nazwa = "E";
        o.NowyOkrag()->r = 1;
        o.NowyOkrag()->r = 1.5f;
    }
    void TearDown() override { SeparatorDziesietny = separator_; }
    // The lines come in by value and go back changed. The saved copy starts equal to them on every
    // call, so it holds the results of the last call alone.
    Linie Zmierz(Linie pola, bool stopnie = true, bool gotycka = false)
    {
        zapisane = pola;
        LiniePomiarow(o, pola, zapisane, {stopnie, gotycka});
        return pola;
    }
    Obiekty o;
    Linie zapisane;
    std::string separator_;
};

TEST_F(LiniePomiarowTest, ASegmentsNameGetsItsLengthInTheTypedOrder)
{
    const Linie w = Zmierz({"AB", "bd"});
    EXPECT_EQ(w[0], "AB = 5");
    EXPECT_EQ(w[1], "BD = 4");
    EXPECT_EQ(zapisane[0], "AB = 5");
    // The old number after the sign is replaced, and the letters stay in the order typed.
    EXPECT_EQ(Zmierz({"ba = 7"})[0], "BA = 5");
}

TEST_F(LiniePomiarowTest, TwoLettersOfAnyKindGetTheirDistance)
{
    // E is a single point and no segment joins it to A or D, so these distances come from the
    // positions of the points: from x = 0 to 1 and from x = 3 to 1.
    const Linie w = Zmierz({"AE", "DE", "AX"});
    EXPECT_EQ(w[0], "AE = 1");
    EXPECT_EQ(w[1], "DE = 2");
    EXPECT_EQ(w[2], "AX") << "no point X";
}

TEST_F(LiniePomiarowTest, ThreeLettersGetTheAngleAtTheMiddleOne)
{
    // At B the arms are (0, -4) to D and (-3, -4) to A, so the cosine is 16 / 20 = 0.8 and the
    // angle 36.87 degrees, or 0.6435 radians. At A the cosine is 3 / 5, which gives 53.13 degrees.
    const Linie w = Zmierz({"DBA", "EAB"});
    EXPECT_EQ(w[0], "DBA = 36,9");
    // The shown line is rounded to one decimal, while the saved one keeps more digits.
    EXPECT_EQ(zapisane[0].substr(0, 12), "DBA = 36,869");
    EXPECT_EQ(w[1], "EAB = 53,1");
    EXPECT_EQ(Zmierz({"DBA"}, false)[0], "DBA = 0,64");
}

TEST_F(LiniePomiarowTest, AnAngleWithTwoPointsInOnePlaceKeepsItsLine)
{
    Punkt& p = *o.NowyPunkt();
    // The new point stays at its default (0, 0), where A is. An arm without length makes no angle,
    // so the typed 12 must remain.
    p.nazwa = "F";  // at A
    EXPECT_EQ(Zmierz({"FAB = 12", "ABD"})[0], "FAB = 12");
}

TEST_F(LiniePomiarowTest, RAndACircleNumberGetsItsRadius)
{
    // The second line also shows that the letter is written back small and that the old 0 gives
    // way to the radius.
    const Linie w = Zmierz({"r2", "R1 = 0", "r3", "r12"});
    EXPECT_EQ(w[0], "r2 = 1,5");
    EXPECT_EQ(w[1], "r1 = 1");
    EXPECT_EQ(w[2], "r3") << "no circle 3";
    EXPECT_EQ(w[3], "r12") << "three characters: an angle of unknown letters";
}

TEST_F(LiniePomiarowTest, MentionsOfAMeasuredNameTakeItsCapitals)
{
    // A mention with the letters reversed is rewritten in the order of the measured name, so
    // "2*ba" becomes "2*AB".
    const Linie w = Zmierz({"AB", "2*ab+1", "2*ba", "x = 3"});
    EXPECT_EQ(w[1], "2*AB+1");
    EXPECT_EQ(w[2], "2*AB");
    EXPECT_EQ(zapisane[2], "2*AB") << "saved as it now reads";
    EXPECT_EQ(w[3], "x = 3");
}

TEST_F(LiniePomiarowTest, LongNamesSingleLettersAndZeroLengths)
{
    NowyOdcinek(o, 7, 7, 7, 7, 0, 0, 0.03);
    // The letters are read from the record, since the figure picks them itself when the segment is
    // added.
    const std::string zero = o.Odcinki[2].litera1 + o.Odcinki[2].litera2;
    const Linie w = Zmierz({"pole = 12", "A = 3", zero, "AA"});
    EXPECT_EQ(w[0], "pole = 12");
    EXPECT_EQ(w[1], "A = 3");
    EXPECT_EQ(w[2], zero + " = ") << "a length that rounds to 0 shows no number";
    EXPECT_EQ(w[3], "AA");
}

TEST_F(LiniePomiarowTest, TheGothicFaceWritesItsEqualsSign)
{
    EXPECT_EQ(Zmierz({"AB"}, true, true)[0], "AB \x86 5");
}

TEST_F(LiniePomiarowTest, LettersAreFoundInTheRecordsNotByTheirCodesInTheLookup)
{
    // With 66 segments the lookup holds the code 65, "A", as an index.
    Obiekty d;
    // The last argument keeps these 70 segments from using up letters, so the next one still gets
    // "A", as the assertion below confirms. They lie between y = 10 and 11, away from the segment
    // to be measured.
    for (int i = 0; i < 70; ++i)
        NowyOdcinek(d, static_cast<float>(i), 10, static_cast<float>(i), 11, 0, 0, 0.03, false);
    // Its length of 2 differs from the 1 of the others, so measuring a wrong record would show in
    // the result.
    NowyOdcinek(d, 0, 0, 0, 2, 0, 0, 0.03);
    ASSERT_EQ(d.Odcinki[70].litera1, "A");
    Linie pola{"AB"}, zapisane2 = pola;
    LiniePomiarow(d, pola, zapisane2, {});
    EXPECT_EQ(pola[0], "AB = 2");
}

// Works on the whole window with the drawing mode on, so that the lines are measured by the
// panel's own keys and by redraws of the figure.
class KalkulatorPomiarowTest : public GestyPlotna {
protected:
    std::string Linia(int i) const { return Napis(okno->kalk.info_tekst2[static_cast<std::size_t>(i)]); }
};

TEST_F(KalkulatorPomiarowTest, TheComputeKeyMeasuresWhileADrawingToolIsActive)
{
    // AB is 3 long and BD goes straight up from B, so the angle at B is 90 degrees.
    okno->geometria().NowyOdcinek(1, 1, 4, 1);
    okno->geometria().NowyOdcinek(4, 1, 4, 3);
    UstawNapis(okno->kalk.info_tekst2[0], "AB");
    UstawNapis(okno->kalk.info_tekst2[1], "ABD");
    UstawNapis(okno->kalk.info_tekst2[2], "2*ab =");
    QTest::mouseClick(okno->kalk.cmd_oblicz, Qt::LeftButton);
    EXPECT_EQ(Linia(0).substr(0, 2), "AB");
    EXPECT_EQ(Linia(0).substr(Linia(0).size() - 1), "3");
    EXPECT_EQ(Linia(1).substr(Linia(1).size() - 2), "90");
    EXPECT_EQ(Linia(2).substr(Linia(2).size() - 1), "6") << "the measured name is a variable of the other lines";
    // The compute key is not pressed again: the switch of angle units by itself must turn 90
    // degrees into 1.57 radians.
    QTest::mouseClick(okno->kalk.katyw, Qt::LeftButton);
    EXPECT_EQ(Linia(1).substr(Linia(1).size() - 4), "1" + SeparatorDziesietny + "57");
}

// The figure's redraws compute the lines again for its measures; a bad line
// shows its box once, when the pupil computes, not at every stroke after it.
TEST_F(KalkulatorPomiarowTest, ABadLineShowsItsBoxOnceAndNotAtEveryRedraw)
{
    const struct {
        const char* nazwa;
        const char* linia;
        // Only the beginning of the message is held here. In the second row the literal is split
        // in two because the letter d after \xEA would otherwise be read as one more hexadecimal
        // digit.
        const char* komunikat;
    } przypadki[] = {
        {"a formula the engine rejects", "2+", "Przekroczony zakres"},
        {"a call without its bracket", "sin(30",
         "B\xB3\xEA"
         "dne wyra"},
    };
    okno->geometria().NowyOdcinek(1, 1, 4, 1);
    // The strokes move down by 1 for each row, at -1 and -1.5 and then at -2 and -2.5, so that no
    // stroke starts on an earlier one or on AB.
    double y = -1;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Counts the messages that begin with the row's text. The list is not emptied between
        // rows, which works because the two beginnings differ and each row starts its count from
        // 0.
        const auto ile = [&] {
            return std::count_if(komunikaty.begin(), komunikaty.end(),
                                 [&](const std::string& k) { return k.rfind(p.komunikat, 0) == 0; });
        };
        // The keys below add to the text in the box, so the line of the previous row has to be
        // removed first.
        QTest::mouseClick(okno->kalk.info_usun, Qt::LeftButton);
        UstawNapis(okno->kalk.info_tekst2[0], "AB");
        QTest::keyClicks(okno->kalk.info_tekst2[1], p.linia);
        QTest::keyClick(okno->kalk.info_tekst2[1], Qt::Key_Return);
        ASSERT_EQ(ile(), 1);
        // Each stroke changes the figure and makes the panel compute its lines again with the bad
        // one still among them.
        Kreska(-3, y, -1, y);
        Kreska(-3, y - 0.5, -1, y - 0.5);
        y -= 1;
        EXPECT_EQ(ile(), 1);
        EXPECT_EQ(Linia(0).substr(Linia(0).size() - 1), "3") << "the measures still follow the figure";
        QTest::mouseClick(okno->kalk.cmd_oblicz, Qt::LeftButton);
        EXPECT_EQ(ile(), 2) << "a computation the pupil asks for shows it again";
    }
}

}  // namespace
}  // namespace narvoA
