/*
 * Drives two menu entries of the real main window: the one that solves equations and the one that
 * shows help. The equation entry refuses with a message, does nothing, or opens a modal window
 * that keeps trigger() from returning. A test that expects this window therefore queues a
 * zero-delay timer first, and its lambda reads and closes the window from within the nested event
 * loop. What the window shows depends on the formula, the kind of graph and the marked interval,
 * which are set directly or by typing into the toolbar. The help entry is observed through a URL
 * handler that takes the browser's place.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTest>
#include <QUrl>
#include <cmath>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "glowne_okno.h"
#include "lessons/rownania/rownania.h"
#include "platform/napisy.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

constexpr const char* kNarysuj =
    "Narysuj najpierw wykres funkcji. (Zaznacz przedzia\xB3 w kt\xF3rym jest miejsce zerowe.)";
constexpr const char* kNieDlaTej = "Dla tej funkcji nie potrafi\xEA wyznaczy\xE6 miejsc zerowych.";

// The expected interval and window are not in the row, because the test derives them from
// komunikat and czescCalkowita.
struct WierszRownan {
    const char* nazwa;
    int czescCalkowita;
    int rodzaj;
    const char* wzor;
    const char* komunikat;  // nullptr: no box
};

class MiejscaZerowe : public GlowneOknoTest, public ::testing::WithParamInterface<WierszRownan> {
protected:
    // Puts back the row's flag and formula, so that a later test does not begin with, say, 1 and
    // "int(x)".
    void TearDown() override
    {
        CzescCalkowita = 0;
        WzorBiezacy.clear();
        GlowneOknoTest::TearDown();
    }
};

TEST_P(MiejscaZerowe, OdmowyIPrzekazanyPrzedzial)
{
    const WierszRownan& w = GetParam();
    Otworz();
    // The default interval is the -4 to 4 expected below when nothing is handed over. Without this
    // reset an earlier row's 0.12 and 1.99 could remain.
    PrzedzialRownania = Przedzial{};
    CzescCalkowita = w.czescCalkowita;
    okno->stan.RodzajWykresu = w.rodzaj;
    WzorBiezacy = w.wzor;
    // Both ends have more than two decimals so that rounding shows: 0.1234 becomes 0.12, and 1.987
    // becomes 1.99 where cutting would give 1.98.
    obiekty().OdcinekX1 = 0.1234;
    obiekty().OdcinekX2 = 1.987;
    // The equation window is modal: note it and the main window behind it, and close it.
    QString modalne;
    bool glowneWidoczne = false;
    QTimer::singleShot(0, okno.get(), [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            modalne = m->objectName();
            glowneWidoczne = okno->isVisible();
            m->close();
        }
    });
    okno->menus.rozw_rownan->trigger();
    if (w.komunikat) {
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(komunikaty[0], w.komunikat);
    } else {
        EXPECT_TRUE(komunikaty.empty());
    }
    // A null message alone does not mean the window opens: the int(x) row has no message but a
    // flag of 1, so it expects neither a window nor a changed interval.
    const bool przekazany = !w.komunikat && w.czescCalkowita == 0;
    EXPECT_EQ(PrzedzialRownania.Lewy, przekazany ? 0.12 : -4);
    EXPECT_EQ(PrzedzialRownania.Prawy, przekazany ? 1.99 : 4);
    EXPECT_EQ(modalne, przekazany ? "rownania" : "");
    if (przekazany) {
        EXPECT_TRUE(glowneWidoczne) << "the equation window opens over the visible main window";
    }
    EXPECT_TRUE(okno->isVisible());
}

// An empty formula gives a different message for Wpisany than for Logarytmiczna, and kinds 16 and
// 21 refuse even though they have the formula "x".
INSTANTIATE_TEST_SUITE_P(
    Przypadki, MiejscaZerowe,
    ::testing::Values(WierszRownan{"pusta_plaszczyzna", 0, wykres::Wpisany, "", kNarysuj},
                      WierszRownan{"czesc_calkowita_nic_nie_robi", 1, wykres::Wpisany, "int(x)", nullptr},
                      WierszRownan{"wzor_przekazuje_przedzial", 0, wykres::Wpisany, "x^2-1", nullptr},
                      WierszRownan{"wykladnicza_ze_wzorem_otwiera", 0, wykres::Wykladnicza, "2^x", nullptr},
                      WierszRownan{"logarytmiczna_bez_wzoru", 0, wykres::Logarytmiczna, "", kNieDlaTej},
                      WierszRownan{"rodzaj_16_nigdy", 0, 16, "x", kNieDlaTej},
                      WierszRownan{"rodzaj_21_nigdy", 0, 21, "x", kNieDlaTej}),
    NazwaWiersza{});

TEST_F(GlowneOknoTest, MiejscaZeroweZWykresemPoPrzelaczeniuPrzybornika)
{
    // Drawn, the toolbox switched on (its Autoredraw redraw resets the
    // function's text), an interval marked: the window shows the formula.
    Otworz();
    // setFocus takes effect only in an active window, so activation is awaited before typing.
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    okno->pasek.Text3->setFocus();
    QTest::keyClicks(okno->pasek.Text3, "x^2-3");
    QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    okno->menus.funkcje_rysowania->trigger();
    obiekty().OdcinekX1 = 1;
    obiekty().OdcinekX2 = 2;
    // Filled while the modal window is open. If that window never appears the string stays empty
    // and the comparison fails.
    std::string funkcja;
    QTimer::singleShot(0, okno.get(), [&] {
        if (auto* m = qobject_cast<rownania*>(QApplication::activeModalWidget())) {
            funkcja = Napis(m->tek(7));
            m->close();
        }
    });
    okno->menus.rozw_rownan->trigger();
    EXPECT_EQ(funkcja, "x^2-3");
}

// Two graphs drawn: the window shows the one drawn last and finds its zero.
TEST_F(GlowneOknoTest, MiejscaZeroweOstatniegoWykresu)
{
    Otworz();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    for (const char* wzor : {"x^2-3", "x^2-5"}) {
        okno->pasek.Text3->clear();
        okno->pasek.Text3->setFocus();
        QTest::keyClicks(okno->pasek.Text3, wzor);
        QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    }
    std::string rownanie, funkcja, c;
    QTimer::singleShot(0, okno.get(), [&] {
        auto* m = qobject_cast<rownania*>(QApplication::activeModalWidget());
        if (!m) return;
        rownanie = Napis(m->tek(6));
        funkcja = Napis(m->tek(7));
        QTest::mouseClick(m->findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        // selectAll makes the typed text replace what the field held. From 0 to 3 both graphs have
        // a zero, about 1.732 and 2.236, so the result tells which formula was solved.
        for (const auto& [pole, tekst] : {std::pair{9, "0"}, std::pair{10, "3"}}) {
            m->tek(pole)->selectAll();
            QTest::keyClicks(m->tek(pole), tekst);
        }
        QTest::mouseClick(m->findChild<QWidget*>("star"), Qt::LeftButton);
        c = Napis(m->tek(11));
        m->close();
    });
    okno->menus.rozw_rownan->trigger();
    EXPECT_EQ(rownanie, "x^2-5=0");
    EXPECT_EQ(funkcja, "x^2-5");
    const std::optional<double> zero = LiczbaZapisu(c);
    ASSERT_TRUE(zero) << c;
    EXPECT_NEAR(*zero, std::sqrt(5.0), 0.01);
}

// Nothing is drawn, so the entry refuses before a modal window opens and no timer is needed to
// close one.
TEST_F(GlowneOknoTest, MiejscaZeroweMowiaPoAngielsku)
{
    Otworz(983, 737, 2);
    okno->menus.rozw_rownan->trigger();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Draw a graph of the function first. (Select the interval in which there is a zero.)");
}

TEST_F(GlowneOknoTest, PomocIdzieDoPrzegladarkiTylkoGdyJest)
{
    // Stands in for the desktop's viewer of local files.
    QTextBrowser p;
    QDesktopServices::setUrlHandler("file", &p, "setSource");
    Otworz();
    okno->menus.pomocnik->trigger();
    EXPECT_TRUE(p.source().isEmpty()) << "a missing help page is not reported";
    EXPECT_TRUE(komunikaty.empty());

    // The file is made between two uses of the same entry, so its existence must be checked at
    // each use and not once at the start.
    QFile f(NaUnicode(Sciezka + "pomoc.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
    f.close();
    okno->menus.pomocnik->trigger();
    // The handler is registered for the whole process, while p ends with this test.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(p.source(), QUrl::fromLocalFile(f.fileName()));
}

}  // namespace
}  // namespace narvoA
