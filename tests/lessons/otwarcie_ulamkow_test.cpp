/*
 * Opens the fractions lesson from the main window's menu and closes it, checking that the main
 * window gives way and then returns to the same place.
 */
#include <QAction>
#include <QApplication>

#include "lessons/ulamki/ulamki.h"
#include "mainwindow/glowne_okno.h"

namespace narvoA {
namespace {

ulamki* OtwarteUlamki()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<ulamki*>(w); u && u->isVisible()) return u;
    return nullptr;
}

TEST_F(GlowneOknoTest, LiczbyWymierne1OtwierajaUlamkiZamiastGlownegoOkna)
{
    Otworz();
    const QPoint miejsce = okno->pos();
    okno->menus.ulameczki->trigger();
    ulamki* lekcja = OtwarteUlamki();
    ASSERT_NE(lekcja, nullptr);
    EXPECT_FALSE(okno->isVisible());
    lekcja->close();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->pos(), miejsce);
    // Deferred deletions need this push, as no event loop runs here; afterwards no lesson may be
    // found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OtwarteUlamki(), nullptr);
}

}  // namespace
}  // namespace narvoA
