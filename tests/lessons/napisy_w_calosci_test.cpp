// Captions of the lesson windows shown whole, in both languages, with the
// windows laid out as on a 1920 × 1080 screen: the design widths were made
// for narrower faces than ours.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "../mainwindow/folder_programu.h"
#include "common/narvoA.h"
#include "common/tablice.h"
#include "platform/napisy.h"
#include "lessons/bryly/Form1.h"
#include "lessons/kolor_dz/kolor_dz.h"
#include "lessons/labi/labi.h"
#include "lessons/rozklad/rozklad.h"
#include "lessons/tabliczkaM/tabliczkaM.h"
#include "lessons/ulamki/ulamki.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "mainwindow/frmuklad.h"
#include "nazwa_wiersza.h"
#include "tekst_w_polu.h"

namespace narvoA {
namespace {

// One caption to check: how to make its window, the object name of the control, and the language,
// 1 for Polish and 0 for English.
struct NapisWOknie {
    const char* nazwa;
    std::unique_ptr<OknoLekcji> (*utworz)();
    const char* kontrolka;
    int jezyk;
};

// Gives each window class a plain function of the same type, so that windows of different classes
// fit in one table.
template <class Okno>
std::unique_ptr<OknoLekcji> Utworz()
{
    return std::make_unique<Okno>();
}

class NapisyWCalosci : public TymczasowyFolderProgramu, public ::testing::WithParamInterface<NapisWOknie> {
protected:
    // The main window as the start window sizes it on a 1920 × 1080 screen,
    // which gives the lesson windows their geometry and scale.
    void SetUp() override
    {
        // The base goes first, so the temporary program folder is there before the main window is
        // made and loaded.
        TymczasowyFolderProgramu::SetUp();
        // The language has to be set before the main window is loaded and translated and before
        // the common texts are filled in.
        Jezyk = GetParam().jezyk;
        SeparatorDziesietny = ",";
        glowne_ = std::make_unique<frmuklad>();
        glowne_->Zaladuj();
        glowne_->setGeometry(269, 0, 1382, 1037);
        // The shared geometry repeats the rectangle above in twips, 15 to a pixel: 20736 / 15 is
        // about 1382 and 15552 / 15 about 1037. If the two disagreed, the lesson windows would be
        // scaled for another screen than the one shown.
        OknoUstawione = 1;
        WysokoscOkna = 15552;
        SzerokoscOkna = 20736;
        LewyOkna = 269 * 15;
        GoraOkna = 0;
        glowne_->tlumacz();
        glowne_->show();
        QApplication::processEvents();
        UstawTekstyWspolne();
    }
    void TearDown() override
    {
        // The main window goes while the temporary folder still exists. The language returns to
        // Polish so that an English row does not affect the tests after it.
        glowne_.reset();
        Jezyk = 1;
        TymczasowyFolderProgramu::TearDown();
    }

private:
    // Declared before the window, so the fonts are set up before it is made and are released after
    // it is gone.
    CzcionkiProgramu czcionki_;
    std::unique_ptr<frmuklad> glowne_;
};

TEST_P(NapisyWCalosci, CaptionIsWhole)
{
    // The lesson window is local to the test, so it is destroyed before TearDown removes the main
    // window it took its geometry from.
    auto okno = GetParam().utworz();
    okno->Zaladuj();
    okno->show();
    // Lets the pending layout and show events run, so that the width measured below is the final
    // one.
    QApplication::processEvents();
    // Controls are found by object name; an element of a control array carries its index in the
    // name, as in "dzialanie(3)".
    const auto* k = okno->findChild<QWidget*>(QString::fromLatin1(GetParam().kontrolka));
    // A misspelt name in the table stops the test here, before the null pointer would be used.
    ASSERT_NE(k, nullptr);
    // On failure the message gives the caption's width, the font size and the size of the control,
    // enough to see how much room is lacking.
    EXPECT_TRUE(NapisSieMiesci(k)) << Napis(k) << ": " << QFontMetrics(k->font()).horizontalAdvance(QString::fromStdString(Napis(k))) << " pixels at " << k->font().pointSizeF() << " points in a control of " << k->width() << " × " << k->height();
}

// A caption listed in both languages has two rows, because its length differs between them. The
// first field becomes part of the test's name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lekcje, NapisyWCalosci,
    ::testing::Values(NapisWOknie{"ColoursInversion", Utworz<kolor_dz>, "dzialanie(3)", 1},
                      NapisWOknie{"ColoursInversionEnglish", Utworz<kolor_dz>, "dzialanie(3)", 0},
                      NapisWOknie{"ColoursComputer", Utworz<kolor_dz>, "SSCommand1", 1},
                      NapisWOknie{"ColoursComputerEnglish", Utworz<kolor_dz>, "SSCommand1", 0},
                      NapisWOknie{"ColoursRandom1", Utworz<kolor_dz>, "LosKolor1", 1},
                      NapisWOknie{"ColoursRandom2English", Utworz<kolor_dz>, "LosKolor2", 0},
                      NapisWOknie{"TableTests", Utworz<tabliczkaM>, "Check1", 1},
                      NapisWOknie{"TableTestsEnglish", Utworz<tabliczkaM>, "Check1", 0},
                      NapisWOknie{"FactorisationHelp", Utworz<rozklad>, "Label1", 1},
                      NapisWOknie{"FactorisationHelpEnglish", Utworz<rozklad>, "Label1", 0},
                      NapisWOknie{"LabyrinthLevel", Utworz<labi>, "Text1", 1},
                      NapisWOknie{"SolidsBaseVertices", Utworz<Form1>, "Text1", 1},
                      NapisWOknie{"SolidsTagM", Utworz<Form1>, "literki(12)", 1},
                      NapisWOknie{"SolidsTagW", Utworz<Form1>, "literki(19)", 1},
                      NapisWOknie{"FractionsExercises", Utworz<ulamki>, "cwiczenia", 1},
                      NapisWOknie{"FractionsComputerEnglish", Utworz<ulamki>, "komputer", 0},
                      NapisWOknie{"PropertiesInverseLaw", Utworz<wlasnosci>, "wybor(5)", 1},
                      NapisWOknie{"PropertiesLetters", Utworz<wlasnosci>, "zastosowanie(1)", 1}),
    NazwaWiersza{});

}  // namespace
}  // namespace narvoA
