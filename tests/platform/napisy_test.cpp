#include "platform/napisy.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

// Line breaks as they were always turned: CR LF to a line feed for Qt, every
// line feed back to CR LF, whatever else the text holds.
QString WzorTekstu(std::string_view napis, Kroj kroj)
{
    QString t = NaUnicode(napis, kroj);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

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
            EXPECT_EQ(Napis(&pole), WzorBajtow(pole.toPlainText(), kroj)) << rodzina << " " << napis;
        }
    }
}

}  // namespace
}  // namespace narvoA
