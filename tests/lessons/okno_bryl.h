#pragma once
// The solids window made, loaded, shown and active in a temporary program
// folder, with the helpers its tests share: presses and drags on a box and
// counting the pixels of a colour in the solid's box.
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "lessons/bryly/Form1.h"
#include "mainwindow/folder_programu.h"
#include "piksele.h"
#include "platform/klawisze.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

class BrylyTest : public TymczasowyFolderProgramu {
protected:
    void SetUp() override
    {
        TymczasowyFolderProgramu::SetUp();
        SkalaOknaX = SkalaOknaY = 1;
        SzerokoscOkna = 12000;
        WysokoscOkna = 9000;
        LewyOkna = 0;
        GoraOkna = 0;
        okno = new Form1();
        okno->Zaladuj();
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    }
    void TearDown() override
    {
        delete okno.data();
        TymczasowyFolderProgramu::TearDown();
    }

    Plotno* Bryla() const { return okno->Picture1[0]; }
    void Klik(int pole, bryly::Punkt p)
    {
        okno->Picture1_MouseDown(pole, kPrzyciskLewy, 0, p.x, p.y);
        okno->Picture1_MouseUp(pole, kPrzyciskLewy, 0, p.x, p.y);
    }
    void Przeciagnij(int pole, bryly::Punkt a, bryly::Punkt b)
    {
        okno->Picture1_MouseDown(pole, kPrzyciskLewy, 0, a.x, a.y);
        okno->Picture1_MouseMove(pole, kPrzyciskLewy, 0, b.x, b.y);
        okno->Picture1_MouseUp(pole, kPrzyciskLewy, 0, b.x, b.y);
    }
    bryly::Punkt Srodek(int krawedz) const
    {
        const bryly::Odcinek& o = okno->Krawedzie[krawedz];
        return {(o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2 + okno->bryla.Przesuniecie};
    }
    int Piksele(long kolor) const { return PikseleKoloru(*Bryla(), kolor); }

    QPointer<Form1> okno;
};

}  // namespace narvoA
