/*
 * Gives each test a fresh lesson window and helpers that act on it and read it back. SetUp resets
 * the shared state and geometry before Otworz loads the window, since loading reads them. Closing
 * and deletion come before the base class ends the temporary folder, because the window saves its
 * speed there on closing.
 */
#pragma once
// A rational-numbers window of its own for every test, in a program folder of
// its own, with the shared values fresh, the shared texts of the language
// and the layout scale 1.
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <string>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "lessons/ujemne/ujemne.h"
#include "mainwindow/folder_programu.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

class UjemneTest : public TymczasowyFolderProgramu {
protected:
    void SetUp() override
    {
        TymczasowyFolderProgramu::SetUp();
        // This state lives outside the window, so it would otherwise carry over from one test to
        // the next.
        StanOknaUjemnych() = StanUjemnych{};
        SkalaOknaX = SkalaOknaY = 1;
        WysokoscOkna = 9600;
        SzerokoscOkna = 12800;
        LewyOkna = 0;
        GoraOkna = 0;
        UstawTekstyWspolne();
    }
    void TearDown() override
    {
        if (okno) okno->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TymczasowyFolderProgramu::TearDown();
    }
    void Otworz()
    {
        okno = &JednoOkno<ujemne>();
        okno->Zaladuj();
        okno->show();
    }
    // The typed text takes effect with Return; the box is cleared first so that old digits don't
    // mix in.
    void Wpisz(const char* tekst)
    {
        okno->liczba[0]->setFocus();
        okno->liczba[0]->clear();
        QTest::keyClicks(okno->liczba[0], tekst);
        QTest::keyClick(okno->liczba[0], Qt::Key_Return);
    }
    static bool Kolor(const QWidget* w, Kolor k)
    {
        return w->palette().color(QPalette::Window) == KolorZWin(static_cast<long>(k));
    }
    int Ciemne() const
    {
        int n = 0;
        // Each matching segment adds 1, as true converts to 1.
        for (QFrame* f : okno->czarne)
            n += Kolor(f, 0x00800000);
        return n;
    }
    int Jasne() const
    {
        int n = 0;
        for (QFrame* f : okno->biale)
            n += Kolor(f, 0x00C0FFFF);
        return n;
    }
    std::string Tekst(const QObject* o) const { return Napis(o); }

    QPointer<ujemne> okno;
};

}  // namespace narvoA
