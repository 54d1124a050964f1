// The colours-as-bits window: bits typed into the grid, the result painted
// only when every bit is right, inversion, and the numeral-systems window
// opened beside it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "lekcja_test.h"
#include "lessons/kolor_dz/kolor_dz.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

class KolorDzOkno : public LekcjaTest<kolor_dz> {
protected:
    // Ones in the bit columns od..do of a row, typed as a pupil does.
    void Jedynki(int wiersz, int od, int doKolumny)
    {
        for (int c = od; c <= doKolumny; ++c)
            okno->UstawBit(wiersz, c, '1');
    }
    // The operation chosen as the pupil does, by its option button.
    void Wybierz(int i) { okno->findChild<QRadioButton*>(QString("dzialanie(%1)").arg(i))->setChecked(true); }
    bool Wynik() const { return okno->pik(2)->isVisibleTo(okno); }
};

TEST_F(KolorDzOkno, BlueOrRedTypedBitByBitIsMagenta)
{
    Jedynki(1, 1, 8);
    Jedynki(2, 17, 24);
    Jedynki(3, 1, 8);
    Jedynki(3, 17, 24);
    okno->maluj_Click();
    ASSERT_TRUE(Wynik());
    EXPECT_EQ(KolorDoWin(okno->pik(2)->palette().color(QPalette::Window)), 0xFF00FF);
    EXPECT_EQ(Napis(okno->Label(1)), "kolor1=16711680 = FF0000  (szestnastkowo)");
    EXPECT_EQ(Napis(okno->Label(3)), "wynik=16711935 = FF00FF  (szestnastkowo)");
    EXPECT_EQ(okno->grid()->TextMatrix(3, 25), "16711935");
    okno->UstawBit(3, 24, 0);  // one wrong bit
    okno->maluj_Click();
    EXPECT_FALSE(Wynik());
    EXPECT_FALSE(okno->Label(3)->isVisibleTo(okno));
}

TEST_F(KolorDzOkno, IntersectionByTheComputerIsBlack)
{
    Jedynki(1, 1, 8);
    Jedynki(2, 17, 24);
    Wybierz(1);
    okno->SSCommand1_Click();
    ASSERT_TRUE(Wynik());
    EXPECT_EQ(Napis(okno->Label(3)), "wynik=0 = 0  (szestnastkowo)");
}

TEST_F(KolorDzOkno, InversionWaitsForEveryResultBitThenBackToUnionAllZeros)
{
    Jedynki(2, 1, 8);
    Wybierz(3);
    EXPECT_EQ(okno->grid()->rowCount(), 3);
    EXPECT_EQ(okno->Bity(1)[0], "1") << "colour 2 became the only operand";
    okno->maluj_Click();
    EXPECT_FALSE(Wynik()) << "no result bit set yet";
    EXPECT_EQ(okno->grid()->TextMatrix(2, 1), "0");
    okno->SSCommand1_Click();
    ASSERT_TRUE(Wynik());
    EXPECT_EQ(Napis(okno->Label(2)), "wynik=65535 = FFFF  (szestnastkowo)");
    Wybierz(0);
    EXPECT_EQ(okno->grid()->rowCount(), 4);
    for (int j = 0; j < 24; ++j)
        ASSERT_EQ(okno->Bity(3)[j], "0");
}

// A new operation leaves no code or label of the old one on the screen:
// the labels go with the result picture, and every code cell, picture and
// label tells of the rows as they are now.
TEST_F(KolorDzOkno, ChangingTheOperationLeavesNoCodeOfTheOldOne)
{
    const auto widac = [this](int i) { return okno->Label(i)->isVisibleTo(okno); };
    Jedynki(1, 1, 16);
    Jedynki(2, 17, 24);
    okno->SSCommand1_Click();
    ASSERT_TRUE(Wynik());
    ASSERT_EQ(okno->grid()->TextMatrix(2, 25), "255");

    Wybierz(3);
    EXPECT_EQ(okno->grid()->TextMatrix(1, 25), "255") << "colour 2 is the operand now";
    EXPECT_EQ(okno->grid()->TextMatrix(2, 25), "0") << "the result row has no code yet";
    EXPECT_FALSE(widac(1) || widac(2) || widac(3));
    okno->SSCommand1_Click();
    ASSERT_TRUE(Wynik());
    EXPECT_EQ(Napis(okno->Label(1)), "kolor1=255 = FF  (szestnastkowo)");
    EXPECT_EQ(Napis(okno->Label(2)), "wynik=16776960 = FFFF00  (szestnastkowo)");

    Wybierz(0);
    EXPECT_FALSE(Wynik());
    EXPECT_FALSE(widac(1) || widac(2) || widac(3)) << "no labels without the result picture";
    EXPECT_EQ(okno->grid()->TextMatrix(1, 25), "255");
    EXPECT_EQ(okno->grid()->TextMatrix(2, 25), "16776960");
    EXPECT_EQ(okno->grid()->TextMatrix(3, 25), "0");
    EXPECT_EQ(KolorDoWin(okno->pik(0)->palette().color(QPalette::Window)), 255) << "colour 1 as its row holds it";
}

// A wrong result hides its picture and labels; its code cell goes on
// telling of the row as the grid shows it, never of the result before.
TEST_F(KolorDzOkno, AWrongResultsCodeIsTheCodeOfItsRow)
{
    const struct {
        const char* nazwa;
        int dzialanie, wynik;
        long widoczny;  // the code of the result row with its bit 0 toggled
    } wiersze[] = {{"union", 0, 3, 254}, {"inversion", 3, 2, 16776961}};
    for (const auto& w : wiersze) {
        Wybierz(w.dzialanie);
        Jedynki(1, 17, 24);
        okno->SSCommand1_Click();
        ASSERT_TRUE(Wynik()) << w.nazwa;
        okno->UstawBit(w.wynik, 24, 0);  // bit 0 of the result toggled
        okno->maluj_Click();
        EXPECT_FALSE(Wynik()) << w.nazwa;
        EXPECT_EQ(okno->grid()->TextMatrix(w.wynik, 25), std::to_string(w.widoczny)) << w.nazwa;
    }
}

TEST_F(KolorDzOkno, KeysOfTheGridWriteAndToggleBits)
{
    okno->grid()->setCurrentCell(1, 5);
    QTest::keyClick(okno->grid(), Qt::Key_1);
    EXPECT_EQ(okno->Bity(1)[4], "1");
    QTest::keyClick(okno->grid(), Qt::Key_Space);
    EXPECT_EQ(okno->Bity(1)[4], "0");
    QTest::keyClick(okno->grid(), Qt::Key_7);
    EXPECT_EQ(okno->grid()->TextMatrix(1, 5), "0") << "other keys do nothing";
}

TEST_F(KolorDzOkno, NumeralSystemsOpenBesideIt)
{
    okno->mnu_uklady_Click();
    QWidget* uklady = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "uklady" && w->isVisible()) uklady = w;
    ASSERT_NE(uklady, nullptr) << "the numeral-systems window is shown";
    EXPECT_TRUE(okno->isVisible()) << "the colours window stays open";
    uklady->close();
}

}  // namespace
}  // namespace narvoA
