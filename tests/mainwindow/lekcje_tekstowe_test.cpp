// The text window: its lesson texts, its menu and the keys typed into it.
#include "mainwindow/lekcje_tekstowe.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "mainwindow/glowne_okno.h"
#include "mainwindow/lekcje_wbudowane.h"
#include "plane/plaszczyzna.h"
#include "plane/tekst_lekcji.h"
#include "nazwa_wiersza.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Tests the text window from its key filter up to whole lessons. The first tables call plain
// functions: KlawiszTekstu decides on one key for a file name and lesson number, and the functions
// in WierszLekcji return built-in texts. The LekcjeTekstoweTest cases open the main window,
// trigger menu items and read the text box, the menu caption and stan. Globals such as
// SeparatorDziesietny, NrLekcji and TekstWzoru are shared with the program, so a test sets those
// it needs before the action.
struct WierszKlawisza {
    const char* nazwa;
    int klawisz;
    const char* plik;
    int lekcja;
    int wynik;
};

// Needs no main window, since KlawiszTekstu gets all it works with as arguments.
class KlawiszTekstuTest : public ::testing::TestWithParam<WierszKlawisza> {};

TEST_P(KlawiszTekstuTest, SymbolKeysAndTheRefusalOfBuiltInTexts)
{
    const WierszKlawisza& w = GetParam();
    // The result is the character to insert, and 0 refuses the key. The letter a passes unchanged
    // into liceum71.txt but gives 0 for meta.txt, and the star, otherwise the product dot, gives 0
    // in lesson 28.
    EXPECT_EQ(KlawiszTekstu(w.klawisz, w.plik, w.lekcja), w.wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, KlawiszTekstuTest,
    ::testing::Values(WierszKlawisza{"StarIsTheProductDot", '*', ".txt", 0, Znak::Kropka},
                      WierszKlawisza{"GraveIsEquivalence", '`', ".txt", 0, Znak::Rownowaznosc},
                      WierszKlawisza{"AtIsComposition", '@', ".txt", 0, Znak::Zlozenie},
                      WierszKlawisza{"ALetterStaysInAUsersText", 'a', "/p/teksty/liceum71.txt", 71, 'a'},
                      WierszKlawisza{"NothingIntoABuiltInText", 'a', "meta.txt", 0, 0},
                      WierszKlawisza{"NothingIntoTheIntegralsText", '*', "/p/teksty/liceum28.txt", 28, 0},
                      WierszKlawisza{"NothingIntoTheSlantThrowsText", 13, ".txt", demo::RzutUkosny, 0}),
    NazwaWiersza());

// The text is held as a function and not as a string, so it is built inside the test, after the
// decimal separator is set.
struct WierszLekcji {
    const char* nazwa;
    std::string (*tekst)();
    std::string fragment;
};

class LekcjaWbudowanaTest : public ::testing::TestWithParam<WierszLekcji> {};

TEST_P(LekcjaWbudowanaTest, TheLessonHoldsItsFixedSentenceWithCrLfBreaks)
{
    SeparatorDziesietny = ",";
    const std::string t = GetParam().tekst();
    // InStr gives 0 when nothing is found, so a hit at the very start still counts as more than 0.
    EXPECT_GT(InStr(t, GetParam().fragment), 0) << GetParam().fragment;
    // With the CR LF pairs taken out, an LF that is left would be one without its CR.
    EXPECT_EQ(InStr(Replace(t, "\r\n", ""), "\n"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lekcje, LekcjaWbudowanaTest,
    ::testing::Values(
        WierszLekcji{"CopernicusEndsWithTheAltArrows", TekstZimy,
                     "Naciskaj\xB9"
                     "c klawisz ALT +'strza\xB3ki' mo\xBF"
                     "esz obejrze\xE6 symulacj\xEA obrotu Ziemi wok\xF3\xB3 "
                     "S\xB3o\xF1"
                     "ca.\r\n"},
        WierszLekcji{"CopernicusNamesTheEarthsEccentricity", TekstZimy, "0,0167"},
        WierszLekcji{"TheRaceEndsWithAPostscript", TekstMety, "\r\nPS."},
        WierszLekcji{"PolishNotationEndsWith46Equals", TekstZapisuPolskiego,
                     "I to by by\xB3o tyle.\r\n" + std::string(46, '=') + "\r\n"},
        WierszLekcji{"PolishNotationsSecondExample", TekstZapisuPolskiego, "+ 3 * 2  4"},
        WierszLekcji{"TheCircleHasALineOf60Dashes", TekstDlugosciOkregu, "\r\n" + std::string(60, '-') + "\r\n"},
        WierszLekcji{"TheCircleWithinTheLocalesHundredth", TekstDlugosciOkregu, "0,01"},
        WierszLekcji{"PythagorasExercises", TekstPitagorasa, "\r\nlub\r\n2)Nacisnij klawisz ALT+F11\r\n"}),
    NazwaWiersza());

TEST(LekcjaWbudowana, TheCirclesLessonBeginsWithItsSteps)
{
    // The first line has 33 characters, its CR LF makes 35 and the 1 of the first step 36. The
    // count holds because each Polish letter is a single byte here, not two as in UTF-8.
    EXPECT_EQ(Left(TekstDlugosciOkregu(), 36),
              "Aby wykona\xE6 demonstracj\xEA nale\xBFy :\r\n"
              "1");
}

class LekcjeTekstoweTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
    }
    QPlainTextEdit& Text1() { return *okno->oknoTekstu.Text1; }
    // The caption marks the state of the text window: "Tekst (+)" once a lesson is in it, "Tekst"
    // after the menu item has hidden it.
    std::string Podpis() { return Napis(okno->menus.teksty); }
    // Writes the bytes as given, with no line-end translation, so the content must already be in
    // the code page and carry its own CR LF.
    void Plik(const std::string& nazwa, const QByteArray& tresc)
    {
        QDir().mkpath(QString::fromStdString(Sciezka + "teksty"));
        QFile f(QString::fromStdString(Sciezka + "teksty/" + nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
};

TEST_F(LekcjeTekstoweTest, ALessonFileIsReadWholeAndAMissingOneChangesNothing)
{
    Plik("liceum71.txt",
         "Przesuni\xEA"
         "cie\r\no wektor\r\n");
    // Shown by hand first, so that finding it hidden afterwards is the work of WczytajTekst.
    okno->oknoTekstu.scrol->show();
    WczytajTekst(okno->oknoTekstu, okno->menus.teksty, Sciezka + "teksty/liceum71.txt");
    EXPECT_EQ(Napis(&Text1()),
              "Przesuni\xEA"
              "cie\r\no wektor\r\n");
    EXPECT_EQ(Podpis(), "Tekst (+)");
    EXPECT_TRUE(okno->oknoTekstu.scrol->isHidden());

    // The caption is reset so that a mark set by the missing file would show. Such a file must
    // leave the text and the caption alone and raise no message.
    UstawNapis(okno->menus.teksty, "Tekst");
    WczytajTekst(okno->oknoTekstu, okno->menus.teksty, Sciezka + "teksty/brak.txt");
    EXPECT_EQ(Napis(&Text1()),
              "Przesuni\xEA"
              "cie\r\no wektor\r\n");
    EXPECT_EQ(Podpis(), "Tekst");
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(LekcjeTekstoweTest, TheStarTypesTheProductDotAndABuiltInTextTakesNoKeys)
{
    okno->oknoTekstu.FrameTekst1->show();
    Text1().setFocus();
    QTest::keyClicks(&Text1(), "2*3");
    EXPECT_EQ(Napis(&Text1()),
              "2\x95"
              "3");

    okno->menus.meta->trigger();
    // Taken after the menu item has filled the box, so the comparison below is about the keys
    // alone.
    const std::string meta = Napis(&Text1());
    QTest::keyClicks(&Text1(), "ab");
    QTest::keyClick(&Text1(), Qt::Key_Return);
    EXPECT_EQ(Napis(&Text1()), meta);
    EXPECT_EQ(Podpis(), "Tekst (+)");
}

TEST_F(LekcjeTekstoweTest, TheTextMenuShowsAndHidesTheWindowAndFreesAFamilysText)
{
    okno->menus.zima->trigger();
    EXPECT_FALSE(okno->oknoTekstu.FrameTekst1->isHidden());
    okno->menus.teksty->trigger();
    EXPECT_TRUE(okno->oknoTekstu.FrameTekst1->isHidden());
    // Hiding the window does not forget the lesson: its file name stays.
    EXPECT_EQ(okno->stan.PlikLekcji, "zima.txt");
    EXPECT_EQ(Podpis(), "Tekst");

    // Sets up by hand the state of a built-in family text. Showing the window must then swap that
    // name for the file of the level and lesson number, such as liceum2.txt at the liceum level.
    okno->stan.PlikLekcji = "parabola.txt";
    okno->stan.RodzajWykresu = wykres::Kwadratowa;
    NrLekcji = 2;
    okno->menus.teksty->trigger();
    EXPECT_FALSE(okno->oknoTekstu.FrameTekst1->isHidden());
    EXPECT_EQ(okno->stan.PlikLekcji, Sciezka + "teksty/" + okno->PoziomSzkoly + "2.txt");
    int klawisz = 'a';
    // The key is passed by reference and comes back unchanged when accepted, which shows that the
    // text can now be edited.
    okno->lekcje().Text1_KeyPress(klawisz);
    EXPECT_EQ(klawisz, 'a');
}

TEST_F(LekcjeTekstoweTest, TheCopernicusLessonSetsUpTheEarthsOrbitAsAPolarCurve)
{
    SeparatorDziesietny = ".";
    // Switches to R+ first, so that the lesson has to bring the full plane back itself.
    okno->plaszczyzna().uklady_wspolrzedne_Click();
    ASSERT_FALSE(okno->plaszczyzna().UkladR());
    okno->menus.zima->trigger();
    const Plaszczyzna& pl = okno->plaszczyzna();
    EXPECT_TRUE(pl.UkladR());
    EXPECT_EQ(pl.lg.x.Wartosc(), -2 * MnoznikZakresu);
    // Equal steps on both axes keep the orbit's shape; otherwise a circle would look like an
    // ellipse.
    EXPECT_EQ(pl.JednNaTwip.y.Wartosc(), pl.JednNaTwip.x.Wartosc());
    EXPECT_EQ(SkalaUkladu, 0.5);
    EXPECT_EQ(okno->stan.RodzajWykresu, wykres::Biegunowy);
    EXPECT_EQ(NrLekcji, wykres::Biegunowy);
    EXPECT_TRUE(okno->pasek.row_biegun->JestWcisniety());
    // This is an ellipse with a focus at the pole and eccentricity 0.5: the radius is 0.75/0.5 =
    // 1.5 at t = 0 and 0.75/1.5 = 0.5 at t = pi.
    EXPECT_EQ(Napis(okno->pasek.t_row[2]), "(1-0.5^2)/(1-0.5cos t)");
    EXPECT_FALSE(okno->pasek.t_row[2]->isHidden());
    EXPECT_TRUE(okno->pasek.Text3->isHidden());
    EXPECT_EQ(TekstyWspolczynnikow[wykres::Okrag][4], "1");
    EXPECT_EQ(Napis(&Text1()), TekstZimy());
    // The separator outlives the test, so the comma is put back for those that follow.
    SeparatorDziesietny = ",";
}

TEST_F(LekcjeTekstoweTest, TheCopernicusViewHasAUnitAsTallAsItIsWideOnAWideCanvas)
{
    okno->setGeometry(0, 0, 1700, 1100);
    // Lets the resize and the layout be handled before the lesson works out its scale from the
    // canvas.
    QApplication::processEvents();
    okno->menus.zima->trigger();
    const Plotno& p = *okno->pic1;
    const QPointF o = p.NaPiksele(0, 0), x = p.NaPiksele(1, 0), y = p.NaPiksele(0, 1);
    // Pixel rows count downwards, hence the absolute values; one pixel is allowed for rounding.
    EXPECT_NEAR(std::abs(o.y() - y.y()), std::abs(x.x() - o.x()), 1.0);
}

// The orbit is compared with the unit circle that F2 draws, pressed in the
// polar formula box or on the canvas.
TEST_F(LekcjeTekstoweTest, F2InTheCopernicusLessonDrawsTheUnitCircleBesideTheOrbit)
{
    // The second pass opens the lesson again, which must clear away the circle of the first, or
    // the check for the orbit alone fails.
    for (const bool naPlotnie : {false, true}) {
        okno->menus.zima->trigger();
        QLineEdit* rho = okno->pasek.t_row[2];
        QTest::keyClick(rho, Qt::Key_Return);
        const Plotno& p = *okno->pic1;
        // Off the axes, where the orbit runs at about half the radius.
        const double k = std::sqrt(0.5);
        // Counts which of two points of the unit circle, (-0.707, 0.707) and (-0.707, -0.707), are
        // drawn. There the orbit's radius is 0.75/1.354, about 0.55, so it stays clear of both.
        // Each point is sought in a 3 by 3 pixel square, since rounding can shift the line by a
        // pixel.
        const auto okrag = [&] {
            int n = 0;
            for (const QPointF& q : {QPointF(-k, k), QPointF(-k, -k)}) {
                const QPointF piksel = p.NaPiksele(q.x(), q.y());
                bool widac = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        // The step is taken in pixels and converted back, because Punkt is asked
                        // in the plane's units.
                        const QPointF u = p.NaJednostki(piksel + QPointF(dx, dy));
                        widac = widac || p.Punkt(u.x(), u.y()) != static_cast<long>(KolorTla);
                    }
                n += widac;
            }
            return n;
        };
        ASSERT_EQ(okrag(), 0) << "the orbit alone";
        if (naPlotnie) {
            // The click comes before F2 as it would from a user, at a place well away from both
            // sampled points.
            QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, p.NaPiksele(3, 2).toPoint());
            QTest::keyClick(okno->pic1, Qt::Key_F2);
        } else {
            QTest::keyClick(rho, Qt::Key_F2);
        }
        EXPECT_EQ(okrag(), 2) << (naPlotnie ? "F2 on the canvas" : "F2 in the box");
    }
}

TEST_F(LekcjeTekstoweTest, TheFormulaListWithRedrawOffLeavesTheIndicatorTrue)
{
    // Enabled by hand, because triggering a disabled action does nothing.
    okno->menus.mnu_parametry_wzor->setEnabled(true);
    TekstWzoru.clear();
    okno->menus.mnu_parametry_wzor->trigger();
    EXPECT_TRUE(komunikaty.empty());

    TekstWzoru = "y=x\r\n";
    // The case rests on redraw being off beforehand; showing the list must leave it off.
    ASSERT_FALSE(okno->pic1->AutoRedraw());
    okno->menus.mnu_parametry_wzor->trigger();
    ASSERT_EQ(komunikaty.size(), 1U);
    EXPECT_EQ(komunikaty[0], "y=x\r\n");
    EXPECT_FALSE(okno->pic1->AutoRedraw());
    EXPECT_FALSE(okno->boczny.a_wyw[3]->isHidden());
    EXPECT_TRUE(okno->boczny.a_wyw3N->isHidden());
    // Emptied again because this global outlives the test.
    TekstWzoru.clear();
}

}  // namespace
}  // namespace narvoA
