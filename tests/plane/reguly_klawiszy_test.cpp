// The two key rules, the table of controls that run them, and the rules
// carried out on the real window's controls.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/stan_rysunku.h"
#include "graphs/stan_wykresu.h"
#include "common/tablice.h"
#include "mainwindow/glowne_okno.h"
#include "plane/reguly_klawiszy.h"
#include "mainwindow/rejestr_uslug.h"
#include "mainwindow/trasy_klawiszy.h"
#include "nazwa_wiersza.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// One row of the key table, run through both rules with the same key. Shift adds up 1 for Shift, 2
// for Ctrl and 4 for Alt, so 6 is Ctrl with Alt and 5 is Shift with Alt.
struct Przypadek {
    const char* nazwa;
    int KeyCode, Shift;
    bool animacja;
    const char* klawisz;   // what PrzekazKlawisz hands on, "" nothing
    const char* strzalki;  // what PrzekazStrzalki hands on
};

class RegulyTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(RegulyTest, EachKeyReachesOneWorker)
{
    const Przypadek& p = GetParam();
    RejestrUslug u;
    PrzekazKlawisz(u, p.animacja, p.KeyCode, p.Shift);
    // An empty text stands for no call at all, so it becomes an empty list, not a list holding one
    // empty string. Comparing the whole list also catches a key handed on twice.
    EXPECT_EQ(u.wywolania, (*p.klawisz ? std::vector<std::string>{p.klawisz} : std::vector<std::string>{}));
    // The second rule writes into the same record, so the first rule's call has to go before the
    // next comparison.
    u.wywolania.clear();
    PrzekazStrzalki(u, p.KeyCode, p.Shift);
    EXPECT_EQ(u.wywolania, (*p.strzalki ? std::vector<std::string>{p.strzalki} : std::vector<std::string>{}));
}

// The function-key worker gets KeyCode - 111: F1 is 112 - 111 = 1, the keypad's divide key 0,
// Shift alone 16 - 111 = -95 and Z 90 - 111 = -21. F13 would be 13 and is handed to nobody. While
// the animation runs, only Left and Right without Shift step it; Up, or Right with Shift, still go
// to the arrow worker. The second rule takes no animation flag, so its column stays the same
// either way.
INSTANTIATE_TEST_SUITE_P(
    Klawisze, RegulyTest,
    ::testing::Values(
        Przypadek{"RightStepsTheAnimation", 39, 0, true, "Animacja 39", "Strzalki 39 0"},
        Przypadek{"LeftStepsTheAnimation", 37, 0, true, "Animacja 37", "Strzalki 37 0"},
        Przypadek{"ShiftRightDuringTheAnimationMovesThePoint", 39, 1, true, "Strzalki 39 1", "Strzalki 39 1"},
        Przypadek{"UpDuringTheAnimationMovesThePoint", 38, 0, true, "Strzalki 38 0", "Strzalki 38 0"},
        Przypadek{"RightWithoutTheAnimation", 39, 0, false, "Strzalki 39 0", "Strzalki 39 0"},
        Przypadek{"CtrlDown", 40, 2, false, "Strzalki 40 2", "Strzalki 40 2"},
        Przypadek{"EscOnlyThroughTheFirstRule", 27, 0, false, "Strzalki 27 0", ""},
        Przypadek{"F1", 112, 0, false, "Funkcyjny 1 0", ""}, Przypadek{"CtrlF8", 119, 2, false, "Funkcyjny 8 2", ""},
        Przypadek{"F12", 123, 0, false, "Funkcyjny 12 0", ""},
        Przypadek{"KeypadDivide", 111, 0, false, "Funkcyjny 0 0", ""},
        Przypadek{"ShiftKeyAlone", 16, 1, false, "Funkcyjny -95 1", ""},
        Przypadek{"AltZ", 90, 4, false, "Funkcyjny -21 4", ""}, Przypadek{"CtrlAltZIsNoShortcut", 90, 6, false, "", ""},
        Przypadek{"AltX", 88, 4, false, "Litery", "Litery"}, Przypadek{"ShiftAltXIsNoShortcut", 88, 5, false, "", ""},
        Przypadek{"F13IsNoFunctionKeyOfTheWorker", 124, 0, false, "", ""},
        Przypadek{"PlainLetter", 65, 0, false, "", ""}),
    NazwaWiersza());

TEST(TabelaKontrolekTest, NamesTheRuleOfEveryKindOfControl)
{
    // The index in brackets is dropped, so one table entry can serve a whole control array; a name
    // without brackets comes back unchanged.
    EXPECT_EQ(NazwaBazowa("danie(2)"), "danie");
    EXPECT_EQ(NazwaBazowa("Text3"), "Text3");
    struct {
        const char* nazwa;
        Trasa trasa;
        KrokWlasny krok;
    } const wiersze[] = {
        {"Text3", Trasa::Klawisz, KrokWlasny::Brak},
        {"cmdrysujf", Trasa::Klawisz, KrokWlasny::Brak},
        {"param(3)", Trasa::Klawisz, KrokWlasny::Brak},
        {"t_row(1)", Trasa::Klawisz, KrokWlasny::PolePunktu},
        {"danie(4)", Trasa::Klawisz, KrokWlasny::Wspolczynnik},
        {"styl", Trasa::Klawisz, KrokWlasny::Styl},
        {"Text1", Trasa::Klawisz, KrokWlasny::Tekst},
        {"ext1(3)", Trasa::Strzalki, KrokWlasny::Brak},
        {"dziedzina_wybor(0)", Trasa::StrzalkiPuszczone, KrokWlasny::Brak},
        {"Grid1", Trasa::Tabela, KrokWlasny::Brak},
    };
    for (const auto& w : wiersze) {
        const auto r = RegulaDlaKontrolki(w.nazwa);
        // The result may be empty, so the test stops here before r is dereferenced below.
        ASSERT_TRUE(r) << w.nazwa;
        EXPECT_EQ(r->trasa, w.trasa) << w.nazwa;
        EXPECT_EQ(r->krok, w.krok) << w.nazwa;
    }
    EXPECT_FALSE(RegulaDlaKontrolki("pic1"));  // the canvas has keys of its own
    // A similar name is not enough: Text1 and Text3 have rules, Text2 gets an empty result.
    EXPECT_FALSE(RegulaDlaKontrolki("Text2"));
}

// The window's own controls with a routing of the test's, whose services
// write down each call.
class TrasyOknaTest : public GlowneOknoTest {
protected:
    // The routing is built from parts of *okno, so the base set-up and Otworz() have to run first.
    // It reports to rejestr instead of the window's real services.
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
        trasy = std::make_unique<TrasyKlawiszy>(OknoKlawiszy{*okno, okno->stan, okno->menus, okno->pic1, rejestr,
                                                             obiekty()});
    }
    // The routing was given the window's parts, so it is destroyed before the base class takes the
    // window down. Left to the member's own destructor, it would go only after that.
    void TearDown() override
    {
        trasy.reset();
        GlowneOknoTest::TearDown();
    }
    // Clicks one key, press and release, and returns the calls made during that click alone. A
    // call made on both press and release would show up twice in the list.
    std::vector<std::string> Nacisnij(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        rejestr.wywolania.clear();
        QTest::keyClick(w, k, m);
        return rejestr.wywolania;
    }
    using W = std::vector<std::string>;
    RejestrUslug rejestr;
    std::unique_ptr<TrasyKlawiszy> trasy;
};

TEST_F(TrasyOknaTest, TheFormulaBoxForwardsEachKeyOncePerPress)
{
    QLineEdit* y = okno->pasek.Text3;
    y->clear();
    y->setFocus();
    EXPECT_EQ(Nacisnij(y, Qt::Key_F5), W{"Funkcyjny 5 0"});
    EXPECT_EQ(Nacisnij(y, Qt::Key_F11), W{"Funkcyjny 11 0"});
    EXPECT_EQ(Nacisnij(y, Qt::Key_Slash, Qt::KeypadModifier), W{"Funkcyjny 0 0"});
    // The keypad slash is also a printable character, so the box is emptied again; otherwise the
    // check below could not tell whether Alt+Z or Alt+X had typed something.
    y->clear();
    EXPECT_EQ(Nacisnij(y, Qt::Key_Z, Qt::AltModifier), W{"Funkcyjny -21 4"});
    EXPECT_EQ(Nacisnij(y, Qt::Key_X, Qt::AltModifier), W{"Litery"});
    EXPECT_EQ(y->text(), "");  // a shortcut types no letter
    EXPECT_EQ(Nacisnij(y, Qt::Key_Escape), W{"Strzalki 27 0"});
    EXPECT_EQ(Nacisnij(y, Qt::Key_Left), W{"Strzalki 37 0"});
    // The checked menu action is what turns the animation flag on for the routing, so the same
    // arrow now reaches another worker.
    okno->menus.animacja->setChecked(true);
    EXPECT_EQ(Nacisnij(y, Qt::Key_Right), W{"Animacja 39"});
    // The Shift key goes down first, and is a key of the function-key worker.
    EXPECT_EQ(Nacisnij(y, Qt::Key_Right, Qt::ShiftModifier), (W{"Funkcyjny -95 1", "Strzalki 39 1"}));
    okno->menus.animacja->setChecked(false);
    // The box still takes the key: the caret moved back over the typed "ab".
    y->setText("ab");
    y->setCursorPosition(2);
    Nacisnij(y, Qt::Key_Left);
    EXPECT_EQ(y->cursorPosition(), 1);
}

TEST_F(TrasyOknaTest, ArrowOnlyControlsLeaveEscAndFunctionKeysAlone)
{
    // The object name carries the index in brackets, and the routing table sends this control down
    // the arrows-only route.
    QWidget* w = okno->findChild<QWidget*>("ext1(1)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Nacisnij(w, Qt::Key_Escape), W{});
    EXPECT_EQ(Nacisnij(w, Qt::Key_F3), W{});
    EXPECT_EQ(Nacisnij(w, Qt::Key_Left, Qt::ControlModifier), W{"Strzalki 37 2"});
}

TEST_F(TrasyOknaTest, TheTableKeepsPlainArrowsAndForwardsCtrlArrowsOnce)
{
    Siatka* t = okno->tabeleStatystyki.Grid1;
    t->show();
    t->setFocus();
    t->setCurrentCell(0, 2);
    // A plain arrow stays with the table: no service is called and the current cell moves from
    // column 2 to 3. With Ctrl the arrow goes to the arrow worker, and function keys are forwarded
    // as well.
    EXPECT_EQ(Nacisnij(t, Qt::Key_Right), W{});
    EXPECT_EQ(t->currentColumn(), 3);
    EXPECT_EQ(Nacisnij(t, Qt::Key_Right, Qt::ControlModifier), W{"Strzalki 39 2"});
    EXPECT_EQ(Nacisnij(t, Qt::Key_F4), W{"Funkcyjny 4 0"});
}

// The window's own routing edits the cells (the test's second one would
// edit them twice).
TEST_F(GlowneOknoTest, DeleteEmptiesTheTableCellAndBackspaceTakesItsLastCharacter)
{
    Otworz();
    Siatka* t = okno->tabeleStatystyki.Grid1;
    t->show();
    t->setCurrentCell(0, 2);
    t->UstawTextMatrix(0, 2, "12");
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->TextMatrix(0, 2), "1");
    QTest::keyClick(t, Qt::Key_Delete);
    EXPECT_EQ(t->TextMatrix(0, 2), "");
    // Backspace on a cell that is already empty has no last character to take and must leave it
    // empty.
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->TextMatrix(0, 2), "");
}

TEST_F(TrasyOknaTest, TheTablesAndTheTextWindowKeepTheirFocusCodes)
{
    // The focus event is sent straight to the control and handled before sendEvent returns, so the
    // test does not depend on the window being active.
    const auto fokus = [](QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    };
    // grid2 goes first so that the flag is seen to turn false and then true again, whatever it was
    // before.
    fokus(okno->tabeleStatystyki.grid2);
    EXPECT_FALSE(okno->stan.AktywnaTabela1);
    fokus(okno->tabeleStatystyki.Grid1);
    EXPECT_TRUE(okno->stan.AktywnaTabela1);
    // Zeroed first, so that the 1 below can only come from the focus event.
    KodFokusuWzoru = 0;
    fokus(okno->oknoTekstu.Text1);
    EXPECT_EQ(KodFokusuWzoru, 1);
}

TEST_F(TrasyOknaTest, OwnStepsOfThePointCoefficientAndStyleBoxes)
{
    QLineEdit* punkt = okno->pasek.t_row[0];
    punkt->show();
    // The flag starts false, so the plain key has to set it, and the same key with Shift has to
    // clear it again.
    SkalaK = false;
    Nacisnij(punkt, Qt::Key_1);
    EXPECT_TRUE(SkalaK);
    Nacisnij(punkt, Qt::Key_1, Qt::ShiftModifier);
    EXPECT_FALSE(SkalaK);

    // The chart kind gives the first index of the stored texts and the box's place in danie the
    // second, hence [2][1]. The key 5 is typed after the 3 but is not yet part of what is stored.
    okno->stan.RodzajWykresu = 2;
    QLineEdit* a = okno->pasek.danie[1];
    a->setText("3");
    Nacisnij(a, Qt::Key_5);
    EXPECT_EQ(TekstyWspolczynnikow[2][1], "3");  // the text before the key

    QCheckBox* styl = okno->kolumnaPrawa.styl;
    Nacisnij(styl, Qt::Key_A);
    // A letter typed on the style box sends the focus back to the canvas.
    EXPECT_EQ(okno->focusWidget(), static_cast<QWidget*>(okno->pic1));
}

}  // namespace
}  // namespace narvoA
