#pragma once
// The start-up's tests begin with no main window and not in full screen.
#include <QByteArray>
#include <QFile>

#include "mainwindow/folder_programu.h"
#include "mainwindow/frmuklad.h"

namespace narvoA {

class FolderProgramuTest : public TymczasowyFolderProgramu {
protected:
    void SetUp() override
    {
        TymczasowyFolderProgramu::SetUp();
        UsunGlowneOkno();
        PelnyEkran = false;
    }
    void TearDown() override
    {
        UsunGlowneOkno();
        TymczasowyFolderProgramu::TearDown();
        QFile::setPermissions(Img(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A settings file as the start window makes it, with one byte changed.
    static QByteArray NowyPlik(int offset = -1, char wartosc = 0)
    {
        QByteArray b(92, '\0');
        b[90] = 1;
        if (offset >= 0) b[offset] = wartosc;
        return b;
    }
    // True when the test runs with rights that ignore a read-only folder.
    bool ZapisMimoBlokady() const { return QFile(Img() + "/proba").open(QIODevice::WriteOnly); }
};

}  // namespace narvoA
