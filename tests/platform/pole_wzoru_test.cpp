// A formula box that a draw sets again keeps the set only where it would
// change the box.
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

#include "platform/napisy.h"

namespace narvoA {
namespace {

// What setting the text can alter in a box. The defaulted comparison takes in each member, so a
// new one is compared by itself, but Stan fills the members by position and has to follow their
// order.
struct StanPola {
    QString tekst;
    int kursor;
    bool zaznaczenie, cofanie, ponawianie, zmieniony;
    bool operator==(const StanPola&) const = default;
};

StanPola Stan(const QLineEdit& p)
{
    return {p.text(),      p.cursorPosition(), p.hasSelectedText(), p.isUndoAvailable(), p.isRedoAvailable(),
            p.isModified()};
}

// przygotuj runs on both boxes of a test, and ustawione is the answer expected from UstawPole:
// true when it had to set the box.
struct PrzypadekPola {
    const char* nazwa;
    std::function<void(QLineEdit&)> przygotuj;
    std::string napis;
    bool ustawione;
};

class PoleWzoru : public ::testing::TestWithParam<PrzypadekPola> {};

// Two boxes are prepared alike. One goes through UstawPole, which may skip the set, the other
// through a plain UstawNapis, and both must end in the same state. A skip is therefore right only
// where a set would change nothing.
TEST_P(PoleWzoru, ZostawiaPoleJakUstawienie)
{
    const PrzypadekPola& p = GetParam();
    QLineEdit pole, wzorzec;
    for (QLineEdit* e : {&pole, &wzorzec}) {
        UstawNapis(e, "x^2");
        p.przygotuj(*e);
    }
    EXPECT_EQ(UstawPole(&pole, p.napis), p.ustawione);
    UstawNapis(&wzorzec, p.napis);
    EXPECT_EQ(Stan(pole), Stan(wzorzec));
}

// The first row is the one box that needs no set; each other row differs from it in a single
// respect.
INSTANTIATE_TEST_SUITE_P(
    Tablica, PoleWzoru,
    ::testing::Values(PrzypadekPola{"ten_sam_tekst", [](QLineEdit&) {}, "x^2", false},
                      PrzypadekPola{"inny_tekst", [](QLineEdit&) {}, "x^3", true},
                      PrzypadekPola{"kursor_w_srodku", [](QLineEdit& e) { e.setCursorPosition(1); }, "x^2", true},
                      PrzypadekPola{"kursor_na_koncu", [](QLineEdit& e) { e.end(false); }, "x^2", true},
                      PrzypadekPola{"zaznaczenie", [](QLineEdit& e) { e.setSelection(0, 1); }, "x^2", true},
                      PrzypadekPola{"historia_cofania",
                                    [](QLineEdit& e) {
                                        // Typing a sign and removing it gives back "x^2" but
                                        // leaves an undo history. The modified mark is cleared
                                        // afterwards, so the history alone tells this box from an
                                        // untouched one.
                                        e.insert("1");
                                        e.backspace();
                                        e.setModified(false);
                                    },
                                    "x^2", true},
                      PrzypadekPola{"zmieniony", [](QLineEdit& e) { e.setModified(true); }, "x^2", true},
                      // Read as "x?", the box still shows another sign.
                      PrzypadekPola{"znak_spoza_strony_kodowej",
                                    [](QLineEdit& e) { e.setText(QString::fromUtf8("x\u2192")); }, "x?", true}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace narvoA
