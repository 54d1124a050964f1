// The transformations panel driven as a pupil drives it: the panel opened
// with its tool-bar key, a figure stroked on the canvas, a transformation
// key pressed, its parameters typed or marked, the key released; the image,
// the presets of a composed pair, the refusal after an affinity, the vertex
// table and the closing of the panel.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "geometry/mysz_plotna.h"
#include "geometry/panel_przek.h"
#include "platform/napisy.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

// Drives the transformations panel through real clicks, strokes and typing, then reads the results
// from the object lists, the stored parameter texts and the canvas. Pressing a raised key starts
// the entry of parameters; pressing it again while it is down carries out the transformation and
// fills the image lists. The helpers follow that order, so parameters are typed or marked between
// Nacisnij and Zwolnij. The decimal separator and ParametryPrzek are globals that the panel and
// the tests share.
class PanelPrzekTest : public OknoMyszyTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already use the window.
        OknoMyszyTest::SetUp();
        SeparatorDziesietny = ",";
        QTest::mouseClick(okno->kolumnaPrawa.push_przek->Podniesiony(), Qt::LeftButton);
        // Strokes land on halves, as the pupil's do with the option C.
        okno->kolumnaPrawa.Check[4]->setChecked(true);
    }
    // The index is one of the przek constants, which also selects the row of ParametryPrzek.
    KlawiszObrazkowy* Klawisz(int t) const { return okno->boczny.przeksztalcenie[static_cast<std::size_t>(t)]; }
    // A press of the raised key (entry), then of the pressed one (execution).
    void Nacisnij(int t) { QTest::mouseClick(Klawisz(t)->Podniesiony(), Qt::LeftButton); }
    void Zwolnij(int t) { QTest::mouseClick(Klawisz(t)->Wcisniety(), Qt::LeftButton); }
    QLineEdit* Pole(int i) const { return okno->boczny.text_przek[static_cast<std::size_t>(i)]; }
    // Types into box i as the pupil does: the old text selected and replaced.
    void Wpisz(int i, const QString& tekst)
    {
        Pole(i)->setFocus();
        Pole(i)->selectAll();
        QTest::keyClicks(Pole(i), tekst);
    }
    // A transformation with its parameter rows typed.
    void Przeksztalc(int t, std::initializer_list<QString> parametry)
    {
        // The key goes down before the typing, as the boxes belong to the chosen transformation.
        // Rows that are not given keep the text already stored for them.
        Nacisnij(t);
        int i = 1;
        for (const QString& p : parametry)
            Wpisz(i++, p);
        Zwolnij(t);
    }
    // A right triangle with vertices (1, 1), (3, 1) and (1, 2); each stroke begins where the
    // previous one ended.
    void Trojkat()
    {
        Kreska(1, 1, 3, 1);
        Kreska(3, 1, 1, 2);
        Kreska(1, 2, 1, 1);
    }
    const Odcinek& Obraz(int i) const { return obiekty().OdcinkiObrazu[static_cast<std::size_t>(i)]; }
    PanelPrzeksztalcen& panel() const { return *okno->geometria().przeksztalcenia(); }
};

TEST_F(PanelPrzekTest, OpeningShowsTheIdleHintAndStrokesBuildTheFigure)
{
    EXPECT_TRUE(okno->boczny.Panel_przek->isVisible());
    EXPECT_TRUE(okno->boczny.rys_przek->isChecked());
    EXPECT_TRUE(okno->kolumnaPrawa.Check[3]->isChecked());
    EXPECT_EQ(Napis(okno->pasek.PanelTekst), kPodpowiedzFigury[0]);
    // The parameter boxes stay hidden until a transformation is chosen.
    EXPECT_FALSE(Pole(1)->isVisible());
    Trojkat();
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 3);
    EXPECT_EQ(obiekty().WybranePrzek, -1);
}

TEST_F(PanelPrzekTest, AxialSymmetryAboutTheYAxisMirrorsTheTriangleWithDottedConnectors)
{
    Trojkat();
    // The rows are A, B and C of the axis Ax + By = C, so 1, 0, 0 is the line x = 0.
    Przeksztalc(przek::SymetriaOsiowa, {"1", "0", "0"});
    ASSERT_TRUE(obiekty().JestObraz);
    EXPECT_FLOAT_EQ(Obraz(0).x1, -1);
    EXPECT_FLOAT_EQ(Obraz(0).x2, -3);
    EXPECT_FLOAT_EQ(Obraz(1).y2, 2);
    EXPECT_EQ(obiekty().WybranePrzek, -1);
    EXPECT_FALSE(Klawisz(przek::SymetriaOsiowa)->JestWcisniety());
    EXPECT_TRUE(okno->boczny.przek_wyjscie->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), okno->pic1) << "the canvas takes the next key";
    // The image in the second colour, and a dotted connector from (1, 1) to (-1, 1).
    EXPECT_TRUE(Blisko(-2, 1, static_cast<long>(KolorDrugi)));
    const Plotno& c = *okno->pic1;
    // The scan runs from -0.9 to -0.1, clear of the image's vertex at -1 and of the y axis at 0,
    // so that only the connector's own pixels are counted.
    const QPointF od = c.NaPiksele(-0.9, 1), doX = c.NaPiksele(-0.1, 1);
    int kropki = 0, piksele = 0;
    for (double px = od.x(); px <= doX.x(); px += 1, ++piksele)
        kropki += c.Punkt(c.NaJednostki({px, od.y()}).x(), 1) == static_cast<long>(KolorDrugi) ? 1 : 0;
    EXPECT_GT(kropki, 0);
    EXPECT_LT(kropki, piksele) << "a dotted connector has gaps";
}

TEST_F(PanelPrzekTest, PressingLoadsTheLessonAndTheStoredParametersAndCountsTwoDispatches)
{
    ASSERT_TRUE(QDir(QString::fromStdString(Sciezka)).mkpath("teksty"));
    // The lesson file must exist before the key is pressed, because the press loads it. Its name
    // is the school level followed by the lesson number.
    QFile f(QString::fromStdString(Sciezka + "teksty/" + okno->stan.PoziomSzkoly + "74.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Obr\xF3t");
    f.close();
    Nacisnij(przek::Obrot);
    EXPECT_EQ(NrLekcji, 74);
    // The text is turned back into code page bytes, so it can be compared with what was written to
    // the file.
    EXPECT_EQ(ZUnicode(okno->oknoTekstu.Text1->toPlainText()), "Obr\xF3t");
    EXPECT_EQ(Napis(Pole(1)), "pi/4");
    EXPECT_EQ(Napis(okno->boczny.text_prz[1]), "alfa=");
    EXPECT_TRUE(okno->boczny.stop_rad->isVisible());
    EXPECT_FALSE(okno->boczny.przek_wyjscie->isEnabled());
    EXPECT_EQ(obiekty().WybranePrzek, przek::Obrot);
    // Another key while one is pressed switches the entry.
    Nacisnij(przek::Przesuniecie);
    EXPECT_FALSE(Klawisz(przek::Obrot)->JestWcisniety());
    EXPECT_EQ(Napis(okno->boczny.text_prz[1]), "Vx=");
    EXPECT_EQ(Napis(Pole(1)), "1");
    EXPECT_FALSE(okno->boczny.stop_rad->isVisible());
    EXPECT_EQ(obiekty().LicznikPrzesuniec, 1);
}

TEST_F(PanelPrzekTest, AStarBecomesTheDotAndATypedXIsEvaluatedAtTen)
{
    Kreska(1, 1, 2, 1);
    Przeksztalc(przek::Jednokladnosc, {"x*0,1"});
    // The literal is split because the digits after \x95 would otherwise be read as part of the
    // hexadecimal escape.
    EXPECT_EQ(ParametryPrzek[4][1],
              "x\x95"
              "0,1");
    // With x = 10 the text x*0,1 gives 1, so the image coincides with the figure.
    EXPECT_FLOAT_EQ(panel().SkalaK, 1);
    EXPECT_FLOAT_EQ(Obraz(0).x2, 2);
}

// An empty parameter list leaves the preset rows untouched, so such a case checks the defaults.
struct PrzypadekObrazu {
    const char* nazwa;
    int t;
    std::vector<QString> parametry;
    bool radiany;
    float x1, y1;  // the image of (1, 1)
};

class ObrazPunktuTest : public PanelPrzekTest, public testing::WithParamInterface<PrzypadekObrazu> {};

TEST_P(ObrazPunktuTest, TheImageOfOneOneIsWhereTheTransformationTakesIt)
{
    const PrzypadekObrazu& c = GetParam();
    okno->boczny.stop_rad->setChecked(c.radiany);
    Kreska(1, 1, 2, 1);
    Nacisnij(c.t);
    // Parameter boxes are numbered from 1, while the vector starts at 0.
    for (std::size_t i = 0; i < c.parametry.size(); ++i)
        Wpisz(static_cast<int>(i) + 1, c.parametry[i]);
    Zwolnij(c.t);
    EXPECT_NEAR(Obraz(0).x1, c.x1, 1e-5);
    EXPECT_NEAR(Obraz(0).y1, c.y1, 1e-5);
}

// The axis case types A = B = 0, which is read as A = 1, so the axis is x = 2 and 1 goes to 2 * 2
// - 1 = 3. A rotation by 450 degrees acts as one by 90 and takes (1, 1) to (-1, 1). A rotation by
// pi/4 puts the point on the y axis at the square root of 2. The default affinity multiplies y by
// -2.
INSTANTIATE_TEST_SUITE_P(
    Panel, ObrazPunktuTest,
    testing::Values(PrzypadekObrazu{"DefaultTranslation", przek::Przesuniecie, {}, true, 2, 1},
                    PrzypadekObrazu{"DefaultAxialSymmetry", przek::SymetriaOsiowa, {}, true, -1, 1},
                    PrzypadekObrazu{"AxisXEqualsTwoFromZeroZero", przek::SymetriaOsiowa, {"0", "0", "2"}, true, 3, 1},
                    PrzypadekObrazu{"DefaultCentralSymmetry", przek::SymetriaSrodkowa, {}, true, -1, -1},
                    PrzypadekObrazu{"DefaultRotationByAQuarterPi", przek::Obrot, {}, true, 0, std::sqrt(2.0f)},
                    PrzypadekObrazu{"RotationBy450Degrees", przek::Obrot, {"450"}, false, -1, 1},
                    PrzypadekObrazu{"HomothetyMinusTwo", przek::Jednokladnosc, {"-2", "0", "0"}, true, -2, -2},
                    PrzypadekObrazu{"DefaultAffinity", przek::Powinowactwo, {}, true, 1, -2}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(PanelPrzekTest, AZeroAxisOrScaleIsMendedInTheBoxAndTheStoredText)
{
    Kreska(1, 1, 2, 1);
    Przeksztalc(przek::SymetriaOsiowa, {"0", "0", "2"});
    EXPECT_EQ(Napis(Pole(1)), "1");
    Przeksztalc(przek::Jednokladnosc, {"0"});
    EXPECT_EQ(ParametryPrzek[4][1], "1");
    // The first transformation reflects 1 in x = 2 and gives 3; the homothety then works on that
    // image and, with k mended to 1, leaves it at 3.
    EXPECT_FLOAT_EQ(Obraz(0).x1, 3) << "k = 0 acts as k = 1 on the image of x = 2";
}

TEST_F(PanelPrzekTest, EachTransformationMapsThePreviousImage)
{
    Kreska(1, 1, 2, 1);
    Przeksztalc(przek::Przesuniecie, {"1", "0"});
    Przeksztalc(przek::Przesuniecie, {"1", "0"});
    // The first release takes 1 to 2. The second uses that image as its figure and takes 2 to 3,
    // so the figure lists hold the step before the last.
    EXPECT_FLOAT_EQ(Obraz(0).x1, 3);
    EXPECT_FLOAT_EQ(obiekty().Odcinki[0].x1, 2) << "the figure lists hold the figure moved once";
}

TEST_F(PanelPrzekTest, DegreesAndRadiansSwitchTheAngleText)
{
    Nacisnij(przek::Obrot);
    okno->boczny.stop_rad->setChecked(false);
    Wpisz(1, "90");
    // Return commits the typed angle before the unit is switched.
    QTest::keyClick(Pole(1), Qt::Key_Return);
    // Switching the unit rewrites both the box and the stored text, and an angle that is a simple
    // part of pi is written as a fraction of it.
    okno->boczny.stop_rad->setChecked(true);
    EXPECT_EQ(Napis(Pole(1)), "pi/2");
    EXPECT_EQ(ParametryPrzek[3][1], "pi/2");
    okno->boczny.stop_rad->setChecked(false);
    EXPECT_EQ(Napis(Pole(1)), "90");
    EXPECT_EQ(Napis(okno->boczny.stop_rad), "k\xB9t (stopnie)");
}

// Both transformations of a pair use the same key t, while the preset may land in the rows of
// another one, named by wynik.
struct PrzypadekZlozenia {
    const char* nazwa;
    int t;
    std::vector<QString> pierwsze, drugie;
    int wynik;  // the transformation whose rows were preset
    std::vector<std::string> wiersze;
};

class ZlozenieTest : public PanelPrzekTest, public testing::WithParamInterface<PrzypadekZlozenia> {};

TEST_P(ZlozenieTest, APairPresetsTheOneTransformationThatUndoesIt)
{
    const PrzypadekZlozenia& c = GetParam();
    Kreska(1, 1, 2, 1);
    const auto przeksztalc = [&](const std::vector<QString>& p) {
        Nacisnij(c.t);
        for (std::size_t i = 0; i < p.size(); ++i)
            Wpisz(static_cast<int>(i) + 1, p[i]);
        Zwolnij(c.t);
    };
    przeksztalc(c.pierwsze);
    przeksztalc(c.drugie);
    // The parameters of a transformation are stored from index 1, hence w + 1.
    for (std::size_t w = 0; w < c.wiersze.size(); ++w)
        EXPECT_EQ(ParametryPrzek[c.wynik][w + 1], c.wiersze[w]) << "row " << w + 1;
}

// Translations (1, 2) and (3, -1) add up to (4, 1), so (-4, -1) undoes them; a pair adding up to
// zero leaves (1, 0) in the rows. Half turns about (0, 0) and (1, 0) take x to 2 + x, undone by
// -2. Reflections in x = 0 and then x = 2 shift by 4, undone by -4. Axes at an angle of 45 degrees
// turn the figure by 90, and that angle appears as a decimal, not as pi/2.
INSTANTIATE_TEST_SUITE_P(
    Panel, ZlozenieTest,
    testing::Values(
        PrzypadekZlozenia{
            "TwoTranslations", przek::Przesuniecie, {"1", "2"}, {"3", "-1"}, przek::Przesuniecie, {"-4", "-1"}},
        PrzypadekZlozenia{
            "ATranslationUndone", przek::Przesuniecie, {"1", "0"}, {"-1", "0"}, przek::Przesuniecie, {"1", "0"}},
        PrzypadekZlozenia{
            "TwoHalfTurns", przek::SymetriaSrodkowa, {"0", "0"}, {"1", "0"}, przek::Przesuniecie, {"-2", "0"}},
        PrzypadekZlozenia{"PerpendicularAxes",
                          przek::SymetriaOsiowa,
                          {"1", "0", "0"},
                          {"0", "1", "0"},
                          przek::Obrot,
                          {"pi", "0", "0"}},
        PrzypadekZlozenia{"AxesAtFortyFive",
                          przek::SymetriaOsiowa,
                          {"1", "0", "0"},
                          {"1", "-1", "0"},
                          przek::Obrot,
                          {"1,570796", "0", "0"}},
        PrzypadekZlozenia{
            "ParallelAxes", przek::SymetriaOsiowa, {"1", "0", "0"}, {"1", "0", "2"}, przek::Przesuniecie, {"-4", "0"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(PanelPrzekTest, TwoHalfTurnsAlsoPresetTheHomothetyMinusOne)
{
    // The row starts at 2, so the -1 below can only come from the half turn. One half turn is
    // enough, since it equals a homothety with ratio -1 about the same centre.
    ParametryPrzek[4][1] = "2";
    Kreska(1, 1, 2, 1);
    Przeksztalc(przek::SymetriaSrodkowa, {"0", "0"});
    EXPECT_EQ(ParametryPrzek[4][1], "-1");
}

TEST_F(PanelPrzekTest, AfterTheAffinityOfACircleOnlyAxisParallelMovesAreDone)
{
    Obiekty& b = obiekty();
    Okrag* c = b.NowyOkrag();
    // The pointer is used right below, so the test stops if no circle was added.
    ASSERT_NE(c, nullptr);
    *c = Okrag{};
    c->r = 1;
    Przeksztalc(przek::Powinowactwo, {"2"});
    EXPECT_FLOAT_EQ(b.OkregiObrazu[0].aspekt, 2);
    EXPECT_FLOAT_EQ(b.OkregiObrazu[0].r, 2);
    EXPECT_EQ(b.PoPowinowactwie, -1);

    // A turn by pi/3 would tilt the stretched circle, so it is refused with a message. The image
    // stays as it was and the key is still let go.
    Przeksztalc(przek::Obrot, {"pi/3"});
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Tego nie potrafi\xEA.");
    EXPECT_FLOAT_EQ(b.OkregiObrazu[0].aspekt, 2) << "the image stays";
    EXPECT_EQ(b.WybranePrzek, -1);

    // A half turn keeps the axes of the stretched circle parallel to the coordinate axes, so no
    // message is added.
    Przeksztalc(przek::Obrot, {"pi"});
    EXPECT_EQ(komunikaty.size(), 1u);
    // The slanting axis x - y = 0 is refused, while the horizontal y = 1 below is accepted.
    Przeksztalc(przek::SymetriaOsiowa, {"1", "-1", "0"});
    EXPECT_EQ(komunikaty.size(), 2u);
    Przeksztalc(przek::SymetriaOsiowa, {"0", "1", "1"});
    EXPECT_EQ(komunikaty.size(), 2u);
}

TEST_F(PanelPrzekTest, StrokesAndClicksMarkTheVectorTheAxisAndTheCentre)
{
    Kreska(1, 1, 2, 1);
    Nacisnij(przek::Przesuniecie);
    // While the translation key is down, a stroke gives the vector from its press to its release,
    // here (1.5, -0.5), and both rows are written with the decimal comma.
    Kreska(0, 0, 1.5, -0.5);
    EXPECT_EQ(Napis(Pole(1)), "1,5");
    EXPECT_EQ(ParametryPrzek[0][2], "-0,5");
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 1) << "a marking stroke adds no segment";
    Zwolnij(przek::Przesuniecie);
    EXPECT_FLOAT_EQ(Obraz(0).x1, 2.5f);

    Nacisnij(przek::SymetriaOsiowa);
    Kreska(0, -1, 0, 1);
    // The coefficients come from the two ends: A is y1 - y2 = -1 - 1 = -2, and B is x2 - x1 = 0.
    // They are not reduced.
    EXPECT_EQ(ParametryPrzek[1][1], "-2");
    EXPECT_EQ(ParametryPrzek[1][2], "0");

    Nacisnij(przek::Jednokladnosc);
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, Piksel(1, 2));
    // The stored text has a decimal comma, which is replaced before the conversion to a number.
    // The margin allows for a click falling on a whole pixel.
    EXPECT_NEAR(Val(Replace(ParametryPrzek[4][3], ",", ".")), 2, 0.05);
    Zwolnij(przek::Jednokladnosc);
    // The centre lies in rows 1 and 2 of the central symmetry but in rows 2 and 3 of the
    // homothety, whose row 1 is the scale.
    EXPECT_EQ(ParametryPrzek[2][2], ParametryPrzek[4][3]) << "the centre is shared by the check";
}

// With the axial symmetry chosen, the perpendicular key stands on the
// centre typed for the half turn, with either decimal sign.
TEST_F(PanelPrzekTest, ThePerpendicularKeyStandsOnTheTypedCentre)
{
    Trojkat();
    for (const char* separator : {",", "."}) {
        SCOPED_TRACE(separator);
        SeparatorDziesietny = separator;
        // One coordinate is typed with a comma and the other with a point, so in either pass one
        // of them differs from the current separator.
        Przeksztalc(przek::SymetriaSrodkowa, {"1,5", "-0.5"});
        Nacisnij(przek::SymetriaOsiowa);
        QTest::mouseClick(okno->kolumnaPrawa.prostopadle, Qt::LeftButton);
        EXPECT_FLOAT_EQ(obiekty().PunktBazowyX, 1.5f);
        EXPECT_FLOAT_EQ(obiekty().PunktBazowyY, -0.5f);
        Zwolnij(przek::SymetriaOsiowa);
    }
    SeparatorDziesietny = ",";
}

// The pixels of the stroke's colour along a vertical stroke at x, and
// across it at mid height.
struct Slad {
    // wzdluz and przerwy count the pixel rows with and without the colour; wszerz counts the
    // coloured columns.
    int wzdluz = 0, przerwy = 0, wszerz = 0;
};
Slad SladPionowy(const Plotno& c, double x, double y1, double y2, long kolor)
{
    Slad s;
    // Pixel rows grow downwards, so the upper end y2 gives the first row. Callers must pass y1
    // below y2, or the scan along the stroke covers nothing.
    const QPoint a = c.NaPiksele(x, y2).toPoint(), b = c.NaPiksele(x, y1).toPoint();
    const auto kolorem = [&](int px, int py) {
        const QPointF q = c.NaJednostki(QPointF(px, py));
        return c.Punkt(q.x(), q.y()) == kolor;
    };
    // Two rows are left out at either end, and the neighbouring columns are looked at too, so a
    // stroke rounded one pixel sideways is not taken for a gap.
    for (int py = a.y() + 2; py <= b.y() - 2; ++py)
        kolorem(a.x() - 1, py) || kolorem(a.x(), py) || kolorem(a.x() + 1, py) ? ++s.wzdluz : ++s.przerwy;
    // Eleven columns are tried, each in two adjacent rows, which makes it less likely that a gap
    // in a dotted line hides its width.
    for (int px = a.x() - 5; px <= a.x() + 5; ++px)
        s.wszerz += kolorem(px, (a.y() + b.y()) / 2) || kolorem(px, (a.y() + b.y()) / 2 + 1);
    return s;
}

TEST_F(PanelPrzekTest, AnAxisIsMarkedDottedAndThinAVectorSolidAndThin)
{
    // This setting is switched before both strokes, yet the marks must come out no more than one
    // column wide.
    okno->kolumnaPrawa.check_gruba->click();
    Kreska(1, 1, 2, 1);
    Nacisnij(przek::SymetriaOsiowa);
    // The fixture's Nacisnij(int) hides the mouse press inherited from the base, so the class has
    // to be named here.
    OknoMyszyTest::Nacisnij(-2, -1.5);
    Przesun(-2, 0);
    Pusc(-2, 1.5);
    const Slad os = SladPionowy(*okno->pic1, -2, -1.5, 1.5, static_cast<long>(KolorRysowania));
    EXPECT_GT(os.wzdluz, 10);
    EXPECT_GT(os.przerwy, 10) << "dotted";
    // Zero is accepted as well, since the two sampled rows may fall into a gap of the dotted line.
    EXPECT_LE(os.wszerz, 1) << "thin";
    Zwolnij(przek::SymetriaOsiowa);

    Nacisnij(przek::Przesuniecie);
    ASSERT_TRUE(okno->narzedzia.check_wektor->isChecked());
    OknoMyszyTest::Nacisnij(-3, -1.5);
    Przesun(-3, 0);
    Pusc(-3, 1.5);
    // The scan ends at 1.2, short of the release at 1.5, so whatever is drawn at the vector's tip
    // stays out of the counts.
    const Slad v = SladPionowy(*okno->pic1, -3, -1.5, 1.2, static_cast<long>(KolorRysowania));
    EXPECT_EQ(v.przerwy, 0) << "solid";
    EXPECT_LE(v.wszerz, 1) << "thin";
}

// A press that grabs a segment end starts no stroke: the centre stays.
TEST_F(PanelPrzekTest, ACentreIsMarkedOnlyByAPressThatStartsAStroke)
{
    Kreska(1, 1, 2, 1);
    okno->menus.funkcje_rysowania->trigger();
    ASSERT_TRUE(obiekty().NarzedzieOdcinek);
    Nacisnij(przek::Jednokladnosc);
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, Piksel(-1, -2));
    // Both coordinates are joined into one text, so a change in either shows in the later
    // comparison.
    const std::string srodek = ParametryPrzek[4][2] + ";" + ParametryPrzek[4][3];
    EXPECT_EQ(srodek, "-1;-2");
    // The press lands on the end (2, 1) of the segment, so the drag moves that end instead of
    // marking a centre.
    OknoMyszyTest::Nacisnij(2, 1);
    Przesun(2.5, 1.5);
    Pusc(2.5, 1.5);
    EXPECT_EQ(ParametryPrzek[4][2] + ";" + ParametryPrzek[4][3], srodek);
    EXPECT_EQ(Napis(Pole(2)), "-1");
}

TEST_F(PanelPrzekTest, TheVertexTableListsASquareOnceEachVertexWithItsImage)
{
    Kreska(0, 0, 1, 0);
    Kreska(1, 0, 1, 1);
    Kreska(1, 1, 0, 1);
    Kreska(0, 1, 0, 0);
    Przeksztalc(przek::Przesuniecie, {"1", "0"});
    QTest::mouseClick(okno->boczny.rezerwa2->Podniesiony(), Qt::LeftButton);
    Siatka& g = *okno->tabeleStatystyki.Grid1;
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(g.TextMatrix(0, 0), Zmienna);
    // Each vertex takes three columns: x, the x of its image and a blank. The four strokes have
    // eight ends but only four vertices, so twelve columns are filled, and the thirteenth, empty,
    // shows that no vertex is repeated.
    const char* oczekiwane[] = {"0", "1", "", "1", "2", "", "1", "2", "", "0", "1", "", ""};
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(g.TextMatrix(0, k + 1), oczekiwane[k]) << "column " << k + 1;
    QTest::mouseClick(okno->boczny.rezerwa2->Wcisniety(), Qt::LeftButton);
    EXPECT_FALSE(g.isVisible());
}

TEST_F(PanelPrzekTest, ClosingKeepsTheImageForTheRedraw)
{
    Kreska(1, 1, 2, 1);
    Przeksztalc(przek::Przesuniecie, {"1", "0"});
    QTest::mouseClick(okno->boczny.przek_wyjscie, Qt::LeftButton);
    EXPECT_FALSE(okno->boczny.Panel_przek->isVisible());
    EXPECT_FALSE(okno->boczny.rys_przek->isChecked());
    EXPECT_FALSE(okno->kolumnaPrawa.push_przek->JestWcisniety());
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 1);
    // The canvas is wiped first, so the image found afterwards must have been drawn again from the
    // lists.
    okno->pic1->Czysc();
    okno->geometria().PrzerysujWszystko();
    EXPECT_TRUE(Blisko(2.5, 1, static_cast<long>(KolorDrugi))) << "the image";
}

TEST_F(PanelPrzekTest, ClosingWithAutoredrawOnEmptiesTheCanvasAndTheLists)
{
    QTest::mouseClick(okno->kolumnaPrawa.push_przek->Wcisniety(), Qt::LeftButton);
    // The click toggles the option, so it is sent only when the option is off.
    if (!okno->plaszczyzna().AutoredrawWlaczony()) okno->plaszczyzna().odswiezanie_Click();
    ASSERT_TRUE(okno->plaszczyzna().AutoredrawWlaczony());
    QTest::mouseClick(okno->kolumnaPrawa.push_przek->Podniesiony(), Qt::LeftButton);
    Kreska(1, 1, 2, 1);
    Przeksztalc(przek::Przesuniecie, {"1", "0"});
    QTest::mouseClick(okno->kolumnaPrawa.push_przek->Wcisniety(), Qt::LeftButton);
    // With this option on, closing the panel also drops the figure, unlike the plain closing,
    // which keeps it.
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 0);
    EXPECT_FALSE(Blisko(2.5, 1, static_cast<long>(KolorDrugi)));
}

TEST_F(PanelPrzekTest, AStatisticsChartClosesThePanelAlsoWhileAKeyIsPressed)
{
    Nacisnij(przek::Obrot);
    // The panel's own exit button is disabled while a key is down, so the menu has to close the
    // panel by itself.
    ASSERT_FALSE(okno->boczny.przek_wyjscie->isEnabled());
    okno->menus.wykres_statyk[1]->trigger();
    EXPECT_FALSE(okno->boczny.Panel_przek->isVisible());
    EXPECT_FALSE(okno->kolumnaPrawa.push_przek->JestWcisniety());
}

}  // namespace
}  // namespace narvoA
