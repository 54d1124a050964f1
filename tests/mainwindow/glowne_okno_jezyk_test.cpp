// The language the start window reads from the settings file reaches every
// caption of the main window when the start window closes.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "common/tablice.h"
#include "mainwindow/okno_startowe.h"
#include "mainwindow/start.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

using JezykStartuTest = FolderProgramuTest;

// Passes the start window with a key, as the pupil does.
frmuklad& PrzejdzStart()
{
    start s;
    s.show();
    QTest::keyClick(&s, Qt::Key_Space);
    return GlowneOkno();
}

TEST_F(JezykStartuTest, PierwszyStartPoPolsku)
{
    frmuklad& okno = PrzejdzStart();
    EXPECT_EQ(okno.menus.cwiczenia->menuAction()->text(), QString::fromUtf8("Ćwi&czenia"));
    EXPECT_EQ(okno.kalk.katyw->text(), QString::fromUtf8("Kąty w stopniach"));
    EXPECT_EQ(OcenaPopraw, "Popraw");
    EXPECT_EQ(ZnakDzielenia, ":");
}

TEST_F(JezykStartuTest, ZeroNaPozycji91DajeAngielski)
{
    ZapiszParametry(NowyPlik(90, 0));
    frmuklad& okno = PrzejdzStart();
    EXPECT_EQ(okno.menus.cwiczenia->menuAction()->text(), "&Practice");
    EXPECT_EQ(okno.menus.wyjscie->text(), "Exit");
    EXPECT_EQ(okno.kalk.cmd_oblicz->text(), "Count");
    EXPECT_EQ(OcenaDobrze, "Very well");
    EXPECT_EQ(OcenaBlad, "Error. Correct.");
    EXPECT_EQ(ZnakDzielenia, "\xF7");
}

}  // namespace
}  // namespace narvoA
