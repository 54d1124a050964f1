/*
 * Writes texts in the program's single-byte encoding into Qt controls and reads them back through
 * Napis. The control's font decides how bytes map to Unicode, so fonts are set before texts. Line
 * breaks are checked against two small reference conversions, one for each direction. The last
 * test puts a long text into a narrow line box in three ways and looks at which part shows and
 * where typing continues.
 */
#include "platform/napisy.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

#include "lessons/tekst_w_polu.h"
#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

TEST(NapisyTest, EveryKindOfControlKeepsItsTextInItsFace)
{
    QWidget okno;
    QMenu* menu = new QMenu(&okno);
    QAction* akcja = new QAction(&okno);
    const std::vector<QObject*> kontrolki = {new QLineEdit(&okno),
                                             new QLabel(&okno),
                                             new QPushButton(&okno),
                                             new QCheckBox(&okno),
                                             new QRadioButton(&okno),
                                             new QGroupBox(&okno),
                                             new QPlainTextEdit(&okno),
                                             menu,
                                             akcja};
    // The bytes 0xB3, 0xB9 and 0xA3 are Polish letters in Windows-1250, so a conversion that
    // skipped the code page would not give the same bytes back.
    const std::string napis = "Pi\xB3ka \xB9 \xA3";
    for (QObject* k : kontrolki) {
        UstawNapis(k, napis);
        EXPECT_EQ(Napis(k), napis) << k->metaObject()->className();
    }
    // A menu has no text property of its own; its title is the text of its menu action.
    EXPECT_EQ(menu->menuAction()->text(), NaUnicode(napis));

    // The same bytes stand for other characters in this face, so the action must follow its new
    // font and not the mapping used above.
    akcja->setFont(QFont(QStringLiteral("Gothic")));
    UstawNapis(akcja, napis);
    EXPECT_EQ(akcja->text(), NaUnicode(napis, Kroj::Gothic));

    // A plain widget has nowhere to keep a text: setting one must do no harm, and reading gives an
    // empty string.
    QWidget bezNapisu;
    UstawNapis(&bezNapisu, napis);
    EXPECT_EQ(Napis(&bezNapisu), "");
}

// Line breaks as they were always turned: CR LF to a line feed for Qt, every
// line feed back to CR LF, whatever else the text holds.
QString WzorTekstu(std::string_view napis, Kroj kroj)
{
    // Only the pair CR LF is folded; a lone CR stays. "\r\r\n\n" becomes "\r\n\n".
    QString t = NaUnicode(napis, kroj);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Not an exact inverse of WzorTekstu: a line feed that came in alone goes out as CR LF, so
// "\r\n\n" gives "\r\r\n\r\n".
std::string WzorBajtow(QString t, Kroj kroj)
{
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ZUnicode(t, kroj);
}

TEST(NapisyTest, LineBreaksInEveryFaceConvertAsAlways)
{
    const std::pair<const char*, Kroj> kroje[] = {
        {"MS Sans Serif", Kroj::Zwykly}, {"Gothic", Kroj::Gothic}, {"Symbolb", Kroj::Symbolb}};
    const char* const napisy[] = {"",     "ab",      "a\r\nb",   "\r",        "\n",       "\r\r\n\n",
                                  "\n\r", "a\rb\nc", "\r\n\r\n", "x\xA3\r\n", "\r\n\xB3", "\n\n\r\r"};
    for (const auto& [rodzina, kroj] : kroje) {
        QLabel etykieta;
        QPlainTextEdit pole;
        etykieta.setFont(QFont(QString::fromLatin1(rodzina)));
        pole.setFont(etykieta.font());
        for (const char* napis : napisy) {
            UstawNapis(&etykieta, napis);
            EXPECT_EQ(etykieta.text(), WzorTekstu(napis, kroj)) << rodzina << " " << napis;
            EXPECT_EQ(Napis(&etykieta), WzorBajtow(etykieta.text(), kroj)) << rodzina << " " << napis;
            UstawNapis(&pole, napis);
            // The edit box may store breaks in its own way, so the expected bytes are worked out
            // from the text it holds, not from the one it was given.
            EXPECT_EQ(Napis(&pole), WzorBajtow(pole.toPlainText(), kroj)) << rodzina << " " << napis;
        }
    }
}

struct UstawienieWPolu {
    const char* nazwa;
    std::function<void(QLineEdit*, const std::string&)> ustaw;
};

// UstawTekstPola takes Unicode while the other two take bytes, so its entry converts first and one
// test body can serve them all.
const UstawienieWPolu kUstawienia[] = {
    {"UstawNapis", [](QLineEdit* p, const std::string& t) { UstawNapis(p, t); }},
    {"UstawPole", [](QLineEdit* p, const std::string& t) { UstawPole(p, t); }},
    {"UstawTekstPola", [](QLineEdit* p, const std::string& t) { UstawTekstPola(p, NaUnicode(t)); }},
};

TEST(NapisyTest, ALineBoxShowsASetTextFromItsStartUnlessThePupilTypesInIt)
{
    const std::string dlugi = "Naci\x9Cnij ENTER lub lewy alt i '-->'";
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    auto* inne = new QLineEdit(&okno);
    pole->setGeometry(0, 0, 60, 24);
    inne->setGeometry(0, 30, 60, 24);
    okno.show();
    okno.activateWindow();
    // Without an active window setFocus would not give the box real focus, and the focused cases
    // below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    for (const UstawienieWPolu& u : kUstawienia) {
        // Moves the focus away from the box left focused by the previous round, so each setter
        // starts with the unfocused case.
        inne->setFocus();
        pole->clear();
        u.ustaw(pole, dlugi);
        EXPECT_EQ(Napis(pole), dlugi) << u.nazwa;
        EXPECT_TRUE(PokazujePoczatek(*pole)) << u.nazwa;

        // Typing goes on after the text the program put in the focused box.
        pole->setFocus();
        pole->clear();
        u.ustaw(pole, dlugi);
        // The "x" lands at the end only if the setter left the cursor there.
        QTest::keyClicks(pole, QStringLiteral("x"));
        EXPECT_EQ(Napis(pole), dlugi + "x") << u.nazwa;

        // A focused box that takes no typing is read from its start.
        pole->setReadOnly(true);
        pole->clear();
        u.ustaw(pole, dlugi);
        EXPECT_TRUE(PokazujePoczatek(*pole)) << u.nazwa;
        // The next round types into the same box, so it must accept typing again.
        pole->setReadOnly(false);
    }
}

}  // namespace
}  // namespace narvoA
