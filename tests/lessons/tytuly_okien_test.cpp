// Each lesson window's title in both languages, as its caption routine
// names it: an empty caption shows an empty title bar, never the program's
// name, which X11 puts in place of an empty title.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "lekcja_test.h"
#include "lessons/bryly/Form1.h"
#include "lessons/frmfrak/frmfrak.h"
#include "lessons/kolor_dz/kolor_dz.h"
#include "lessons/pierwias/pierwias.h"
#include "lessons/wielokaty/wielokaty.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

struct TytulOkna {
    const char* nazwa;
    std::unique_ptr<OknoLekcji> (*utworz)();
    const char* polski;  // UTF-8
    const char* angielski;
};

template <class Okno>
std::unique_ptr<OknoLekcji> Utworz()
{
    return std::make_unique<Okno>();
}

class TytulyOkien : public ::testing::TestWithParam<TytulOkna> {};

TEST_P(TytulyOkien, ShowsItsCaptionInBothLanguages)
{
    const TytulOkna& w = GetParam();
    UstawienieLekcji();
    for (const auto& [jezyk, tytul] : {std::pair{1, w.polski}, std::pair{0, w.angielski}}) {
        Jezyk = jezyk;
        auto okno = w.utworz();
        okno->Zaladuj();
        okno->show();
        QApplication::processEvents();
        EXPECT_EQ(okno->windowTitle(), QString::fromUtf8(tytul)) << "Jezyk " << jezyk;
    }
    Jezyk = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Lekcje, TytulyOkien,
    ::testing::Values(
        TytulOkna{"ColoursAsBits", Utworz<kolor_dz>, "Działania na kolorach ?", "Actions colors?"},
        TytulOkna{"GaussEmpty", Utworz<wielokaty>, " ", " "},
        TytulOkna{"RecursionEmptyUntilADrawing", Utworz<frmfrak>, " ", " "},
        TytulOkna{"SquareRootEmpty", Utworz<pierwias>, " ", " "},
        TytulOkna{"SolidsBlankUntilAKind", Utworz<Form1>, " ", " "}),
    NazwaWiersza{});

}  // namespace
}  // namespace narvoA
