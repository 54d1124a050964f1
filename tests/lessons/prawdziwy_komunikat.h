#pragma once
// A lesson's action run with the program's real message box, inside the
// application's own event loop as the program runs it, with no window active
// (as a desktop without a window manager leaves it after a file dialog) and
// the main window hidden. Each box that comes up is closed by the pupil's
// key or click; the texts of the boxes are kept.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "engine/komunikat.h"
#include "platform/komunikaty.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

enum class ZamkniecieKomunikatu { Enter, Spacja, Esc, KlikOk };

inline std::vector<std::string> ZPrawdziwymKomunikatem(const std::function<void()>& dzialanie,
                                                        ZamkniecieKomunikatu jak = ZamkniecieKomunikatu::Enter)
{
    std::vector<std::string> teksty;
    const PokazywanieKomunikatu stary = UstawPokazywanieKomunikatu(PokazOknoKomunikatu);
    QTimer zamykanie;
    zamykanie.setInterval(20);
    QObject::connect(&zamykanie, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        teksty.push_back(ZUnicode(box->text()));
        switch (jak) {
        case ZamkniecieKomunikatu::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case ZamkniecieKomunikatu::Spacja: QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_Space); break;
        case ZamkniecieKomunikatu::Esc: QTest::keyClick(box, Qt::Key_Escape); break;
        case ZamkniecieKomunikatu::KlikOk: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
        }
    });
    zamykanie.start();
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(nullptr);
        dzialanie();
        // What the closed box posted runs before the loop ends.
        QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    });
    QApplication::exec();
    UstawPokazywanieKomunikatu(stary);
    return teksty;
}

}  // namespace narvoA
