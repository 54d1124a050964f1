#pragma once
// A program folder of its own for every test of the start-up: Sciezka points
// at a temporary folder with an empty img/, the instance lock lives in
// another, and message boxes are recorded instead of shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "mainwindow/frmuklad.h"
#include "platform/instancja.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

class FolderProgramuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("img"));
        Sciezka = ZUnicode(folder_.path()) + "/";
        UstawFolderBlokady(blokady_.path());
        UsunGlowneOkno();
        OknoUstawione = 0;
        Jezyk = 1;
        PelnyEkran = false;
        poprzedni_ = UstawPokazywanieKomunikatu(
            [this](const std::string& tekst, IkonaKomunikatu, const std::string&) { komunikaty.push_back(tekst); });
    }
    void TearDown() override
    {
        UsunGlowneOkno();
        UstawFolderBlokady({});
        UstawPokazywanieKomunikatu(poprzedni_);
        QFile::setPermissions(Img(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Img() const { return folder_.path() + "/img"; }
    QString SciezkaParametrow() const { return Img() + "/parametr.dat"; }
    QByteArray Parametry() const
    {
        QFile f(SciezkaParametrow());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void ZapiszParametry(const QByteArray& tresc) const
    {
        QFile f(SciezkaParametrow());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // A settings file as the start window makes it, with one byte changed.
    static QByteArray NowyPlik(int offset = -1, char wartosc = 0)
    {
        QByteArray b(92, '\0');
        b[90] = 1;
        if (offset >= 0)
            b[offset] = wartosc;
        return b;
    }
    // True when the test runs with rights that ignore a read-only folder.
    bool ZapisMimoBlokady() const { return QFile(Img() + "/proba").open(QIODevice::WriteOnly); }

    std::vector<std::string> komunikaty;

private:
    QTemporaryDir folder_;
    QTemporaryDir blokady_;
    PokazywanieKomunikatu poprzedni_;
};

}  // namespace narvoA
