#pragma once
// A lesson window made, loaded and shown as its opener does, in Polish with
// the decimal comma, with its message boxes recorded; closing destroys a
// lesson window, so the fixture holds it by a guarded pointer.
#include <QPointer>
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "komunikaty_lekcji.h"

namespace narvoA {

// Polish, the decimal comma and the design scale.
inline void UstawienieLekcji()
{
    Jezyk = 1;
    SeparatorDziesietny = ",";
    SkalaOknaX = SkalaOknaY = 1;
}

template <class Okno>
class LekcjaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawienieLekcji();
        okno = new Okno();
        okno->Zaladuj();
        okno->show();
    }
    void TearDown() override { delete okno; }

    ZapisKomunikatow komunikaty;
    QPointer<Okno> okno;
};

}  // namespace narvoA
