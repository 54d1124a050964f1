// The recursion window: the minimum-size box, a drawing that finishes or
// stops when the window closes, and the text button.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include "common/narvoA.h"
#include "lessons/frmfrak/frmfrak.h"
#include "okno_lekcji.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

class Frmfrak : public OknoLekcjiTest<frmfrak> {
protected:
    // Pixels of the drawing in the colour.
    int Piksele(long kolor) const
    {
        // Converted to one known format before the pixels are compared; KolorZWin turns the
        // Windows colour number into the matching QColor.
        const QImage obraz = okno->plotno->ObrazTrwaly().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                n += obraz.pixelColor(x, y) == KolorZWin(kolor);
        return n;
    }
};

TEST_F(Frmfrak, TrojkatDoKoncaPoNajmniejszymBoku)
{
    EXPECT_TRUE(okno->Text1->isVisible());
    // Text that is not a number is replaced by 50, and the drawing runs with that.
    UstawNapis(okno->Text2, "abc");
    okno->Command3D1_Click();
    EXPECT_EQ(Napis(okno->Text2), "50");
    EXPECT_FALSE(okno->RysowanieTrwa());
    EXPECT_FALSE(okno->Text1->isVisible());
    EXPECT_GT(Piksele(0x00FFFF), 0);
    EXPECT_EQ(okno->windowTitle(), QString::fromUtf8("tr\u00f3jk\u0105t Sierpi\u0144skiego"));

    okno->Command3D3_Click();
    EXPECT_TRUE(okno->Text1->isVisible());
    EXPECT_TRUE(okno->Command3d5->isEnabled());
    EXPECT_EQ(Piksele(0x00FFFF), 0) << "the text button clears the drawing";
}

TEST_F(Frmfrak, UjemnyRozmiarBezZnaku)
{
    // The minus sign is dropped and the size kept, so the box shows 120 and does not fall back to
    // 50.
    UstawNapis(okno->Text2, "-120");
    okno->Command3D4_Click();
    EXPECT_EQ(Napis(okno->Text2), "120");
    EXPECT_GT(Piksele(0x00FF00), 0);
}

TEST_F(Frmfrak, ZamkniecieWTrakcieRysowaniaJeKonczy)
{
    okno->suwak->setValue(30000);  // 150 000 yields before each triangle
    // The close arrives while Command3D1_Click is still running, which is possible because the
    // drawing lets events through as it waits. With the window as the timer's context, the timer
    // is cancelled if the window goes first.
    QTimer::singleShot(50, okno.data(), [this] { okno->close(); });
    okno->Command3D1_Click();
    // Deletion is put off so that the click handler can return to a living window. This carries it
    // out, and the guarded pointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
}

TEST_F(Frmfrak, DrzewoRosnieIKonczySie)
{
    okno->command3d6_Click();
    EXPECT_FALSE(okno->RysowanieTrwa());
    EXPECT_GT(Piksele(0x00FF00), 0);
    // The pen must be back at a width of 1 once the tree is finished.
    EXPECT_EQ(okno->plotno->GruboscPiora(), 1);
}

}  // namespace
}  // namespace narvoA
