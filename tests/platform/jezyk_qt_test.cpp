// Qt's own texts follow the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "platform/jezyk_qt.h"

namespace narvoA {
namespace {

struct TekstyQt {
    QString anuluj;      // a message box's standard button
    QString cofnij;      // the line box's context menu
    QString szukajW;     // the file dialog
};

// Builds the three widgets anew on each call without showing them, so their texts are looked up in
// the language that is set when the call is made.
TekstyQt TekstyQtTeraz()
{
    TekstyQt t;
    QMessageBox pytanie;
    pytanie.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    t.anuluj = pytanie.button(QMessageBox::Cancel)->text();
    QLineEdit pole;
    // The caller owns the menu that Qt creates here, hence the smart pointer.
    std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
    t.cofnij = menu->actions().constFirst()->text();
    QFileDialog dialog(nullptr, {}, {}, {});
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The label exists only in Qt's own dialog, not in a native one. If it is not found, the text
    // stays empty and the comparison fails instead of crashing.
    if (const auto* napis = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))) t.szukajW = napis->text();
    return t;
}

TEST(JezykQtTest, QtsOwnTextsArePolishInPolishAndEnglishInEnglish)
{
    ASSERT_TRUE(UstawJezykQt(true)) << "Qt's Polish translation is missing";
    const TekstyQt polskie = TekstyQtTeraz();
    EXPECT_EQ(polskie.anuluj, "Anuluj");
    // The menu text can go on with a shortcut, so only its start is compared.
    EXPECT_EQ(polskie.cofnij.left(3), "&Co");
    EXPECT_EQ(polskie.szukajW, "Szukaj w:");

    ASSERT_TRUE(UstawJezykQt(false));
    const TekstyQt angielskie = TekstyQtTeraz();
    EXPECT_EQ(angielskie.anuluj, "Cancel");
    EXPECT_EQ(angielskie.cofnij.left(5), "&Undo");
    EXPECT_EQ(angielskie.szukajW, "Look in:");
}

}  // namespace
}  // namespace narvoA
