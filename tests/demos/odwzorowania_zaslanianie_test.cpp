// The mapping panel in sight: its verdict line beside its own keys, the panel
// above the definitions panel and the text window, the task text beside the
// calculator, and the panel whole where a drag by its margin drops it.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "demos/odwzorowania_ocena.h"
#include "demos/okno_odwzorowan.h"
#include "demos/pokazy.h"
#include "engine/tekst.h"
#include "platform/plotno.h"
#include "zaslanianie.h"

namespace narvoA {
namespace {

using odwzorowania::TekstWerdyktu;
using odwzorowania::Werdykt;

// A shown control whose every point the pupil sees.
void WidacCaly(const QWidget* w)
{
    ASSERT_FALSE(w->isHidden()) << Nazwa(w);
    EXPECT_EQ(ZaslaniaObszar(w, w->rect()), nullptr)
        << Nazwa(w) << " is covered by " << Nazwa(ZaslaniaObszar(w, w->rect()));
}

// Where the box draws its caret before character n of its text; the box
// aligns its text as it paints it.
int Kursor(QLineEdit* pole, int n)
{
    pole->setCursorPosition(n);
    pole->repaint();
    return pole->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

TEST_F(OdwzorowaniaTest, EveryVerdictIsReadWholeBesideTheInfoAndEndKeys)
{
    Otworz();
    OtworzPanel();
    QLineEdit* linia = p().txt_polecenie;
    for (bool polski : {true, false})
        for (Werdykt w : {Werdykt::NieFunkcja, Werdykt::Funkcja, Werdykt::Stala, Werdykt::Roznowartosciowa}) {
            const std::string tekst = TekstWerdyktu(w, polski);
            UstawNapis(linia, tekst);
            const int od = Kursor(linia, 0), dokad = Kursor(linia, static_cast<int>(linia->text().size()));
            ASSERT_GT(dokad, od) << tekst;
            for (int x = od; x <= dokad; x += 2) {
                const QWidget* z = Zaslania(linia, {x, linia->height() / 2});
                ASSERT_EQ(z, nullptr) << tekst << " is covered by " << Nazwa(z) << " at " << x;
            }
        }
}

TEST_F(OdwzorowaniaTest, ThePanelLiesAboveTheDefinitionsAndTheTextWindowOfADemonstration)
{
    Otworz();
    okno->pokazy().funkcje_wybor_Click(21);
    ASSERT_FALSE(okno->panelDefinicji.Frame6->isHidden());
    ASSERT_FALSE(okno->oknoTekstu.FrameTekst1->isHidden());
    OtworzPanel();
    WidacCaly(p().panel_funkcje);
}

TEST_F(OdwzorowaniaTest, ThePercentageTaskIsReadBesideTheCalculatorItOpens)
{
    Otworz();
    OtworzPanel();
    p().cwicenia->setChecked(true);
    p().cwic[0]->setChecked(true);
    p().trud[0]->setChecked(true);
    o().PulaZadan[11] = "2";
    p().star->click();
    ASSERT_TRUE(o().ZadanieProcentowe);
    ASSERT_FALSE(okno->kalk.Frame2->isHidden());
    QPlainTextEdit* t = p().funkcje_tekst;
    ASSERT_TRUE(Napis(t).rfind("Znajd\x9F liczb\xEA k", 0) == 0) << Napis(t);
    QTextCursor c(t->document());
    for (int poz = 0; poz < t->document()->characterCount(); poz += 5) {
        c.setPosition(poz);
        const QPoint punkt = t->cursorRect(c).center();
        ASSERT_TRUE(t->viewport()->rect().contains(punkt)) << "character " << poz << " is scrolled out of sight";
        const QWidget* z = Zaslania(t->viewport(), punkt);
        ASSERT_EQ(z, nullptr) << "character " << poz << " is covered by " << Nazwa(z);
    }
    // The lines the task fills in stay in sight too.
    for (int linia : {0, 2, 4})
        WidacCaly(okno->kalk.info_tekst2[static_cast<std::size_t>(linia)]);
}

TEST_F(OdwzorowaniaTest, ThePanelDraggedByItsMarginIsWholeWhereItIsDropped)
{
    // The window the start window gives a 1920 x 1080 screen.
    Otworz(1, 1382, 1037);
    OtworzPanel();
    QWidget* panel = p().panel_funkcje;
    const QRect obraz = p().Pictur->geometry();
    const QPoint chwyt(obraz.center().x(), (obraz.bottom() + panel->height()) / 2);
    ASSERT_EQ(panel->childAt(chwyt), nullptr) << "the grip lies on the panel's own margin";
    // The panel's corner on the canvas, which need not be the panel's parent.
    const auto naPlotnie = [&] {
        return panel->mapTo(okno.get(), QPoint(0, 0)) - okno->pic1->mapTo(okno.get(), QPoint(0, 0));
    };
    const QPoint przed = naPlotnie();
    QTest::mousePress(panel, Qt::LeftButton, {}, chwyt);
    for (int krok = 1; krok <= 14; ++krok)
        QTest::mouseMove(panel, chwyt + QPoint(25, 10));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, chwyt);
    const QRect miejsce(naPlotnie(), panel->size());
    EXPECT_EQ(miejsce.topLeft() - przed, QPoint(350, 140));
    EXPECT_TRUE(okno->pic1->rect().contains(miejsce));
    WidacCaly(panel);
    const QRect wOknie(panel->mapTo(okno.get(), QPoint(0, 0)), panel->size());
    EXPECT_TRUE(okno->grab(wOknie).toImage().convertToFormat(QImage::Format_RGB32) ==
                panel->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "the window shows the panel as the panel draws itself";
}

}  // namespace
}  // namespace narvoA
