#pragma once
// A fixture for the tests that drive one lesson window: the window made,
// loaded and shown in Polish with the comma as the decimal separator, the
// message boxes recorded instead of shown, and the window gone afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "platform/napisy.h"

namespace narvoA {

template <class Okno>
class OknoLekcjiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Jezyk = 1;
        SeparatorDziesietny = ",";
        UstawTekstyWspolne();
        // The shared geometry of a 640 × 480 screen, as the start window sets it.
        WysokoscOkna = 7200;
        SzerokoscOkna = 9600;
        LewyOkna = 0;
        GoraOkna = 0;
        poprzedni_ = UstawPokazywanieKomunikatu([this](const std::string& t, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(t);
        });
        okno = new Okno();
        okno->Zaladuj();
        okno->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete okno.data();
        UstawPokazywanieKomunikatu(poprzedni_);
    }

    // Types a text into a box as the pupil does, key by key.
    static void Wpisz(QWidget* pole, const char* tekst)
    {
        pole->setFocus();
        QTest::keyClicks(pole, QString::fromLatin1(tekst));
    }
    static void Enter(QWidget* pole) { QTest::keyClick(pole, Qt::Key_Return); }

    QPointer<Okno> okno;
    std::vector<std::string> komunikaty;

private:
    PokazywanieKomunikatu poprzedni_;
};

}  // namespace narvoA
