// Captions, menu items and tool tips of the main window in both languages,
// and the shared verdict texts and division sign.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/kolory.h"
#include "common/tablice.h"
#include "mainwindow/glowne_okno.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

using NapisyTest = GlowneOknoTest;

// Loads the main window through Otworz and compares what its controls show with two tables that
// hold the Polish and the English wording side by side. SprawdzNapisy walks both tables, finds
// each control by its object name and picks the column by its flag, so a renamed control fails
// here as well as a wrong text. The verdicts, the division sign and the key captions are globals
// that follow the language of the load, so they are read only after Otworz. The last two tests
// look at fixed texts and at the window title.
struct Oczekiwany {
    const char* nazwa;
    const char* polski;  // UTF-8
    const char* angielski;
};

// A sample of every kind of text: menus, submenus, items of arrays, buttons,
// check boxes, options, frames, text boxes and the picture buttons.
const Oczekiwany kNapisy[] = {
    {"cwiczenia", "Ćwi&czenia", "&Practice"},
    {"ciekawe", "&Dla ciekawych", "For interesting"},
    {"zapodtext(1)", "&Odczyt tekstu", "&Open text"},
    {"liceum_podsta(2)", "&Pods: klasy młodsze", "Basic school"},
    {"uklady_wspolrzedne", "&Układ współrzędnych w R+", "&Arrangement co-ordinate in R+"},
    {"funkcje_wybor2(16)", "Rzut ukośny", "Slant throw"},
    {"wlasnosci_dzialan", "&Własności działań", "Property of workings"},
    {"tw_pitagorasa", "P&itagoras", "P&itagoras"},
    {"wyjscie", "&Wyjście", "Exit"},
    {"cwicenia", "Ćwicz.", "Exerc."},
    {"Fram", "Wybór", "Choice"},
    {"cwic(2)", "ćwicz3", "exerc3"},
    {"losow_wybor(1)", "Wartości", "Value"},
    {"katyw", "Kąty w stopniach", "Angles in degrees"},
    {"statyk_text(0)", "szerokość=", "width="},
    {"calka(2)", "l. części=", "n. freq.="},
    {"Check(4)", "C", "T"},
    {"wymie", "S", "M"},
    {"sprawdzenie", "Sprawdź.", "Check"},
    {"funkcje_rysowania", "Funkcje rysowania (prawy przycisk myszki)", "Functions of drawing (right mouse button)"},
};

// Kept apart from kNapisy because these rows are compared with toolTip() and looked up as a
// QWidget; an action listed here would not be found.
const Oczekiwany kPodpowiedzi[] = {
    {"check_wektor", "Rysowanie wektorów. ENTER - wspólrzędne wektora",
     "Drawing of vectors. Pressing ENTER passes component vector."},
    {"pan", "Zmiana układu współrzędnych ze standardowego na uniwersalny.",
     "Change of arrangement co-ordinate from standard on universal."},
    {"ext2_bis(8)", "Enter - zatwierdzenie. Doubleclick - usuwanie.", "Enter - approval. Doubleclick - removal."},
    {"literyN", "Zmiana kroju czcionki (działania na zbiorach).", "Change the font(operations on sets)."},
    {"Check(2)", "Część całkowita", "Part of the total"},
};

// Menus and actions give their Unicode text straight from Qt, while other controls go through
// Napis, whose code-page bytes NaUnicode converts. QMenu needs a case of its own: it is a widget,
// and its caption sits on its menuAction().
QString TekstKontrolki(QObject* k)
{
    if (auto* m = qobject_cast<QMenu*>(k)) return m->menuAction()->text();
    if (auto* a = qobject_cast<QAction*>(k)) return a->text();
    return NaUnicode(Napis(k));
}

void SprawdzNapisy(frmuklad& okno, bool polski)
{
    for (const Oczekiwany& o : kNapisy) {
        QObject* k = okno.findChild<QObject*>(QString::fromLatin1(o.nazwa));
        // A fatal failure leaves only this helper: the remaining rows are not compared, but the
        // calling test goes on with its own checks.
        ASSERT_NE(k, nullptr) << o.nazwa;
        EXPECT_EQ(TekstKontrolki(k), QString::fromUtf8(polski ? o.polski : o.angielski)) << o.nazwa;
    }
    for (const Oczekiwany& o : kPodpowiedzi) {
        auto* k = okno.findChild<QWidget*>(QString::fromLatin1(o.nazwa));
        ASSERT_NE(k, nullptr) << o.nazwa;
        EXPECT_EQ(k->toolTip(), QString::fromUtf8(polski ? o.polski : o.angielski)) << o.nazwa;
    }
}

TEST_F(NapisyTest, PoPolskuZostajaNapisyProjektuIPodpowiedzi)
{
    Otworz(983, 737, 1);
    SprawdzNapisy(*okno, true);
    EXPECT_EQ(OcenaDobrze, "Bardzo dobrze");
    // The literal is split after \xB9 because a hex escape takes in every hex digit that follows,
    // and the d would become part of it.
    EXPECT_EQ(OcenaBlad,
              "B\xB3\xB9"
              "d. Popraw.");
    EXPECT_EQ(ZnakDzielenia, ":");
    EXPECT_EQ(NapisDalej, "Next > >");
    EXPECT_EQ(Znajdz<QPushButton>("przerwa0")->text(), "Next > >");
}

TEST_F(NapisyTest, PoAngielskuKazdyNapisIWerdykty)
{
    // Both 0 and 2 have to give the English texts; 1 is the Polish case above.
    for (int jezyk : {0, 2}) {
        Otworz(983, 737, jezyk);
        SprawdzNapisy(*okno, false);
        EXPECT_EQ(OcenaDobrze, "Very well");
        EXPECT_EQ(OcenaPopraw, "Correct");
        EXPECT_EQ(OcenaBlad, "Error. Correct.");
        // The sign is stored as one code-page byte, and the next check shows that it converts to
        // U+00F7.
        EXPECT_EQ(ZnakDzielenia, "\xF7");
        EXPECT_EQ(NaUnicode(ZnakDzielenia), QString(QChar(0x00F7)));
        EXPECT_EQ(NapisStopnieKrotki, "Angles in deg.");
        // The mapping panel's vertical captions follow the language of the load.
        EXPECT_TRUE(Znajdz<QLabel>("ext3(0)")->text().startsWith("\n\n\n\n\nF\ni")) << jezyk;
    }
}

TEST_F(NapisyTest, StaleNapisyZTablic)
{
    Otworz();
    // The limit boxes and the range label are drawn in the symbol face.
    EXPECT_EQ(Napis(Znajdz<QCheckBox>("granica_plus")), "\xAE+\xA8");
    // The composition item shows its code as the composition sign.
    const QAction* zlozenie = Znajdz<QAction>("funkcje_wybor2(11)");
    // The same caption is seen from both sides: Napis gives back the stored code 0xA4, while the
    // action itself must hold U+2218 for the screen.
    EXPECT_EQ(Napis(zlozenie), "f(x) \xA4 g(x)");
    EXPECT_EQ(zlozenie->text(), QString::fromUtf16(u"f(x) \u2218 g(x)"));
    EXPECT_EQ(Napis(Znajdz<QLineEdit>("td_rowd(1)")), "2p");
    EXPECT_EQ(Napis(Znajdz<QLineEdit>("info_tekst(1)")), "b = 0");
    EXPECT_TRUE(Znajdz<QLineEdit>("info_tekst(0)")->font().bold());
    // isHidden() tells whether the box itself is hidden, so the answer does not hang on its
    // parents being shown.
    EXPECT_TRUE(Znajdz<QLineEdit>("info_tekst(3)")->isHidden());
    EXPECT_FALSE(Znajdz<Przycisk>("klawisz_kolor")->isEnabled());
    EXPECT_FALSE(TekstUkryty.empty());
}

TEST_F(NapisyTest, TytulPoAktywacjiIMalowaniu)
{
    // A window of its own, loaded but not yet painted, so that the title between the load and the
    // first paint can be seen; Otworz ends past that stage.
    frmuklad zaladowane;
    zaladowane.Zaladuj();
    EXPECT_EQ(zaladowane.windowTitle(), "Narvo 3.1");
    // The hourglass of the load lasts until the layout.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // With another title put in first, the check after grab() can pass only if painting sets the
    // title.
    zaladowane.setWindowTitle("Inny");
    zaladowane.grab();
    EXPECT_EQ(zaladowane.windowTitle(), "Narvo 4.0");
    Otworz();
    EXPECT_EQ(okno->windowTitle(), "Narvo 4.0");
    // Null means that no wait cursor is left on the application's stack of override cursors after
    // the loads above.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace narvoA
