#pragma once
// A program folder of its own for every test: Sciezka points at a temporary
// folder with an empty img/, the instance lock lives in another folder, and
// message boxes are recorded instead of shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "platform/instancja.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

class TymczasowyFolderProgramu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("img"));
        Sciezka = ZUnicode(folder_.path()) + "/";
        UstawFolderBlokady(blokady_.path());
        OknoUstawione = 0;
        Jezyk = 1;
        poprzedni_ = UstawPokazywanieKomunikatu([this](const std::string& tekst, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(tekst);
        });
    }
    void TearDown() override
    {
        UstawFolderBlokady({});
        UstawPokazywanieKomunikatu(poprzedni_);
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

    std::vector<std::string> komunikaty;

private:
    QTemporaryDir folder_, blokady_;
    PokazywanieKomunikatu poprzedni_;
};

}  // namespace narvoA
