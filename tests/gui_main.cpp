// Test main for every executable that needs a QApplication.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/czcionki.h"
#include "platform/styl.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The windows are tried in the look and the faces the program gives them.
    narvoA::ZainstalujStylProgramu();
    narvoA::ZarejestrujCzcionki();
    return RUN_ALL_TESTS();
}
