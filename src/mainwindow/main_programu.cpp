/*
 * Starts the program: the folder is stored and the fonts registered before the modal start window
 * opens, so both are ready for it.
 */
#include "mainwindow/main_programu.h"

#include <QCoreApplication>

#include "common/narvoA.h"
#include "mainwindow/start.h"
#include "platform/czcionki.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

std::string FolderProgramu()
{
    return ZUnicode(QCoreApplication::applicationDirPath()) + "/";
}

void Main()
{
    Sciezka = FolderProgramu();
    ZarejestrujCzcionki();
    start okno;
    okno.exec();
}

}  // namespace narvoA
