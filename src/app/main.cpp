// Narvo: an interactive mathematics workbook.
#include <QApplication>
#include <QLocale>

#include "engine/liczby.h"
#include "mainwindow/frmuklad.h"
#include "mainwindow/main_programu.h"
#include "platform/komunikaty.h"
#include "platform/strona_kodowa.h"
#include "platform/straz_fokusu.h"
#include "platform/styl.h"

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget exists, so it comes ahead of the install
    // calls.
    QApplication app(argc, argv);
    narvoA::ZainstalujStylProgramu();
    narvoA::ZainstalujStrazFokusu();
    narvoA::SeparatorDziesietny = narvoA::ZUnicode(QLocale::system().decimalPoint());
    narvoA::ZainstalujOknaKomunikatow();
    narvoA::Main();
    // Without a main window the program ends with code 0 and never enters the event loop.
    if (!narvoA::GlowneOknoIstnieje()) return 0;
    return app.exec();
}
