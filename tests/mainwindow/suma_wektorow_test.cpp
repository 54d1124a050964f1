// A pupil types vectors into the entry boxes and adds them, using only the
// controls the window shows.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/stan_okna.h"
#include "mainwindow/glowne_okno.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

class SumaWektorowTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
    }
    static bool Widac(const QWidget* w) { return w->isVisibleTo(w->window()); }
    // The option's round mark, where a pupil clicks it.
    static void Wybierz(QRadioButton* r)
    {
        ASSERT_TRUE(Widac(r) && r->isEnabled());
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
    }
    static void Pisz(QLineEdit* p, const char* tekst)
    {
        QTest::mouseClick(p, Qt::LeftButton);
        QTest::keyClick(p, Qt::Key_End);
        while (!p->text().isEmpty())
            QTest::keyClick(p, Qt::Key_Backspace);
        QTest::keyClicks(p, QString::fromLatin1(tekst));
    }
    // Enter in the y box, or in the x box when `wX`.
    void Wektor(const char* x, const char* y, bool wX = false)
    {
        Pisz(okno->pasek.t_row[0], x);
        Pisz(okno->pasek.t_row[1], y);
        QTest::keyClick(okno->pasek.t_row[wX ? 0 : 1], Qt::Key_Return);
    }
};

TEST_F(SumaWektorowTest, TypedVectorsAreAddedByTheSumButtonOfTheSpecialFunctions)
{
    KolumnaPrawa& k = okno->kolumnaPrawa;
    Przybornik& n = okno->narzedzia;
    // The free-formula key up gives the entry boxes.
    QTest::mouseClick(okno->pasek.fun_dowolna->Wcisniety(), Qt::LeftButton);
    ASSERT_TRUE(Widac(okno->pasek.t_row[0]));
    EXPECT_FALSE(Widac(n.suma_wek));

    Wybierz(n.check_wektor);
    EXPECT_EQ(Napis(okno->pasek.t0_row[0]), "Vx=");
    for (QWidget* w : {static_cast<QWidget*>(n.suma_wek), static_cast<QWidget*>(n.wektory_row[0]),
                       static_cast<QWidget*>(n.wektory_pros[0])}) {
        EXPECT_TRUE(Widac(w));
        EXPECT_EQ(w->parentWidget(), k.pnlFunkcjeSpecjalne);
    }
    EXPECT_FALSE(Widac(k.Check[0]));
    EXPECT_FALSE(Widac(k.Check[2]));
    EXPECT_TRUE(Widac(k.Check[3]));

    Wektor("2", "1");
    Wektor("1", "1");
    Wektor("1", "-2");
    ASSERT_EQ(obiekty().LiczbaBokow, 3);
    QTest::mouseClick(n.suma_wek, Qt::LeftButton);
    EXPECT_NEAR(obiekty().KoniecX, 4, 1e-5);
    EXPECT_NEAR(obiekty().KoniecY, 0, 1e-5);
    EXPECT_EQ(Napis(okno->pasek.t_row[0]), "4");
    EXPECT_EQ(Napis(okno->pasek.t_row[1]), "0");

    // Back to points: the formula options return.
    Wybierz(n.check_odcinek);
    EXPECT_FALSE(Widac(n.suma_wek));
    EXPECT_TRUE(Widac(k.Check[0]));
    EXPECT_TRUE(Widac(k.Check[2]));
}

// An entry that the engine cannot evaluate shows the error box and leaves
// the series as it was: the next vector still starts at the current point,
// counts as the next side and is added by the sum.
TEST_F(SumaWektorowTest, AnEntryErrorLeavesTheSeriesAsItWas)
{
    KolumnaPrawa& k = okno->kolumnaPrawa;
    QTest::mouseClick(okno->pasek.fun_dowolna->Wcisniety(), Qt::LeftButton);
    QTest::mouseClick(k.Check[3], Qt::LeftButton, {}, QPoint(8, k.Check[3]->height() / 2));
    ASSERT_TRUE(k.Check[3]->isChecked());
    Wybierz(okno->narzedzia.check_wektor);
    QTest::mouseClick(okno->pic1, Qt::LeftButton, {}, okno->pic1->NaPiksele(0, 0).toPoint());
    const double x0 = obiekty().KlikX, y0 = obiekty().KlikY;

    Wektor("1", "0");
    EXPECT_EQ(Napis(k.Check[3]), "rys(1)");
    Wektor("sqr(-1)", "0", true);
    EXPECT_EQ(komunikaty.size(), 1u);
    Wektor("2+", "0", true);  // a bad formula, whose box the engine shows once
    EXPECT_EQ(obiekty().LiczbaWektorow, 1);
    Wektor("0", "1");
    EXPECT_EQ(Napis(k.Check[3]), "rys(2)");
    ASSERT_EQ(obiekty().LiczbaWektorow, 2);
    EXPECT_NEAR(obiekty().Wektory[1].x1, x0, 1e-5) << "from the current point";
    EXPECT_NEAR(obiekty().Wektory[1].y1, y0, 1e-5);
    QTest::mouseClick(okno->narzedzia.suma_wek, Qt::LeftButton);
    EXPECT_EQ(Napis(okno->pasek.t_row[0]), "1");
    EXPECT_EQ(Napis(okno->pasek.t_row[1]), "1");
    Wektor("2", "0");
    EXPECT_NEAR(obiekty().Wektory[obiekty().LiczbaWektorow - 1].x1, x0, 1e-5) << "not from the view's corner";
    EXPECT_NEAR(obiekty().Wektory[obiekty().LiczbaWektorow - 1].y1, y0, 1e-5);
}

}  // namespace
}  // namespace narvoA
