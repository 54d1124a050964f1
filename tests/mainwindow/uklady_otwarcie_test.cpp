// The exercises menu opens the numeral-systems window over the hidden main
// window; closing it brings the main window back, and the next-button
// text the window set stays for the rest of the run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "common/tablice.h"
#include "glowne_okno.h"
#include "lessons/uklady/uklady.h"

namespace narvoA {
namespace {

uklady* OtwarteUklady()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<uklady*>(w); u && u->isVisible()) return u;
    return nullptr;
}

TEST_F(GlowneOknoTest, UkladyLiczeniaOpensOverTheHiddenMainWindow)
{
    Otworz(983, 737, 2);
    okno->menus.uklady_liczenia->trigger();
    uklady* u = OtwarteUklady();
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(u->windowTitle(), "Counting systems");
    EXPECT_EQ(NapisDalej, "Next");

    u->close();
    QApplication::processEvents();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(OtwarteUklady(), nullptr);
    EXPECT_EQ(NapisDalej, "Next");
}

}  // namespace
}  // namespace narvoA
