#include "platform/pauzy.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace narvoA {

namespace {

int glebokosc = 0;

struct Odlozone {
    QPointer<QObject> kontekst;
    std::function<void()> co;
};
std::vector<Odlozone> odlozone;

// Counts the pauses a handler waits in; the outermost one, as it returns,
// runs what waited for the handler to have its window again.
class WPauzie {
public:
    WPauzie() { ++glebokosc; }
    ~WPauzie()
    {
        if (--glebokosc > 0) return;
        std::vector<Odlozone> teraz;
        teraz.swap(odlozone);
        for (Odlozone& o : teraz)
            if (o.kontekst) o.co();
    }
    WPauzie(const WPauzie&) = delete;
    WPauzie& operator=(const WPauzie&) = delete;
};

}  // namespace

void Sleep(int milisekundy, QEventLoop::ProcessEventsFlags flagi)
{
    if (milisekundy <= 0) {
        DoEvents(flagi);
        return;
    }
    const WPauzie pauza;
    QEventLoop petla;
    QTimer::singleShot(milisekundy, &petla, &QEventLoop::quit);
    petla.exec(flagi);
}

void DoEvents(QEventLoop::ProcessEventsFlags flagi)
{
    const WPauzie pauza;
    QCoreApplication::processEvents(flagi);
}

bool PauzaTrwa()
{
    return glebokosc > 0;
}

void PoPauzach(QObject* kontekst, std::function<void()> co)
{
    if (!PauzaTrwa()) {
        co();
        return;
    }
    odlozone.push_back({kontekst, std::move(co)});
}

}  // namespace narvoA
