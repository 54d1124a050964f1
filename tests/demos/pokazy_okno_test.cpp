// The demonstrations on the real main window: items chosen from the two
// demo menus, the step key pressed as a teacher presses it, and the plane,
// the boxes and the stored circles read back.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "analysis/analiza.h"
#include "demos/pokazy.h"
#include "engine/liczby.h"
#include "mainwindow/glowne_okno.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {
namespace {

class PokazyTest : public GlowneOknoTest {
protected:
    void Otworz(int jezyk = 1)
    {
        GlowneOknoTest::Otworz(983, 737, jezyk);
        SeparatorDziesietny = ".";
    }
    void TearDown() override
    {
        GlowneOknoTest::TearDown();
        NrLekcji = 0;
        NumerDemo = -1;
        ZmiennaY = "y";
    }
    // An item as the teacher chooses it: the menu opens, then the item.
    void Demo(int numer)
    {
        if (numer <= 40) {
            okno->pokazy().wybor_Click();
            okno->menus.funkcje_wybor[static_cast<std::size_t>(numer)]->trigger();
        } else {
            okno->pokazy().wybor2_Click();
            okno->menus.funkcje_wybor2[static_cast<std::size_t>(numer - 40)]->trigger();
        }
    }
    QPushButton* krok() const { return okno->oknoTekstu.przerwa0; }
    void Krok()
    {
        ASSERT_FALSE(krok()->isHidden());
        QTest::mouseClick(krok(), Qt::LeftButton);
    }
    // The step key pressed while it is there; the number of presses.
    int DoKonca()
    {
        int n = 0;
        while (!krok()->isHidden() && n < 6) {
            QTest::mouseClick(krok(), Qt::LeftButton);
            ++n;
        }
        return n;
    }
    std::string Linia(int i) const { return Napis(okno->panelDefinicji.info_tekst[static_cast<std::size_t>(i)]); }
    bool KlawiszeWlaczone() const
    {
        return okno->menus.wybor->menuAction()->isEnabled() && okno->pasek.otoczenie->Wlaczony() &&
               okno->pasek.klawisz[1]->Wlaczony() && okno->menus.parametry->menuAction()->isEnabled();
    }
    void Kolko(int i, double sx, double sy, double r, int wypelnienie)
    {
        const Okrag& k = obiekty().Okregi[static_cast<std::size_t>(i)];
        EXPECT_NEAR(k.sx, sx, 1e-6) << i;
        EXPECT_NEAR(k.sy, sy, 1e-6) << i;
        EXPECT_NEAR(k.r, r, 1e-6) << i;
        EXPECT_EQ(k.wypelnienie, wypelnienie) << i;
    }
    QImage Obraz() const { return okno->pic1->Obraz().copy(); }
};

// The pixels of a box's text scrolled out of sight: a box too narrow for its
// text scrolls it so that the end stays in view.
int Ukryte(QLineEdit* pole)
{
    const auto kursor = [pole] {
        pole->grab();
        return pole->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    pole->home(false);
    const int poczatek = kursor();
    pole->end(false);
    return pole->fontMetrics().horizontalAdvance(pole->text()) - (kursor() - poczatek);
}

TEST_F(PokazyTest, EveryItemRunsToItsEndWithEveryKeyEnabled)
{
    struct Wiersz {
        int numer;
        int kroki;   // presses of the step key to the end
        int koniec;  // NumerDemo then
    };
    // The endings (34..40, 42) leave no demonstration; 41, 43 and 44 finish
    // themselves and keep their number; 53 lets go of its number at once;
    // 18 and 45 draw, so the draw leaves the kind it drew (a typed formula).
    const Wiersz wiersze[] = {{18, 0, 0},  {19, 0, 19}, {20, 0, 20}, {21, 0, 21}, {23, 0, 23}, {25, 0, 25}, {29, 0, 29},
                              {33, 0, 33}, {34, 3, -1}, {35, 3, -1}, {36, 3, -1}, {37, 3, -1}, {38, 3, -1}, {39, 3, -1},
                              {40, 2, -1}, {41, 2, 41}, {42, 3, -1}, {43, 3, 43}, {44, 3, 44}, {45, 0, 0},  {46, 0, 46},
                              {47, 0, 47}, {48, 0, 48}, {49, 0, 49}, {50, 0, 50}, {51, 0, 51}, {52, 0, 52}, {53, 0, -1},
                              {54, 0, 54}, {55, 0, 55}, {56, 0, 56}, {57, 0, 57}};
    for (int jezyk : {1, 2}) {
        Otworz(jezyk);
        for (const Wiersz& w : wiersze) {
            SCOPED_TRACE(testing::Message() << w.numer << " in language " << jezyk);
            Demo(w.numer);
            EXPECT_EQ(DoKonca(), w.kroki);
            EXPECT_EQ(NumerDemo, w.koniec);
            EXPECT_TRUE(krok()->isHidden());
            EXPECT_TRUE(KlawiszeWlaczone());
        }
    }
}

TEST_F(PokazyTest, SetDemonstrationDrawsItsSetsStepByStepAndEndsWithTheAnswer)
{
    Otworz();
    const long tlo = okno->pic1->KolorTla();
    Demo(34);
    EXPECT_EQ(Napis(okno->pasek.Text3), "x<2");
    EXPECT_EQ(Linia(0), "A = { x : x<2 }");
    EXPECT_EQ(Linia(3), "A=(-\xA8;2)");
    EXPECT_FALSE(okno->panelDefinicji.Frame6->isHidden());
    EXPECT_FALSE(okno->menus.wybor->menuAction()->isEnabled());
    ASSERT_EQ(obiekty().LiczbaOkregow, 1);
    Kolko(0, 1, 2, 0.7, 2);
    // The legend circle is hatched: inside it some pixel is not background.
    const QPointF srodek = okno->pic1->NaPiksele(1, 2);
    int kreski = 0;
    for (int dy = -6; dy <= 6; ++dy)
        kreski += okno->pic1->Punkt(1, 2 + dy * okno->pic1->JednostekNaPikselY()) != tlo;
    EXPECT_GT(kreski, 0) << srodek.x();

    Krok();
    EXPECT_EQ(Linia(1), "B = { x : x>-2 }");
    ASSERT_EQ(obiekty().LiczbaOkregow, 2);
    Kolko(1, 1.5, 2, 0.7, 3);
    Krok();
    EXPECT_EQ(Linia(2), "D = { x : x < 2 and x >- 2 }= { x : |x|<2 }");
    EXPECT_EQ(okno->stan.DefinicjeTekst[1][2], Linia(2));
    EXPECT_EQ(okno->pokazy().KrokDemo, -1);
    EXPECT_FALSE(krok()->isHidden());

    Krok();
    EXPECT_EQ(NumerDemo, -1);
    // F12 puts the answer into the W= box with the set definitions.
    EXPECT_TRUE(okno->pasek.Text3->isHidden());
    EXPECT_FALSE(okno->pasek.Text3_bis->isHidden());
    EXPECT_EQ(Napis(okno->pasek.Text3_bis), "(-2;2)");
    EXPECT_EQ(Linia(0), "A = { x : x<2 }");
    EXPECT_TRUE(TrybZbiorow);
    EXPECT_FALSE(okno->pasek.Text5->isHidden());
    EXPECT_EQ(Napis(okno->pasek.Text5), "Klawisz rys. lub F12 lub Alt + 'x'.");
    EXPECT_TRUE(okno->stan.PierwszyWypel);
    EXPECT_TRUE(KlawiszeWlaczone());
}

TEST_F(PokazyTest, LegendCirclesFollowTheRangeAndAreStoredOnce)
{
    Otworz();
    okno->kolumnaPrawa.param[2]->click();  // the +-8 view
    Demo(34);
    Krok();
    ASSERT_EQ(obiekty().LiczbaOkregow, 2);
    Kolko(0, 2, 4, 1.4, 2);
    Kolko(1, 3, 4, 1.4, 3);
    okno->kolumnaPrawa.param[2]->click();

    Demo(35);
    DoKonca();
    ASSERT_EQ(obiekty().LiczbaOkregow, 2);
    Kolko(0, 1, 2, 0.7, 2);
    Kolko(1, 2.5, 2, 0.7, 3);

    Demo(40);
    DoKonca();
    ASSERT_EQ(obiekty().LiczbaOkregow, 3);
    Kolko(2, 1.75, 1.6, 0.7, 0);
    EXPECT_EQ(obiekty().Okregi[2].kolor, KolorTla);
}

TEST_F(PokazyTest, AZoomBetweenTwoStepsKeepsTheStepKey)
{
    Otworz();
    Demo(36);
    okno->plaszczyzna().cmdzoom_out_Click();
    EXPECT_FALSE(krok()->isHidden());
    Krok();
    EXPECT_EQ(SkalaUkladu, 1);
    okno->plaszczyzna().cmdZoom_in_Click();
    EXPECT_EQ(DoKonca(), 2);
    EXPECT_EQ(NumerDemo, -1);
    EXPECT_TRUE(KlawiszeWlaczone());
}

TEST_F(PokazyTest, TheEquivalenceFinishesItselfWithItsTruthWords)
{
    Otworz();
    Demo(41);
    Krok();
    Krok();
    EXPECT_EQ(NumerDemo, 41);
    EXPECT_TRUE(krok()->isHidden());
    EXPECT_TRUE(KlawiszeWlaczone());
    const char* konce[3] = {"(false)", "(false)", "(true)"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Linia(i).substr(Linia(i).size() - std::string(konce[i]).size()), konce[i]) << i;
    // The truth chart writes its verdict after the sentence.
    EXPECT_EQ(Napis(okno->pasek.Text3).substr(0, 13), "(1>2) \xAE (2>5)");
}

TEST_F(PokazyTest, TheImplicationInEnglishAndItsEndingWithoutTheHint)
{
    Otworz(2);
    Demo(42);
    EXPECT_EQ(Linia(0), "if x > 2 then x^2>4");
    EXPECT_EQ(Linia(1), "For every x : x > 2 then x^2>4");
    Krok();
    EXPECT_EQ(Linia(2), "Such x exists : x^2>4 then x>2");
    EXPECT_EQ(Linia(1), "False statement.");
    Krok();
    Krok();
    EXPECT_EQ(NumerDemo, -1);
    EXPECT_TRUE(okno->pasek.Text5->isHidden());
}

TEST_F(PokazyTest, TheFirstLimitsLeftLimitAtOneIsMinusOne)
{
    Otworz();
    Demo(43);
    Krok();
    EXPECT_NEAR(okno->plaszczyzna().rysunek.PasGora, -0.8, 1e-6);
    EXPECT_NEAR(okno->plaszczyzna().rysunek.PasDol, -1.2, 1e-6);
    EXPECT_EQ(TekstyXY[1][0], "-1");
}

TEST_F(PokazyTest, TheLimitsKeepTheirBandThroughTheRightLimitAndStateTheResult)
{
    Otworz();
    for (int numer : {43, 44}) {
        SCOPED_TRACE(numer);
        Demo(numer);
        Krok();
        const QImage lewa = Obraz();
        Krok();
        // The first limit's band of the left limit (-1) stays; the right
        // limit of the second equals its left one, so its band looks alike.
        EXPECT_EQ(Obraz(), lewa);
        EXPECT_TRUE(okno->plaszczyzna().rysunek.OtoczenieAktywne);
        EXPECT_EQ(Linia(0), "Granica prawostronna funkcji ");
        Krok();
        EXPECT_EQ(Linia(2),
                  numer == 43 ? "Funkcja nie ma granicy dla x=1." : "Funkcja ma granic\xEA dla x=1 r\xF3wn\xB9 1.");
        EXPECT_EQ(okno->stan.GruboscLinii, 2);
    }
}

TEST_F(PokazyTest, TheRectangleHidesTheFormulaAndShowsTheFirstQuadrant)
{
    Otworz();
    Demo(53);
    EXPECT_TRUE(okno->pasek.Text3->isHidden());
    EXPECT_EQ(ZmiennaY, "pole");
    EXPECT_EQ(NumerDemo, -1);
    EXPECT_NEAR(okno->plaszczyzna().lg.x.Wartosc(), -1, 0.3);
    EXPECT_NEAR(okno->plaszczyzna().pd.x.Wartosc(), 7, 0.3);
    EXPECT_EQ(Linia(2), "Naciskaj lewy ALT ze strza\xB3kami.");
}

TEST_F(PokazyTest, TheCycloidWidensTheRangeAndTheAstroidNarrowsIt)
{
    Otworz();
    Demo(54);
    EXPECT_TRUE(okno->kolumnaPrawa.param[2]->isChecked());
    EXPECT_EQ(MnoznikZakresu, 2);
    EXPECT_EQ(Napis(okno->pasek.t_row[0]), "t+pi-sin t");
    EXPECT_EQ(Napis(okno->pasek.Text5), "naciskaj prawy ALT+ 'strza\xB3ki'");
    // Drawn, the right Alt with the arrows rolls the circle along the curve.
    okno->wykresy().cmdrysujf_Click();
    const QImage narysowana = Obraz();
    for (int i = 0; i < 10; ++i)
        okno->analiza().RuchStrzalkami(39, kCtrl | kAlt);
    EXPECT_NE(Obraz(), narysowana);
    Demo(55);
    EXPECT_FALSE(okno->kolumnaPrawa.param[2]->isChecked());
    EXPECT_EQ(MnoznikZakresu, 1);
    EXPECT_EQ(Napis(okno->pasek.td_rowd[1]), "2p");
}

TEST_F(PokazyTest, TheThrowFliesUntilTheBodyLandsAtTheSpeedTheThumbSets)
{
    Otworz();
    Demo(56);
    QScrollBar* s = okno->oknoTekstu.scrol;
    EXPECT_FALSE(s->isHidden());
    EXPECT_EQ(s->value(), 20000);
    EXPECT_EQ(okno->stan.Opoznienie, 1000000);
    EXPECT_EQ(NrLekcji, 56);
    EXPECT_EQ(okno->stan.PlikLekcji, "parabola.txt");
    EXPECT_EQ(Napis(okno->oknoTekstu.Text1).substr(0, 17), "Tor jaki zakre\x9Cla");
    EXPECT_NEAR(okno->stan.WektorVy, 12 * std::sin(Pi / 3), 1e-5);

    // A click on an arrow moves the thumb only; a drag sets the delay.
    s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(okno->stan.Opoznienie, 1000000);
    s->setSliderDown(true);
    s->setSliderPosition(100);
    s->setSliderDown(false);
    EXPECT_EQ(okno->stan.Opoznienie, 5000);

    // v = 12, 60 degrees, g = 9.81: the body lands after 2.119 s, at the
    // first step of one degree past it.
    okno->wykresy().cmdrysujf_Click();
    EXPECT_EQ(Napis(okno->pasek.td_rowd[1]), "2.13");
    // The draw takes the speed and the angle from the definition lines.
    EXPECT_EQ(okno->analiza().RuchNachylenie, 12);
    EXPECT_NEAR(obiekty().KatObrotu, Pi / 3, 1e-9);
    EXPECT_NEAR(okno->stan.WektorVx, 6, 1e-5);
    EXPECT_EQ(obiekty().TrybRownoleglosci, 2);
}

TEST_F(PokazyTest, OpeningTheFirstMenuClearsThePlaneAndTheSecondDoesNot)
{
    Otworz();
    okno->pasek.Text3->setText("x");
    okno->wykresy().cmdrysujf_Click();
    ASSERT_FALSE(TabelaWykresow[0][0].empty());
    okno->pokazy().wybor2_Click();
    EXPECT_FALSE(TabelaWykresow[0][0].empty());
    okno->pokazy().wybor_Click();
    EXPECT_TRUE(TabelaWykresow[0][0].empty());
    EXPECT_TRUE(okno->menus.funkcje_wybor[34]->isEnabled());
}

TEST_F(PokazyTest, TheYLabelShowsItsWholeNameAfterDemonstrationsAndTheClear)
{
    struct Okno {
        const char* nazwa;
        int szerokosc, wysokosc, jezyk;
    };
    for (const Okno& o : {Okno{"small, Polish", 785, 575, 1}, Okno{"design, English", 983, 737, 2},
                          Okno{"large, Polish", 1245, 915, 1}}) {
        SCOPED_TRACE(o.nazwa);
        GlowneOknoTest::Otworz(o.szerokosc, o.wysokosc, o.jezyk);
        // A function of each menu, then the rectangle with its long name.
        for (const int numer : {18, 46, 53}) {
            Demo(numer);
            EXPECT_EQ(Ukryte(okno->pasek.Text2), 0) << numer << ": " << Napis(okno->pasek.Text2);
        }
        // The clear gives the name back once another lesson runs.
        NrLekcji = 0;
        okno->plaszczyzna().cmdstart_Click();
        EXPECT_EQ(Napis(okno->pasek.Text2), "y=");
        EXPECT_EQ(Ukryte(okno->pasek.Text2), 0);
        NumerDemo = -1;
    }
}

TEST_F(PokazyTest, TheFirstFunctionDrawsAtOnceAndAsksForEnter)
{
    Otworz();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    Demo(18);
    EXPECT_TRUE(komunikaty.empty());
    // y = x/2 on (-2, 2], snapped to halves: a dot at (1, 0.5).
    const long tlo = okno->pic1->KolorTla();
    bool narysowane = false;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            narysowane |= okno->pic1->Punkt(1 + dx * okno->pic1->JednostekNaPikselX(),
                                            0.5 + dy * okno->pic1->JednostekNaPikselY()) != tlo;
    EXPECT_TRUE(narysowane);
    EXPECT_EQ(okno->focusWidget(), okno->panelDefinicji.info_tekst[2]);
    EXPECT_EQ(Napis(okno->pasek.Text5), "Naci\x9Cnij ENTER lub lewy alt i '-->'");
    Demo(21);
    EXPECT_EQ(SkalaUkladu, 2);
    EXPECT_FALSE(okno->oknoTekstu.FrameTekst1->isHidden());
    EXPECT_EQ(Linia(0), "{(x;y): x>0 and x<5 and y>0 and y<5}");
}

}  // namespace
}  // namespace narvoA
