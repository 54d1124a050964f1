#pragma once
// Tests of modal dialogs: `co` runs on the dialog once it is open, so the
// test can accept or cancel it while the code under test waits for it.
#include <QApplication>
#include <QDialog>
#include <QTimer>

template <typename F>
void GdyOtwarty(F co)
{
    auto* zegar = new QTimer(qApp);
    QObject::connect(zegar, &QTimer::timeout, [zegar, co] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            zegar->stop();
            zegar->deleteLater();
            co(static_cast<QDialog*>(w));
        }
    });
    zegar->start(10);
}
