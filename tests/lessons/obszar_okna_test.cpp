// The menu bar and design area of a lesson window.
#include "lessons/kit/obszar_okna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "platform/twipy.h"

namespace narvoA {
namespace {

TEST(ObszarOkna, PasekNadObszaremProjektu)
{
    QWidget okno;
    const ObszarOkna o(&okno, 3000, 1500);
    EXPECT_GT(o.Gora(), o.menu->fontMetrics().height()) << "the bar has room for its captions before it has any";
    // The bar's height is added to the design height, so the bar takes nothing from the design
    // area.
    EXPECT_EQ(okno.height(), TwipyNaPiksele(1500) + o.Gora());
    // A control designed at the top edge lands just under the bar.
    EXPECT_EQ(o.Miejsce(0, 0, 300, 300).top(), o.Gora());
    QAction* info = o.Pozycja("info");
    EXPECT_EQ(info->objectName(), "info");
    // Pozycja itself puts the new item on the bar.
    EXPECT_EQ(o.menu->actions().size(), 1);
}

}  // namespace
}  // namespace narvoA
