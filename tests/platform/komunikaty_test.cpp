// The real message box: its text as the program writes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/komunikaty.h"

namespace narvoA {
namespace {

// Shows the box, reads its text once it is up and closes it.
QString TekstOkna(const std::string& tekst)
{
    QString odczytany;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(w); m && m->objectName() == "komunikat") {
                odczytany = m->text();
                m->accept();
            }
    });
    PokazOknoKomunikatu(tekst, IkonaKomunikatu::Brak, "informacje");
    return odczytany;
}

TEST(KomunikatyTest, PowrotKaretkiKonczyWiersz)
{
    EXPECT_EQ(TekstOkna("y=1/x\r\nasymptoty:\rx=0\r"), QStringLiteral("y=1/x\nasymptoty:\nx=0\n"));
}

}  // namespace
}  // namespace narvoA
