// A second copy of the program ends in its main window's load, before it
// changes anything.
#include <QLockFile>

#include "mainwindow/glowne_okno.h"

namespace narvoA {
namespace {

using InstancjaTest = GlowneOknoTest;

TEST_F(InstancjaTest, DrugaKopiaKonczySiePrzyWczytaniu)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir zajety;
    QLockFile pierwsza(zajety.path() + "/narvo.lock");
    ASSERT_TRUE(pierwsza.tryLock(0));
    EXPECT_EXIT(
        {
            UstawFolderBlokady(zajety.path());
            frmuklad okno;
            okno.Zaladuj();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace narvoA
