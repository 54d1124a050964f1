// The primes window: the list, a number too large, and the sieve stepped
// by the space bar to its end.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

#include "lessons/liczby1/liczby1.h"
#include "okno_lekcji.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

using Liczby1 = OknoLekcjiTest<liczby1>;

// The three runs share one window, so each also shows what the run before it leaves behind.
TEST_F(Liczby1, ListaPierwszych)
{
    UstawNapis(okno->Text1, "50");
    Enter(okno->Text1);
    // There are 15 primes up to 50 and the last is 47, so index 14 is the end of the list.
    EXPECT_EQ(okno->lista->count(), 15);
    EXPECT_EQ(okno->lista->item(14)->text(), "47");
    // The sign is dropped and the box rewritten as 30. The ten primes up to 30 replace the earlier
    // fifteen rather than follow them.
    UstawNapis(okno->Text1, "-30");
    okno->start_Click();
    EXPECT_EQ(Napis(okno->Text1), "30");
    EXPECT_EQ(okno->lista->count(), 10);
    UstawNapis(okno->Text1, "1E99");
    okno->start_Click();
    // A count of one also shows that 50 and -30 raised no message.
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              "Za du\xBF"
              "a liczba");
    EXPECT_EQ(Napis(okno->Text1), "32000");
    EXPECT_TRUE(okno->isVisible()) << "a message box does not close the window";
}

TEST_F(Liczby1, SitoSpacjaDoKonca)
{
    ASSERT_EQ(okno->menu->actions().value(0), okno->nacisk);
    EXPECT_EQ(okno->nacisk->text(), "") << "the prompt's item is blank until the animation";
    okno->Command3D1_Click();
    EXPECT_TRUE(okno->Grid1->isVisible());
    EXPECT_FALSE(okno->Text1->isVisible());
    EXPECT_FALSE(okno->start->isEnabled());
    EXPECT_EQ(Napis(okno->nacisk), "Naciskaj klawisz spacji.");

    QTest::keyClick(okno->Grid1, Qt::Key_Right);
    QTest::keyClick(okno->Grid1, Qt::Key_A);
    EXPECT_EQ(okno->Grid1->currentColumn(), 0) << "only the space bar steps";
    EXPECT_EQ(okno->Grid1->TextMatrix(0, 0), "1");

    // The first step blanks the 1, which is not prime, and announces the pass for 2.
    QTest::keyClick(okno->Grid1, Qt::Key_Space);
    EXPECT_EQ(okno->Grid1->TextMatrix(0, 0), "");
    EXPECT_EQ(okno->Grid1->TextMatrix(0, 1), "2");
    EXPECT_EQ(Napis(okno->panel3d1),
              "Usuwam wielokrotno\x9C"
              "ci liczby 2.");
    // With the press above this makes 100, one for each cell of the 10 × 10 grid, so the pass for
    // 2 is over.
    for (int i = 1; i < 100; ++i)
        QTest::keyClick(okno->Grid1, Qt::Key_Space);
    EXPECT_EQ(Napis(okno->panel3d1),
              "Usuwam wielokrotno\x9C"
              "ci liczby 3.");
    // 400 presses are four passes of 100, enough for 2, 3, 5 and 7, since 11 * 11 is already above
    // 100.
    for (int i = 100; i < 400; ++i)
        QTest::keyClick(okno->Grid1, Qt::Key_Space);
    EXPECT_EQ(Napis(okno->panel3d1), "Pozosta\xB3y liczby pierwsze.");

    int pierwsze = 0;
    for (int w = 0; w < 10; ++w)
        for (int k = 0; k < 10; ++k) {
            const std::string liczba = okno->Grid1->TextMatrix(w, k);
            if (liczba.empty()) continue;
            ++pierwsze;
            const int n = std::stoi(liczba);
            // Trial division up to the root of n. A 1 left in the grid would pass unnoticed here;
            // the count of 25 below rules it out.
            for (int d = 2; d * d <= n; ++d)
                EXPECT_NE(n % d, 0) << n;
            EXPECT_EQ(okno->Grid1->item(w, k)->background().color(), Qt::white) << n;
        }
    EXPECT_EQ(pierwsze, 25);

    okno->Command3D1_Click();
    EXPECT_FALSE(okno->Grid1->isVisible());
    EXPECT_TRUE(okno->start->isEnabled());
    EXPECT_EQ(Napis(okno->nacisk), "");
}

}  // namespace
}  // namespace narvoA
