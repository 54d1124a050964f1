#pragma once
// A program file that is a FIFO. An access that opens it and waits for a
// writer would hang the test for good; instead a guard thread opens the
// writing end whenever a reader waits, which lets the access go on, and the
// test learns that it waited.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace narvoA {

template <typename F>
bool CzekaloNaFifo(const QString& fifo, F&& dostep)
{
    const QByteArray sciezka = QFile::encodeName(fifo);
    std::mutex m;
    std::condition_variable koniecDostepu;
    bool koniec = false, czekalo = false;
    std::thread straznik([&] {
        std::unique_lock blokada(m);
        while (!koniecDostepu.wait_for(blokada, std::chrono::seconds(2), [&] { return koniec; })) {
            // Opening the writing end without waiting succeeds only when a reader waits.
            const int fd = ::open(sciezka.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                czekalo = true;
                ::close(fd);
            }
        }
    });
    dostep();
    {
        std::lock_guard blokada(m);
        koniec = true;
    }
    koniecDostepu.notify_one();
    straznik.join();
    return czekalo;
}

}  // namespace narvoA
