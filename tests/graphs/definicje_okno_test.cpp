// The definitions panel on the real main window: showing it, the letter
// sets, Enter in its lines (functions, composition, vectors, sets) and the
// graphs drawn from them, read back from the canvas.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/znaki.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "graphs/definicje_okno.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "okno_rysowania.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

// Drives the definitions panel by real key and mouse events on an active window, then reads back
// the box texts, the program-wide state and the canvas colours. The fixture opens the panel before
// each test; a test types definitions with Wpisz and has one line evaluated with Enter, which
// updates the formula box and draws. The set mode and the formula font are globals that outlive
// the window, so the tests that touch them put them back.
const std::string kZl(1, static_cast<char>(Znak::Zlozenie));

class DefinicjeOknoTest : public OknoRysowaniaTest {
protected:
    // The base set-up must come first, because it provides the window. Focus moves only inside an
    // active window, so activation is awaited before the panel is toggled open; a failed wait is
    // fatal and the test body is then skipped. The comma separator is what makes the vector test
    // read "-1,5".
    void SetUp() override
    {
        OknoRysowaniaTest::SetUp();
        SeparatorDziesietny = ",";
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        Panel().PrzelaczPanelInfo();
    }
    DefinicjeOkna& Panel() { return okno->wykresy().definicje(); }
    QLineEdit* Linia(int i) { return okno->panelDefinicji.info_tekst[static_cast<std::size_t>(i)]; }
    // Typing goes key by key, because setText sends no key events and the lines convert some
    // characters as they are typed, such as @ to the composition sign. An empty text just leaves
    // the line cleared.
    void Wpisz(int i, const char* tekst)
    {
        Linia(i)->setFocus();
        Linia(i)->clear();
        QTest::keyClicks(Linia(i), QString::fromLatin1(tekst));
    }
    void Enter(int i, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Linia(i), Qt::Key_Return, m); }
};

TEST_F(DefinicjeOknoTest, PanelPokazujeSieIChowa)
{
    EXPECT_FALSE(okno->panelDefinicji.Frame6->isHidden());
    EXPECT_TRUE(okno->oknoTekstu.FrameTekst1->isHidden());
    EXPECT_TRUE(Linia(0)->hasFocus());
    EXPECT_EQ(KodFokusuWzoru, 7);
    Panel().PrzelaczPanelInfo();
    EXPECT_TRUE(okno->panelDefinicji.Frame6->isHidden());
}

TEST_F(DefinicjeOknoTest, LiteryGotyckieITamIZPowrotem)
{
    Wpisz(0, "f(x)=x^2");
    QWidget* klawisz = okno->kolumnaPrawa.litery->Podniesiony();
    QTest::mouseClick(klawisz, Qt::LeftButton);
    EXPECT_TRUE(Linia(0)->isHidden());
    EXPECT_FALSE(Linia(3)->isHidden());
    EXPECT_TRUE(okno->kolumnaPrawa.litery->JestWcisniety());
    EXPECT_EQ(Napis(okno->oknoTekstu.Text1).substr(0, 14), "Zmiany czcionk");
    // This line turns letters into capitals as they are typed.
    Wpisz(3, "da");
    EXPECT_EQ(Napis(Linia(3)), "DA");
    Panel().ZmianaLiter();
    EXPECT_FALSE(Linia(0)->isHidden());
    EXPECT_TRUE(Linia(3)->isHidden());
    EXPECT_EQ(Napis(Linia(0)), "f(x)=x^2");
    QTest::mouseClick(klawisz, Qt::RightButton);
    EXPECT_FALSE(okno->kolumnaPrawa.litery->JestWcisniety());
}

TEST_F(DefinicjeOknoTest, EnterWFunkcjiRysujeJa)
{
    Wpisz(0, "f(x)=x^2");
    Enter(0);
    // The box receives the name f(x), not its body; the body is put in for the drawing, which the
    // point 1.5^2 = 2.25 confirms.
    EXPECT_EQ(Napis(okno->pasek.Text3), "f(x)");
    EXPECT_EQ(KodFokusuWzoru, 3);
    EXPECT_TRUE(Blisko(1.5, 2.25, KolorWykresu()));
}

TEST_F(DefinicjeOknoTest, ZlozenieFunkcjiPokazujeRozwiniecie)
{
    Wpisz(0, "f(x)=x^2-1");
    Wpisz(1, "g(x)=2x");
    Wpisz(2, "f@g");
    EXPECT_EQ(Napis(Linia(2)), "f" + kZl + "g");
    Enter(2);
    EXPECT_EQ(Napis(Linia(2)), "f" + kZl + "g = f(g) = (2x)^2-1");
    const long kolor = KolorWykresu();
    // (2*0.25)^2-1 = -0.75 and (2*-0.75)^2-1 = 1.25 lie on the composition. The point (1, 0)
    // belongs to f alone, so it would be coloured if g were left out.
    EXPECT_TRUE(Blisko(0.25, -0.75, kolor));
    EXPECT_TRUE(Blisko(-0.75, 1.25, kolor));
    EXPECT_FALSE(Blisko(1, 0, kolor));
}

// One substitution turns f(x) into (f(x)+1), a second into ((f(x)+1)+1).
TEST_F(DefinicjeOknoTest, SamoOdwolanieKonczySieBezZawieszenia)
{
    Wpisz(0, "f(x)=f(x)+1");
    Enter(0);
    // The recursion ends after the sweeps with the name left in the formula.
    EXPECT_EQ(WzorBiezacy, "((f(x)+1)+1)");
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(DefinicjeOknoTest, WektoryISumaWektorow)
{
    Wpisz(0, "u=[1;3]");
    Wpisz(1, "v=[2;-1]");
    Wpisz(2, "w=u+v");
    Enter(2);
    EXPECT_EQ(Napis(Linia(2)), "w=u+v=[3;2]");
    EXPECT_EQ(TekstyWspolczynnikow[1][0], "-1,5");
    EXPECT_EQ(TekstyWspolczynnikow[1][1], "0");
    EXPECT_EQ(TekstyXY[1][0], "2");
    EXPECT_EQ(TekstyXY[1][1], "-3");
    EXPECT_EQ(TekstyWspOgolnych[1][0], "3");
    // The sum alone is drawn and kept, from the current point.
    const Obiekty& ob = okno->geometria().obiekty;
    ASSERT_EQ(ob.LiczbaWektorow, 1);
    EXPECT_FLOAT_EQ(ob.Wektory[0].x2 - ob.Wektory[0].x1, 3);
    EXPECT_FLOAT_EQ(ob.Wektory[0].y2 - ob.Wektory[0].y1, 2);
    Wpisz(1, "v=[2;-1");
    Enter(2);
    EXPECT_TRUE(Linia(1)->hasFocus());
}

TEST_F(DefinicjeOknoTest, CzesciZDwochLinii)
{
    Wpisz(0, "y=x dla x<0");
    Wpisz(1, "y=-x dla x>=0");
    Enter(1);
    // The first y= is dropped because the box has its own label, while the second piece keeps its
    // own.
    EXPECT_EQ(Napis(okno->pasek.Text3).substr(0, 20), "x dla x<0 lub y=-x d");
    const long kolor = KolorWykresu();
    EXPECT_TRUE(Blisko(-2, -2, kolor));
    EXPECT_TRUE(Blisko(2, -2, kolor));
}

// A piecewise formula taken from the lines hides the "y=" label, and the
// drawing it starts leaves it hidden; the next plain formula shows it again.
TEST_F(DefinicjeOknoTest, CzesciZLiniiChowajaEtykieteYAZwyklyWzorJaPokazuje)
{
    // The label is hidden by painting its text in the background colour, so isHidden would not
    // tell; the two palette colours are compared instead.
    const auto widac = [this] {
        const QPalette p = okno->pasek.Text2->palette();
        return p.color(QPalette::Text) != p.color(QPalette::Base);
    };
    const struct {
        const char* nazwa;
        const char* linie[3];
        int enter;
    } przypadki[] = {
        {"pieces in lines 0 and 1", {"y=x dla x<0", "y=-x dla x>=0", ""}, 1},
        {"a piece in line 1 alone", {"", "y=-x dla x>=0", ""}, 1},
        {"a piece in line 2 alone", {"", "", "y=x dla x<0"}, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // All three lines are retyped for each case, so a piece from the previous case cannot join
        // the next formula.
        for (int i = 0; i < 3; ++i)
            Wpisz(i, p.linie[i]);
        Enter(p.enter);
        EXPECT_FALSE(widac());
    }
    for (int i = 1; i < 3; ++i)
        Wpisz(i, "");
    Wpisz(0, "f(x)=x^2");
    Enter(0);
    EXPECT_TRUE(widac());
}

// Nothing is typed into the lines, so they hold what the panel opens with. A one-letter definition
// must not be put in place of the a in tan or dla.
TEST_F(DefinicjeOknoTest, DomyslneDefinicjeNiePsujaTangensa)
{
    Rysuj("tan(x) dla x>0");
    EXPECT_TRUE(Blisko(0.5, std::tan(0.5), KolorWykresu()));
}

TEST_F(DefinicjeOknoTest, IloczynZbiorowWPoluWDajeWarunek)
{
    Wpisz(0, "a={x:x>-1}");
    Wpisz(1, "B=(-3;1)");
    okno->pasek.Text3->hide();
    okno->pasek.Text3_bis->show();
    okno->pasek.Text3_bis->setFocus();
    QTest::keyClicks(okno->pasek.Text3_bis, "A*B");
    QTest::keyClick(okno->pasek.Text3_bis, Qt::Key_Return);
    // The name typed as a small a is rewritten as a capital in its line, to match the A in the
    // box.
    EXPECT_EQ(Napis(Linia(0)), "A={x:x>-1}");
    // The truth chart compiles the set: the formula is its condition in x.
    EXPECT_EQ(WzorBiezacy, "(x>-1)and((x>-3andx<1))");
    // Set mode is program-wide and outlives the window: the next test
    // starts without it.
    TrybZbiorow = false;
}

TEST_F(DefinicjeOknoTest, ZnakiCzcionkiGothic)
{
    // The font is global, so it is saved here and restored at the end; a failed EXPECT does not
    // return, so the restore is still reached.
    const std::string przed = CzcionkaWzorow;
    CzcionkaWzorow = "Gothic";
    Wpisz(0, "x#2");
    EXPECT_EQ(Napis(Linia(0)), "x" + std::string(1, static_cast<char>(Znak::MniejszeRowne)) + "2");
    CzcionkaWzorow = "Arial";
    Wpisz(0, "x#2");
    EXPECT_EQ(Napis(Linia(0)), "x#2");
    CzcionkaWzorow = przed;
}

TEST_F(DefinicjeOknoTest, PomocPoDwukliku)
{
    QTest::mouseDClick(Linia(1), Qt::LeftButton);
    EXPECT_EQ(Napis(okno->oknoTekstu.Text1), PomocDefinicji());
    EXPECT_EQ(PomocDefinicji().substr(PomocDefinicji().size() - 16), "naciskamy ENTER.");
}

}  // namespace
}  // namespace narvoA
