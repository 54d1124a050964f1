// The menu bar that repaints an item turned on or off instead of laying
// itself out again: what it shows, where its items are, and what opens them,
// next to a plain bar given the same changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "nazwa_wiersza.h"
#include "platform/liczacy_styl.h"
#include "platform/pasek_menu.h"

namespace narvoA {
namespace {

// A window with a menu, a plain item and another item on a bar.
struct OknoZPaskiem {
    explicit OknoZPaskiem(QMenuBar* p) : pasek(p)
    {
        pasek->setParent(&okno);
        pasek->setStyle(&styl);
        plik = pasek->addMenu("&Plik");
        plik->addAction("Nowy");
        wzor = pasek->addAction(QString::fromUtf8("W&zór"));
        koniec = pasek->addAction("&Koniec");
        okno.resize(400, 120);
        pasek->setGeometry(0, 0, 400, pasek->sizeHint().height());
    }

    void Pokaz()
    {
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        QApplication::processEvents();
        styl.pomiary = 0;
    }

    std::vector<QRect> Miejsca() const { return MiejscaPozycji(*pasek); }

    // The bar as it is on the screen, after the repaints it asked for.
    QImage NaEkranie() const
    {
        QApplication::processEvents();
        return okno.screen()->grabWindow(okno.winId(), 0, 0, pasek->width(), pasek->height()).toImage();
    }

    LiczacyStyl styl;
    QWidget okno;
    QMenuBar* pasek;
    QMenu* plik;
    QAction *wzor, *koniec;
};

class PasekMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nasz.Pokaz();
        zwykly.Pokaz();
    }
    OknoZPaskiem nasz{new PasekMenu}, zwykly{new QMenuBar};
};

TEST_F(PasekMenuTest, WlaczeniePozycjiTylkoJaOdmalowuje)
{
    const std::vector<QRect> miejsca = nasz.Miejsca();
    const QImage wlaczona = nasz.NaEkranie();

    nasz.wzor->setEnabled(false);
    EXPECT_EQ(nasz.styl.pomiary, 0);
    EXPECT_EQ(nasz.Miejsca(), miejsca);
    const QImage wylaczona = nasz.NaEkranie();
    EXPECT_NE(wylaczona, wlaczona);

    // Laid out afresh in the same state, through a change of the text.
    nasz.wzor->setText("W");
    nasz.wzor->setText(QString::fromUtf8("W&zór"));
    EXPECT_GT(nasz.styl.pomiary, 0);
    EXPECT_EQ(nasz.Miejsca(), miejsca);
    EXPECT_EQ(nasz.NaEkranie(), wylaczona);

    nasz.styl.pomiary = 0;
    nasz.wzor->setEnabled(true);
    EXPECT_EQ(nasz.styl.pomiary, 0);
    EXPECT_EQ(nasz.NaEkranie(), wlaczona);
}

struct Zmiana {
    const char* nazwa;
    std::function<void(OknoZPaskiem&)> zmien;
};

class ZmianaPaskaTest : public PasekMenuTest, public ::testing::WithParamInterface<Zmiana> {};

// Whatever else changes, the bar is laid out as a plain one: its items'
// places and its highlight are those of the plain bar given the same change.
TEST_P(ZmianaPaskaTest, UkladJakZwyklegoPaska)
{
    const Zmiana& z = GetParam();
    z.zmien(nasz);
    z.zmien(zwykly);
    EXPECT_GT(nasz.styl.pomiary, 0);
    EXPECT_EQ(nasz.Miejsca(), zwykly.Miejsca());
    EXPECT_EQ(nasz.pasek->activeAction(), nullptr);
    EXPECT_EQ(zwykly.pasek->activeAction(), nullptr);
}

QIcon Ikona()
{
    QPixmap p(16, 16);
    p.fill(Qt::red);
    return QIcon(p);
}

INSTANTIATE_TEST_SUITE_P(
    Zmiany, ZmianaPaskaTest,
    ::testing::Values(Zmiana{"DluzszyTekst",
                             [](OknoZPaskiem& o) { o.wzor->setText(QString::fromUtf8("W&zór funkcji")); }},
                      Zmiana{"InnaLiteraSkrotu", [](OknoZPaskiem& o) { o.wzor->setText(QString::fromUtf8("&Wzór")); }},
                      Zmiana{"Ukryta", [](OknoZPaskiem& o) { o.wzor->setVisible(false); }},
                      Zmiana{"Ikona", [](OknoZPaskiem& o) { o.wzor->setIcon(Ikona()); }},
                      Zmiana{"Separator", [](OknoZPaskiem& o) { o.wzor->setSeparator(true); }},
                      Zmiana{"Czcionka", [](OknoZPaskiem& o) { o.wzor->setFont(QFont("DejaVu Sans", 20)); }},
                      Zmiana{"Menu", [](OknoZPaskiem& o) { o.wzor->setMenu(o.plik); }},
                      Zmiana{"Zaznaczana", [](OknoZPaskiem& o) { o.wzor->setCheckable(true); }},
                      Zmiana{"WylaczonaPodswietlona",
                             [](OknoZPaskiem& o) {
                                 o.pasek->setActiveAction(o.wzor);
                                 o.wzor->setEnabled(false);
                             }},
                      Zmiana{"WylaczonaGdyInnaPodswietlona",
                             [](OknoZPaskiem& o) {
                                 o.pasek->setActiveAction(o.koniec);
                                 o.wzor->setEnabled(false);
                             }},
                      Zmiana{"OtwartaWylaczona",
                             [](OknoZPaskiem& o) {
                                 o.pasek->setActiveAction(o.plik->menuAction());
                                 o.plik->menuAction()->setEnabled(false);
                             }},
                      Zmiana{"WylaczonaNaUkrytymPasku",
                             [](OknoZPaskiem& o) {
                                 o.pasek->hide();
                                 o.wzor->setEnabled(false);
                                 o.wzor->setText("Wzory");
                                 o.pasek->show();
                             }}),
    NazwaWiersza());

// A style sheet may give a disabled item another size.
TEST_F(PasekMenuTest, ArkuszStyluMozeZmienicRozmiarWylaczonej)
{
    for (OknoZPaskiem* o : {&nasz, &zwykly}) {
        o->pasek->setStyleSheet("QMenuBar::item:disabled { padding: 0px 30px; }");
        QApplication::processEvents();
        o->wzor->setEnabled(false);
    }
    EXPECT_EQ(nasz.Miejsca(), zwykly.Miejsca());
    nasz.wzor->setEnabled(true);
    zwykly.wzor->setEnabled(true);
    EXPECT_EQ(nasz.Miejsca(), zwykly.Miejsca());
}

struct Otwarcie {
    const char* nazwa;
    std::function<QAction*(OknoZPaskiem&)> pozycja;
    Qt::Key litera;
};

class OtwarciePozycjiTest : public PasekMenuTest, public ::testing::WithParamInterface<Otwarcie> {};

// Turned off, an item opens neither by its letter with Alt nor by a click;
// turned on again, it opens by both.
TEST_P(OtwarciePozycjiTest, TylkoWlaczona)
{
    OknoZPaskiem& o = nasz;
    o.Pokaz();  // the letters with Alt go to the active window
    QAction* a = GetParam().pozycja(o);
    QSignalSpy wybrana(a, &QAction::triggered);
    const auto otwarta = [&] {
        const bool tak = a->menu() ? a->menu()->isVisible() : !wybrana.isEmpty();
        if (a->menu()) a->menu()->hide();
        wybrana.clear();
        o.pasek->setActiveAction(nullptr);
        QApplication::processEvents();
        return tak;
    };
    for (const bool wlaczona : {false, true}) {
        o.styl.pomiary = 0;
        a->setEnabled(wlaczona);
        EXPECT_EQ(o.styl.pomiary, 0);
        QTest::keyClick(&o.okno, GetParam().litera, Qt::AltModifier);
        EXPECT_EQ(otwarta(), wlaczona) << "Alt, wlaczona " << wlaczona;
        QTest::mouseClick(o.pasek, Qt::LeftButton, {}, o.pasek->actionGeometry(a).center());
        EXPECT_EQ(otwarta(), wlaczona) << "klik, wlaczona " << wlaczona;
    }
}

INSTANTIATE_TEST_SUITE_P(Pozycje, OtwarciePozycjiTest,
                         ::testing::Values(Otwarcie{"Pozycja", [](OknoZPaskiem& o) { return o.wzor; }, Qt::Key_Z},
                                           Otwarcie{"Menu", [](OknoZPaskiem& o) { return o.plik->menuAction(); },
                                                    Qt::Key_P}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
