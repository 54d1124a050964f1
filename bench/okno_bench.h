#pragma once
// An offscreen main window for the benchmarks that time what the pupil
// sees, in a program folder of its own, made on first use and destroyed by
// main before the application object goes.
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "mainwindow/frmuklad.h"
#include "platform/instancja.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

struct OknoRysowania {
    QTemporaryDir folder, blokady;
    std::unique_ptr<frmuklad> okno;

    OknoRysowania()
    {
        QDir(folder.path()).mkdir("img");
        Sciezka = ZUnicode(folder.path()) + "/";
        UstawFolderBlokady(blokady.path());
        UstawPokazywanieKomunikatu([](const std::string&, IkonaKomunikatu, const std::string&) {});
        Jezyk = 1;
        okno = std::make_unique<frmuklad>();
        okno->Zaladuj();
        okno->setGeometry(0, 0, 983, 737);
        OknoUstawione = 1;
        okno->tlumacz();
        okno->show();
        QApplication::processEvents();
        if (okno->oknoTekstu.scrol2) okno->oknoTekstu.scrol2->setValue(0);
    }
    ~OknoRysowania() { UstawFolderBlokady({}); }
};

inline std::unique_ptr<OknoRysowania> okno;

inline OknoRysowania& Okno()
{
    if (!okno) okno = std::make_unique<OknoRysowania>();
    return *okno;
}

// The main of such a benchmark: offscreen unless told otherwise, the window
// gone before the application; `potem` prints a summary after the runs.
inline int UruchomBenchmarki(int argc, char** argv, void (*potem)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (potem) potem();
    okno.reset();
    benchmark::Shutdown();
    return 0;
}

}  // namespace narvoA
