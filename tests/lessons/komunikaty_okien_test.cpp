// The lesson windows' messages shown in the program's real box and closed
// by the pupil: the window stays open with what it showed.
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "lessons/frmfrak/frmfrak.h"
#include "lessons/liczby1/liczby1.h"
#include "okno_lekcji.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "prawdziwy_komunikat.h"

namespace narvoA {
namespace {

// The gesture that brings up the hidden text. The press alone opens the box, so the release is
// sent after the press has been dealt with.
void CtrlPrawyPrzycisk(QWidget* gdzie)
{
    QTest::mousePress(gdzie, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
    QTest::mouseRelease(gdzie, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
}

using KomunikatPierwszych = OknoLekcjiTest<liczby1>;

TEST_F(KomunikatPierwszych, ZaDuzaLiczbaIZamknieciePrzyciskiemZostawiaListe)
{
    // A good count first, so the window already shows a result when the messages come.
    UstawNapis(okno->Text1, "50");
    okno->start_Click();
    // Every pass types the excessive number anew, because the one before left the limit 32000 in
    // the box.
    for (const auto jak : {ZamkniecieKomunikatu::Enter, ZamkniecieKomunikatu::Esc, ZamkniecieKomunikatu::KlikOk}) {
        UstawNapis(okno->Text1, "1E99");
        const auto teksty = ZPrawdziwymKomunikatem([&] { okno->start_Click(); }, jak);
        // An ASSERT, since the next check reads the first element.
        ASSERT_EQ(teksty.size(), 1u);
        EXPECT_EQ(teksty[0], "Za du\xBF"
                             "a liczba");
        // Checked before the window is used again: a key or click that closed the message could
        // have closed the window too.
        ASSERT_TRUE(okno) << "closing the message closed the window";
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(Napis(okno->Text1), "32000");
    }
}

TEST_F(KomunikatPierwszych, TekstUkrytyZamknietyEnterem)
{
    // The text is global and is set before the gesture that displays it.
    TekstUkryty = "ukryty";
    const auto teksty = ZPrawdziwymKomunikatem([&] { CtrlPrawyPrzycisk(okno->Image1); });
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0], "ukryty");
    ASSERT_TRUE(okno);
    EXPECT_TRUE(okno->isVisible());
}

using KomunikatRekurencji = OknoLekcjiTest<frmfrak>;

TEST_F(KomunikatRekurencji, TekstUkrytyZamknietyEnterem)
{
    TekstUkryty = "ukryty";
    // The same gesture on the drawing surface instead of a picture; no way of closing is given, so
    // the helper's default applies.
    const auto teksty = ZPrawdziwymKomunikatem([&] { CtrlPrawyPrzycisk(okno->plotno); });
    ASSERT_EQ(teksty.size(), 1u);
    ASSERT_TRUE(okno);
    EXPECT_TRUE(okno->isVisible());
}

}  // namespace
}  // namespace narvoA
