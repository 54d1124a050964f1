#pragma once
// A fractions window of its own for every test, in a program folder of its
// own, with the shared texts of the language and the layout scale 1.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "lessons/ulamki/ulamki.h"
#include "mainwindow/folder_programu.h"
#include "platform/napisy.h"

namespace narvoA {

class UlamkiTest : public TymczasowyFolderProgramu {
protected:
    void SetUp() override
    {
        TymczasowyFolderProgramu::SetUp();
        SkalaOknaX = SkalaOknaY = 1;
        UstawTekstyWspolne();
    }
    void TearDown() override
    {
        delete okno.data();
        TymczasowyFolderProgramu::TearDown();
    }

    void Otworz()
    {
        okno = new ulamki();
        okno->Zaladuj();
        okno->show();
    }
    // The addition mode with the two given fractions and the operation.
    void Dodawanie(const char* l0, const char* m0, const char* znak, const char* l1, const char* m1,
                   bool zGrafika = false)
    {
        if (!okno) Otworz();
        okno->grafika->setChecked(zGrafika);
        okno->wybor[1]->setChecked(true);
        UstawNapis(okno->licznik[0], l0);
        UstawNapis(okno->mianownik[0], m0);
        UstawNapis(okno->licznik[1], l1);
        UstawNapis(okno->mianownik[1], m1);
        UstawNapis(okno->znak_d[1], znak);
        okno->klawisz_Click(2);  // as the focus on a given box does
    }
    void Start() { okno->klawisz_Click(0); }
    // The step row as it is shown: every visible fraction "l/m" by slot,
    // then "=w" for a visible whole part.
    std::string Wiersz() const
    {
        std::string w;
        for (int k = 2; k <= 10; ++k)
            if (okno->licznik[k]->isVisible())
                w += (w.empty() ? "" : " ") + Napis(okno->licznik[k]) + "/" + Napis(okno->mianownik[k]);
        if (okno->calkowita[0]->isVisible()) w += " =" + Napis(okno->calkowita[0]);
        return w;
    }
    void Enter(QLineEdit* pole) { QTest::keyClick(pole, Qt::Key_Return); }

    QPointer<ulamki> okno;
};

}  // namespace narvoA
