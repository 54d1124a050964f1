// The trigonometric animation: its arithmetic, and the real window stepped
// with the arrow keys on the canvas.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "geometry/panel_przek.h"
#include "graphs/animacja_tryg.h"
#include "graphs/okno_rysowania.h"
#include "graphs/wykresy.h"
#include "nazwa_wiersza.h"
#include "platform/czcionki.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

// Checks the arithmetic of the trigonometric animation with plain calls, then steps the animation
// in the real window with the arrow keys. There a key press moves the shared counter KrokAnimacji,
// up for Left and down for Right, and the angle and value texts in TekstyXY follow it along with
// the mark on the graph. AnimacjaOknaTest switches the animation on in SetUp, so one more click on
// its item switches it off; the tests that need it off at first use the plain window fixture.
TEST(AnimacjaTrygTest, AnglesAsReducedFractionsOfPi)
{
    struct {
        // The angle is krok * pi / n, with p written for pi. 8 of 12 reduces by 4 to 2p/3, 7 of 12
        // cannot be reduced, and 6 of 6 drops both the 1 and the denominator.
        int krok, n;
        const char* tekst;
    } const wiersze[] = {{1, 6, "p/6"},    {2, 6, "p/3"}, {3, 6, "p/2"},  {6, 6, "p"},     {12, 6, "2p"},
                         {-4, 6, "-2p/3"}, {-6, 6, "-p"}, {3, 12, "p/4"}, {8, 12, "2p/3"}, {7, 12, "7p/12"}};
    for (const auto& w : wiersze)
        EXPECT_EQ(KatJakoPi(w.krok, w.n), w.tekst) << w.krok << " " << w.n;
}

TEST(AnimacjaTrygTest, TableColumnOfTheCounterWrapsBothWays)
{
    // The table goes by pi/12, so with true a step of pi/6 counts double: 3 gives 6, and -3 gives
    // -6 + 24 = 18. A full turn forwards ends at column 0, but one backwards ends at 24.
    EXPECT_EQ(KolumnaTryg(3, true), 6);
    EXPECT_EQ(KolumnaTryg(12, true), 0);
    EXPECT_EQ(KolumnaTryg(-3, true), 18);
    EXPECT_EQ(KolumnaTryg(-12, true), 24);
    EXPECT_EQ(KolumnaTryg(25, false), 1);
    EXPECT_EQ(KolumnaTryg(-1, false), 23);
}

TEST(AnimacjaTrygTest, CentreCounterAndDots)
{
    // With the third argument -4 the sine's circle is centred at -4 + 1.1 = -2.9 and the
    // cotangent's at -4 + 1.8 = -2.2. Where the room is too short the centre is -1, so that a unit
    // circle just touches the y axis.
    EXPECT_DOUBLE_EQ(SrodekKola(wykres::Sinusoida, true, -4, 1), -2.9);
    EXPECT_DOUBLE_EQ(SrodekKola(wykres::Cotangensoida, true, -4, 1), -2.2);
    EXPECT_DOUBLE_EQ(SrodekKola(wykres::Sinusoida, true, -2, 1), -1);
    EXPECT_DOUBLE_EQ(SrodekKola(wykres::Cotangensoida, true, -3.5, 1), -1);
    EXPECT_DOUBLE_EQ(SrodekKola(wykres::Sinusoida, false, -4, 1), 0);
    EXPECT_DOUBLE_EQ(SrodekKola(wykres::Sinusoida, true, -8, 2), (-8 + 1.1) / 1.5);
    EXPECT_EQ(DzielnikKropki(2, 1, true), 2);
    EXPECT_EQ(DzielnikKropki(1, 1, true), 1);
    // 37 and 39 are the key codes of the left and right arrows. At 32767, the largest 16-bit
    // signed value, the counter stays put instead of overflowing.
    EXPECT_EQ(NastepnyKrok(0, 37), 1);
    EXPECT_EQ(NastepnyKrok(0, 39), -1);
    EXPECT_EQ(NastepnyKrok(32767, 37), 32767);
    EXPECT_TRUE(LicznikDoZerowania(927, true));
    EXPECT_TRUE(LicznikDoZerowania(-927, true));
    EXPECT_FALSE(LicznikDoZerowania(-927, false));
    EXPECT_TRUE(LicznikDoZerowania(30000, false));
    // 1.5708 lies slightly above pi/2, so the plain cotangent would be about -0.0000037; the
    // comparison is exact, so the value has to be rounded to 0.
    EXPECT_EQ(WartoscAnimacji(wykres::Cotangensoida, 1.5708), 0);
}

class AnimacjaOknaTest : public OknoRysowaniaTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because it provides the window that the next line
        // uses.
        OknoRysowaniaTest::SetUp();
        okno->wykresy().animacja_Click();
    }
    void Krok(Qt::Key k, int ile = 1)
    {
        for (int i = 0; i < ile; ++i)
            QTest::keyClick(okno->pic1, k);
    }
    std::string Kat() const { return TekstyXY[0][0]; }
    std::string Wartosc() const { return TekstyXY[0][1]; }
    // Changing the kind alone is not enough: the start button begins the animation again from
    // angle 0, which is why the cotangent below is undefined without any key press.
    void Rodzaj(int rodzaj)
    {
        okno->stan.RodzajWykresu = rodzaj;
        okno->plaszczyzna().cmdstart_Click();
    }
};

TEST_F(AnimacjaOknaTest, SwitchingOnChoosesTheSineAndDrawsTheCircleLeftOfTheAxis)
{
    EXPECT_TRUE(okno->menus.animacja->isChecked());
    EXPECT_EQ(okno->stan.RodzajWykresu, wykres::Sinusoida);
    EXPECT_TRUE(okno->pasek.klawisz[wykres::Sinusoida]->JestWcisniety());
    EXPECT_TRUE(Blisko(-2.9, 1, static_cast<long>(KolorOsi)));  // the top of the unit circle
    EXPECT_EQ(Kat(), "0");
    EXPECT_EQ(Wartosc(), "0");
    okno->wykresy().animacja_Click();
    EXPECT_FALSE(okno->menus.animacja->isChecked());
    EXPECT_FALSE(okno->pasek.klawisz[wykres::Sinusoida]->JestWcisniety());
}

// The hint to press the arrows lasts as long as the animation it speaks of.
TEST_F(AnimacjaOknaTest, TheArrowsHintComesAndGoesWithTheAnimation)
{
    EXPECT_FALSE(okno->info1->isHidden());
    EXPECT_EQ(Napis(okno->info1), "Naciskaj klawisze ze strza\xB3kami.");
    okno->wykresy().animacja_Click();
    EXPECT_TRUE(okno->info1->isHidden());
}

TEST_F(AnimacjaOknaTest, SineStepsShowTheExactValuesAndMarkTheGraph)
{
    Krok(Qt::Key_Left, 3);
    EXPECT_EQ(Kat(), "p/2");
    EXPECT_EQ(Wartosc(), "1");
    EXPECT_TRUE(Blisko(1.5708, 1, static_cast<long>(KolorOsi)));  // the graph's point (pi/2, 1)
    // Six steps back from 3 give -3, that is -3 * pi/6 = -pi/2, where the sine is -1.
    Krok(Qt::Key_Right, 6);
    EXPECT_EQ(Kat(), "-p/2");
    EXPECT_EQ(Wartosc(), "-1");
    EXPECT_EQ(KrokAnimacji, -3);
}

TEST_F(AnimacjaOknaTest, TangentAtARightAngleAndCotangentAtTheStartAreUndefined)
{
    Rodzaj(wykres::Tangensoida);
    Krok(Qt::Key_Left, 3);
    EXPECT_EQ(Wartosc(), "#");
    Rodzaj(wykres::Cotangensoida);
    EXPECT_EQ(Wartosc(), "#");
    EXPECT_TRUE(Blisko(-2.2, 1, static_cast<long>(KolorOsi)));
}

TEST_F(AnimacjaOknaTest, ThePiTwelfthStepStartsAgainWithTheFinerGrid)
{
    // Two steps are made first so that the zero counter expected after the change shows a real
    // restart.
    Krok(Qt::Key_Left, 2);
    okno->menus.kat_pi12->trigger();
    EXPECT_TRUE(okno->menus.kat_pi12->isChecked());
    EXPECT_FALSE(okno->menus.kat_pi6->isChecked());
    // pi / 12 is 0.261799..., kept to four decimals as 2618 units of 0.0001.
    EXPECT_EQ(okno->stan.KrokKata.Jednostki(), 2618);
    EXPECT_EQ(KrokAnimacji, 0);
    Krok(Qt::Key_Left, 3);
    EXPECT_EQ(Kat(), "p/4");
    okno->menus.kat_pi12->trigger();  // the marked item passes the mark back
    EXPECT_TRUE(okno->menus.kat_pi6->isChecked());
}

TEST_F(AnimacjaOknaTest, After927PressesTheRadiusIsBackAtTheStart)
{
    // The step is called directly with the left arrow's code. After 926 calls the counter must
    // still be intact; the next one reaches 927, the limit from LicznikDoZerowania, and clears the
    // counter and the angle together.
    for (int i = 0; i < 926; ++i)
        okno->wykresy().AnimacjaKrok(37);
    EXPECT_EQ(KrokAnimacji, 926);
    okno->wykresy().AnimacjaKrok(37);
    EXPECT_EQ(KrokAnimacji, 0);
    EXPECT_EQ(KatAnimacji, 0);
}

TEST_F(OknoRysowaniaTest, WithTheTransformationsPanelShownTheAnimationStaysOff)
{
    // The panel has to be visible before the click, since it is what keeps the animation from
    // starting.
    okno->boczny.Panel_przek->show();
    okno->wykresy().animacja_Click();
    EXPECT_FALSE(okno->menus.animacja->isChecked());
    EXPECT_TRUE(okno->info1->isHidden()) << "no hint for an animation that did not start";
}

// Statistics mode and the transformations key end a running animation as
// its own menu item ends it: the hint goes, the Autoredraw the animation
// switched on goes back off, and the angle box gets back its face and "0".
struct WyjscieZAnimacji {
    std::string nazwa;
    std::function<void(frmuklad&)> wyjdz;
};
class WyjscieZAnimacjiTest : public OknoRysowaniaTest, public ::testing::WithParamInterface<WyjscieZAnimacji> {};

TEST_P(WyjscieZAnimacjiTest, SwitchesTheAnimationOffAsItsOwnItemDoes)
{
    QLineEdit* kat = okno->pasek.t_row[0];
    // Remembered before the animation starts. The ASSERT_NE below makes sure that the animation
    // really changed the setting, without which the later check that it is restored would prove
    // nothing.
    const bool odswiezanie = okno->plaszczyzna().AutoredrawWlaczony();
    okno->menus.animacja->trigger();
    ASSERT_TRUE(okno->menus.animacja->isChecked());
    ASSERT_FALSE(okno->info1->isHidden());
    // The angle box wears the Symbol face while the animation runs, so that the letter p appears
    // as pi; left on afterwards, it would garble ordinary entries.
    ASSERT_EQ(TwarzCzcionki(kat->font()), kCzcionkaSymbolb);
    ASSERT_NE(okno->plaszczyzna().AutoredrawWlaczony(), odswiezanie);
    GetParam().wyjdz(*okno);
    EXPECT_FALSE(okno->menus.animacja->isChecked());
    EXPECT_TRUE(okno->info1->isHidden());
    EXPECT_EQ(okno->plaszczyzna().AutoredrawWlaczony(), odswiezanie);
    EXPECT_NE(TwarzCzcionki(kat->font()), kCzcionkaSymbolb);
    EXPECT_FALSE(kat->font().bold());
    EXPECT_EQ(Napis(kat), "0");
    EXPECT_FALSE(okno->pasek.klawisz[wykres::Sinusoida]->JestWcisniety());
}

// The same checks run for every row, so a further way out of the animation needs just another row
// with its own action on the window.
INSTANTIATE_TEST_SUITE_P(
    Drogi, WyjscieZAnimacjiTest,
    ::testing::Values(WyjscieZAnimacji{"ItsOwnItem", [](frmuklad& o) { o.menus.animacja->trigger(); }},
                      WyjscieZAnimacji{"StatisticsMode", [](frmuklad& o) { o.menus.wykres_statyk[1]->trigger(); }},
                      // The key waits while the animation runs: its press is
                      // the handler's.
                      WyjscieZAnimacji{"TransformationsKey",
                                       [](frmuklad& o) { o.geometria().przeksztalcenia()->push_przek_MouseDown(); }}),
    NazwaWiersza());

}  // namespace
}  // namespace narvoA
