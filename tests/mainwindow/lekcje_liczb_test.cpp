// The exercises menu opens the number lessons, the labyrinth and the polygon
// diagonals in place of the main window, and their closing brings the main
// window back where it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "glowne_okno.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// Triggers an item of the main window's menu, finds the lesson window that should have opened,
// closes it and checks that the main window is back in its old place. A row names the item by a
// pointer to a member of MenuGlowne and the window by its object name, so one test body serves all
// rows.
struct WierszLekcji {
    const char* nazwa;
    QAction* MenuGlowne::*pozycja;
    const char* okno;
};

class LekcjeLiczb : public GlowneOknoTest, public ::testing::WithParamInterface<WierszLekcji> {};

TEST_P(LekcjeLiczb, OtwieraLekcjeZamiastGlownegoIWracaNaMiejsce)
{
    const WierszLekcji& w = GetParam();
    Otworz();
    okno->move(40, 30);
    // Read back and not assumed to be 40, 30, since the platform may place the window elsewhere.
    const QPoint miejsce = okno->pos();
    (okno->menus.*w.pozycja)->trigger();
    QWidget* lekcja = nullptr;
    for (QWidget* o : QApplication::topLevelWidgets())
        if (o->objectName() == w.okno && o->isVisible()) lekcja = o;
    ASSERT_NE(lekcja, nullptr) << w.okno;
    EXPECT_FALSE(okno->isVisible());
    lekcja->close();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->pos(), miejsce);
    // Deferred deletions wait for an event loop, which the test does not run. Sending them here
    // frees such windows before the next row searches the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Menu, LekcjeLiczb,
                         ::testing::Values(WierszLekcji{"nwd_i_nww", &MenuGlowne::Rozklady, "rozklad"},
                                           WierszLekcji{"lotto", &MenuGlowne::losowanie, "totek"},
                                           WierszLekcji{"liczby_pierwsze", &MenuGlowne::liczby_pierwsze, "liczby1"},
                                           WierszLekcji{"rekurencja", &MenuGlowne::rekurencja, "frmfrak"},
                                           WierszLekcji{"labirynt", &MenuGlowne::labirynt, "labi"},
                                           WierszLekcji{"gauss", &MenuGlowne::gauss, "wielokaty"}),
                         NazwaWiersza{});

}  // namespace
}  // namespace narvoA
