/*
 * Opens the lesson from the menu under a widened shared geometry, checks its place and width, and
 * leaves by its own exit item, which must bring the main window back.
 */
#include <QAction>
#include <QApplication>

#include "common/narvoA.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "mainwindow/glowne_okno.h"
#include "platform/twipy.h"

namespace narvoA {
namespace {

wlasnosci* OtwarteWlasnosci()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<wlasnosci*>(w); u && u->isVisible()) return u;
    return nullptr;
}

TEST_F(GlowneOknoTest, WlasnosciDzialanOtwieraneZMenuIZamykaneWyjsciem)
{
    Otworz();
    // The shared geometry of a screen wider than the widest law needs.
    const float szerokosc = SzerokoscOkna;
    // Two thirds of 21000 is 14000, the width expected below within 30 twips.
    SzerokoscOkna = 21000;
    okno->menus.wlasnosci_dzialan->trigger();
    wlasnosci* lekcja = OtwarteWlasnosci();
    ASSERT_NE(lekcja, nullptr);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_NEAR(lekcja->Lewy(), LewyOkna, 30) << "the lesson sits at the shared window's left edge";
    EXPECT_NEAR(lekcja->Szerokosc(), SzerokoscOkna * 2 / 3, 30);
    lekcja->wyjscie->trigger();
    EXPECT_TRUE(okno->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OtwarteWlasnosci(), nullptr);
    // The width is shared by the whole program, so it is put back for later tests.
    SzerokoscOkna = szerokosc;
}

}  // namespace
}  // namespace narvoA
