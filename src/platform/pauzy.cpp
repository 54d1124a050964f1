#include "platform/pauzy.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace narvoA {

void Sleep(int milisekundy)
{
    if (milisekundy <= 0) {
        DoEvents();
        return;
    }
    QEventLoop petla;
    QTimer::singleShot(milisekundy, &petla, &QEventLoop::quit);
    petla.exec();
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace narvoA
