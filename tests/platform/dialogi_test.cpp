#include "platform/dialogi.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/gdy_otwarty.h"

using namespace narvoA;

namespace {

TEST(DialogiPlikow, FilterGetsAFinalSeparatorAndNulsInPlace)
{
    std::string filtr = "Tekst|*.txt";
    PrzygotujFiltr(filtr);
    EXPECT_EQ(filtr, std::string("Tekst\0*.txt\0", 12));
    std::string zNul("Tekst\0*.txt\0", 12);
    PrzygotujFiltr(zNul);
    EXPECT_EQ(zNul, std::string("Tekst\0*.txt\0\0", 13));
    EXPECT_EQ(FiltrQt(filtr), FiltrQt(zNul));
    EXPECT_EQ(FiltrQt(filtr), "Tekst (*.txt)");
    std::string dwa = "Obrazy|*.bmp;*.jpg|Wszystkie|*.*|";
    PrzygotujFiltr(dwa);
    EXPECT_EQ(FiltrQt(dwa), "Obrazy (*.bmp *.jpg);;Wszystkie (*.*)");
}

TEST(DialogiPlikow, ReturnedNameIsCutAtItsNulAndTrimmed)
{
    EXPECT_EQ(OczyscNazwePliku(std::string("C:\\a.txt") + std::string(246, ' ')), "C:\\a.txt");
    EXPECT_EQ(OczyscNazwePliku(std::string("  /t/a.txt\0reszta", 17)), "/t/a.txt");
}

TEST(DialogiPlikow, CancelGivesTheEmptyText)
{
    std::string filtr = "Tekst|*.txt";
    GdyOtwarty([](QDialog* d) { d->reject(); });
    EXPECT_EQ(DialogOtworz(nullptr, filtr, "Otw\xF3rz", "/tmp", std::string(254, ' ')), "");
    GdyOtwarty([](QDialog* d) { d->reject(); });
    EXPECT_EQ(DialogZapisz(nullptr, filtr, "Zapisz", "/tmp", "a.txt"), "");
}

TEST(WybierzKolor, CancelGivesMinusOneAndPureRedGives255)
{
    GdyOtwarty([](QDialog* d) { d->reject(); });
    EXPECT_EQ(WybierzKolor(), -1);
    GdyOtwarty([](QDialog* w) {
        auto* d = static_cast<QColorDialog*>(w);
        d->setCurrentColor(Qt::red);
        d->accept();
    });
    EXPECT_EQ(WybierzKolor(), 255);
}

}  // namespace
