/*
 * Drives the real start window with keys, clicks and a plain close, and checks what it leaves
 * behind: the language, the settings file, and the size and visibility of the main window. A test
 * that needs stored settings writes parametr.dat before it opens the window, because the file is
 * read during the opening. Results are read from shared globals such as Jezyk and OknoUstawione,
 * from the file and from GlowneOkno(). The last two tests need no start window: they sample the
 * painted start picture and check the program folder.
 */
#include "mainwindow/start.h"

#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QTest>
#include <cmath>
#include <memory>
#include <sys/stat.h>

#include "mainwindow/main_programu.h"
#include "mainwindow/obrazy_startu.h"
#include "nazwa_wiersza.h"
#include "okno_startowe.h"
#include "platform/czekanie_na_fifo.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/maly_dysk.h"
#include "platform/twipy.h"

namespace narvoA {
namespace {

class StartTest : public FolderProgramuTest {
protected:
    // The window is shown, not run as a modal loop, so control returns to the test at once. On a
    // second call the new window is built before the old one is destroyed, and a reference from
    // the first call must not be used afterwards.
    start& Otworz()
    {
        okno_ = std::make_unique<start>();
        okno_->show();
        return *okno_;
    }
    // The colour the flag shows at a point given in fractions of its size.
    static QColor Kolor(QWidget* flaga, double fx, double fy)
    {
        // The widget is rendered into a picture of its own, so windows lying over it do not
        // matter.
        const QImage obraz = flaga->grab().toImage();
        // Fractions are scaled by size minus one, which keeps 1.0 inside the picture: at a width
        // of 101, 0.5 gives column 50 and 1.0 column 100.
        return obraz.pixelColor(int(fx * (obraz.width() - 1)), int(fy * (obraz.height() - 1)));
    }
    // Both flags are checked, so showing the two together, or neither, fails. A closed window
    // fails as well, since its children are not visible.
    static bool PolskaWidoczna(const start& s) { return s.Jezyki->isVisible() && !s.JezykiE->isVisible(); }
    static bool AngielskaWidoczna(const start& s) { return !s.Jezyki->isVisible() && s.JezykiE->isVisible(); }
    static void KliknijLewym(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    std::unique_ptr<start> okno_;
};

TEST_F(StartTest, AFirstStartCreatesTheSettingsFileAndShowsThePolishFlag)
{
    start& s = Otworz();
    EXPECT_EQ(Parametry(), NowyPlik());
    EXPECT_EQ(Jezyk, 1);
    EXPECT_TRUE(PolskaWidoczna(s));
    EXPECT_EQ(Kolor(s.Jezyki, 0.5, 0.25), QColor(Qt::white));
    EXPECT_EQ(Kolor(s.Jezyki, 0.5, 0.75), QColor(220, 20, 60));
    EXPECT_EQ(s.Image1->cursor().shape(), Qt::BitmapCursor) << "the start window's own pointer";
}

// The language is the value at offset 90 of the settings file, and 0 means English.
TEST_F(StartTest, AStoredZeroShowsTheEnglishFlag)
{
    ZapiszParametry(NowyPlik(90, 0));
    start& s = Otworz();
    EXPECT_EQ(Jezyk, 0);
    EXPECT_TRUE(AngielskaWidoczna(s));
    EXPECT_EQ(Kolor(s.JezykiE, 0.5, 0.5).red(), 200) << "the red cross in the middle";
    EXPECT_GT(Kolor(s.JezykiE, 0.3, 0.1).blue(), 90) << "a blue field beside it";
    EXPECT_EQ(Parametry(), NowyPlik(90, 0)) << "an existing file is only read";
}

// The 5 is treated as Polish for display at once; Jezyk is checked for 1 after the key has closed
// the window.
TEST_F(StartTest, AnyOtherStoredValueShowsPolishAndClosingMakesItOne)
{
    ZapiszParametry(NowyPlik(90, 5));
    start& s = Otworz();
    EXPECT_TRUE(PolskaWidoczna(s));
    QTest::keyClick(&s, Qt::Key_Space);
    EXPECT_EQ(Jezyk, 1);
}

struct Wysokosc {
    const char* nazwa;
    int wartosc;  // at offset 80; -1: no settings file
    // The expected share of the screen height; 1.0 also means full screen.
    double czesc;
};

class StartWysokoscTest : public StartTest, public ::testing::WithParamInterface<Wysokosc> {};

// On a screen 12000 twips high, 0.96 gives a height of 11520 and a width of 11520 * 4 / 3 = 15360.
// On a screen 19200 wide the left edge is then (19200 - 15360) / 2 = 1920, and the top is 0.
TEST_P(StartWysokoscTest, TheMainWindowGetsItsShareOfTheScreenHeightAndFourThirdsOfThatAsWidth)
{
    if (GetParam().wartosc >= 0) ZapiszParametry(NowyPlik(80, char(GetParam().wartosc)));
    Otworz();
    const double wysokosc = GetParam().czesc * WysokoscEkranu();
    const double szerokosc = wysokosc * 4 / 3;
    EXPECT_EQ(PelnyEkran, GetParam().czesc == 1.0);
    // The globals hold floats, so the expected doubles are narrowed in the same way before the
    // comparison.
    EXPECT_FLOAT_EQ(WysokoscOkna, float(wysokosc));
    EXPECT_FLOAT_EQ(SzerokoscOkna, float(szerokosc));
    EXPECT_EQ(GoraOkna, 0);
    EXPECT_EQ(OknoUstawione, 1);

    ASSERT_TRUE(GlowneOknoIstnieje());
    const frmuklad& uklad = GlowneOkno();
    EXPECT_TRUE(uklad.Zaladowany());
    EXPECT_FALSE(uklad.isVisible()) << "the main window waits for the start window";
    EXPECT_EQ(uklad.geometry(), QRect(TwipyNaPiksele((SzerokoscEkranu() - szerokosc) / 2), 0, TwipyNaPiksele(szerokosc),
                                      TwipyNaPiksele(wysokosc)));
}

// Full screen needs a stored 1. A missing file, a 0 and a 2 lead to the same 0.96.
INSTANTIATE_TEST_SUITE_P(Wysokosci, StartWysokoscTest,
                         ::testing::Values(Wysokosc{"NoSettingsFile", -1, 0.96}, Wysokosc{"StoredZero", 0, 0.96},
                                           Wysokosc{"StoredOneFillsTheScreen", 1, 1.0},
                                           Wysokosc{"AnyOtherStoredValue", 2, 0.96}),
                         NazwaWiersza());

TEST_F(StartTest, ASecondResizeChangesNothing)
{
    start& s = Otworz();
    const QRect przed = GlowneOkno().geometry();
    // The file now asks for full screen, so a resize that read the settings again would be
    // noticed.
    ZapiszParametry(NowyPlik(80, 1));
    // The event is sent directly with an unchanged size, so the handler runs before sendEvent
    // returns and the window itself does not move.
    QResizeEvent zmiana(s.size(), s.size());
    QApplication::sendEvent(&s, &zmiana);
    EXPECT_FALSE(PelnyEkran);
    EXPECT_EQ(GlowneOkno().geometry(), przed);
}

TEST_F(StartTest, AKeyClosesTheStartWindowAndShowsTheBorderlessMainWindow)
{
    start& s = Otworz();
    QTest::keyClick(&s, Qt::Key_A);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Accepted);
    const frmuklad& uklad = GlowneOkno();
    EXPECT_TRUE(uklad.isVisible());
    EXPECT_EQ(uklad.windowTitle(), "Narvo 4.0");
    EXPECT_EQ(uklad.objectName(), "frmuklad");
    EXPECT_TRUE(uklad.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(StartTest, AClickOnThePictureClosesTheStartWindowAsAKeyDoes)
{
    start& s = Otworz();
    EXPECT_EQ(s.Image1->objectName(), "Image1");
    KliknijLewym(s.Image1);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(GlowneOkno().isVisible());
}

// Without this path, closing from the desktop would leave the program running with no visible
// window.
TEST_F(StartTest, ClosingFromTheDesktopGoesOnAsAClickDoes)
{
    start& s = Otworz();
    s.close();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(GlowneOkno().isVisible());
}

TEST_F(StartTest, AClickOnTheVisibleFlagSwitchesTheLanguageAndStoresIt)
{
    start& s = Otworz();
    KliknijLewym(s.Jezyki);
    EXPECT_TRUE(AngielskaWidoczna(s));
    EXPECT_EQ(Jezyk, 0);
    EXPECT_EQ(Parametry(), NowyPlik(90, 0));
    EXPECT_TRUE(s.isVisible()) << "a flag is no click on the picture";

    QTest::mouseClick(s.JezykiE, Qt::RightButton);
    EXPECT_TRUE(AngielskaWidoczna(s)) << "only the left button switches";

    KliknijLewym(s.JezykiE);
    EXPECT_TRUE(PolskaWidoczna(s));
    EXPECT_EQ(Parametry(), NowyPlik());

    // English is chosen again before closing, because a stored 0 must survive the close, unlike
    // the stray 5 above, which becomes 1.
    KliknijLewym(s.Jezyki);
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_EQ(Jezyk, 0);
    EXPECT_EQ(Parametry(), NowyPlik(90, 0));
}

TEST_F(StartTest, WithoutAnImgFolderTheStartGoesOnInPolish)
{
    ASSERT_TRUE(QDir(Img()).removeRecursively());
    start& s = Otworz();
    EXPECT_TRUE(PolskaWidoczna(s));
    EXPECT_EQ(Jezyk, 1);
    EXPECT_FALSE(QDir(Img()).exists()) << "the program creates no folder";
    EXPECT_FLOAT_EQ(WysokoscOkna, float(0.96 * WysokoscEkranu()));
    KliknijLewym(s.Jezyki);
    EXPECT_EQ(Jezyk, 0) << "a language that cannot be stored still holds";
    QTest::keyClick(&s, Qt::Key_A);
    EXPECT_TRUE(GlowneOkno().isVisible());
}

TEST_F(StartTest, AReadOnlyImgFolderLeavesNothingBehind)
{
    ZapiszParametry(NowyPlik(90, 0));
    // The settings are written first, as nothing new can be created in the folder afterwards. The
    // execute right stays so that the file inside can still be reached.
    QFile::setPermissions(Img(), QFile::ReadOwner | QFile::ExeOwner);
    if (ZapisMimoBlokady()) GTEST_SKIP() << "running with rights that ignore a read-only folder";
    start& s = Otworz();
    KliknijLewym(s.JezykiE);
    EXPECT_TRUE(PolskaWidoczna(s));
    EXPECT_EQ(Parametry(), NowyPlik(90, 0));
    // Hidden files are listed too, so a temporary file left by the failed save would be found.
    EXPECT_EQ(QDir(Img()).entryList(QDir::Files | QDir::Hidden), QStringList{"parametr.dat"});
}

TEST_F(StartTest, OnAFullDiskTheLanguageIsNotStoredAndTheNextStartKeepsTheOldSettings)
{
    MalyDysk dysk(Img());
    if (!dysk.Blad().empty()) GTEST_SKIP() << dysk.Blad();
    // The old settings must be on the disk before it is filled; afterwards there is no room for
    // them.
    ZapiszParametry(NowyPlik(90, 0));
    dysk.Zapelnij();
    start& s = Otworz();
    KliknijLewym(s.JezykiE);
    EXPECT_EQ(Jezyk, 1) << "a language that cannot be stored still holds";
    QTest::keyClick(&s, Qt::Key_A);
    EXPECT_EQ(Parametry(), NowyPlik(90, 0));

    // A second program start within one process: the main window goes, and OknoUstawione, which is
    // 1 after a start, returns to 0 so that the sizing runs again.
    UsunGlowneOkno();
    OknoUstawione = 0;
    EXPECT_TRUE(AngielskaWidoczna(Otworz()));
}

TEST_F(StartTest, ASettingsFileThatIsAFifoStopsNothing)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(SciezkaParametrow()).constData(), 0600), 0);
    // Opening and closing both happen inside the check, because a plain read of a FIFO blocks
    // until somebody writes to it.
    EXPECT_FALSE(CzekaloNaFifo(SciezkaParametrow(), [&] {
        start& s = Otworz();
        EXPECT_TRUE(PolskaWidoczna(s));
        QTest::keyClick(&s, Qt::Key_A);
    }));
    EXPECT_TRUE(GlowneOkno().isVisible());
    EXPECT_FALSE(QFileInfo(SciezkaParametrow()).isFile()) << "the FIFO stays";
}

// The click on the flag tries to store the language. The folder must still be the sole entry
// afterwards, so no helper file may remain beside it.
TEST_F(StartTest, ASettingsPathThatIsAFolderIsNeitherReadNorReplaced)
{
    ASSERT_TRUE(QDir(Img()).mkdir("parametr.dat"));
    start& s = Otworz();
    EXPECT_TRUE(PolskaWidoczna(s));
    KliknijLewym(s.Jezyki);
    EXPECT_TRUE(QFileInfo(SciezkaParametrow()).isDir());
    EXPECT_EQ(QDir(Img()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"parametr.dat"});
}

// The green curve of the start picture is captioned "y = sin x".
TEST(ObrazStartuTest, TheGreenCurveIsTheSineItsCaptionNames)
{
    QImage obraz(506, 748, QImage::Format_RGB32);
    const QRectF r(obraz.rect());
    {
        // The painter ends with this block, before the pixels are read.
        QPainter p(&obraz);
        RysujObrazStartu(p, r);
    }
    // Looks at the 3 x 3 pixels around the point, which allows for rounding and soft line edges.
    // Green has to lead red by more than 60 and blue by more than 20, so white and grey do not
    // count.
    auto zielony = [&](QPointF punkt) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = obraz.pixelColor(punkt.toPoint() + QPoint(dx, dy));
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 20) return true;
            }
        return false;
    };
    // At x = 0 an upside-down sine would pass as well, since sin 0 is 0. The six points used lie
    // between 0.14 and 0.91 away from the axis.
    for (double x : {-3.0, -2.0, -1.0, 1.0, 2.0, 3.0})
        EXPECT_TRUE(zielony(PunktObrazuStartu(r, x, std::sin(x)))) << "x = " << x;
}

// The ASSERT guards back(), which is undefined on an empty string. The slash matters because file
// names are appended to the folder directly, as the last check does.
TEST(MainTest, TheProgramFolderIsTheExecutablesOwnWithATrailingSlash)
{
    const std::string folder = FolderProgramu();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(QFileInfo::exists(NaUnicode(folder) + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

}  // namespace
}  // namespace narvoA
