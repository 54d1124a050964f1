// Test main for every executable that needs a QApplication.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/czcionki.h"
#include "platform/straz_fokusu.h"
#include "platform/styl.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The windows are tried in the look, the faces and the focus rule the
    // program gives them.
    narvoA::ZainstalujStylProgramu();
    narvoA::ZainstalujStrazFokusu();
    narvoA::ZarejestrujCzcionki();
    return RUN_ALL_TESTS();
}
