// The lesson windows whose run is a loop inside a handler, yielding to the
// events on every step, closed by the desktop (the close box, Alt+F4, the end
// of a session) while the run goes on: the window hides at once, the main
// window comes back, and the window is destroyed only once the handler has
// unwound, never under it.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "komunikaty_lekcji.h"
#include "lekcja_test.h"
#include "lessons/frmfrak/frmfrak.h"
#include "lessons/frmpi/cyfry_pi.h"
#include "lessons/frmpi/frmpi.h"
#include "lessons/labi/labi.h"
#include "lessons/modulo/modulo.h"
#include "lessons/pierwias/pierwias.h"
#include "lessons/totek/totek.h"
#include "nazwa_wiersza.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

struct Bieg {
    const char* nazwa;
    std::function<OknoLekcji*()> utworz;
    // Fills in what makes the run long; the window is shown.
    std::function<void(OknoLekcji&)> przygotuj;
    // The control whose click runs the loop.
    const char* start;
};

template <class Okno>
Bieg Wiersz(const char* nazwa, const char* start, std::function<void(Okno&)> przygotuj)
{
    return {nazwa, [] { return new Okno(); }, [przygotuj](OknoLekcji& o) { przygotuj(static_cast<Okno&>(o)); }, start};
}

class ZamkniecieWBiegu : public ::testing::TestWithParam<Bieg> {
protected:
    void SetUp() override
    {
        UstawienieLekcji();
        UstawTekstyWspolne();
        WysokoscOkna = 7200;
        SzerokoscOkna = 9600;
        LewyOkna = GoraOkna = 0;
        UstawOknoGlowne(&glowne);
        glowne.show();
    }
    void TearDown() override
    {
        delete okno.data();
        UstawOknoGlowne(nullptr);
    }

    ZapisKomunikatow komunikaty;
    QWidget glowne;
    QPointer<OknoLekcji> okno;
};

TEST_P(ZamkniecieWBiegu, OknoZamknietePrzezPulpitZnikaDopieroPoBiegu)
{
    okno = GetParam().utworz();
    ASSERT_TRUE(PokazLekcje(*okno, &glowne));
    GetParam().przygotuj(*okno);
    QWidget* start = okno->findChild<QWidget*>(GetParam().start);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->isVisible());

    // The close request comes as the window system sends it, through the
    // window's platform window, while the run waits in one of its steps;
    // whatever deletion it posted is carried out at once.
    bool zamkniecieWBiegu = false, zyloPoZamknieciu = false;
    QObject straz;
    QTimer::singleShot(100, &straz, [&] {
        zamkniecieWBiegu = true;
        okno->windowHandle()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zyloPoZamknieciu = okno && !okno->isVisible();
    });
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(zamkniecieWBiegu) << "the run ended before the close request came";
    EXPECT_TRUE(zyloPoZamknieciu) << "the window went under its running handler";
    EXPECT_TRUE(glowne.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull()) << "the window goes once its handler has unwound";
}

INSTANTIATE_TEST_SUITE_P(Lekcje, ZamkniecieWBiegu,
                         ::testing::Values(Wiersz<pierwias>("PierwiastekAnimowany", "star",
                                                            [](pierwias& o) {
                                                                o.UstawRozmiarOkna(8000, 3000);
                                                                UstawNapis(o.tek(8), "1000000");
                                                            }),
                                           Wiersz<frmpi>("CyfryPi", "Command3D1",
                                                         [](frmpi& o) {
                                                             UstawNapis(o.Text1(), std::to_string(kMaksCyfrPi));
                                                         }),
                                           Wiersz<modulo>("RozwiniecieUlamka", "Command1",
                                                          [](modulo& o) {
                                                              o.otwierajacy = OknoGlowne();
                                                              o.Command3_Click();
                                                              UstawNapis(o.Text3[0], "1");
                                                              UstawNapis(o.Text3[1], "9999991");
                                                          }),
                                           Wiersz<frmfrak>("TrojkatSierpinskiego", "command3d1",
                                                           [](frmfrak& o) { o.suwak->setValue(30000); }),
                                           Wiersz<totek>("LosowaniaLotto", "Command3D1",
                                                         [](totek& o) {
                                                             for (int i = 0; i < 6; ++i)
                                                                 UstawNapis(o.Text1[i], std::to_string(i + 1));
                                                             UstawNapis(o.Text2, "6");
                                                         }),
                                           Wiersz<labi>("PrzejscieLabiryntu", "Image2",
                                                        [](labi& o) {
                                                            UstawNapis(o.Text1, "5");
                                                            QTest::keyClick(o.Text1, Qt::Key_Return);
                                                            o.scrol->setValue(20000);
                                                        })),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
