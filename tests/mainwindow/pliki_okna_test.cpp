// The "&Pliki" menu on the real window, with the dialogs answered by the test.
#include "mainwindow/pliki_okna.h"
#include "mainwindow/plik_statystyki.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "mainwindow/glowne_okno.h"
#include "nazwa_wiersza.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/pliki.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {
namespace {

// The test plays the user: it puts a file name in odpowiedz, triggers a menu action, then looks at
// the disk, the window and the collected messages. The replaced dialog joins that name to the
// folder it is offered, so a wrong folder shows up as a missing file.
class PlikiOknaTest : public GlowneOknoTest {
protected:
    // The window has to be open before its dialog can be replaced, hence the base class first,
    // then Otworz.
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz();
        // The lambda reads odpowiedz when the dialog is asked for, not here, so a test may change
        // its answer between two triggers. An empty odpowiedz returns an empty path, which is a
        // cancelled dialog; the request is logged in either case.
        okno->pliki().UstawDialog([this](bool zapis, std::string&, const std::string&, const std::string& folder,
                                         const std::string&) {
            dialogi.push_back({zapis, folder});
            return odpowiedz.empty() ? std::string() : PolaczSciezke(folder, odpowiedz);
        });
    }
    // Sciezka is joined without a separator and so has to end in one: "graf" and "x.tab" give
    // Sciezka + "graf/x.tab".
    std::string Plik(const char* folder, const char* nazwa) const { return Sciezka + folder + "/" + nazwa; }
    QByteArray Tresc(const std::string& sciezka) const
    {
        QFile f(QString::fromStdString(sciezka));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // The file is opened without text mode, so the bytes land unchanged, and it is closed on
    // return, before the window reads it. A failed ASSERT leaves this helper but not the test that
    // called it.
    void Zapisz(const std::string& sciezka, const QByteArray& tresc) const
    {
        QFile f(QString::fromStdString(sciezka));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    QPlainTextEdit& Text1() { return *okno->oknoTekstu.Text1; }
    Siatka& Grid1() { return *okno->tabeleStatystyki.Grid1; }

    // The data 4, 7, 1 in a table of 51 columns, as statistics mode has it.
    void DaneStatystyczne()
    {
        Grid1().setColumnCount(51);
        const char* dane[][2] = {{"x", ""}, {"a", "4"}, {"b", "7"}, {"c", "1"}};
        // Column 0 holds the row's heading, so the data start at column 1. The other 47 columns
        // keep what they held.
        for (int c = 0; c < 4; ++c) {
            Grid1().UstawTextMatrix(0, c, dane[c][0]);
            Grid1().UstawTextMatrix(1, c, dane[c][1]);
        }
    }
    // Reads the full width of the grid, so comparing two rows also covers the empty cells behind
    // the data.
    std::vector<std::string> Wiersz(int w)
    {
        std::vector<std::string> wynik;
        for (int c = 0; c < Grid1().Cols(); ++c)
            wynik.push_back(Grid1().TextMatrix(w, c));
        return wynik;
    }

    // One request to the dialog: zapis is true for a save and false for an open, and folder is the
    // one offered.
    struct Dialog {
        bool zapis;
        std::string folder;
    };
    std::vector<Dialog> dialogi;
    // A bare file name, with or without its extension, not a path.
    std::string odpowiedz;
};

// The name is typed without an extension and the file is still expected as lekcja.txt. On disk the
// last line gets its CR LF as well, so the text comes back with one newline more than was typed.
TEST_F(PlikiOknaTest, AThreeLineTextIsSavedWithCrLfEndsAndOpensAgain)
{
    Text1().setPlainText("pierwsza\ndruga\ntrzecia");
    odpowiedz = "lekcja";
    okno->menus.zapodtext[0]->trigger();
    EXPECT_EQ(Tresc(Plik("teksty", "lekcja.txt")), QByteArray("pierwsza\r\ndruga\r\ntrzecia\r\n"));
    ASSERT_EQ(dialogi.size(), 1U);
    EXPECT_TRUE(dialogi[0].zapis);
    EXPECT_EQ(dialogi[0].folder, Sciezka + "teksty");

    // With the window emptied first, the text found after the open can only have come from the
    // file.
    Text1().clear();
    odpowiedz = "lekcja.txt";
    okno->menus.zapodtext[1]->trigger();
    EXPECT_EQ(Text1().toPlainText(), QString("pierwsza\ndruga\ntrzecia\n"));
    EXPECT_FALSE(okno->oknoTekstu.FrameTekst1->isHidden());
    EXPECT_EQ(Napis(okno->menus.teksty), "Tekst (+)");
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_FALSE(PlikWToku);
}

// Two separate reasons to write nothing: the first trigger has a name but no text, the second has
// text but no name. Neither is an error, so no message is expected. A teksty folder that was not
// created counts as empty too.
TEST_F(PlikiOknaTest, AnEmptyTextWindowOrACancelledDialogWritesNothing)
{
    odpowiedz = "pusty.txt";
    okno->menus.zapodtext[0]->trigger();
    Text1().setPlainText("abc");
    odpowiedz.clear();
    okno->menus.zapodtext[0]->trigger();
    EXPECT_TRUE(QDir(QString::fromStdString(Sciezka + "teksty")).isEmpty());
    EXPECT_TRUE(komunikaty.empty());
}

// If the script ran, it would leave run.sh.ran beside itself, since $0 is its own path. That
// file's absence tells a refusal from a run.
TEST_F(PlikiOknaTest, AScriptChosenInTheOpenDialogIsRefusedNotRun)
{
    const std::string skrypt = Plik("teksty", "run.sh");
    QDir().mkpath(QString::fromStdString(Sciezka + "teksty"));
    Zapisz(skrypt, "#!/bin/sh\ntouch \"$0.ran\"\n");
    // The execute bit is set so that a lack of permission cannot be what keeps the script from
    // running.
    QFile::setPermissions(QString::fromStdString(skrypt), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Text1().setPlainText("stays");
    odpowiedz = "run.sh";
    okno->menus.zapodtext[1]->trigger();
    ASSERT_EQ(komunikaty.size(), 1U);
    // Messages are single-byte Windows text, not UTF-8, so the Polish letters are written as hex
    // escapes.
    EXPECT_EQ(komunikaty[0], "Tego pliku nie mo\xBFna otworzy\xE6.");
    EXPECT_EQ(Text1().toPlainText(), QString("stays"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(skrypt + ".ran")));
    EXPECT_FALSE(okno->isMinimized());
}

// A text file the program cannot read: the pupil's text stays, and the
// window says why.
struct NieczytelnyTekst {
    const char* nazwa;
    const char* plik;
    // Puts something unreadable at the path and returns whether that worked. A plain function
    // pointer is enough because the lambdas below capture nothing.
    bool (*utworz)(const QString& sciezka);
};

class NieczytelnyTekstTest : public PlikiOknaTest, public ::testing::WithParamInterface<NieczytelnyTekst> {};

// A refused file may change neither the text nor the menu caption, which gains "(+)" after a
// successful open. The caption is therefore read before the trigger and compared afterwards.
TEST_P(NieczytelnyTekstTest, AFailedOpenKeepsThePupilsTextAndSaysWhy)
{
    QDir().mkpath(QString::fromStdString(Sciezka + "teksty"));
    ASSERT_TRUE(GetParam().utworz(QString::fromStdString(Plik("teksty", GetParam().plik))));
    Text1().setPlainText("Moja praca domowa: 2+2=4");
    const std::string menuTekstow = Napis(okno->menus.teksty);
    odpowiedz = GetParam().plik;
    okno->menus.zapodtext[1]->trigger();
    EXPECT_EQ(Text1().toPlainText(), QString("Moja praca domowa: 2+2=4"));
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Tego pliku nie mo\xBFna otworzy\xE6."});
    EXPECT_EQ(Napis(okno->menus.teksty), menuTekstow);
    EXPECT_FALSE(PlikWToku);
}

// "Missing" creates nothing and returns true, so the ASSERT on the preparation passes and the path
// simply does not exist.
INSTANTIATE_TEST_SUITE_P(
    Pliki, NieczytelnyTekstTest,
    ::testing::Values(NieczytelnyTekst{"Fifo", "fifo.txt",
                                       [](const QString& s) {
                                           // Opening a FIFO for reading normally blocks until a
                                           // writer appears, so a program that opened the path
                                           // without looking would hang here, not just fail.
                                           return ::mkfifo(QFile::encodeName(s).constData(), 0600) == 0;
                                       }},
                      NieczytelnyTekst{"Folder", "folder.txt", [](const QString& s) { return QDir().mkpath(s); }},
                      NieczytelnyTekst{"Missing", "brak.txt", [](const QString&) { return true; }}),
    NazwaWiersza());

// A cell takes 20 bytes and a column two cells, label then value. The 51 columns need 51 * 40 =
// 2040 bytes, which leaves 200 of the 2240 for the settings. The value of column 1 starts at 40 +
// 20 = 60, where the "4" is looked for.
TEST_F(PlikiOknaTest, TheStatisticsTableRoundTripsThroughA2240ByteFile)
{
    DaneStatystyczne();
    okno->boczny.statyk_text[2]->setText("2");
    okno->kolumnaPrawa.styl->setChecked(true);
    okno->kolumnaPrawa.check_cienka->setChecked(true);
    KolorRysowania = RGB(0, 128, 0);
    const auto wiersz0 = Wiersz(0), wiersz1 = Wiersz(1);
    odpowiedz = "x";
    okno->menus.zapisodczyttabeli[0]->trigger();
    const std::string x = Plik("graf", "x.tab");
    EXPECT_EQ(Tresc(x).size(), 2240);
    EXPECT_EQ(Tresc(x).mid(60, 20), QByteArray("4").leftJustified(20, ' '));

    // Values, dash option, line thickness and colour are changed between save and open, so finding
    // the old ones again means that they were read from the file.
    for (int c = 0; c < Grid1().Cols(); ++c)
        Grid1().UstawTextMatrix(1, c, "");
    okno->kolumnaPrawa.styl->setChecked(false);
    okno->kolumnaPrawa.check_gruba->setChecked(true);
    KolorRysowania = RGB(255, 0, 0);
    odpowiedz = "x.tab";
    okno->menus.zapisodczyttabeli[1]->trigger();
    EXPECT_EQ(KolorRysowania, RGB(0, 128, 0));
    EXPECT_EQ(Wiersz(0), wiersz0);
    EXPECT_EQ(Wiersz(1), wiersz1);
    EXPECT_EQ(okno->boczny.statyk_text[2]->text(), QString("2"));
    EXPECT_TRUE(okno->kolumnaPrawa.styl->isChecked());
    EXPECT_TRUE(okno->kolumnaPrawa.check_cienka->isChecked());
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_FALSE(BlokadaMyszy);
}

// The old file has 9000 bytes and the table 2240. Writing over its beginning without cutting the
// rest would leave the size at 9000.
TEST_F(PlikiOknaTest, ASaveOverALongerFileReplacesItWhole)
{
    DaneStatystyczne();
    QDir().mkpath(QString::fromStdString(Sciezka + "graf"));
    Zapisz(Plik("graf", "x.tab"), QByteArray(9000, 'z'));
    odpowiedz = "x.tab";
    okno->menus.zapisodczyttabeli[0]->trigger();
    EXPECT_EQ(Tresc(Plik("graf", "x.tab")).size(), 2240);
}

TEST_F(PlikiOknaTest, ATruncatedTableIsReadWithItsMissingCellsEmpty)
{
    DaneStatystyczne();
    QDir().mkpath(QString::fromStdString(Sciezka + "graf"));
    // Column 0 fills 40 bytes, the label "3" another 20, and the value "5,5" just 3, so the file
    // ends at byte 63, inside a cell. Column 2 held "7" before the open; its empty cell shows that
    // missing cells are cleared, not left alone.
    Zapisz(Plik("graf", "x.tab"),
           QByteArray("n                   ").leftJustified(40, ' ') + "3                   5,5");
    odpowiedz = "x.tab";
    okno->menus.zapisodczyttabeli[1]->trigger();
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(Grid1().TextMatrix(0, 1), "3");
    EXPECT_EQ(Grid1().TextMatrix(1, 1), "5,5");
    EXPECT_EQ(Grid1().TextMatrix(1, 2), "");
}

TEST_F(PlikiOknaTest, ADamagedTableIsRefusedAndTheTableStays)
{
    DaneStatystyczne();
    const auto wiersz1 = Wiersz(1);
    QDir().mkpath(QString::fromStdString(Sciezka + "graf"));
    // The blanks cover the 2040 bytes of cells and 60 bytes more, which puts "tak" at offset 2100,
    // among the settings. The cells alone would be accepted and would empty the row, so an
    // unchanged row shows that the settings are checked before the grid is touched.
    Zapisz(Plik("graf", "x.tab"), QByteArray(40 * 51 + 60, ' ') + "tak");
    odpowiedz = "x.tab";
    okno->menus.zapisodczyttabeli[1]->trigger();
    ASSERT_EQ(komunikaty.size(), 1U);
    EXPECT_EQ(komunikaty[0], "Plik danych statystycznych jest niepe\xB3ny lub uszkodzony.");
    EXPECT_EQ(Wiersz(1), wiersz1);
}

// An answer is ready, yet no dialog is logged: the table is checked before the user is asked for a
// name.
TEST_F(PlikiOknaTest, AnEmptyTableIsNotSaved)
{
    Grid1().UstawTextMatrix(1, 1, "");
    odpowiedz = "x.tab";
    okno->menus.zapisodczyttabeli[0]->trigger();
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Brak danych do zapisu.\r\nWpisz dane do tabeli."});
    EXPECT_TRUE(dialogi.empty());
}

// The shipped demonstration table as far as it matters: its perimeters were
// written with a decimal comma.
struct TabelaDemo {
    const char* plik;
    const char* otoczenie;
};

class DemoTabeliTest : public PlikiOknaTest, public ::testing::WithParamInterface<TabelaDemo> {};

// The file is written with a comma while the program's separator is a point. The cells must keep
// their text as written, and the chart must still read the numbers.
TEST_P(DemoTabeliTest, TheDemonstrationTableKeepsItsDataAndChartsThemInAnyLocale)
{
    DaneTabeli d;
    // The table gets its full 51 columns, empty at first; a file with fewer would be a truncated
    // one.
    d.kolumny.assign(51, {"", ""});
    const char* dane[][2] = {{"n", ""}, {"3", "5,20"}, {"4", "5,66"}, {"5", "5,88"}, {"6", "6,00"}};
    for (int c = 0; c < 5; ++c)
        d.kolumny[static_cast<std::size_t>(c)] = {dane[c][0], dane[c][1]};
    d.opcje.grubosc = 2;
    d.opcje.cienka = true;
    d.opcje.kolorWykresu = 255;
    QDir().mkpath(QString::fromStdString(Sciezka + "graf"));
    Zapisz(Plik("graf", GetParam().plik), QByteArray::fromStdString(ZapisTabeli(d, ",")));
    const std::string separator = SeparatorDziesietny;
    SeparatorDziesietny = ".";
    odpowiedz = GetParam().plik;
    okno->menus.zapisodczyttabeli[1]->trigger();
    // SeparatorDziesietny is shared by the whole program, so it is put back as soon as the file
    // has been read.
    SeparatorDziesietny = separator;
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(Grid1().TextMatrix(0, c), dane[c][0]) << c;
        EXPECT_EQ(Grid1().TextMatrix(1, c), dane[c][1]) << c;
    }
    // Opening the file is enough to draw the chart. Columns 1 to 4 count as data; column 0 is the
    // heading.
    EXPECT_EQ(okno->plaszczyzna().rysunek.LiczbaDanych, 4);
    EXPECT_EQ(Napis(okno->boczny.otoczenie_text), GetParam().otoczenie);
}

// Both cases write the same bytes, so the different neighbourhood texts can only come from the
// file name.
INSTANTIATE_TEST_SUITE_P(Demo, DemoTabeliTest,
                         ::testing::Values(TabelaDemo{"demo1.tab", "2pi"}, TabelaDemo{"demo2.tab", "0"}),
                         [](const ::testing::TestParamInfo<TabelaDemo>& i) {
                             // A test name may not contain the dot of "demo1.tab", so the name is
                             // chosen by the first character of the expected text.
                             return i.param.otoczenie[0] == '2' ? std::string("Demo1") : std::string("Demo2");
                         });

// The file exists and can be read, so this refusal has another cause than those of the unreadable
// texts, though the message is the same. A window minimised too early would stay down after it.
TEST_F(PlikiOknaTest, ADocumentTheDesktopRefusesLeavesTheWindowAsItWas)
{
    QDir().mkpath(QString::fromStdString(Sciezka + "teksty"));
    Zapisz(Plik("teksty", "lekcja.htm"), "<html></html>");
    odpowiedz = "lekcja.htm";
    okno->menus.zapodtext[1]->trigger();
    ASSERT_EQ(komunikaty, std::vector<std::string>{"Tego pliku nie mo\xBFna otworzy\xE6."});
    EXPECT_FALSE(okno->isMinimized());
}

TEST_F(PlikiOknaTest, ThePictureIsSavedOnlyWhileAutoredrawIsOn)
{
    // The click toggles autoredraw, so it is made only if the option is on. The second click below
    // then surely turns it on.
    if (okno->plaszczyzna().AutoredrawWlaczony()) okno->plaszczyzna().odswiezanie_Click();
    odpowiedz = "r";
    okno->menus.zapisodczytobraz[0]->trigger();
    ASSERT_EQ(komunikaty.size(), 1U);
    // The literal is split because a hex escape takes in every hex digit that follows: "\xB9czy"
    // would swallow the "c".
    EXPECT_EQ(komunikaty[0],
              "Aby dokona\xE6 zapisu rysunku nale\xBFy \r\nprzy jego tworzeniu w\xB3\xB9"
              "czy\xE6 opcj\xEA 'autoredraw'.");
    EXPECT_TRUE(dialogi.empty());

    okno->plaszczyzna().odswiezanie_Click();
    okno->menus.zapisodczytobraz[0]->trigger();
    // A file that is missing or unreadable gives a null image of size 0 x 0, which fails the
    // comparison with the canvas.
    const QImage obraz(QString::fromStdString(Plik("image", "r.bmp")));
    EXPECT_EQ(obraz.size(), okno->pic1->ObrazTrwaly().size());
    EXPECT_EQ(komunikaty.size(), 1U);
}

TEST_F(PlikiOknaTest, AFailedSaveSaysSoInTheWindowsLanguage)
{
    Text1().setPlainText("abc");
    // The folder "brak" does not exist below teksty, so the file cannot be created. The language
    // is switched between two equal attempts, which shows that the message is chosen at the moment
    // of failure.
    odpowiedz = "brak/t.txt";
    okno->menus.zapodtext[0]->trigger();
    Jezyk = 2;
    okno->menus.zapodtext[0]->trigger();
    EXPECT_EQ(komunikaty, (std::vector<std::string>{"B\xB3\xB9"
                                                    "d zapisu.",
                                                    "Mistake of record."}));
}

}  // namespace
}  // namespace narvoA
