// The tests' main installs the program's style, as the program does.
#include "platform/styl.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "lessons/piksele.h"
#include "platform/czcionki.h"

namespace narvoA {
namespace {

const QColor kNapis(0, 0, 192);

// A window that gives its captions one colour in every state, as the
// lessons colour their windows and keys.
void JedenKolor(QWidget* w)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(r, QColor(255, 192, 128));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, kNapis);
    w->setPalette(p);
}

struct Kontrolka {
    const char* nazwa;
    std::function<QWidget*(QWidget*)> utworz;
};

class StylTest : public ::testing::TestWithParam<Kontrolka> {};

TEST_P(StylTest, ADisabledControlLooksDisabledWhateverItsColours)
{
    for (bool naOknie : {true, false}) {
        QWidget okno;
        QWidget* k = GetParam().utworz(&okno);
        k->setGeometry(0, 0, 160, 32);
        // Strokes wide enough to have pixels of the caption's own colour, not only its blends.
        k->setFont(CzcionkaTwarzy(kCzcionkaSansSerif, 14, true));
        JedenKolor(naOknie ? &okno : k);
        EXPECT_GT(PikseleNapisu(k), 0);
        k->setEnabled(false);
        EXPECT_EQ(PikseleNapisu(k), 0) << (naOknie ? "window's colours" : "own colours");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kontrolki, StylTest,
    ::testing::Values(Kontrolka{"klawisz", [](QWidget* o) { return new QPushButton(QStringLiteral("Usun"), o); }},
                      Kontrolka{"opcja", [](QWidget* o) { return new QRadioButton(QStringLiteral("dodawanie"), o); }},
                      Kontrolka{"wybor", [](QWidget* o) { return new QCheckBox(QStringLiteral("Grafika"), o); }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace narvoA
