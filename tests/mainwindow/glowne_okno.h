#pragma once
// A main window of its own for every test: Sciezka points at a temporary
// program folder with img/parametr.dat, the instance lock lives in another
// folder, and message boxes are recorded instead of shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "mainwindow/frmuklad.h"
#include "platform/instancja.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

class GlowneOknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("img"));
        Sciezka = ZUnicode(folder_.path()) + "/";
        UstawFolderBlokady(blokady_.path());
        Jezyk = 1;
        OknoUstawione = 0;
        poprzedni_ = UstawPokazywanieKomunikatu(
            [this](const std::string& tekst, IkonaKomunikatu, const std::string&) { komunikaty.push_back(tekst); });
    }
    void TearDown() override
    {
        okno.reset();
        UstawFolderBlokady({});
        UstawPokazywanieKomunikatu(poprzedni_);
    }

    QString SciezkaParametrow() const { return folder_.path() + "/img/parametr.dat"; }
    QByteArray Parametry() const
    {
        QFile f(SciezkaParametrow());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A 92-byte settings file whose every byte differs, with the level at 61.
    void ZapiszParametry(int poziom)
    {
        QByteArray tresc(92, 0);
        for (int i = 0; i < tresc.size(); ++i)
            tresc[i] = static_cast<char>(0x30 + i);
        tresc[60] = static_cast<char>(poziom);
        tresc[61] = 0;
        QFile f(SciezkaParametrow());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    // Loads the window as the start window does: load, size, show.
    void Otworz(int szerokosc = 983, int wysokosc = 737, int jezyk = 1)
    {
        Jezyk = jezyk;
        okno = std::make_unique<frmuklad>();
        okno->Zaladuj();
        okno->setGeometry(0, 0, szerokosc, wysokosc);
        OknoUstawione = 1;
        okno->tlumacz();
        okno->show();
    }

    template <typename T>
    T* Znajdz(const char* nazwa) const
    {
        T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }

    std::unique_ptr<frmuklad> okno;
    std::vector<std::string> komunikaty;

private:
    QTemporaryDir folder_, blokady_;
    PokazywanieKomunikatu poprzedni_;
};

}  // namespace narvoA
