// The draw turns "W&zor" off and on again without laying the menu bar out.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include "graphs/okno_rysowania.h"
#include "platform/liczacy_styl.h"
#include "platform/pasek_menu.h"

namespace narvoA {
namespace {

class PasekMenuRysowaniaTest : public OknoRysowaniaTest {
protected:
    LiczacyStyl styl;  // outlives the window, which goes in TearDown
};

TEST_F(PasekMenuRysowaniaTest, RysowanieNieUkladaPaskaOdNowa)
{
    QMenuBar* pasek = okno->menus.menu;
    ASSERT_NE(qobject_cast<PasekMenu*>(pasek), nullptr);
    EXPECT_EQ(pasek->objectName(), "menu");
    pasek->setStyle(&styl);
    QAction* wzor = okno->menus.mnu_parametry_wzor;
    Rysuj("y=x^2-2");
    ASSERT_TRUE(wzor->isEnabled());
    const std::vector<QRect> miejsca = MiejscaPozycji(*pasek);

    styl.pomiary = 0;
    QSignalSpy zmiany(wzor, &QAction::changed);
    okno->plaszczyzna().cmdstart_Click();
    Rysuj("y=x^2-2");
    EXPECT_TRUE(wzor->isEnabled());
    EXPECT_GE(zmiany.count(), 2);
    EXPECT_EQ(styl.pomiary, 0);
    EXPECT_EQ(MiejscaPozycji(*pasek), miejsca);
}

}  // namespace
}  // namespace narvoA
