// The language the start window reads from the settings file reaches every
// caption of the main window when the start window closes.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <map>
#include <string>

#include "common/tablice.h"
#include "engine/losowe.h"
#include "mainwindow/okno_startowe.h"
#include "mainwindow/start.h"
#include "nazwa_wiersza.h"
#include "platform/przycisk.h"
#include "platform/klawisz_obrazkowy.h"

namespace narvoA {
namespace {

using JezykStartuTest = FolderProgramuTest;

// Passes the start window with a key, as the pupil does.
frmuklad& PrzejdzStart()
{
    start s;
    s.show();
    QTest::keyClick(&s, Qt::Key_Space);
    return GlowneOkno();
}

TEST_F(JezykStartuTest, PierwszyStartPoPolsku)
{
    frmuklad& okno = PrzejdzStart();
    EXPECT_EQ(okno.menus.cwiczenia->menuAction()->text(), QString::fromUtf8("Ćwi&czenia"));
    EXPECT_EQ(okno.kalk.katyw->text(), QString::fromUtf8("Kąty w stopniach"));
    EXPECT_EQ(OcenaPopraw, "Popraw");
    EXPECT_EQ(ZnakDzielenia, ":");
}

TEST_F(JezykStartuTest, ZeroNaPozycji91DajeAngielski)
{
    ZapiszParametry(NowyPlik(90, 0));
    frmuklad& okno = PrzejdzStart();
    EXPECT_EQ(okno.menus.cwiczenia->menuAction()->text(), "&Practice");
    EXPECT_EQ(okno.menus.wyjscie->text(), "Exit");
    EXPECT_EQ(okno.kalk.cmd_oblicz->text(), "Count");
    EXPECT_EQ(OcenaDobrze, "Very well");
    EXPECT_EQ(OcenaBlad, "Error. Correct.");
    EXPECT_EQ(ZnakDzielenia, "\xF7");
}

// Every caption, text and tool tip the window shows, by the control's name.
std::map<std::string, std::string> Napisy(const frmuklad& okno)
{
    std::map<std::string, std::string> n;
    const auto dodaj = [&](const QObject* o, const QString& t) {
        if (!t.isEmpty())
            n[o->objectName().toStdString() + " " + o->metaObject()->className()] += t.toStdString() + "|";
    };
    for (const QWidget* w : okno.findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) dodaj(w, l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) dodaj(w, b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) dodaj(w, g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) dodaj(w, e->text());
        if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) dodaj(w, e->toPlainText());
        dodaj(w, w->toolTip());
    }
    for (const QAction* a : okno.findChildren<QAction*>()) {
        dodaj(a, a->text());
        dodaj(a, a->toolTip());
    }
    return n;
}

// The start window's flag chooses the language after the main window has
// loaded in the stored one: every caption it built then, down to those of
// the mapping panel that Practice → Functions opens, reads as in a window
// that started in the chosen language.
struct ZmianaFlagi {
    std::string nazwa;
    int zapisany;
};
class FlagaStartuTest : public FolderProgramuTest, public ::testing::WithParamInterface<ZmianaFlagi> {
protected:
    void TearDown() override
    {
        UstalZiarnoZegara(std::nullopt);
        FolderProgramuTest::TearDown();
    }
    // The start passed with a key, with the flag clicked first or not; the
    // mapping panel opened from the menu, with the animals for its domain.
    // Both windows draw the same animals.
    static std::map<std::string, std::string> NapisyPoStarcie(bool flaga)
    {
        UstalZiarnoZegara(20241);
        {
            start s;
            s.show();
            if (flaga) QTest::mouseClick(s.Jezyki->isHidden() ? s.JezykiE : s.Jezyki, Qt::LeftButton);
            QTest::keyClick(&s, Qt::Key_Space);
        }
        frmuklad& okno = GlowneOkno();
        okno.menus.funkcje_wprowadzenie->trigger();
        QLineEdit* wzor = okno.odwzorowania.text_fun;
        QTest::mouseClick(wzor, Qt::LeftButton);
        QTest::keyClicks(wzor, QStringLiteral("grom"));
        QTest::keyClick(wzor, Qt::Key_Return);
        return Napisy(okno);
    }
};

TEST_P(FlagaStartuTest, EveryCaptionTakesTheLanguageOfTheFlag)
{
    const int wybrany = 1 - GetParam().zapisany;
    ZapiszParametry(NowyPlik(90, static_cast<char>(wybrany)));
    const std::map<std::string, std::string> oczekiwane = NapisyPoStarcie(false);
    UsunGlowneOkno();
    OknoUstawione = 0;
    ZapiszParametry(NowyPlik(90, static_cast<char>(GetParam().zapisany)));
    const std::map<std::string, std::string> napisy = NapisyPoStarcie(true);
    ASSERT_EQ(Jezyk, wybrany);
    for (const auto& [kontrolka, tekst] : oczekiwane)
        EXPECT_EQ(napisy.count(kontrolka) ? napisy.at(kontrolka) : "", tekst) << kontrolka;
}

INSTANTIATE_TEST_SUITE_P(Flagi, FlagaStartuTest,
                         ::testing::Values(ZmianaFlagi{"PolishStoredEnglishChosen", 1},
                                           ZmianaFlagi{"EnglishStoredPolishChosen", 0}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
