#pragma once
// The main window with its canvas at a fixed size, the plane set up in the
// default view with the grid ticked and the kept picture on.
#include <QCheckBox>
#include <gtest/gtest.h>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "mainwindow/frmuklad.h"
#include "plane/plaszczyzna.h"
#include "platform/plotno.h"

namespace narvoA {

class PlaszczyznaOknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Jezyk = 1;
        UstawKoloryDomyslne();
        InicjujTablice(okno.stan, ",");
        okno.resize(1000, 700);
        ASSERT_NE(okno.pic1, nullptr);
        okno.pic1->resize(800, 552);
        okno.pic1->UstawAutoRedraw(true);
        pl.UstawRozmiarPola();
        if (okno.kolumnaPrawa.param[1]) okno.kolumnaPrawa.param[1]->setChecked(true);
        pl.UstawUklad();
    }
    void TearDown() override
    {
        SkalaUkladu = 1;
        ZakresOsi = 4;
        MnoznikZakresu = 1;
    }

    frmuklad okno;
    Plaszczyzna& pl = okno.plaszczyzna();
};

}  // namespace narvoA
