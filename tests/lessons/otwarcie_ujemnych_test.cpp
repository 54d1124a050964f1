/*
 * Starts the lesson from the main window's menu and closes it again; the main window is hidden
 * meanwhile and returns on closing.
 */
#include <QAction>
#include <QApplication>

#include "lessons/ujemne/ujemne.h"
#include "mainwindow/glowne_okno.h"

namespace narvoA {
namespace {

TEST_F(GlowneOknoTest, LiczbyWymierne2OtwierajaLekcjeZamiastGlownegoOkna)
{
    Otworz();
    okno->menus.calkowite->trigger();
    ujemne* lekcja = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<ujemne*>(w); u && u->isVisible()) lekcja = u;
    ASSERT_NE(lekcja, nullptr);
    EXPECT_FALSE(okno->isVisible());
    lekcja->close();
    EXPECT_TRUE(okno->isVisible());
    // Runs any deletion put off by the close before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace narvoA
