// The small services of the platform layer: the instance lock, message
// boxes, pauses, control names and twips.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/instancja.h"
#include "platform/komunikaty.h"
#include "platform/nazwy.h"
#include "platform/pauzy.h"
#include "platform/twipy.h"

namespace narvoA {
namespace {

TEST(InstancjaTest, TheFirstCopyTakesTheLockAndASecondFindsIt)
{
    QTemporaryDir folder;
    UstawFolderBlokady(folder.path());
    EXPECT_FALSE(PoprzedniaInstancja());
    // The second call comes when this process has already been through the check, and its own lock
    // must not be taken for another copy's.
    EXPECT_FALSE(PoprzedniaInstancja());
    UstawFolderBlokady({});

    QTemporaryDir zajety;
    // A lock held by a separate object plays the other running copy, so the file name must be the
    // one the program uses. Declared after the folder, the lock is released before the folder is
    // deleted.
    QLockFile inna(zajety.path() + "/narvo.lock");
    ASSERT_TRUE(inna.tryLock(0));
    UstawFolderBlokady(zajety.path());
    EXPECT_TRUE(PoprzedniaInstancja());
    UstawFolderBlokady({});
}

struct Pokazane {
    QString tytul, tekst;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons przyciski;
};

// Reads the box that is up and presses its OK button.
Pokazane PokazIPrzeczytaj(const std::string& tekst, IkonaKomunikatu ikona, const std::string& tytul)
{
    Pokazane p;
    // Showing the box blocks until it is closed, so the reading is queued beforehand and runs in
    // the box's own event loop. The values are copied before the click that closes the box; if no
    // message box is up, p keeps its defaults and the caller's checks fail.
    QTimer::singleShot(0, [&p] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!okno) return;
        p = {okno->windowTitle(), okno->text(), okno->icon(), okno->standardButtons()};
        okno->button(QMessageBox::Ok)->click();
    });
    PokazKomunikat(tekst, ikona, tytul);
    return p;
}

TEST(KomunikatyTest, TheBoxShowsTheTextTitleAndIconWithAnOkButton)
{
    ZainstalujOknaKomunikatow();
    // The text is given in Windows-1250 bytes and split before "d", which would otherwise extend
    // the hex escape.
    const Pokazane p = PokazIPrzeczytaj(
        "B\xB3\xB9"
        "d zapisu.",
        IkonaKomunikatu::Informacja, "Zapis");
    EXPECT_EQ(p.tekst, QString::fromUtf8("Błąd zapisu."));
    EXPECT_EQ(p.tytul, "Zapis");
    EXPECT_EQ(p.ikona, QMessageBox::Information);
    EXPECT_EQ(p.przyciski, QMessageBox::Ok);

    const Pokazane bezTytulu = PokazIPrzeczytaj("Mistake of record.", IkonaKomunikatu::Brak, "");
    EXPECT_EQ(bezTytulu.tytul, kTytulProgramu);
    EXPECT_EQ(bezTytulu.ikona, QMessageBox::NoIcon);
    UstawPokazywanieKomunikatu({});
}

TEST(PauzyTest, ASleepKeepsHandlingEvents)
{
    bool obsluzone = false;
    QTimer::singleShot(5, [&] { obsluzone = true; });
    // The timer falls due after 5 ms, well within the pause, so it fires only if events are
    // handled during the wait.
    Sleep(100);
    EXPECT_TRUE(obsluzone);

    bool wKolejce = false;
    QTimer::singleShot(0, [&] { wKolejce = true; });
    DoEvents();
    EXPECT_TRUE(wKolejce);
}

TEST(NazwyTest, ControlsAndArrayElementsGetTheirNames)
{
    QLabel a, b;
    EXPECT_EQ(Nazwij(&a, "Image1")->objectName(), "Image1");
    EXPECT_EQ(Nazwij(&b, "t_row", 2)->objectName(), "t_row(2)");
}

TEST(TwipyTest, TwipsFollowTheLogicalResolution)
{
    // A twip is 1/1440 of an inch: at 96 dots per inch a pixel is 15 twips, and 1440 twips make 96
    // pixels. The expected values are worked out from the measured ratio, so they hold at other
    // resolutions too.
    const double naPiksel = TwipyNaPiksel();
    EXPECT_GT(naPiksel, 0);
    EXPECT_EQ(TwipyNaPiksele(1440), qRound(1440 / naPiksel));
    EXPECT_DOUBLE_EQ(PikseleNaTwipy(10), 10 * naPiksel);
    EXPECT_EQ(ProstokatZTwipow(0, 0, 15 * naPiksel, 30 * naPiksel), QRect(0, 0, 15, 30));
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(TwipyNaPiksele(SzerokoscEkranu()), ekran.width());
    EXPECT_EQ(TwipyNaPiksele(WysokoscEkranu()), ekran.height());
}

}  // namespace
}  // namespace narvoA
