/*
 * Covers the text handling around the file dialogs and then the dialogs themselves, as a user
 * would meet them. The dialog calls return only once the dialog is closed, so each test first
 * hands GdyOtwarty a function that will act on the open dialog, and only then makes the call. That
 * function rejects the dialog, or fills it in and accepts it, and the test compares what the call
 * returns.
 */
#include "platform/dialogi.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/gdy_otwarty.h"
#include "platform/jezyk_qt.h"

using namespace narvoA;

namespace {

TEST(DialogiPlikow, FilterGetsAFinalSeparatorAndNulsInPlace)
{
    std::string filtr = "Tekst|*.txt";
    PrzygotujFiltr(filtr);
    // The length is given because the literal holds NULs: 11 characters with the bar turned into a
    // NUL, plus the final one, make 12. A text that already ends in a NUL still gets another, 13
    // in all, and both yield the same Qt filter.
    EXPECT_EQ(filtr, std::string("Tekst\0*.txt\0", 12));
    std::string zNul("Tekst\0*.txt\0", 12);
    PrzygotujFiltr(zNul);
    EXPECT_EQ(zNul, std::string("Tekst\0*.txt\0\0", 13));
    EXPECT_EQ(FiltrQt(filtr), FiltrQt(zNul));
    EXPECT_EQ(FiltrQt(filtr), "Tekst (*.txt)");
    std::string dwa = "Obrazy|*.bmp;*.jpg|Wszystkie|*.*|";
    PrzygotujFiltr(dwa);
    // Patterns split by semicolons are joined by spaces, and the closing bar adds no empty third
    // entry.
    EXPECT_EQ(FiltrQt(dwa), "Obrazy (*.bmp *.jpg);;Wszystkie (*.*)");
}

TEST(DialogiPlikow, ReturnedNameIsCutAtItsNulAndTrimmed)
{
    // The 8 characters of the name and 246 blanks make a padded buffer of 254, and the blanks must
    // not reach the caller.
    EXPECT_EQ(OczyscNazwePliku(std::string("C:\\a.txt") + std::string(246, ' ')), "C:\\a.txt");
    EXPECT_EQ(OczyscNazwePliku(std::string("  /t/a.txt\0reszta", 17)), "/t/a.txt");
}

TEST(DialogiPlikow, CancelGivesTheEmptyText)
{
    std::string filtr = "Tekst|*.txt";
    GdyOtwarty([](QDialog* d) { d->reject(); });
    // The result is empty, not the blanks or the "a.txt" passed in as the initial name.
    EXPECT_EQ(DialogOtworz(nullptr, filtr, "Otw\xF3rz", "/tmp", std::string(254, ' ')), "");
    GdyOtwarty([](QDialog* d) { d->reject(); });
    EXPECT_EQ(DialogZapisz(nullptr, filtr, "Zapisz", "/tmp", "a.txt"), "");
}

// The real dialog: its columns show their texts whole, and a chosen file
// comes back as its path.
TEST(DialogiPlikow, TheColumnsShowTheirTextsWholeAndAChosenFileComesBack)
{
    QTemporaryDir folder;
    QFile plik(folder.filePath("praca.txt"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(QByteArray(605, 'a'));
    plik.close();
    UstawJezykQt(true);  // Polish names the size and the type at their longest
    {
        // Qt keeps the columns' widths of the last dialog: leave them narrow.
        QFileDialog poprzedni;
        // The child widgets looked up by name below exist only in Qt's own dialog, not in a native
        // one.
        poprzedni.setOption(QFileDialog::DontUseNativeDialog);
        auto* widok = poprzedni.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(widok, nullptr);
        for (int kolumna = 1; kolumna < widok->header()->count(); ++kolumna)
            widok->header()->resizeSection(kolumna, 20);
        auto* podzial = poprzedni.findChild<QSplitter*>(QStringLiteral("splitter"));
        ASSERT_NE(podzial, nullptr);
        podzial->setSizes({20, 600});
    }
    for (const bool zapis : {false, true}) {
        std::string filtr = "(*.txt)|*.txt|";
        // An ASSERT inside the function leaves only that function, so this flag, set near its end,
        // proves that all the checks were reached.
        bool sprawdzone = false;
        GdyOtwarty([&](QDialog* d) {
            auto* dialog = static_cast<QFileDialog*>(d);
            auto* widok = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(widok, nullptr);
            // The file list is filled in the background, so the rows are waited for, up to five
            // seconds; without rows the width checks would pass without comparing anything.
            EXPECT_TRUE(QTest::qWaitFor([&] { return widok->model()->rowCount(widok->rootIndex()) > 0; }, 5000));
            QApplication::processEvents();
            const QAbstractItemModel* model = widok->model();
            for (int kolumna = 1; kolumna < widok->header()->count(); ++kolumna) {
                if (widok->header()->isSectionHidden(kolumna)) continue;
                for (int w = 0; w < model->rowCount(widok->rootIndex()); ++w) {
                    const QString tekst = model->index(w, kolumna, widok->rootIndex()).data().toString();
                    EXPECT_GE(widok->header()->sectionSize(kolumna), widok->fontMetrics().horizontalAdvance(tekst) + 6)
                        << tekst.toStdString() << (zapis ? " in the save dialog" : " in the open dialog");
                }
            }
            auto* miejsca = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
            ASSERT_NE(miejsca, nullptr);
            for (int w = 0; w < miejsca->model()->rowCount(); ++w) {
                const QRect wiersz = miejsca->visualRect(miejsca->model()->index(w, 0));
                const QString tekst = miejsca->model()->index(w, 0).data().toString();
                // A place's text starts after the row's indent and its icon, so all three together
                // must fit the visible width.
                EXPECT_GE(miejsca->viewport()->width(), wiersz.left() + miejsca->iconSize().width() +
                                                            miejsca->fontMetrics().horizontalAdvance(tekst))
                    << tekst.toStdString() << " beside the files";
            }
            auto* nazwa = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nazwa, nullptr);
            // Opening needs a file that exists, while saving uses a new name, so no question about
            // overwriting gets in the way.
            nazwa->setText(zapis ? "nowa.txt" : "praca.txt");
            sprawdzone = true;
            d->accept();
        });
        const std::string f = folder.path().toStdString();
        const std::string wybrany =
            zapis ? DialogZapisz(nullptr, filtr, "Zapisz", f, "") : DialogOtworz(nullptr, filtr, "Otw\xF3rz", f, "");
        EXPECT_TRUE(sprawdzone);
        EXPECT_EQ(wybrany, f + (zapis ? "/nowa.txt" : "/praca.txt"));
    }
    // Switched back so that later tests do not run with Polish dialog texts.
    UstawJezykQt(false);
}

TEST(WybierzKolor, CancelGivesMinusOneAndPureRedGives255)
{
    GdyOtwarty([](QDialog* d) { d->reject(); });
    // -1 marks a cancelled choice, as no colour is negative. Red comes back as 255, so it sits in
    // the lowest byte, unlike in Qt's own QRgb.
    EXPECT_EQ(WybierzKolor(), -1);
    GdyOtwarty([](QDialog* w) {
        auto* d = static_cast<QColorDialog*>(w);
        d->setCurrentColor(Qt::red);
        d->accept();
    });
    EXPECT_EQ(WybierzKolor(), 255);
}

}  // namespace
