// The calculator panel of the main window driven as a pupil uses it: typing
// into the line boxes, Enter, the compute, clear and angle keys and the
// exponent-notation menu item.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "common/kolory.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "mainwindow/glowne_okno.h"
#include "mainwindow/kalkulator_panel.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// Drives the calculator's ten line boxes with simulated keys and clicks and reads back what they
// show. WpiszIOblicz types into a line and presses Enter, which puts the result after the
// expression, and a line may use names defined in the lines above it. A line exists twice, as the
// box's text with its signs and rounded result and as the plain text in LinieKalkulatora, so some
// tests compare both.
const std::string kOkolo = "\x86";  // the approximately-equal code 134

class KalkulatorPanelTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
        // Set after Otworz, so that nothing the load puts here can change the comma the expected
        // results are written with.
        SeparatorDziesietny = ",";
        CzcionkaWzorow = "Gothic";
    }

    // The box is looked up by object name, such as info_tekst2(3), and the index counts from 0 as
    // in LinieKalkulatora.
    QLineEdit* Linia(int i) const { return okno->findChild<QLineEdit*>(QStringLiteral("info_tekst2(%1)").arg(i)); }
    std::string Tekst(int i) const { return Napis(Linia(i)); }
    // Types into line i and presses Enter.
    void WpiszIOblicz(int i, const char* tekst)
    {
        QTest::keyClicks(Linia(i), QString::fromLatin1(tekst));
        QTest::keyClick(Linia(i), Qt::Key_Return);
    }
    void Kliknij(const char* nazwa) { QTest::mouseClick(Znajdz<Przycisk>(nazwa), Qt::LeftButton); }
    const LinieKalkulatoraTablica& Linie() { return okno->kalkulator().LinieKalkulatora; }
};

TEST_F(KalkulatorPanelTest, DefinicjeIWynikiPoEnterIOblicz)
{
    WpiszIOblicz(0, "a=5");
    WpiszIOblicz(1, "b=a+1");
    EXPECT_EQ(Tekst(0), "a = 5");
    EXPECT_EQ(Tekst(1), "b = a+1 = 6");
    // Computing again must leave the lines as they are: the "= 6" already there may be neither
    // taken as part of the expression nor added twice.
    Kliknij("cmd_oblicz");
    EXPECT_EQ(Tekst(0), "a = 5");
    EXPECT_EQ(Tekst(1), "b = a+1 = 6");
}

TEST_F(KalkulatorPanelTest, DluzszaNazwaPierwsza)
{
    WpiszIOblicz(0, "ab=2");
    WpiszIOblicz(1, "a=3");
    // The longer name has to be matched first, giving 2 + 3 = 5; putting in a first would turn ab
    // into 3b.
    WpiszIOblicz(2, "ab+a");
    EXPECT_EQ(Tekst(2), "ab+a = 5");
}

TEST_F(KalkulatorPanelTest, ZaokraglonyWynikIPelnaKopia)
{
    WpiszIOblicz(0, "1/3");
    // The box rounds to two decimals and shows it by the approximate sign, while the stored line
    // keeps "=" and the long fraction.
    EXPECT_EQ(Tekst(0), "1/3 " + kOkolo + " 0,33");
    EXPECT_EQ(Linie()[0], "1/3 = 0,333333333333333");
}

TEST_F(KalkulatorPanelTest, KlawiszKatowPrzelaczaIPrzelicza)
{
    Przycisk* katyw = Znajdz<Przycisk>("katyw");
    EXPECT_EQ(katyw->Napis(), "K\xB9ty w stopniach");
    WpiszIOblicz(0, "sin30");
    EXPECT_EQ(Tekst(0), "sin30 = 0,5");
    Kliknij("katyw");
    EXPECT_EQ(katyw->Napis(), "K\xB9ty w radianach");
    // The switch recomputes the line already there: the sine of 30 radians is about -0.988, shown
    // as -0,99.
    EXPECT_EQ(Tekst(0), "sin30 " + kOkolo + " -0,99");
    Kliknij("katyw");
    EXPECT_EQ(katyw->Napis(), "K\xB9ty w stopniach");
    EXPECT_EQ(Tekst(0), "sin30 = 0,5");

    // The key stood at degrees, so a plain toggle would now give radians. Ending at degrees shows
    // that the caption on the key decides.
    katyw->UstawNapis("cokolwiek");
    Kliknij("katyw");
    EXPECT_EQ(katyw->Napis(), "K\xB9ty w stopniach");

    // The 2 before sin is a product with no sign typed: 2 * (-0.5) = -1.
    WpiszIOblicz(1, "2sin210");
    WpiszIOblicz(2, "b=2");
    EXPECT_EQ(Tekst(1), "2sin210 " + kOkolo + " -1") << "the negative sine goes in bracketed";
    EXPECT_EQ(Tekst(2), "b = 2");
}

TEST_F(KalkulatorPanelTest, KrotkieNapisyIAngielskie)
{
    Przycisk* katyw = Znajdz<Przycisk>("katyw");
    // 0.8 is the scale the layout gives small windows, and it makes the key use its short
    // captions. The starting caption is set to match, since the switch goes by it.
    okno->stan.SkalaUkladuY = 0.8f;
    katyw->UstawNapis(NapisStopnieKrotki);
    WpiszIOblicz(0, "sin30");
    EXPECT_EQ(Tekst(0), "sin30 = 0,5");
    Kliknij("katyw");
    EXPECT_EQ(katyw->Napis(), "K\xB9ty w rad.");
    EXPECT_EQ(Tekst(0), "sin30 " + kOkolo + " -0,99");

    Jezyk = 2;
    // The captions follow Jezyk only after this call, so NapisStopnie is read below it.
    okno->tlumacz();
    okno->stan.SkalaUkladuY = 1;
    katyw->UstawNapis(NapisStopnie);
    EXPECT_EQ(katyw->Napis(), "Angles in degrees");
    Kliknij("katyw");
    EXPECT_EQ(katyw->Napis(), "Angles in radians");
    okno->stan.SkalaUkladuY = 0.8f;
    Kliknij("katyw");
    EXPECT_EQ(katyw->Napis(), "Angles in deg.");
}

TEST_F(KalkulatorPanelTest, NieokreslonaLiniaZatrzymujeResztę)
{
    for (int i = 4; i < 10; ++i)
        UstawNapis(Linia(i), std::to_string(i) + "+1");
    WpiszIOblicz(3, "sqr(-1)");
    EXPECT_EQ(Tekst(3), "sqr(-1) = #");
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(Tekst(i), std::to_string(i) + "+1") << i;
}

TEST_F(KalkulatorPanelTest, BrakNawiasuPokazujeBlad)
{
    WpiszIOblicz(0, "sin(30");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              "B\xB3\xEA"
              "dne wyra\xBF"
              "enie. Popraw.");
}

// Delete as the X server gives it, with the DEL character as its text: the
// character after the caret goes and no box of an unknown sign is typed.
TEST_F(KalkulatorPanelTest, DeleteUsuwaZnakZaKursoremINicNieWpisuje)
{
    QTest::mouseClick(okno->pic1, Qt::RightButton);
    QTest::mouseClick(Linia(0), Qt::LeftButton);
    QTest::keyClicks(Linia(0), "12+3");
    Linia(0)->setCursorPosition(0);
    for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Built by hand to fix the event's text as DEL. With the caret at 0 the 1 goes, and 12+3
        // becomes 2+3.
        QKeyEvent klawisz(typ, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QApplication::sendEvent(Linia(0), &klawisz);
    }
    EXPECT_EQ(Tekst(0), "2+3");
    QTest::keyClick(Linia(0), Qt::Key_Return);
    EXPECT_EQ(Tekst(0), "2+3 = 5");
}

TEST_F(KalkulatorPanelTest, MapaKlawiszy)
{
    // Five keys leave four characters: the star and the apostrophe are replaced, and the space is
    // dropped.
    QTest::keyClicks(Linia(0), "2*3 '");
    EXPECT_EQ(Tekst(0),
              "2\x95"
              "3\x87");  // the dot, no space, the pi sign
    QTest::keyClick(Linia(1), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(Tekst(1), "a");
}

TEST_F(KalkulatorPanelTest, OpuszczonaLiniaPokazujeZnaki)
{
    // Set without key events, so the key map has not touched the text and the change into signs is
    // left to the loss of focus.
    UstawNapis(Linia(0), " pi<=4 ");
    QFocusEvent wyjscie(QEvent::FocusOut);
    QCoreApplication::sendEvent(Linia(0), &wyjscie);
    // Spaces go, pi becomes 0x87 and <= becomes 0x8A. The literal is split because the 4 would
    // count as another hex digit.
    EXPECT_EQ(Tekst(0),
              "\x87\x8A"
              "4");
    EXPECT_EQ(Linie()[0], "pi<=4");
}

TEST_F(KalkulatorPanelTest, EnterDajeOdstepPrzedRownaSie)
{
    // The "=" is typed right after the 3; Enter must set a space before it and not add a second
    // one.
    WpiszIOblicz(0, "2+3=");
    EXPECT_EQ(Tekst(0), "2+3 = 5");
}

TEST_F(KalkulatorPanelTest, UsunCzysciWszystkieLinie)
{
    WpiszIOblicz(0, "a=5");
    WpiszIOblicz(1, "a+1");
    Kliknij("info_usun");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Tekst(i), "") << i;
        EXPECT_EQ(Linie()[static_cast<size_t>(i)], "") << i;
    }
}

TEST_F(KalkulatorPanelTest, ZapisWykladniczyZMenu)
{
    QAction* ZapWyk = Znajdz<QAction>("ZapWyk");
    EXPECT_TRUE(ZapWyk->isChecked());
    WpiszIOblicz(0, "10^25");
    EXPECT_EQ(Tekst(0), "10^25 = 1E+25");
    ZapWyk->trigger();
    EXPECT_FALSE(ZapWyk->isChecked());
    // The mode is off by now, and computing again writes the number out in digits, with the
    // approximate sign in place of "=".
    Kliknij("cmd_oblicz");
    EXPECT_EQ(Tekst(0), "10^25 " + kOkolo + " 10000000000000000000000000");
}

}  // namespace
}  // namespace narvoA
