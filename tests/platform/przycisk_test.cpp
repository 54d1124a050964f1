// The push button's events and captions, the picture key pair's state kept
// in the visibility of its two images, and the statistics grid's cells.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

TEST(PrzyciskTest, KliknieciaIKlawiszeJakoZdarzenia)
{
    QWidget okno;
    Przycisk p(&okno);
    p.setGeometry(0, 0, 80, 24);
    p.UstawNapis("Usu\xF1");
    EXPECT_EQ(p.text(), QString::fromUtf8("Usuń"));
    EXPECT_EQ(p.Napis(), "Usu\xF1");
    QSignalSpy klik(&p, &Przycisk::Click), wcisniety(&p, &Przycisk::MouseDown), puszczony(&p, &Przycisk::MouseUp),
        klawisz(&p, &Przycisk::KeyDown);
    QTest::mouseClick(&p, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    ASSERT_EQ(klik.count(), 1);
    ASSERT_EQ(wcisniety.count(), 1);
    EXPECT_EQ(wcisniety[0][0].toInt(), 1);
    EXPECT_EQ(wcisniety[0][1].toInt(), 1);
    EXPECT_EQ(puszczony.count(), 1);
    QTest::keyClick(&p, Qt::Key_F5, Qt::AltModifier);
    QTest::keyClick(&p, Qt::Key_Left);
    // The Alt key itself comes first, as its own key.
    ASSERT_EQ(klawisz.count(), 3);
    EXPECT_EQ(klawisz[0][0].toInt(), 18);
    EXPECT_EQ(klawisz[1][0].toInt(), 116);
    EXPECT_EQ(klawisz[1][1].toInt(), 4);
    EXPECT_EQ(klawisz[2][0].toInt(), 37);
    p.setEnabled(false);
    QTest::mouseClick(&p, Qt::LeftButton);
    EXPECT_EQ(klik.count(), 1);
}

TEST(KlawiszObrazkowyTest, StanWWidocznosciObrazow)
{
    QWidget okno;
    KlawiszObrazkowy k(&okno, "rib_pole", "rib_poleN", 3);
    EXPECT_EQ(k.Podniesiony()->objectName(), "rib_pole(3)");
    EXPECT_EQ(k.Wcisniety()->objectName(), "rib_poleN(3)");
    EXPECT_FALSE(k.JestWcisniety());

    // Without an action a press changes nothing.
    QTest::mouseClick(k.Podniesiony(), Qt::LeftButton);
    EXPECT_FALSE(k.JestWcisniety());

    std::vector<bool> akcje;
    k.UstawAkcje([&akcje](bool w) { akcje.push_back(w); });
    QTest::mouseClick(k.Podniesiony(), Qt::RightButton);
    EXPECT_TRUE(akcje.empty());
    QTest::mouseClick(k.Podniesiony(), Qt::LeftButton);
    EXPECT_TRUE(k.JestWcisniety());
    EXPECT_TRUE(k.Podniesiony()->isHidden());
    EXPECT_FALSE(k.Wcisniety()->isHidden());
    QTest::mouseClick(k.Wcisniety(), Qt::LeftButton);
    EXPECT_FALSE(k.JestWcisniety());
    EXPECT_EQ(akcje, (std::vector<bool>{true, false}));

    k.Wcisnij();
    k.UstawWidoczny(false);
    EXPECT_TRUE(k.Wcisniety()->isHidden());
    k.UstawWidoczny(true);
    EXPECT_TRUE(k.JestWcisniety());
    EXPECT_FALSE(k.Wcisniety()->isHidden());
}

// Hidden, both images are out of sight; shown again, the key is as it was
// left, also when it was raised or pressed while hidden.
TEST(KlawiszObrazkowyTest, UkrytyZachowujeStan)
{
    QWidget okno;
    KlawiszObrazkowy k(&okno, "otoczenie", "otoczenieN");
    k.UstawWidoczny(false);
    k.UstawWidoczny(true);
    EXPECT_FALSE(k.Podniesiony()->isHidden());
    EXPECT_TRUE(k.Wcisniety()->isHidden());

    k.UstawWidoczny(false);
    k.Wcisnij();
    EXPECT_TRUE(k.Wcisniety()->isHidden());
    k.UstawWidoczny(true);
    EXPECT_TRUE(k.JestWcisniety());
    EXPECT_FALSE(k.Wcisniety()->isHidden());

    k.UstawWidoczny(false);
    k.Podnies();
    k.UstawWidoczny(true);
    EXPECT_FALSE(k.JestWcisniety());
    EXPECT_FALSE(k.Podniesiony()->isHidden());
}

TEST(SiatkaTest, KomorkiISzerokosciWTwipach)
{
    Siatka s(2, 5);
    s.UstawTextMatrix(1, 0, "\xB3\xF3");
    EXPECT_EQ(s.TextMatrix(1, 0), "\xB3\xF3");
    EXPECT_EQ(s.TextMatrix(0, 3), "");
    s.UstawTextMatrix(5, 0, "poza");  // outside the table: refused
    EXPECT_EQ(s.Rows(), 2);
    s.UstawColWidth(2, 1500);
    EXPECT_NEAR(s.ColWidth(2), 1500, 15);
}

TEST(SiatkaTest, WyrownanieKolumnyPozaTabelaOdrzucone)
{
    Siatka s(2, 3);
    s.UstawColAlignment(3, Siatka::Srodek);
    s.UstawColAlignment(-1, Siatka::Srodek);
    s.UstawColAlignment(1, Siatka::Srodek);
    EXPECT_EQ(s.item(1, 1)->textAlignment(), static_cast<int>(Qt::AlignCenter));
    EXPECT_EQ(s.columnCount(), 3);
}

}  // namespace
}  // namespace narvoA
