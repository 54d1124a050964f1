// The layout of the main window at the sizes the start window gives it on
// three screens (one in each size bracket): every shown control inside the window, no two shown controls
// of one panel on top of each other, the scale and the size brackets.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/siatka.h"

#include "common/narvoA.h"
#include "mainwindow/glowne_okno.h"
#include "nazwa_wiersza.h"
#include "platform/czcionki.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"

namespace narvoA {
namespace {

enum Przedzial { Maly, Sredni, Duzy };

struct Rozmiar {
    const char* nazwa;
    int szerokosc, wysokosc;
    Przedzial przedzial;  // the size bracket the window's height falls into
};

class UkladTest : public GlowneOknoTest, public ::testing::WithParamInterface<Rozmiar> {};

QRect WOknie(const QWidget* w, const QWidget* okno)
{
    return QRect(w->mapTo(okno, QPoint(0, 0)), w->size());
}

// The controls the window names and shows.
std::vector<QWidget*> Pokazane(const QWidget* rodzic)
{
    std::vector<QWidget*> wynik;
    for (QWidget* w : rodzic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && !w->isHidden()) wynik.push_back(w);
    return wynik;
}

// The panels laid over the canvas (calculator, toolbox, scroll bars...)
// lie inside it by design.
bool NadPlotnem(const QWidget* plotno, const QWidget* w)
{
    return plotno->objectName() == "pic1" && plotno->geometry().contains(w->geometry());
}

TEST_P(UkladTest, NicPozaOknemINicNaSobie)
{
    const Rozmiar r = GetParam();
    Otworz(r.szerokosc, r.wysokosc);
    const QRect okna = okno->rect();
    std::vector<const QWidget*> rodzice = {okno->findChild<QWidget*>("obszar")};
    for (size_t i = 0; i < rodzice.size(); ++i) {
        const std::vector<QWidget*> dzieci = Pokazane(rodzice[i]);
        for (QWidget* w : dzieci) {
            const QRect g = WOknie(w, okno.get());
            // The side bar reaches 20 twips (a pixel) below the window by design.
            EXPECT_TRUE(okna.adjusted(0, 0, 0, 2).contains(g)) << w->objectName().toStdString() << " at " << g.x()
                                                               << "," << g.y() << " " << g.width() << "x" << g.height();
            if (qobject_cast<QFrame*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w))
                rodzice.push_back(w);
        }
        for (size_t a = 0; a < dzieci.size(); ++a)
            for (size_t b = a + 1; b < dzieci.size(); ++b)
                EXPECT_FALSE(dzieci[a]->geometry().intersects(dzieci[b]->geometry()) &&
                             !NadPlotnem(dzieci[a], dzieci[b]) && !NadPlotnem(dzieci[b], dzieci[a]))
                    << dzieci[a]->objectName().toStdString() << " / " << dzieci[b]->objectName().toStdString();
    }
    EXPECT_GT(rodzice.size(), 5u);
}

TEST_P(UkladTest, SkalaPrzedzialIPlotno)
{
    const Rozmiar r = GetParam();
    Otworz(r.szerokosc, r.wysokosc);
    const QWidget* obszar = okno->findChild<QWidget*>("obszar");
    EXPECT_NEAR(SkalaOknaX, PikseleNaTwipy(obszar->width()) / 9600, 1e-9);
    EXPECT_NEAR(SkalaOknaY, PikseleNaTwipy(obszar->height()) / 6630, 1e-9);
    EXPECT_EQ(OknoUstawione, 2);
    EXPECT_TRUE(okno->stan.CzcionkiUstawione);
    // The canvas takes what the column, the formula bar and the speed bar
    // along its foot leave.
    EXPECT_EQ(okno->pic1->x() + okno->pic1->width(), okno->kolumnaPrawa.Panel3D4->x());
    EXPECT_NEAR(okno->pic1->height() + okno->oknoTekstu.scrol2->height(), okno->pasek.Frame1->y(), 2);
    EXPECT_EQ(okno->pasek.Frame1->y() + okno->pasek.Frame1->height(), obszar->height());
    EXPECT_FALSE(okno->boczny.obok2->isHidden());
    // The small bracket has room for the first four side-bar keys only.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(okno->boczny.a_wyw[i]->isHidden(), r.przedzial == Maly && i >= 4) << i;
    const int kropka = static_cast<int>(8 * SkalaOknaX);
    EXPECT_EQ(okno->stan.RozmiarKropki, static_cast<int>(std::nearbyint(1 + kropka / 2.0)));
    const Przedzial przedzial = SkalaOknaY < 1.3 ? Maly : SkalaOknaY < 1.7 ? Sredni : Duzy;
    EXPECT_EQ(przedzial, r.przedzial);
    EXPECT_NEAR(okno->stan.SkalaUkladuY, r.przedzial == Maly ? 0.8 : 1.0, 1e-6);
    EXPECT_EQ(TwarzCzcionki(okno->pasek.Text3->font()), "Gothic");

    // A later resize keeps the tables and the fonts; only the cheap blocks run.
    const int kolumna = okno->tabeleStatystyki.Grid1->columnWidth(1);
    okno->resize(r.szerokosc - 40, r.wysokosc - 40);
    EXPECT_EQ(okno->tabeleStatystyki.Grid1->columnWidth(1), kolumna);
}

INSTANTIATE_TEST_SUITE_P(TrzyEkrany, UkladTest,
                         ::testing::Values(Rozmiar{"Sredni", 983, 737, Sredni}, Rozmiar{"Duzy", 1382, 1037, Duzy},
                                           Rozmiar{"Maly", 737, 553, Maly}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
