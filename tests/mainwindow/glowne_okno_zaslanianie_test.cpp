// What the main window keeps in sight on the three screens of the layout:
// the bottom edge of the plane beside its speed bar, and the pattern of
// every keypad family and conic beside the domain boxes.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "mainwindow/glowne_okno.h"
#include "nazwa_wiersza.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "zaslanianie.h"

namespace narvoA {
namespace {

// Opens the main window at three sizes and asks ZaslaniaObszar which widget, if any, covers a
// given rectangle of a control; null means none does. The fixture opens the window in SetUp from
// its Ekran row, so a test body starts with the window laid out. One test probes the canvas's last
// pixel row, the other presses the pattern keys in turn and probes the picture each brings up.
struct Ekran {
    const char* nazwa;
    int szerokosc, wysokosc;
};

class ZaslanianieTest : public GlowneOknoTest, public ::testing::WithParamInterface<Ekran> {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz(GetParam().szerokosc, GetParam().wysokosc);
    }
};

TEST_P(ZaslanianieTest, TheBottomEdgeOfThePlaneIsNotUnderItsSpeedBar)
{
    ASSERT_FALSE(okno->oknoTekstu.scrol2->isHidden()) << "the free-formula mode shows its speed bar";
    Plotno* plotno = okno->pic1;
    // The view's lower edge is its top plus its height in the canvas's own units, turned into
    // pixels for the comparison with height() - 1, the last row.
    const QPoint dol = plotno->NaPiksele(0, plotno->SkalaGora() + plotno->SkalaWysokosc()).toPoint();
    EXPECT_GE(dol.y(), plotno->height() - 1) << "the view's bottom edge is the canvas's";
    const QRect pasek(0, plotno->height() - 1, plotno->width(), 1);
    const QWidget* z = ZaslaniaObszar(plotno, pasek, 2);
    EXPECT_EQ(z, nullptr) << "the plane's bottom row is covered by " << Nazwa(z);
}

TEST_P(ZaslanianieTest, EveryFamilyPatternIsSeenBesideTheDomainBoxes)
{
    PasekWzorow& p = okno->pasek;
    std::vector<std::pair<KlawiszObrazkowy*, int>> klawisze;
    // Each key is paired with its index in dania: keys 1 to 10 keep their number and the four
    // row_klawisz keys follow as 11 to 14.
    for (int i = 1; i <= 10; ++i)
        klawisze.push_back({p.klawisz[static_cast<std::size_t>(i)], i});
    for (int i = 0; i < 4; ++i)
        klawisze.push_back({p.row_klawisz[static_cast<std::size_t>(i)], 11 + i});
    for (auto [klawisz, wzorzec] : klawisze) {
        QTest::mouseClick(klawisz->Podniesiony(), Qt::LeftButton);
        ASSERT_TRUE(klawisz->JestWcisniety()) << wzorzec;
        const QWidget* obraz = p.dania[static_cast<std::size_t>(wzorzec)];
        ASSERT_FALSE(obraz->isHidden()) << wzorzec;
        const QWidget* z = ZaslaniaObszar(obraz, obraz->rect(), 2);
        EXPECT_EQ(z, nullptr) << "pattern " << wzorzec << " is covered by " << Nazwa(z);
        for (QLineEdit* d : p.text_dz)
            if (!d->isHidden()) EXPECT_EQ(ZaslaniaObszar(d, d->rect()), nullptr) << Nazwa(d) << " " << wzorzec;
        // A key has separate widgets for its raised and its pressed face, so this click goes to
        // the pressed one.
        QTest::mouseClick(klawisz->Wcisniety(), Qt::LeftButton);
    }
}

INSTANTIATE_TEST_SUITE_P(TrzyEkrany, ZaslanianieTest,
                         ::testing::Values(Ekran{"Sredni", 983, 737}, Ekran{"Duzy", 1382, 1037},
                                           Ekran{"Maly", 737, 553}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
