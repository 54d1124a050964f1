#pragma once
// A numeral-systems window of its own for every test: Polish, in a comma
// locale, shown and active so that focus moves as it does for a pupil, with
// every message box recorded instead of shown.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "lessons/uklady/uklady.h"
#include "platform/napisy.h"

namespace narvoA {

class OknoUkladowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        jezyk_ = Jezyk;
        separator_ = SeparatorDziesietny;
        Jezyk = 1;
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        poprzedni_ = UstawPokazywanieKomunikatu([this](const std::string& tekst, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(tekst);
        });
        okno = std::make_unique<uklady>();
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    void TearDown() override
    {
        okno.reset();
        UstawPokazywanieKomunikatu(poprzedni_);
        QLocale::setDefault(QLocale::c());
        Jezyk = jezyk_;
        SeparatorDziesietny = separator_;
    }

    std::string Tekst(const QWidget* w) const { return Napis(w); }
    bool Widac(const QWidget* w) const { return w->isVisibleTo(okno.get()); }
    // Types into a box as the pupil does, then Enter.
    void Wpisz(QLineEdit* pole, const char* tekst)
    {
        pole->setFocus();
        pole->clear();
        QTest::keyClicks(pole, QString::fromLatin1(tekst));
        QTest::keyClick(pole, Qt::Key_Return);
    }

    std::unique_ptr<uklady> okno;
    std::vector<std::string> komunikaty;

private:
    int jezyk_ = 1;
    std::string separator_;
    PokazywanieKomunikatu poprzedni_;
};

}  // namespace narvoA
